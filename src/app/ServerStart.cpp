#include "app/ServerStart.h"

#include "core/server/ServerStore.h"
#include "core/stats/ClassReport.h"
#include "core/store/FileTransfer.h"
#include "core/store/DataFolderLock.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"
#include "core/store/WordListText.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/Language.h"
#include "ui/platform/QtServices.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace gallowsby {
namespace {

// A command-line run's messages go to the standard error; it asks nothing (Retry is declined).
class ConsoleMessages final : public IMessageBox {
public:
    MsgAnswer Show(const std::string& text, const std::string& title, MsgIcon, MsgButtons buttons) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return buttons == MsgButtons::Ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
    }
};

class NoBeep final : public IBeep {
public:
    void Beep() override {}
};

// The store procedures stop on their own after a store error; the run then ends with a failure.
class RecordedEnd final : public IProgramEnd {
public:
    void EndNow(int) override {}
};

class NoFileDialog final : public IFileDialog {
public:
    std::optional<std::string> OpenFile(const std::string&) override { return std::nullopt; }
};

class NoWebPage final : public IWebPage {
public:
    bool Open(const std::string&) override { return false; }
};

class NoWaveOut final : public IWaveOut {
public:
    bool Open(const WaveFormat&) override { return false; }
    bool Write(std::span<const std::uint8_t>) override { return false; }
    void Reset() override {}
    void Close() override {}
};

// The services of a run without a display: messages on the standard error, no dialog, no sound.
// Needs the QCoreApplication of the run (the settings, the language).
struct ConsoleServices {
    ConsoleMessages msg;
    QtClock clock;
    QtRandom random;
    NoBeep beep;
    RecordedEnd end;
    NoFileDialog fileDialog;
    NoWebPage webPage;
    NoWaveOut waveOut;
    QtSettings settings;
    Services services{msg, clock, random, beep, end, fileDialog, webPage, waveOut, settings};
};

bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string AsFolder(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

std::string DatabaseConnection(const CommandLine& command, const ISettings& settings) {
    if (command.Database) return *command.Database;
    // A folder named on the command line is played from, whatever server the settings name.
    if (command.DataFolder) return {};
    return settings.Text(SettingKeys::Database, "");
}

int RunFileTransfer(const CommandLine& command) {
    // The settings, the language and the built-in word lists, without a display.
    int argc = 1;
    char name[] = "gallowsby";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    ConsoleServices console;
    Services& services = console.services;

    const std::string connection = DatabaseConnection(command, console.settings);
    if (connection.empty()) {
        std::fputs("No database: give --database CONNECTION or set Database in Gallowsby.conf.\n", stderr);
        return 2;
    }
    try {
        ServerStore server(connection);
        if (command.ClassroomRole) {
            // The starter list of the teacher's language fills an empty word list.
            AppState starter;
            starter.WordText = StarterWordText(StarterListName(ProgramLanguage().toStdString()));
            if (starter.WordText.empty()) starter.WordText = StarterWordText(StarterListName("en"));
            if (!LoadWordText(starter, services, "the starter word list")) return 1;
            for (const std::string& line : server.SetUpClassroom(*command.ClassroomRole, starter))
                std::printf("%s\n", line.c_str());
            std::printf("Pupils connect as %s to %s.\n", command.ClassroomRole->c_str(), server.Where().c_str());
            return 0;
        }
        if (!server.WritesTables()) {
            std::fprintf(stderr, "%s\n", server.ListChangesRefused()->c_str());
            return 1;
        }
        // The folder's lock, as a copy of the game takes it: a copy playing there would otherwise
        // write over an export, or change the files an import reads.
        const std::string folder = AsFolder(command.ImportFolder ? *command.ImportFolder : *command.ExportFolder);
        if (command.ExportFolder) MakePath(folder);
        const DataFolderLock lock(folder);
        if (!lock.Held()) {
            std::fprintf(stderr, "%s\n",
                         (lock.Refused() ? CannotLockText(folder) : AlreadyRunningText(folder, lock.Holder())).c_str());
            return 1;
        }
        const auto done = command.ImportFolder
                              ? ImportFolder(server, AsFolder(*command.ImportFolder), services)
                              : ExportFolder(server, AsFolder(*command.ExportFolder), services);
        if (!done) return 1;
        std::printf("%s\n", done->c_str());
        return 0;
    } catch (const ServerFault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
}

} // namespace gallowsby

namespace gallowsby {

int RunClassReport(const CommandLine& command) {
    int argc = 1;
    char name[] = "gallowsby";
    char* argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    InstallLanguage(ProgramLanguage()); // the stores' messages in the user's language
    ConsoleServices console;
    Services& services = console.services;
    if (command.DataFolder) UseDataFolder(*command.DataFolder);

    AppState state;
    InitSettings(state, UserDataFolder());
    std::unique_ptr<ServerStore> server;
    std::optional<DataFolderLock> lock;
    try {
        const std::string connection = DatabaseConnection(command, console.settings);
        if (!connection.empty()) {
            // The server's tables are read in one read-only snapshot, whatever copies play meanwhile.
            server = std::make_unique<ServerStore>(connection);
            state.SetHome(*server);
        } else {
            // A folder that is not there holds no class: an empty report would hide a mistyped name.
            if (!IsFolder(state.AppFolder)) {
                std::fprintf(stderr, "No data folder at %s.\n", state.AppFolder.c_str());
                return 1;
            }
            // The folder's lock, as a copy of the game takes it: the four files are then read as one
            // state, never halfway through a copy's save.
            lock.emplace(state.AppFolder);
            if (!lock->Held()) {
                std::fprintf(stderr, "%s\n",
                             (lock->Refused() ? CannotLockText(state.AppFolder)
                                              : AlreadyRunningText(state.AppFolder, lock->Holder()))
                                 .c_str());
                return 1;
            }
        }
        if (!state.Home().Load(state, services)) return 1;
    } catch (const ServerFault& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return 1;
    }
    if (const auto refused = ClassReportPathRefused(state, *command.ClassReportFile)) {
        std::fprintf(stderr, "%s\n", refused->c_str());
        return 1;
    }
    const std::vector<ClassRow> rows = ClassReport(state);
    if (!WriteTextFile(*command.ClassReportFile, ClassReportCsv(rows), false, services.Msg)) return 1;
    std::printf("Wrote the class report of %zu players to %s.\n", rows.size(),
                command.ClassReportFile->c_str());
    return 0;
}

} // namespace gallowsby
