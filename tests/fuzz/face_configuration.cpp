#include "platform/error.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

/// The application's configuration element, which names the soft keys to hide.
void fuzz(FuzzCase& test, const std::string& input) {
    const auto document = test.machine.xml.createDocument(XmlParser::Current);
    try {
        document->loadXML(test.decoded(input));
    } catch (const Error&) {
        return;
    }
    test.face->FaceConfiguration(document->documentElement());
    test.face->FaceOpen(FaceStyle{0}, L"Fuzz");
    for (const int id : {1000, 2001, 99999}) test.face->KeySet(KEY_H0, id, L"H0");
    test.face->KeyEventSend(KEY_H0);
}

}  // namespace quavface
