#include "app/ServerStart.h"

#include "core/server/ServerStore.h"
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

    const std::string connection = DatabaseConnection(command, settings);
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
