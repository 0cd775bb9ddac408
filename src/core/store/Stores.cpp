#include "core/store/Stores.h"
#include "core/text/Translation.h"

#include "core/text/CodePage.h"
#include "core/store/FileFunctions.h"
#include "core/store/Formats.h"
#include "core/text/TextUtils.h"
#include "core/store/WordListText.h"
#include "core/services/Log.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iterator>
#include <vector>
#include <sys/stat.h>

namespace gallowsby {
namespace {

struct StoreInfo {
    const char* SaveMessage;
    const char* LoadMessage;
    // Tokens one line may hold: limits of the file format, the same as earlier versions of the
    // program read, so a file is refused or read exactly as it was before. Players: 999 records of
    // 5 fields; the others hold at least a full table of their store (a longer line is damage).
    std::int64_t TokenCapacity;
    bool Scrambled;
    bool FromEditors; // written by hand or by other programs: any line end, UTF-8 or the page
};

constexpr StoreInfo PlayerStore{ForTranslation("Stores", "Unable to save HMPL settings!"),
                                ForTranslation("Stores", "Unable to read HMPL settings!"), 4995, true, false};
constexpr StoreInfo StatsStore{ForTranslation("Stores", "Unable to save HMStats settings!"),
                               ForTranslation("Stores", "Unable to read HMStats settings!"), 209979, true,
                               false};
constexpr StoreInfo WordStore{ForTranslation("Stores", "Unable to save HMWL settings!"),
                              ForTranslation("Stores", "Unable to read HMWL settings!"), 1999998, false,
                              true};
constexpr StoreInfo GameStore{ForTranslation("Stores", "Unable to save HMGame settings!"),
                              ForTranslation("Stores", "Unable to read HMGame settings!"), 3999996, false,
                              false};

bool IsDroppedOnRead(unsigned char code) {
    return code == 10 || code == 13 || code == 32 || code == 0 || code == 9;
}

// Shows the store's message and ends the program; false for the caller to stop on.
bool Fail(Services& services, const std::string& message) {
    services.Msg.Show(message, Translated("Stores", "Error!"), MsgIcon::Critical);
    services.End.EndNow(1);
    return false;
}

// Whether reading text as an editor's file could change it: only a line end, or bytes that all form
// UTF-8 of more than one byte, are converted. One pass over the bytes; the full conversion, a copy of
// the whole store, is left to the texts it could change.
bool ChangedByEditorReading(std::string_view text) {
    if (text.empty()) return false;
    if (std::memchr(text.data(), '\n', text.size()) != nullptr ||
        std::memchr(text.data(), '\r', text.size()) != nullptr)
        return true;
    unsigned char bits = 0;
    for (const char c : text) // a plain reduction the compiler turns into vector code
        bits |= static_cast<unsigned char>(c);
    return (bits & 0x80u) != 0 && IsMultiByteUtf8(text);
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
    if (info.FromEditors && ChangedByEditorReading(plain)) {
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
        const std::int64_t separators = CountByte(line, ';');
        const std::int64_t onLine = separators + (line.back() == ';' ? 0 : 1);
        if (onLine > info.TokenCapacity) return -1;
        tokens += onLine;
    }
    return tokens;
}

// True when the record's first `fields` fields (all by default) are empty.
template <class Record> bool IsEmptyRecord(const Record& record, std::int64_t fields = FieldCount<Record>) {
    for (int j = 0; j < fields; ++j)
        if (!FieldOf(record, j).empty()) return false;
    return true;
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
        // Written through a pointer into the sized text: a million appends each checking the
        // capacity cost as much again.
        text.resize(estimate);
        char* out = text.data();
        for (Count i = 1; i <= count; ++i) {
            const Record& record = table[i];
            for (int j = 0; j < FieldCount<Record>; ++j) {
                const std::string& field = FieldOf(record, j);
                std::memcpy(out, field.data(), field.size());
                out += field.size();
                if (j + 1 < FieldCount<Record> || i < count) *out++ = ';';
            }
        }
        text.resize(static_cast<std::size_t>(out - text.data()));
        // A field holding ";" or a line break, or a blank last field, would shift or drop records
        // on the next load: the old file is kept instead. A last record of empty fields only (the
        // record layout tool's blank row) is written as its separators: it holds nothing to lose.
        const std::int64_t fields = static_cast<std::int64_t>(count) * FieldCount<Record>;
        const std::int64_t readBack = FieldsReadBack(text, info);
        const bool blankLast = count >= 1 && IsEmptyRecord(table[count]);
        if (readBack != fields && !(blankLast && readBack >= fields - FieldCount<Record> && readBack < fields)) {
            services.Msg.Show(
                Translated("Stores", info.SaveMessage) + NewLines(1) + path + NewLines(1) +
                    Translated("Stores",
                               "A record holds text this file cannot keep; the file was not changed."),
                Translated("Stores", "Error!"), MsgIcon::Critical);
            return true;
        }
        if (info.Scrambled) text = Scramble(text);
    } catch (const std::exception&) {
        return Fail(services, Translated("Stores", info.SaveMessage));
    }
    // A failed write is reported by WriteTextFile itself, with Retry; the program goes on.
    unsaved = !WriteTextFile(path, text, false, services.Msg);
    return true;
}

// How far a parse went: the records completed and the fields after the last of them.
struct ParseEnd {
    std::int64_t Records = 0;
    std::int64_t LeftoverFields = 0;
};

// Fills the table from the text of a store file; throws, with the reason, on a table overflow
// or an over-long line.
template <class Record, std::int64_t Bound, class Count>
ParseEnd ParseStore(std::string_view text, Table<Record, Bound>& table, Count& count,
                    std::int64_t tokenCapacity) {
    const std::string_view content = TrimSpaces(text);
    std::int64_t record = 1;
    int field = 0;
    std::int64_t linePos = 0;
    std::int64_t lineNumber = 0;
    std::string_view line;
    while (GetToken(content, "\r\n", linePos, line)) {
        ++lineNumber;
        if (line.size() < 2) continue;
        std::int64_t tokenPos = 0;
        std::int64_t tokens = 0;
        std::string_view token;
        while (GetToken(line, ";", tokenPos, token)) {
            if (++tokens > tokenCapacity)
                throw RunTimeError("line " + std::to_string(lineNumber) + " holds more than " +
                                   std::to_string(tokenCapacity) + " fields");
            if (record > Bound)
                throw RunTimeError("it holds more than " + std::to_string(Bound) + " records");
            FieldOf(table[record], field).assign(token);
            if (++field == FieldCount<Record>) {
                count = static_cast<Count>(record);
                ++record;
                field = 0;
            }
        }
    }
    return {record - 1, field};
}

// A counted statistics record whose counter is no whole number in range gets 0 there, so no game
// can fail on it; each repair is noted. Other records hold no counters.
template <class Record, std::int64_t Bound>
void RepairCounters(Table<Record, Bound>&, std::int64_t, std::vector<std::string>&) {}

void RepairCounters(StatsTableT& table, std::int64_t records, std::vector<std::string>& notes) {
    for (std::int64_t i = 1; i <= records; ++i) {
        for (int j = 2; j < FieldCount<StatsRecord>; ++j) {
            std::string& counter = FieldOf(table[i], j);
            if (CounterValue(counter)) continue;
            const std::string shown = counter.size() > 24 ? counter.substr(0, 24) + "..." : counter;
            notes.push_back(
                FillIn(Translated("Stores", "record %1 (%2), field %3: \"%4\" is no counter; it now reads 0"),
                       {std::to_string(i), table[i].Player, std::to_string(j + 1), shown}));
            counter.assign(1, '0');
        }
    }
}

// "1 record", "3 records": one and many are patterns with %1 for the number.
std::string Plural(std::int64_t n, const char* one, const char* many) {
    return FillIn(Translated("Stores", n == 1 ? one : many), {std::to_string(n)});
}

// Tells the user that a store file held bytes that are not whole records, after keeping the file
// as it was under a dated name that no later run overwrites.
void ReportDamage(const std::string& path, std::int64_t records, const std::vector<std::string>& notes,
                  Services& services) {
    const KeptCopy copy = KeepDatedCopy(path, services.Clock.Today());
    constexpr std::size_t shownNotes = 8;
    std::string text = path + NewLines(1) +
                       FillIn(Translated("Stores", "does not hold whole records. Read: %1. Skipped:"),
                              {Plural(records, ForTranslation("Stores", "%1 record"),
                                      ForTranslation("Stores", "%1 records"))});
    for (std::size_t k = 0; k < notes.size() && k < shownNotes; ++k)
        text += NewLines(1) + "- " + notes[k];
    if (notes.size() > shownNotes)
        text += NewLines(1) +
                FillIn(Translated("Stores", "- and %1 more"), {std::to_string(notes.size() - shownNotes)});
    text += NewLines(2);
    if (!copy.Path.empty())
        text += Translated("Stores", "The file as it was is kept as") + NewLines(1) + copy.Path;
    else
        text += Translated("Stores", "The file as it was could not be kept aside: ") + copy.Reason;
    text += NewLines(1) +
            Translated("Stores", "The game goes on with what was read; the next save writes only that.");
    services.Msg.Show(text, Translated("Stores", "Damaged File!"), MsgIcon::Exclamation);
}

// The page text of a list from an editor; lines the page cannot hold are left out, and the user
// is told how many and why.
std::string EditorTextToPage(std::string_view raw, Services& services) {
    PageText page = ToPageText(raw);
    if (!page.Refused.empty())
        services.Msg.ShowUtf8(SkippedLinesMessage(page.Refused), TranslatedUtf8("Stores", "Words Skipped!"),
                              MsgIcon::Exclamation);
    return std::move(page.Text);
}

// Fills the table from the store's text, already in text. Bytes that do not form whole records
// (a NUL byte and all after it, fields that do not complete a record, a counter that is no
// number) are skipped; when the text came from a file, the user is told and the file is kept.
template <class Record, std::int64_t Bound, class Count>
bool LoadStoreText(Table<Record, Bound>& table, Count& count, std::string& text, const std::string& path,
                   const StoreInfo& info, Services& services, bool fromFile) {
    std::vector<std::string> notes;
    ParseEnd end;
    try {
        if (const auto nul = text.find('\0'); nul != std::string::npos) {
            notes.push_back(
                FillIn(Translated("Stores", "%1 from byte %2 on, starting with a NUL byte"),
                       {Plural(static_cast<std::int64_t>(text.size() - nul),
                               ForTranslation("Stores", "%1 byte"), ForTranslation("Stores", "%1 bytes")),
                        std::to_string(nul + 1)}));
            text.resize(nul);
        }
        if (info.Scrambled) text = Unscramble(text);
        if (info.FromEditors) text = EditorTextToPage(text, services);
        end = ParseStore(text, table, count, info.TokenCapacity);
    } catch (const std::exception& error) {
        return Fail(services,
                    Translated("Stores", info.LoadMessage) + NewLines(1) + path + ": " + error.what());
    }
    // Empty fields at the end are a last record of empty fields as a save writes it: no damage.
    if (end.LeftoverFields > 0 && !IsEmptyRecord(table[end.Records + 1], end.LeftoverFields))
        notes.push_back(
            FillIn(Translated("Stores", "%1 after record %2 that do not make a whole record of %3"),
                   {Plural(end.LeftoverFields, ForTranslation("Stores", "%1 field"),
                           ForTranslation("Stores", "%1 fields")),
                    std::to_string(end.Records), std::to_string(FieldCount<Record>)}));
    RepairCounters(table, end.Records, notes);
    if (fromFile && !notes.empty()) ReportDamage(path, end.Records, notes, services);
    return true;
}

template <class Record, std::int64_t Bound, class Count>
bool LoadStore(Table<Record, Bound>& table, Count& count, std::string& text, const std::string& path,
               const StoreInfo& info, Services& services) {
    try {
        // Only a missing file is an empty store: any other failure must not be saved over.
        if (const ReadOutcome read = ReadWholeFile(path, text); read.Status == ReadOutcome::Failed)
            return Fail(services,
                        Translated("Stores", info.LoadMessage) + NewLines(1) + path + ": " + read.Reason);
    } catch (const std::exception& error) {
        return Fail(services,
                    Translated("Stores", info.LoadMessage) + NewLines(1) + path + ": " + error.what());
    }
    return LoadStoreText(table, count, text, path, info, services, true);
}

} // namespace

