/*
 * Tests how bundled data is found and read. StarterWordText returns a starter list by bare file
 * name and an empty string for an unknown name, a sound file or a path with a parent step.
 * Installed word lists beside the program must match those starter texts byte for byte and be
 * readable, and the English starter text must load as the word store with only five categories.
 * Sound lookup prefers a user's own sounds folder over the built-in one, ReadBuiltIn yields data
 * only for existing built-in files, and every window carries the application id and a multi-size
 * icon.
 */
#include "ui/platform/DataFolders.h"
#include "core/store/AppState.h"
#include "core/store/Stores.h"
#include "core/store/WordListText.h"
#include "support/ScreenFixture.h"
#include "ui/platform/AppIdentity.h"

#include <QApplication>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <filesystem>

namespace gallowsby {
namespace {

class DataFoldersTest : public test::ScreenFixture {};

TEST_F(DataFoldersTest, StarterListsAreFoundByNameOnly) {
    for (const char* name :
         {"starter-words.txt", "starter-words-fr.txt", "starter-words-de.txt", "starter-words-es.txt"}) {
        const std::string list = StarterWordText(name);
        // Counting newline characters requires at least 300 lines in each list.
        EXPECT_GE(std::count(list.begin(), list.end(), '\n'), 300) << name;
    }
    // An empty string is the not-found result, also for names outside the starter lists.
    EXPECT_EQ(StarterWordText("starter-words-xx.txt"), "") << "no list of that name";
    EXPECT_EQ(StarterWordText("sounds/START_GAME.wav"), "") << "only starter lists";
    EXPECT_EQ(StarterWordText("../starter-words.txt"), "");
}

// Load Words opens where a list of every language lies, each one the game can read.
TEST_F(DataFoldersTest, AWordListOfEveryLanguageLiesBesideTheProgram) {
    const std::string folder = InstalledWordListFolder();
    ASSERT_FALSE(folder.empty());
    for (const char* language : {"en", "fr", "de", "es"}) {
        const std::filesystem::path list =
            std::filesystem::path(folder) / ("starter-words-" + std::string(language) + ".txt");
        ASSERT_TRUE(std::filesystem::is_regular_file(list)) << list;
        QFile file(QString::fromStdString(list.string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(WordTextIsReadable(bytes.toStdString())) << list;
        // The installed copy must equal, byte for byte, the built-in text that StarterListName
        // picks for that language.
        EXPECT_EQ(bytes.toStdString(), StarterWordText(StarterListName(language)))
            << "the list the first start plays";
    }
}

TEST_F(DataFoldersTest, TheStarterListLoadsAsTheWordStore) {
    UseDataFolder();
    // The starter text is placed in the state before LoadStoreFile reads the word store from it.
    state.StarterWordText = StarterWordText("starter-words.txt");
    ASSERT_TRUE(LoadStoreFile(state, sv, StoreKind::Words));
    EXPECT_GE(state.WordCount, 300);
    // WordTable is read from index 1 through WordCount inclusive.
    for (std::int64_t i = 1; i <= state.WordCount; ++i) {
        const std::string& category = state.WordTable[i].Category;
        EXPECT_TRUE(category == "PLACE" || category == "THING" || category == "PHRASE" ||
                    category == "PEOPLE" || category == "SPORTS")
            << i << ": " << category;
    }
}

TEST_F(DataFoldersTest, TheUsersOwnSoundsFolderComesFirst) {
    UseDataFolder();
    // Before the user's folder exists the built-in folder is used; creating it switches the result
    // to that folder with a trailing slash.
    EXPECT_EQ(SoundFolderFor(state.AppFolder), BuiltInSoundFolder());
    std::filesystem::create_directories(state.AppFolder + "sounds");
    EXPECT_EQ(SoundFolderFor(state.AppFolder), state.AppFolder + "sounds/");
}

TEST_F(DataFoldersTest, OnlyBuiltInPathsAreReadAsBuiltIn) {
    EXPECT_TRUE(IsBuiltIn(BuiltInSoundFolder()));
    EXPECT_FALSE(IsBuiltIn("/tmp/sounds/"));
    // A path outside the built-in data gives no value, and so does a missing name inside it.
    EXPECT_FALSE(ReadBuiltIn("/etc/passwd").has_value());
    EXPECT_FALSE(ReadBuiltIn(BuiltInSoundFolder() + "NONE.wav").has_value());
    for (const char* name :
         {"START_GAME.wav", "LOSS_GAME.wav", "WIN_GAME.wav", "CORRECT_LETTER.wav", "WRONG_LETTER1.wav"}) {
        const auto bytes = ReadBuiltIn(BuiltInSoundFolder() + name);
        ASSERT_TRUE(bytes.has_value()) << name;
        // Each sound must begin with the four bytes "RIFF" of a WAV file.
        EXPECT_EQ(bytes->compare(0, 4, "RIFF"), 0) << name;
    }
}

TEST(AppIdentityTest, EveryWindowCarriesTheIconAndTheApplicationId) {
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(AppId));
    // Three dots means four reverse-DNS parts, such as a.b.c.d.
    EXPECT_EQ(QString::fromLatin1(AppId).count(QLatin1Char('.')), 3) << "reverse DNS";
    QWidget window;
    const QList<QSize> sizes = window.windowIcon().availableSizes();
    // Every listed square size, from 16 to 128 pixels, must be available in the window icon.
    for (const int size : {16, 32, 48, 64, 128})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
} // namespace gallowsby
