/*
 * Splits a Buttons number into two independent parts: the low four bits choose the answer keys,
 * the next four the icon. So 36 (32 + 4) gives Yes and No with the question icon.
 */
#include "core/box_buttons.h"

#include <array>

namespace quavface {
namespace {

constexpr AnswerKey kOk{eOk, 1, L"OK", L"\\images\\OK.bmp"};
constexpr AnswerKey kCancel{eCancel, 2, L"Cancel", L"\\images\\No.bmp"};
constexpr AnswerKey kYes{eYes, 3, L"Yes", L"\\images\\OK.bmp"};
constexpr AnswerKey kNo{eNo, 4, L"No", L"\\images\\No.bmp"};
constexpr AnswerKey kRetry{eRetry, 5, L"Retry", L"\\images\\Retry.bmp"};
constexpr AnswerKey kIgnore{eIgnore, 6, L"Ignore", L"\\images\\Ignore.bmp"};

// Each distinct key list becomes one array with static storage, so the spans handed out below stay
// valid after the call.
template <const AnswerKey&... Keys>
constexpr std::array kGroup{Keys...};

}  // namespace

std::span<const AnswerKey> answerKeysOf(std::int32_t buttons) {
    switch (buttons & 0x0F) {
    case 0: return kGroup<kOk>;
    case 1: return kGroup<kOk, kCancel>;
    case 2: return kGroup<kRetry, kIgnore, kCancel>;
    case 3: return kGroup<kYes, kNo, kCancel>;
    case 4: return kGroup<kYes, kNo>;
    case 5: return kGroup<kRetry, kCancel>;
    // 6 to 15 name no group; Cancel alone still leaves one answer.
    default: return kGroup<kCancel>;
    }
}

std::optional<StockIcon> iconOf(std::int32_t buttons) {
    switch (buttons & 0xF0) {
    case 16: return StockIcon::Critical;
    case 32: return StockIcon::Question;
    case 48: return StockIcon::Exclamation;
    case 64: return StockIcon::Information;
    default: return std::nullopt;
    }
}

}  // namespace quavface