std::string Scramble(std::string_view plain) {
    std::string raw(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int code = static_cast<unsigned char>(plain[i]) - ScrambleOffset;
        if (code < 0) throw RunTimeError("character " + std::to_string(i + 1) + " cannot be scrambled");
        raw[i] = static_cast<char>(code);
    }
    return raw;
}

std::string Unscramble(std::string_view raw) {
    std::string plain;
    plain.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const auto code = static_cast<unsigned char>(raw[i]);
        if (IsDroppedOnRead(code)) continue;
        const int restored = code + ScrambleOffset;
        if (restored > 255)
            throw RunTimeError("byte " + std::to_string(i + 1) + " (" + std::to_string(code) +
                               ") is no character of this file");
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
        return LoadStoreText(s.WordTable, s.WordCount, s.WordText, "the shipped word list", WordStore, sv, false);
    }
    return LoadStore(s.WordTable, s.WordCount, s.WordText, s.WordFile, WordStore, sv);
}
bool LoadWordText(AppState& s, Services& sv, const std::string& source) {
    return LoadStoreText(s.WordTable, s.WordCount, s.WordText, source, WordStore, sv, false);
}
bool SaveGames(AppState& s, Services& sv) {
    return SaveStore(s.GameTable, s.GameCount, s.GameText, s.GameFile, GameStore, s.Unsaved.Games, sv);
}
bool LoadGames(AppState& s, Services& sv) {
    s.Unsaved.Games = false;
    return LoadStore(s.GameTable, s.GameCount, s.GameText, s.GameFile, GameStore, sv);
}

