/*
 * Feeds the input to the texts twice: as the file texts.xml, read in language JA, and, once
 * decoded, as a string to encode in UTF-8.
 */
#include "core/resource_access.h"
#include "tests/fuzz/fuzz_case.h"

namespace quavface {

void fuzz(FuzzCase& test, const std::string& input) {
    test.put(L"texts.xml", input);
    const auto file = test.folder + L"\\texts.xml";
    const auto texts = test.face->ResourceSelectSource(1, true, file, file);
    texts->SelectLanguage(L"JA", false);
    std::wstring first, second;
    texts->GetSplitTextById(1, first, second);
    texts->EncodeUTF8(texts->GetTextById(1));
    texts->EncodeUTF8(test.decoded(input));
}

}  // namespace quavface
