/*
 * Listens to the host's language over a DDE link and passes a change on to the process state and
 * the face. The constructor connects the handlers and then configures the link; after that
 * pValkLanguage_DdeNotify does the work whenever the host reports.
 */
#include "faces/hmi/language_link.h"

#include "core/support/conversions.h"
#include "core/support/error_trap.h"
#include "core/support/host_paths.h"
#include "core/support/system_log.h"

namespace quavface {

LanguageLink::LanguageLink(Face& face, const HmiTraits& traits) : face_(face), traits_(traits) {
    // Connected before the link is configured, so that a notification or failure during the setup
    // already finds its handler. Both subscriptions are declared after the link and therefore end
    // before it does.
    notified_ = pValkLanguage.DdeNotify.connect([this](int& count) { pValkLanguage_DdeNotify(count); });
    failed_ = pValkLanguage.LinkFailed.connect([this](const Error& error) {
        ErrorTrap{traits_.window.module, 1, traits_.window.name, L".Form_Activate() "}.log(error);
    });
    pValkLanguage.SetLinkTopic(kHostLinkTopic);
    pValkLanguage.SetLinkItem(L"LANGPREFIX");
    pValkLanguage.SetLinkCommand(LinkCommand::Notify);
}

void LanguageLink::pValkLanguage_DdeNotify(int& Count) {
    ErrorTrap{traits_.window.module, 6, traits_.window.name, L".pValkLanguage_DdeNotify() "}.step([&] {
        LogInfo(traits_.window.module, traits_.window.name,
                L".pValkLanguage_DdeNotify() pValkLanguage.Data->", trim(pValkLanguage.Data()));
        ++Count;
        const auto language = hostLanguageOf(pValkLanguage.Data());
        if (language.empty()) return;
        process().g_Language = language;
        // XX is recorded as the host's language, but the face keeps its fonts and active language.
        // An empty result, caught above, does not even change the record.
        if (language == L"XX") return;
        face_.takeHostFonts();
        if (traits_.readsApplicationName) FaceTools::ReadActAreaAppText(language);
        face_.SetActiveLanguage(FaceTools::GetLanguageCode(language));
    });
}

}  // namespace quavface
