// language_load: SelectLanguage over 100,000 records, against a SAX pass that does nothing with them.

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "bench/windows/rows.h"
#include "common/ui.h"
#include "platform/win32/msxml_api.h"
#include "platform/win32/sax_content_handler.h"

namespace bench {
namespace {

namespace win32 = quavface::win32;

constexpr long kRecords = 100'000;

void writeTexts(const std::filesystem::path& path) {
    std::ofstream file(path);
    file << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Texts>\n";
    for (long id = 1; id <= kRecords; ++id) {
        file << "  <RES id=\"" << id << "\"><GR>Werkzeug " << id << " messen</GR><UK>Measure tool " << id
             << "</UK></RES>\n";
    }
    file << "</Texts>\n";
}

}  // namespace

Figures languageLoad() {
    constexpr int kRounds = 21;
    const std::wstring path = sample::installedFile(L"many_texts.xml");
    writeTexts(path);

    const auto texts = sample::create<_ResourceAccess>(__uuidof(ResourceAccess));
    LONG missing = 0;
    check(texts->SelectSource(VARIANT_TRUE, Bstr(path), nullptr, &missing));
    // As on every change of language, this includes dropping the texts of the last one.
    const auto ours = [&] { check(texts->SelectLanguage(Bstr(L"GR"), VARIANT_TRUE, &missing)); };

    // The same reader as ours, and from a stream as well: under Wine, parseURL is much slower.
    const auto reference = [&] {
        const auto reader = win32::msxml::createSaxReader(quavface::XmlParser::Current);
        check(reader->putContentHandler(win32::makeCom<win32::SaxContentHandler<>>().get()));
        const auto file = win32::msxml::openFile(path, STGM_READ);
        check(reader->parse(win32::msxml::argument(file.get())));
    };

    const Figures figures = compare<std::milli>(kRounds, 1, ours, reference);
    Bstr last;
    check(texts->GetTextById(kRecords, last.ref()));
    if (last.str().empty()) throw std::runtime_error("the texts were not read");
    return figures;
}

}  // namespace bench
