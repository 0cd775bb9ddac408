// Opening a web page and reading a file the user picks, with the messages of their failures.
#pragma once

#include "core/services/Services.h"

#include <string>

namespace gallowsby {

inline const std::string MakerPageUrl = "https://gallowsby.example.org/apps.asp";

// Opens url in the browser; "Invalid URL address!" when that fails.
void OpenWebPage(Services& services, const std::string& url);

// The whole text of the file the user picks, or "" when the dialog is cancelled or the file
// cannot be read.
std::string OpenFileDialog(Services& services, const std::string& filter);

} // namespace gallowsby
