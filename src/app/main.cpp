#include "app/CommandLine.h"
#include "app/GallowsbyApplication.h"
#include "app/Navigator.h"
#include "app/RunningCopy.h"
#include "app/ServerStart.h"
#include "core/server/ServerStore.h"
#include "core/store/AppState.h"
#include "core/store/DataFolderLock.h"
#include "core/store/FileFunctions.h"
#include "core/store/StoreTable.h"
#include "core/store/Stores.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/Language.h"
#include "ui/platform/QtServices.h"
#include "ui/platform/ServerWork.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Prints what the command line asks for (or what is wrong with it) and gives the exit code.
int Answer(const gallowsby::CommandLine& command) {
    const int code = command.ExitCode.value_or(0);
    std::fputs(command.Output.c_str(), code == 0 ? stdout : stderr);
    return code;
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before anything needs a display: the help, the version, a wrong
    // option and the moves of a roster between a folder and the server answer without one.
    const gallowsby::CommandLine command =
        gallowsby::ParseCommandLine(gallowsby::WithoutQtOptions(std::vector<std::string>(argv, argv + argc)));
    if (command.ExitCode) return Answer(command);
    if (gallowsby::AsksForFileTransfer(command)) return gallowsby::RunFileTransfer(command);
    if (gallowsby::AsksForClassReport(command)) return gallowsby::RunClassReport(command);

    gallowsby::GallowsbyApplication app(argc, argv); // takes Qt's own options out of the arguments
    if (command.DataFolder) gallowsby::UseDataFolder(*command.DataFolder);
    gallowsby::InstallLanguage(gallowsby::ProgramLanguage());
    gallowsby::InstallServerWorkAndLog();
    gallowsby::QtServices services;

    // With a server, it is reached before anything is touched; where it cannot be, the user is
    // told which server and why, and the program ends.
    std::unique_ptr<gallowsby::ServerStore> server;
    if (const std::string connection = gallowsby::DatabaseConnection(command, services.Get().Settings);
        !connection.empty()) {
        try {
            server = std::make_unique<gallowsby::ServerStore>(connection);
        } catch (const gallowsby::ServerFault& fault) {
            services.Get().Msg.Show(fault.what(), "Gallowsby", gallowsby::MsgIcon::Critical);
            return 1;
        }
    }

    // A session that could never be saved is not played: the user learns which folder and why.
    const std::string folder = gallowsby::UserDataFolder();
    if (const auto failure = gallowsby::MakeFolders(folder)) {
        services.Get().Msg.Show(gallowsby::CannotMakeFolderText(folder, *failure), "Gallowsby",
                                gallowsby::MsgIcon::Critical);
        return 1;
    }
    // One program per data folder: a second copy brings the running one's window to the front and
    // ends; where no running copy answers (another machine on a shared folder) it says so. Either
    // way it touches nothing.
    const gallowsby::DataFolderLock lock(folder);
    if (!lock.Held()) {
        if (!lock.Refused() && gallowsby::AskRunningCopyToShow(folder)) return 0;
        const std::string text = lock.Refused() ? gallowsby::CannotLockText(folder)
                                                : gallowsby::AlreadyRunningText(folder, lock.Holder());
        services.Get().Msg.Show(text, "Gallowsby", gallowsby::MsgIcon::Exclamation);
        return 1;
    }

    const gallowsby::RunningCopyServer runningCopy(folder);

    // A save of several stores that a crash interrupted is completed, so they agree; what else an
    // interrupted save of the last run left beside the stores goes now.
    gallowsby::CompleteInterruptedStoreSave(folder);
    gallowsby::RemoveStaleTempFiles(gallowsby::StorePathsIn(folder));

    gallowsby::AppState state;
    if (server) state.SetHome(*server);
    gallowsby::Navigator navigator(state, services.Get());
    app.SetErrorHandler([&navigator] { navigator.ErrorShutdown(); });
    app.SetEndHandler([&navigator] { navigator.SaveAndEnd(); });
    navigator.ShowSplash();
    return app.exec();
}
