/*
 * Opens a web page and reads a file the user picks through the services. Each action shows its own
 * error message when it fails, and an exception from a service is handled the same way as a
 * failure.
 */
#include "core/help/Links.h"
#include "core/text/Translation.h"

#include "core/store/FileFunctions.h"

#include <exception>

namespace gallowsby {

void OpenWebPage(Services& services, const std::string& url) {
    bool opened = false;
    try {
        opened = services.WebPage.Open(url);
    } catch (const std::exception&) {
        // A thrown exception gets the same message as a refused open.
        opened = false;
    }
    if (!opened)
        services.Msg.Show(Translated("Help", "Invalid URL address!"), Translated("Help", "Error!"),
                          MsgIcon::Critical);
}

std::string OpenFileDialog(Services& services, const std::string& filter) {
    try {
        const std::optional<std::string> path = services.FileDialog.OpenFile(filter);
        // A cancelled dialog returns an empty string with no message.
        if (!path) return {};
        std::string text;
        ReadTextFile(*path, text);
        return text;
    } catch (const std::exception&) {
        // Reached only when the dialog or the read throws.
        services.Msg.Show(Translated("Help", "Unable to open file!"), Translated("Help", "Error!"),
                          MsgIcon::Critical);
        return {};
    }
}

} // namespace gallowsby