namespace {

// The four stores in dependency order (a player is on disk before his statistics and games are):
// each store's unsaved flag, file and writer.
struct StoreSlot {
    bool UnsavedStores::*Unsaved;
    std::string AppState::*File;
    bool (*Write)(AppState&, Services&);
};
constexpr std::array<StoreSlot, 4> StoresInOrder{
    {{&UnsavedStores::Players, &AppState::PlayerFile, SavePlayers},
     {&UnsavedStores::Stats, &AppState::StatsFile, SaveStats},
     {&UnsavedStores::Words, &AppState::WordFile, SaveWords},
     {&UnsavedStores::Games, &AppState::GameFile, SaveGames}}};

} // namespace

namespace {

bool SendChangedStores(AppState& s, Services& sv) {
    while (s.Unsaved.Any()) {
        SendOutcome sent;
        RunServerWork([&] { sent = s.Shared->Send(s); });
        if (sent.Status == SendStatus::Refused) {
            LogFault(LogArea::Server, "a change was refused: " + sent.Message);
            sv.Msg.Show(sent.Message, "Not Saved!", MsgIcon::Exclamation);
            continue; // what the refusal did not touch is still to send
        }
        if (sent.Status == SendStatus::Lost) {
            LogFault(LogArea::Server, sent.Message);
            if (sv.Msg.Show(sent.Message, "Error!", MsgIcon::Critical, MsgButtons::RetryCancel) != MsgAnswer::Retry)
                break;
        }
    }
    if (!s.Unsaved.Games) s.PlayedWords.clear();
    return true;
}

} // namespace

