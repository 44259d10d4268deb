#include "tests/fuzz/fuzz_case.h"

namespace quavface {

void fuzz(FuzzCase& test, const std::string& input) {
    test.put(L"SystemLog.xml", "<Log moduleId='9996'/>");
    test.put(L"SoftKeyTree.xml", input);
    test.face->FaceOpen(FaceStyle{0}, L"Fuzz");  // reads the files, and makes no window
    test.face->KeySet(KEY_H0, 1000, L"H key");
    test.face->KeyEventSend(KEY_H0);
    test.face->KeySet(KEY_V0, 2000, test.decoded(input));
}

}  // namespace quavface
