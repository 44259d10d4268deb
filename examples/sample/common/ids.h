#pragma once

// What the program, its masks and texts.xml agree on.

namespace sample {

/// Our events; the framework's end at 999. The text of a key or menu item has the id of its event.
enum EventId : long {
    kShowOverview = 1001,
    kShowJob = 1002,
    kShowTools = 1003,
    kSwitchLanguage = 1004,
    kSwitchView = 1005,
    kExit = 1006,
    kBack = 1007,

    kStartJob = 1101,
    kStopJob = 1102,
    kRenameJob = 1103,
    kResetJob = 1104,

    kPreviousTool = 1201,
    kNextTool = 1202,
    kEditTool = 1203,
    kMeasureTool = 1204,
    kAddTool = 1205,
    kSaveTool = 1206,
    kDiscardTool = 1207,

    /// Tags: access level (-1: unknown), application active, host ready.
    kMachineChanged = 1901,
    /// Tags: name, percent done, running.
    kJobChanged = 1902,
    /// Tags: name, length, radius.
    kToolChanged = 1903,
};

/// The other texts.
enum TextId : long {
    /// Followed by the texts of the box keys: OK, Cancel, Yes, No, Retry, Ignore.
    kBoxKeysText = 2000,

    kFileMenuText = 2101,
    kAreasMenuText = 2102,
    kActionsMenuText = 2103,
    kOptionsMenuText = 2104,
    kToolbarText = 2105,
    kWelcomeText = 2106,
    kExitQuestion = 2107,

    kMachineText = 2201,
    kHostText = 2202,
    kReadyText = 2203,
    kNotReadyText = 2204,
    kApplicationText = 2205,
    kActiveText = 2206,
    kInBackgroundText = 2207,
    kLevelText = 2208,
    kLanguageNameText = 2209,

    kJobRunningText = 2301,
    kJobStoppedText = 2302,
    kJobFinishedText = 2303,
    kJobNamePrompt = 2304,
    kResetQuestion = 2305,
    kOperationText = 2306,
    kProgressText = 2307,
    kFaceMillingText = 2311,
    kRoughingText = 2312,
    kFinishingText = 2313,
    kDrillingText = 2314,
    kTappingText = 2315,

    kToolText = 2401,
    kNameText = 2402,
    kLengthText = 2403,
    kRadiusText = 2404,
    kLifeText = 2405,
    kToolNamePrompt = 2406,
    kProbeFaultText = 2407,
    kMeasuredText = 2408,
    kNotMeasuredText = 2409,
    kBadNumberText = 2410,
    kToolSavedText = 2411,
};

inline constexpr const wchar_t* kOverviewMask = L"QuavSample.OverviewMask";
inline constexpr const wchar_t* kJobMask = L"QuavSample.JobMask";
inline constexpr const wchar_t* kToolListMask = L"QuavSample.ToolListMask";
inline constexpr const wchar_t* kToolEditorMask = L"QuavSample.ToolEditorMask";

}  // namespace sample
