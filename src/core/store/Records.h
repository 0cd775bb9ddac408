// The four record types of the stores. Every field is text; counters are decimal text
// converted where they are used. RecordTraits<R>::Fields lists a record's fields in file order,
// which is what the store readers and writers and the record layout tool walk.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gallowsby {

// The values the stores hold in GameRecord::WinLoss.
namespace Outcomes {
inline constexpr std::string_view Won = "W";
inline constexpr std::string_view Lost = "L";
inline constexpr std::string_view Quit = "quit";
} // namespace Outcomes

// The values the stores hold in PlayerRecord::Status and Experience.
namespace PlayerStatus {
inline constexpr std::string_view Active = "ACTIVE";
inline constexpr std::string_view Retired = "RETIRED";
} // namespace PlayerStatus
inline constexpr std::string_view NewbieExperience = "Newbie";

struct GameRecord {
    std::string Date;    // "m/d/yy" of the day the game ended
    std::string Word;    // WordRecord::Word played
    std::string Player;  // PlayerRecord::Name
    std::string WinLoss; // an Outcomes value
};

struct PlayerRecord {
    std::string Name;
    std::string StartDate;  // "m/d/yyyy"
    std::string Password;   // Argon2id hash string (a hand-typed plain value until its next login)
    std::string Status;     // a PlayerStatus value
    std::string Experience; // NewbieExperience
};

struct StatsRecord {
    std::string Player;
    std::string HostNumber;
    std::string GamesCompleted;
    std::string GamesCancelled;
    std::string Sum_PlacesGame;
    std::string Sum_ThingsGame;
    std::string Sum_PhraseGame;
    std::string Sum_PeopleGame;
    std::string Sum_SportsGame;
    std::string Win_PlacesGame;
    std::string Win_ThingsGame;
    std::string Win_PhraseGame;
    std::string Win_PeopleGame;
    std::string Win_SportsGame;
    std::string Loss_PlacesGame;
    std::string Loss_ThingsGame;
    std::string Loss_PhraseGame;
    std::string Loss_PeopleGame;
    std::string Loss_SportsGame;
    std::string Sum_WordLength;
    std::string RightGuesses;
    std::string WrongGuesses;
};

struct WordRecord {
    std::string Word; // phrase pieces joined by "_"
    std::string Category;
};

template <class Record> struct RecordTraits;

template <> struct RecordTraits<GameRecord> {
    static constexpr std::array<std::string GameRecord::*, 4> Fields{
        &GameRecord::Date, &GameRecord::Word, &GameRecord::Player, &GameRecord::WinLoss};
};

template <> struct RecordTraits<PlayerRecord> {
    static constexpr std::array<std::string PlayerRecord::*, 5> Fields{
        &PlayerRecord::Name, &PlayerRecord::StartDate, &PlayerRecord::Password, &PlayerRecord::Status,
        &PlayerRecord::Experience};
};

template <> struct RecordTraits<StatsRecord> {
    using R = StatsRecord;
    static constexpr std::array<std::string R::*, 22> Fields{
        &R::Player,          &R::HostNumber,      &R::GamesCompleted,  &R::GamesCancelled,
        &R::Sum_PlacesGame,  &R::Sum_ThingsGame,  &R::Sum_PhraseGame,  &R::Sum_PeopleGame,
        &R::Sum_SportsGame,  &R::Win_PlacesGame,  &R::Win_ThingsGame,  &R::Win_PhraseGame,
        &R::Win_PeopleGame,  &R::Win_SportsGame,  &R::Loss_PlacesGame, &R::Loss_ThingsGame,
        &R::Loss_PhraseGame, &R::Loss_PeopleGame, &R::Loss_SportsGame, &R::Sum_WordLength,
        &R::RightGuesses,    &R::WrongGuesses};
};

template <> struct RecordTraits<WordRecord> {
    static constexpr std::array<std::string WordRecord::*, 2> Fields{&WordRecord::Word,
                                                                     &WordRecord::Category};
};

template <class Record> constexpr int FieldCount = static_cast<int>(RecordTraits<Record>::Fields.size());

// Field j (0-based, file order) of a record.
template <class Record> std::string& FieldOf(Record& record, int j) {
    return record.*RecordTraits<Record>::Fields.at(static_cast<std::size_t>(j));
}
template <class Record> const std::string& FieldOf(const Record& record, int j) {
    return record.*RecordTraits<Record>::Fields.at(static_cast<std::size_t>(j));
}

} // namespace gallowsby
