// The program's one state object: the four tables with their counts, text buffers and file paths,
// the logged-in player's indexes, the settings made at start-up and the navigation tag.
//
//   start-up: InitSettings, then Home().Load               (the home's stores -> tables)
//   screens:  read and change the tables in memory; CallerTag says who opened whom
//   progress screen: Home().SaveAll                       (tables -> the home's stores)
//   after a change (a finished game, a roster or word list edit): SaveChangedStores writes the
//   stores that Unsaved names, so the home always describes one state
//
// main() creates one instance and hands it by reference to every screen and rule.
#pragma once
#include "core/text/Translation.h"

#include "core/store/Records.h"
#include "core/store/StoreHome.h"
#include "core/store/Table.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace gallowsby {

constexpr std::int64_t MaxPlayers = 999;
constexpr std::int64_t MaxStats = 999;
constexpr std::int64_t MaxWords = 999999;
constexpr std::int64_t MaxGames = 99999;
// From this many games in the game file on, only retiring a player is offered.
constexpr std::int64_t RetireOnlyGameCount = 9999;

using PlayerTableT = Table<PlayerRecord, MaxPlayers>;
using StatsTableT = Table<StatsRecord, MaxStats>;
using WordTableT = Table<WordRecord, MaxWords>;
using GameTableT = Table<GameRecord, MaxGames>;

// The five categories that statistics know, in statistics column order: the name (in capitals, as
// the word file and the statistics window give it) and the statistics fields that count its games.
// A category is added here and nowhere else.
struct Category {
    std::string_view Name;
    std::string StatsRecord::*Played;
    std::string StatsRecord::*Won;
    std::string StatsRecord::*Lost;
};
inline constexpr std::array<Category, 5> Categories{{
    {ForTranslation("Categories", "PLACE"), &StatsRecord::Sum_PlacesGame, &StatsRecord::Win_PlacesGame,
     &StatsRecord::Loss_PlacesGame},
    {ForTranslation("Categories", "THING"), &StatsRecord::Sum_ThingsGame, &StatsRecord::Win_ThingsGame,
     &StatsRecord::Loss_ThingsGame},
    {ForTranslation("Categories", "PHRASE"), &StatsRecord::Sum_PhraseGame, &StatsRecord::Win_PhraseGame,
     &StatsRecord::Loss_PhraseGame},
    {ForTranslation("Categories", "PEOPLE"), &StatsRecord::Sum_PeopleGame, &StatsRecord::Win_PeopleGame,
     &StatsRecord::Loss_PeopleGame},
    {ForTranslation("Categories", "SPORTS"), &StatsRecord::Sum_SportsGame, &StatsRecord::Win_SportsGame,
     &StatsRecord::Loss_SportsGame},
}};

// The stores whose tables hold changes that their files do not have yet: set where a table
// changes, cleared when the store is read or written.
struct UnsavedStores {
    bool Players = false;
    bool Stats = false;
    bool Words = false;
    bool Games = false;
    bool Any() const { return Players || Stats || Words || Games; }
};

// One word's play as the statistics count it: its category, its letters (separators not
// counted), the key presses that found letters and the wrong guesses. A quit word counts none.
struct PlayedWord {
    std::string Category;
    std::int64_t Letters = 0;
    std::int64_t Right = 0;
    std::int64_t Wrong = 0;
};

struct AppState {
    PlayerTableT PlayerTable;
    std::string PlayerText;
    std::int16_t PlayerCount = 0;
    std::string PlayerFile;

    StatsTableT StatsTable;
    std::string StatsText;
    std::int16_t StatsCount = 0;
    std::string StatsFile;

    WordTableT WordTable;
    std::string WordText;
    std::int64_t WordCount = 0;
    std::string WordFile;

    GameTableT GameTable;
    std::string GameText;
    std::int64_t GameCount = 0;
    std::string GameFile;

    // What each word played since the last save added to the statistics, by its game record's
    // place: a server that applies the game's rules itself is sent these instead of the counters.
    std::map<std::int64_t, PlayedWord> PlayedWords;

    UnsavedStores Unsaved;

    std::int16_t PlayerIndex = 0;
    std::int16_t StatsIndex = 0;

    std::string AppTitle;
    std::string AppFolder;       // absolute, ends with "/"
    std::string SoundFolder;     // AppFolder + "sounds/"
    std::string StarterWordText; // shipped word list, read while the user has no word file yet
    std::string CallerTag;

    // Where the stores live: the data folder's files unless the program was wired to another home.
    StoreHome& Home() const { return *home_; }
    void SetHome(StoreHome& home) { home_ = &home; }

private:
    StoreHome* home_ = &FileHome();
};

// Sets AppTitle, AppFolder and the paths below it. appFolder must end with the path separator.
void InitSettings(AppState& state, const std::string& appFolder);

} // namespace gallowsby