void RefreshShared(AppState& s) {
    if (s.Shared == nullptr) return;
    try {
        RunServerWork([&s] { s.Shared->Refresh(s); });
    } catch (const ServerFault& fault) {
        // The tables stay as they are; the screen goes on with what it has, the next save says
        // what is wrong with the server.
        LogFault(LogArea::Server, fault.what());
    }
}

bool ListChangesRefusedHere(AppState& s, Services& sv) {
    const auto refused = s.Shared != nullptr ? s.Shared->ListChangesRefused() : std::nullopt;
    if (!refused) return false;
    sv.Msg.Show(*refused, "Not Saved!", MsgIcon::Exclamation);
    const bool games = s.Unsaved.Games;
    s.Unsaved = {};
    s.Unsaved.Games = games; // a word played here still goes through the rules
    RefreshShared(s);
    return true;
}

bool LoadSharedStores(AppState& s, Services& sv) {
    s.Unsaved = {};
    try {
        RunServerWork([&s] { s.Shared->Refresh(s); });
        return true;
    } catch (const ServerFault& fault) {
        LogFault(LogArea::Server, fault.what());
        return Fail(sv, fault.what());
    }
}

bool SaveChangedStores(AppState& s, Services& sv) {
    if (s.Shared != nullptr) return SendChangedStores(s, sv);
    // A store that could not be written stops the rest, so the files keep describing the last state
    // written; every change stays in memory for the next save.
    for (const StoreSlot& store : StoresInOrder) {
        if (!(s.Unsaved.*store.Unsaved)) continue;
        if (!store.Write(s, sv)) return false;
        if (s.Unsaved.*store.Unsaved) {
            LogFault(LogArea::Store, "not saved: " + s.*store.File);
            break;
        }
    }
    if (!s.Unsaved.Games) s.PlayedWords.clear();
    return true;
}

std::string UnsavedChangesLostMessage(const AppState& s) {
    if (s.Shared != nullptr)
        return FillIn(Translated("Stores", "These changes could not be sent to %1."), {s.Shared->Where()}) +
               NewLines(2) + Translated("Stores", "Gallowsby ends now: they will be lost.");
    std::string text = Translated("Stores", "These files could not be saved:");
    for (const StoreSlot& store : StoresInOrder)
        if (s.Unsaved.*store.Unsaved) text += NewLines(1) + s.*store.File;
    return text + NewLines(2) +
           Translated("Stores", "Gallowsby ends now: the changes this session made to them will be lost.");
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
