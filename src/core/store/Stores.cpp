#include "core/store/Stores.h"

#include "core/store/CodePage.h"
#include "core/store/FileFunctions.h"
#include "core/store/TextUtils.h"
#include "core/store/WordListText.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <iterator>
#include <sys/stat.h>

namespace gallowsby {
namespace {

struct StoreInfo {
    const char* SaveMessage;
    const char* LoadMessage;
    std::int64_t TokenCapacity; // tokens one line may hold
    bool Scrambled;
    bool FromEditors; // written by hand or by other programs: any line end, UTF-8 or the page
};

constexpr StoreInfo PlayerStore{"Unable to save HMPL settings!", "Unable to read HMPL settings!", 4995, true,
                                false};
constexpr StoreInfo StatsStore{"Unable to save HMStats settings!", "Unable to read HMStats settings!", 209979,
                               true, false};
constexpr StoreInfo WordStore{"Unable to save HMWL settings!", "Unable to read HMWL settings!", 1999998,
                              false, true};
constexpr StoreInfo GameStore{"Unable to save HMGame settings!", "Unable to read HMGame settings!", 3999996,
                              false, false};

bool IsDroppedOnRead(unsigned char code) {
    return code == 10 || code == 13 || code == 32 || code == 0 || code == 9;
}

// Shows the store's message and ends the program; false for the caller to stop on.
bool Fail(Services& services, const std::string& message) {
    services.Msg.Show(message, "Error!", MsgIcon::Critical);
    services.End.EndNow();
    return false;
}

// How many fields a reader gets back from this plain text, as LoadStore would read it (scrambled
// stores lose the characters that do not survive; the word file is read as an editor's text, so a
// lone line end splits a line and valid UTF-8 is converted); -1 when the read would fail.
std::int64_t FieldsReadBack(std::string_view plain, const StoreInfo& info) {
    std::string kept;
    if (info.Scrambled && !std::all_of(plain.begin(), plain.end(), SurvivesScrambling)) {
        std::copy_if(plain.begin(), plain.end(), std::back_inserter(kept), SurvivesScrambling);
        plain = kept;
    }
    if (info.FromEditors) {
        kept = ToPageText(std::string(plain) + "\r\n").Text;
        plain = kept;
    }
    const std::string_view content = TrimSpaces(plain);
    std::int64_t tokens = 0;
    std::int64_t linePos = 0;
    std::string_view line;
    while (GetToken(content, "\r\n", linePos, line)) {
        if (line.size() < 2) continue;
        // A line yields one token more than it has separators, less one when it ends with one.
        const auto separators = static_cast<std::int64_t>(std::count(line.begin(), line.end(), ';'));
        const std::int64_t onLine = separators + (line.back() == ';' ? 0 : 1);
        if (onLine > info.TokenCapacity) return -1;
        tokens += onLine;
    }
    return tokens;
}

// Composes the store's text and replaces its file. `unsaved` tells afterwards whether the table
// still holds changes the file lacks: a text that would not read back, or a write that failed and
// was not retried, keeps the old file and leaves it set.
template <class Record, std::int64_t Bound, class Count>
bool SaveStore(const Table<Record, Bound>& table, Count count, std::string& text, const std::string& path,
               const StoreInfo& info, bool& unsaved, Services& services) {
    unsaved = true;
    try {
        text.clear();
        if (count > Bound) throw RunTimeError("count exceeds the table");
        std::size_t estimate = 2;
        for (Count i = 1; i <= count; ++i)
            for (int j = 0; j < FieldCount<Record>; ++j)
                estimate += FieldOf(table[i], j).size() + 1;
        text.reserve(estimate);
        for (Count i = 1; i <= count; ++i) {
            const Record& record = table[i];
            for (int j = 0; j < FieldCount<Record>; ++j) {
                text += FieldOf(record, j);
                if (j + 1 < FieldCount<Record>) text += ';';
            }
            if (i < count) text += ';';
        }
        // A field holding ";" or a line break, or a blank last field, would shift or drop records
        // on the next load: the old file is kept instead.
        if (FieldsReadBack(text, info) != static_cast<std::int64_t>(count) * FieldCount<Record>) {
            services.Msg.Show(std::string(info.SaveMessage) + NewLines(1) + path + NewLines(1) +
                                  "A record holds text this file cannot keep; the file was not changed.",
                              "Error!", MsgIcon::Critical);
            return true;
        }
        if (info.Scrambled) text = Scramble(text);
    } catch (const std::exception&) {
        return Fail(services, info.SaveMessage);
    }
    // A failed write is reported by WriteTextFile itself, with Retry; the program goes on.
    unsaved = !WriteTextFile(path, text, false, services.Msg);
    return true;
}

// Fills the table from the text of a store file; throws on a table overflow or an over-long line.
template <class Record, std::int64_t Bound, class Count>
void ParseStore(std::string_view text, Table<Record, Bound>& table, Count& count,
                std::int64_t tokenCapacity) {
    const std::string_view content = TrimSpaces(text);
    std::int64_t record = 1;
    int field = 0;
    std::int64_t linePos = 0;
    std::string_view line;
    while (GetToken(content, "\r\n", linePos, line)) {
        if (line.size() < 2) continue;
        std::int64_t tokenPos = 0;
        std::int64_t tokens = 0;
        std::string_view token;
        while (GetToken(line, ";", tokenPos, token)) {
            if (++tokens > tokenCapacity) throw RunTimeError("too many tokens on a line");
            FieldOf(table[record], field).assign(token);
            if (++field == FieldCount<Record>) {
                count = static_cast<Count>(record);
                ++record;
                field = 0;
            }
        }
    }
}

// The page text of a list from an editor; lines the page cannot hold are left out, and the user
// is told how many and why.
std::string EditorTextToPage(std::string_view raw, Services& services) {
    PageText page = ToPageText(raw);
    if (!page.Refused.empty())
        services.Msg.ShowUtf8(SkippedLinesMessage(page.Refused), "Words Skipped!", MsgIcon::Exclamation);
    return std::move(page.Text);
}

// Fills the table from the store's text, already in text.
template <class Record, std::int64_t Bound, class Count>
bool LoadStoreText(Table<Record, Bound>& table, Count& count, std::string& text, const StoreInfo& info,
                   Services& services) {
    try {
        if (info.Scrambled) text = Unscramble(text);
        if (info.FromEditors) text = EditorTextToPage(text, services);
        ParseStore(text, table, count, info.TokenCapacity);
    } catch (const std::exception&) {
        return Fail(services, info.LoadMessage);
    }
    return true;
}

template <class Record, std::int64_t Bound, class Count>
bool LoadStore(Table<Record, Bound>& table, Count& count, std::string& text, const std::string& path,
               const StoreInfo& info, Services& services) {
    try {
        // Only a missing file is an empty store: any other failure must not be saved over.
        if (const ReadOutcome read = ReadWholeFile(path, text); read.Status == ReadOutcome::Failed)
            return Fail(services, info.LoadMessage + NewLines(1) + path + ": " + read.Reason);
    } catch (const std::exception&) {
        return Fail(services, info.LoadMessage);
    }
    return LoadStoreText(table, count, text, info, services);
}

} // namespace

std::string Scramble(std::string_view plain) {
    std::string raw(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int code = static_cast<unsigned char>(plain[i]) - ScrambleOffset;
        if (code < 0) throw RunTimeError("character cannot be scrambled");
        raw[i] = static_cast<char>(code);
    }
    return raw;
}

std::string Unscramble(std::string_view raw) {
    std::string plain;
    plain.reserve(raw.size());
    for (const char c : raw) {
        const auto code = static_cast<unsigned char>(c);
        if (IsDroppedOnRead(code)) continue;
        const int restored = code + ScrambleOffset;
        if (restored > 255) throw RunTimeError("character cannot be unscrambled");
        plain += static_cast<char>(restored);
    }
    return plain;
}

bool SurvivesScrambling(char c) {
    const int code = static_cast<unsigned char>(c) - ScrambleOffset;
    return code >= 0 && !IsDroppedOnRead(static_cast<unsigned char>(code));
}

bool SavePlayers(AppState& s, Services& sv) {
    return SaveStore(s.PlayerTable, s.PlayerCount, s.PlayerText, s.PlayerFile, PlayerStore, s.Unsaved.Players,
                     sv);
}
bool LoadPlayers(AppState& s, Services& sv) {
    s.Unsaved.Players = false;
    return LoadStore(s.PlayerTable, s.PlayerCount, s.PlayerText, s.PlayerFile, PlayerStore, sv);
}
bool SaveStats(AppState& s, Services& sv) {
    return SaveStore(s.StatsTable, s.StatsCount, s.StatsText, s.StatsFile, StatsStore, s.Unsaved.Stats, sv);
}
bool LoadStats(AppState& s, Services& sv) {
    s.Unsaved.Stats = false;
    return LoadStore(s.StatsTable, s.StatsCount, s.StatsText, s.StatsFile, StatsStore, sv);
}
bool SaveWords(AppState& s, Services& sv) {
    return SaveStore(s.WordTable, s.WordCount, s.WordText, s.WordFile, WordStore, s.Unsaved.Words, sv);
}
bool LoadWords(AppState& s, Services& sv) {
    s.Unsaved.Words = false;
    // A fresh install plays from the shipped list; the first save writes the user's own copy.
    struct stat info {};
    const bool missing = ::lstat(s.WordFile.c_str(), &info) != 0 && errno == ENOENT;
    if (!s.StarterWordText.empty() && missing) {
        s.WordText = s.StarterWordText;
        return LoadStoreText(s.WordTable, s.WordCount, s.WordText, WordStore, sv);
    }
    return LoadStore(s.WordTable, s.WordCount, s.WordText, s.WordFile, WordStore, sv);
}
bool SaveGames(AppState& s, Services& sv) {
    return SaveStore(s.GameTable, s.GameCount, s.GameText, s.GameFile, GameStore, s.Unsaved.Games, sv);
}
bool LoadGames(AppState& s, Services& sv) {
    s.Unsaved.Games = false;
    return LoadStore(s.GameTable, s.GameCount, s.GameText, s.GameFile, GameStore, sv);
}

bool SaveChangedStores(AppState& s, Services& sv) {
    // In dependency order: a player is on disk before his statistics and games are. A store that
    // could not be written stops the rest, so the files keep describing the last state written;
    // every change stays in memory for the next save.
    using Writer = bool (*)(AppState&, Services&);
    const std::array<std::pair<bool*, Writer>, 4> stores{{{&s.Unsaved.Players, SavePlayers},
                                                          {&s.Unsaved.Stats, SaveStats},
                                                          {&s.Unsaved.Words, SaveWords},
                                                          {&s.Unsaved.Games, SaveGames}}};
    for (const auto& [unsaved, write] : stores) {
        if (!*unsaved) continue;
        if (!write(s, sv)) return false;
        if (*unsaved) break;
    }
    return true;
}

std::string UnsavedChangesLostMessage(const AppState& s) {
    std::string text = "These files could not be saved:";
    const std::array<std::pair<bool, const std::string*>, 4> stores{{{s.Unsaved.Players, &s.PlayerFile},
                                                                     {s.Unsaved.Stats, &s.StatsFile},
                                                                     {s.Unsaved.Words, &s.WordFile},
                                                                     {s.Unsaved.Games, &s.GameFile}}};
    for (const auto& [unsaved, file] : stores)
        if (unsaved) text += NewLines(1) + *file;
    return text + NewLines(2) + "Gallowsby ends now: the changes this session made to them will be lost.";
}

bool WordTextIsReadable(const std::string& text) {
    try {
        WordTableT scratch;
        std::int64_t count = 0;
        ParseStore(text, scratch, count, WordStore.TokenCapacity);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void InitStatsRecord(AppState& state, std::int64_t position) {
    StatsRecord& record = state.StatsTable[position];
    record.Player.clear();
    record.HostNumber.clear();
    for (int j = 2; j < FieldCount<StatsRecord>; ++j) {
        std::string& counter = FieldOf(record, j);
        if (IsBlank(counter)) counter.assign(1, '0');
    }
}

} // namespace gallowsby
