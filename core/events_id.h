/*
 * Gives the framework's events fixed numbers. The enum is unscoped with std::int32_t beneath, so a
 * value such as eActiveLevel (104) goes into Face::EventSend without a cast.
 */
#pragma once

#include <cstdint>

namespace quavface {

/// The framework's own events. Applications use ids above 999.
enum EventsID : std::int32_t {
    eFaceStartup = 1,
    eFaceShutdown = 2,
    eFaceMaskOnTop = 3,
    eFaceOnLoad = 4,
    eFaceActive = 5,
    eOk = 21,
    eCancel = 22,
    eAbort = 23,
    eRetry = 24,
    eIgnore = 25,
    eYes = 26,
    eNo = 27,
    eBack = 28,
    eMsgBoxResult = 29,
    eKeyRecall = 50,
    eKeyInfo = 51,
    eKeyEtc = 52,
    eActiveLanguage = 100,
    eLayoutToolbar = 101,
    eLayoutSoftkey = 102,
    eVirtualKeyboard = 103,
    eActiveLevel = 104,
};

}  // namespace quavface
