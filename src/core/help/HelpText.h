// The help window's text, composed from six sections by the key of the screen that asks.
#pragma once

#include <string>
#include <string_view>

namespace gallowsby {

// key: "frmCommonText-frmMain", "-frmAdd", "-frmRemove" or "-frmPassword".
std::string ComposeHelpText(std::string_view key);
// The name handed back in CallerTag: the key without "frmCommonText-".
std::string HelpCallerName(std::string_view key);

} // namespace gallowsby
