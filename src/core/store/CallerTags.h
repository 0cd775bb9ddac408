// The values of AppState::CallerTag: which screen is opening or closing, and so what a closing
// screen or the progress screen does next. Compare and assign only these names.
#pragma once

#include <string_view>

namespace gallowsby::CallerTags {

inline constexpr std::string_view frmSplash = "frmSplash";
inline constexpr std::string_view frmMain = "frmMain";
inline constexpr std::string_view frmGame = "frmGame";
inline constexpr std::string_view frmAddWords = "frmAddWords";
inline constexpr std::string_view frmAdd = "frmAdd";
inline constexpr std::string_view frmPassword = "frmPassword";

// The progress screen's three modes.
inline constexpr std::string_view frmShutdown = "frmShutdown";
inline constexpr std::string_view frmShutdownQuickSave = "frmShutdown-QuickSave";
inline constexpr std::string_view frmShutdownError = "frmShutdown-Error";

// The help window, keyed by the screen that opened it.
inline constexpr std::string_view HelpPrefix = "frmCommonText-";
inline constexpr std::string_view HelpFromMain = "frmCommonText-frmMain";
inline constexpr std::string_view HelpFromAdd = "frmCommonText-frmAdd";
inline constexpr std::string_view HelpFromRemove = "frmCommonText-frmRemove";
inline constexpr std::string_view HelpFromPassword = "frmCommonText-frmPassword";

} // namespace gallowsby::CallerTags
