#include "app/GallowsbyApplication.h"
#include "app/Navigator.h"
#include "core/store/AppState.h"
#include "core/store/DataFolderLock.h"
#include "core/store/FileFunctions.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/QtServices.h"

int main(int argc, char** argv) {
    gallowsby::GallowsbyApplication app(argc, argv);
    gallowsby::QtServices services;

    // One program per data folder: a second copy says so and touches nothing.
    const std::string folder = gallowsby::UserDataFolder();
    gallowsby::MakePath(folder);
    const gallowsby::DataFolderLock lock(folder);
    if (!lock.Held()) {
        const std::string text = lock.Refused() ? gallowsby::CannotLockText(folder)
                                                : gallowsby::AlreadyRunningText(folder, lock.Holder());
        services.Get().Msg.Show(text, "Gallowsby", gallowsby::MsgIcon::Exclamation);
        return 1;
    }

    // What an interrupted save of the last run left beside the stores goes now.
    const gallowsby::StoreFiles files = gallowsby::StoreFilesIn(folder);
    gallowsby::RemoveStaleTempFiles({files.Player, files.Stats, files.Word, files.Game});

    gallowsby::AppState state;
    gallowsby::Navigator navigator(state, services.Get());
    app.SetErrorHandler([&navigator] { navigator.ErrorShutdown(); });
    app.SetEndHandler([&navigator] { navigator.SaveAndEnd(); });
    navigator.ShowSplash();
    return app.exec();
}
