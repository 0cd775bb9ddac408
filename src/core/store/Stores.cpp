#include "core/store/Stores.h"
#include "core/text/Translation.h"

#include "core/text/CodePage.h"
#include "core/store/FileFunctions.h"
#include "core/store/Formats.h"
#include "core/text/TextUtils.h"
#include "core/store/WordListText.h"
#include "core/services/Log.h"
#include "core/store/StoreTable.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <optional>
#include <optional>
#include <vector>
#include <sys/stat.h>

namespace gallowsby {
namespace {

bool IsDroppedOnRead(unsigned char code) {
    return code == 10 || code == 13 || code == 32 || code == 0 || code == 9;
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
std::int64_t FieldsReadBack(std::string_view plain, const StoreEntry& info) {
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

// What composing a store's text came to.
enum class Composed { Ready, Refused, Ended };

// Composes the store's text, scrambled where the store is, into text. A text that would not read
// back as the records is refused (the user is told; the file keeps what it holds); a fault while
// composing (a table that breaks its bound) shows the store's message and ends the program.
template <class Record, std::int64_t Bound, class Count>
Composed ComposeStore(const Table<Record, Bound>& table, Count count, std::string& text, const std::string& path,
                      const StoreEntry& info, Services& services) {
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
            return Composed::Refused;
        }
        if (info.Scrambled) text = Scramble(text);
    } catch (const std::exception&) {
        EndOnStoreError(services, Translated("Stores", info.SaveMessage));
        return Composed::Ended;
    }
    return Composed::Ready;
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
        for (int j = EntryOf(StoreKind::Stats).FirstCounter; j < FieldCount<StatsRecord>; ++j) {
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

// Where the file as it was is kept, or why it could not be; inLanguage gives the text in the page
// or, for a message shown as UTF-8, in UTF-8.
std::string KeptCopyText(const KeptCopy& copy, std::string (*inLanguage)(const char*, const char*)) {
    if (!copy.Path.empty())
        return inLanguage("Stores", ForTranslation("Stores", "The file as it was is kept as")) + NewLines(1) +
               copy.Path;
    return inLanguage("Stores", ForTranslation("Stores", "The file as it was could not be kept aside: ")) +
           copy.Reason;
}

// Tells the user that a store file held bytes that are not whole records, kept as it was in copy.
// `end` says how far the read went; the table now counts `held`, which the next save writes (a text
// without a whole record leaves the count as it was, the fields read in its first record).
void ReportDamage(const std::string& path, const ParseEnd& end, std::int64_t held,
                  const std::vector<std::string>& notes, const KeptCopy& copy, Services& services) {
    constexpr std::size_t shownNotes = 8;
    auto records = [](std::int64_t n) {
        return Plural(n, ForTranslation("Stores", "%1 record"), ForTranslation("Stores", "%1 records"));
    };
    std::string text = path + NewLines(1) +
                       FillIn(Translated("Stores", "does not hold whole records. Read: %1. Skipped:"),
                              {records(end.Records)});
    for (std::size_t k = 0; k < notes.size() && k < shownNotes; ++k)
        text += NewLines(1) + "- " + notes[k];
    if (notes.size() > shownNotes)
        text += NewLines(1) +
                FillIn(Translated("Stores", "- and %1 more"), {std::to_string(notes.size() - shownNotes)});
    text += NewLines(2) + KeptCopyText(copy, Translated) + NewLines(1);
    if (end.Records == held)
        text += Translated("Stores", "The game goes on with what was read; the next save writes only that.");
    else if (end.LeftoverFields == 0)
        text += FillIn(Translated("Stores", "No whole record was read, so the game goes on with the %1 it held "
                                            "before; the next save writes those."),
                       {records(held)});
    else
        text += FillIn(Translated("Stores", "No whole record was read, so the game goes on with the %1 it held "
                                            "before, with what was read (%2) at the start of the first; the "
                                            "next save writes those."),
                       {records(held), Plural(end.LeftoverFields, ForTranslation("Stores", "%1 field"),
                                              ForTranslation("Stores", "%1 fields"))});
    services.Msg.Show(text, Translated("Stores", "Damaged File!"), MsgIcon::Exclamation);
}

// Fills the table from the store's text, already in text. Bytes that do not form whole records
// (a NUL byte and all after it, fields that do not complete a record, a counter that is no
// number, a word file's line without a category) and words the page cannot hold are skipped;
// when the text came from a file, the user is told and the file is kept as it was.
template <class Record, std::int64_t Bound, class Count>
bool LoadStoreText(Table<Record, Bound>& table, Count& count, std::string& text, const std::string& path,
                   const StoreEntry& info, Services& services, bool fromFile) {
    std::vector<std::string> notes;
    std::vector<RefusedLine> refused;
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
        if (info.FromEditors) {
            PageText page = ToPageText(text);
            text = std::move(page.Text);
            refused = std::move(page.Refused);
        }
        end = ParseStore(text, table, count, info.TokenCapacity);
    } catch (const std::exception& error) {
        return EndOnStoreError(services,
                    Translated("Stores", info.LoadMessage) + NewLines(1) + path + ": " + error.what());
    }
    if (info.FromEditors && fromFile)
        for (const ListLine& line : LinesWithoutCategory(text, refused))
            notes.push_back(FillIn(Translated("Stores", "line %1, \"%2\": a line without a category"),
                                   {std::to_string(line.Number), line.Text}));
    // Empty fields at the end are a last record of empty fields as a save writes it: no damage.
    if (end.LeftoverFields > 0 && !IsEmptyRecord(table[end.Records + 1], end.LeftoverFields))
        notes.push_back(
            FillIn(Translated("Stores", "%1 after record %2 that do not make a whole record of %3"),
                   {Plural(end.LeftoverFields, ForTranslation("Stores", "%1 field"),
                           ForTranslation("Stores", "%1 fields")),
                    std::to_string(end.Records), std::to_string(FieldCount<Record>)}));
    RepairCounters(table, end.Records, notes);

    // One dated copy of the file, whatever is told about it.
    std::optional<KeptCopy> copy;
    auto kept = [&]() -> const KeptCopy& {
        if (!copy) copy = KeepDatedCopy(path, services.Clock.Today());
        return *copy;
    };
    if (!refused.empty()) {
        std::string message = SkippedLinesMessage(refused);
        if (fromFile) message += NewLines(2) + KeptCopyText(kept(), TranslatedUtf8);
        services.Msg.ShowUtf8(message, TranslatedUtf8("Stores", "Words Skipped!"), MsgIcon::Exclamation);
    }
    if (fromFile && !notes.empty()) ReportDamage(path, end, count, notes, kept(), services);
    return true;
}

template <class Record, std::int64_t Bound, class Count>
bool LoadStore(Table<Record, Bound>& table, Count& count, std::string& text, const std::string& path,
               const StoreEntry& info, Services& services) {
    try {
        // Only a missing file is an empty store: any other failure must not be saved over.
        if (const ReadOutcome read = ReadWholeFile(path, text); read.Status == ReadOutcome::Failed)
            return EndOnStoreError(services,
                        Translated("Stores", info.LoadMessage) + NewLines(1) + path + ": " + read.Reason);
    } catch (const std::exception& error) {
        return EndOnStoreError(services,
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

bool EndOnStoreError(Services& services, const std::string& message) {
    services.Msg.Show(message, Translated("Stores", "Error!"), MsgIcon::Critical);
    services.End.EndNow(1);
    return false;
}

namespace {

// Composes the store's text into its buffer (AppState's text member); the store stays flagged.
Composed ComposeStoreFile(AppState& s, Services& sv, StoreKind kind) {
    const StoreEntry& store = EntryOf(kind);
    s.Unsaved.*store.Unsaved = true;
    return VisitStore(s, kind, [&](const auto& table, auto count) {
        return ComposeStore(table, count, s.*store.Text, s.*store.File, store, sv);
    });
}

} // namespace

bool SaveStoreFile(AppState& s, Services& sv, StoreKind kind) {
    const StoreEntry& store = EntryOf(kind);
    const Composed composed = ComposeStoreFile(s, sv, kind);
    // A failed write is reported by WriteTextFile itself, with Retry; the program goes on.
    if (composed == Composed::Ready) s.Unsaved.*store.Unsaved = !WriteTextFile(s.*store.File, s.*store.Text, false, sv.Msg);
    return composed != Composed::Ended;
}

bool LoadStoreFile(AppState& s, Services& sv, StoreKind kind) {
    const StoreEntry& store = EntryOf(kind);
    s.Unsaved.*store.Unsaved = false;
    return VisitStore(s, kind, [&](auto& table, auto& count) {
        // A fresh install plays from the shipped list; the first save writes the user's own copy.
        if (kind == StoreKind::Words && !s.StarterWordText.empty()) {
            struct stat info {};
            if (::lstat(s.WordFile.c_str(), &info) != 0 && errno == ENOENT) {
                s.WordText = s.StarterWordText;
                return LoadStoreText(table, count, s.WordText, "the shipped word list", store, sv, false);
            }
        }
        return LoadStore(table, count, s.*store.Text, s.*store.File, store, sv);
    });
}

bool LoadWordText(AppState& s, Services& sv, const std::string& source) {
    return LoadStoreText(s.WordTable, s.WordCount, s.WordText, source, EntryOf(StoreKind::Words), sv, false);
}

namespace {

// The data folder's files: each store one file, written whole and replaced at once. The program's
// own home follows the paths InitSettings gave the state; a home of a named folder (a copy's source
// or target) points the state at its folder first.
class Files final : public StoreHome {
public:
    Files() = default;
    explicit Files(std::string folder) : folder_(std::move(folder)) {}

    std::string Where(const AppState& s) const override { return folder_ ? *folder_ : s.AppFolder; }

    bool Load(AppState& s, Services& sv) override {
        UseFolder(s);
        for (const StoreKind kind : AllStores)
            if (!LoadStoreFile(s, sv, kind)) return false;
        return true;
    }

    bool Refresh(AppState&) override { return false; } // no other computer writes them

    bool SaveChanged(AppState& s, Services& sv) override {
        UseFolder(s);
        // The stores of one change are written together: each beside its file first, then all
        // renamed under a journal, so a crash leaves the files describing the old state or the
        // new. A store whose text cannot be kept stops the ones after it; every change that is
        // not written stays in memory for the next save.
        std::vector<StoreKind> ready;
        for (const StoreEntry& store : StoreTable) {
            if (!(s.Unsaved.*store.Unsaved)) continue;
            const Composed composed = ComposeStoreFile(s, sv, store.Kind);
            if (composed == Composed::Ended) return false;
            if (composed == Composed::Refused) break;
            ready.push_back(store.Kind);
        }
        std::vector<TextFileWrite> files;
        for (const StoreKind kind : ready)
            files.push_back({s.*EntryOf(kind).File, s.*EntryOf(kind).Text});
        if (!files.empty() && WriteTextFilesTogether(files, JournalIn(s.AppFolder), sv.Msg))
            for (const StoreKind kind : ready)
                s.Unsaved.*EntryOf(kind).Unsaved = false;
        for (const StoreEntry& store : StoreTable)
            if (s.Unsaved.*store.Unsaved) LogFault(LogArea::Store, "not saved: " + s.*store.File);
        if (!s.Unsaved.Games) s.PlayedWords.clear();
        return true;
    }

    bool SaveAll(AppState& s, Services& sv, const std::function<void(const char*)>& step) override {
        for (const StoreEntry& store : StoreTable) {
            step(store.SavingStep);
            if (!SaveStoreFile(s, sv, store.Kind)) return false;
        }
        if (!s.Unsaved.Games) s.PlayedWords.clear();
        return true;
    }

    bool TakeAll(AppState& s, Services& sv) override {
        UseFolder(s);
        MakePath(s.AppFolder);
        for (const StoreKind kind : AllStores)
            if (!SaveStoreFile(s, sv, kind)) return false;
        return !s.Unsaved.Any();
    }

    bool ReloadWords(AppState& s, Services& sv) override { return LoadStoreFile(s, sv, StoreKind::Words); }

    StoreResult ReplaceWords(AppState& s, Services& sv) override {
        // The replace is atomic, so the old file stays whole until the new one is complete; a write
        // that failed leaves it, and the table, as they were.
        if (!WriteTextFile(s.WordFile, s.WordText, false, sv.Msg)) {
            LogFault(LogArea::Store, "not saved: " + s.WordFile);
            return ReloadWords(s, sv) ? StoreResult::NotDone : StoreResult::Ended;
        }
        return ReloadWords(s, sv) ? StoreResult::Done : StoreResult::Ended;
    }

    std::string UnsavedChangesLostMessage(const AppState& s) const override {
        std::string text = Translated("Stores", "These files could not be saved:");
        for (const StoreEntry& store : StoreTable)
            if (s.Unsaved.*store.Unsaved) text += NewLines(1) + s.*store.File;
        return text + NewLines(2) +
               Translated("Stores", "Gallowsby ends now: the changes this session made to them will be lost.");
    }

    std::int64_t RetireOnlyFrom() const override { return RetireOnlyGameCount; }

private:
    void UseFolder(AppState& s) const {
        if (folder_ && s.AppFolder != *folder_) InitSettings(s, *folder_);
    }

    std::optional<std::string> folder_;
};

} // namespace

std::string JournalIn(const std::string& appFolder) {
    return appFolder + "gallowsby.journal";
}

int CompleteInterruptedStoreSave(const std::string& appFolder) {
    const int completed = CompleteInterruptedSave(JournalIn(appFolder), StorePathsIn(appFolder));
    if (completed > 0)
        LogFault(LogArea::Store, "completed an interrupted save: " + std::to_string(completed) + " files");
    return completed;
}

StoreHome& FileHome() {
    static Files files;
    return files;
}

std::unique_ptr<StoreHome> FolderHome(const std::string& folder) {
    return std::make_unique<Files>(folder);
}

bool SaveChangedStores(AppState& s, Services& sv) {
    return s.Home().SaveChanged(s, sv);
}

bool RefreshStores(AppState& s) {
    return s.Home().Refresh(s);
}

bool ListChangesRefusedHere(AppState& s, Services& sv) {
    const auto refused = s.Home().ListChangesRefused();
    if (!refused) return false;
    sv.Msg.Show(*refused, "Not Saved!", MsgIcon::Exclamation);
    const bool games = s.Unsaved.Games;
    s.Unsaved = {};
    s.Unsaved.Games = games; // a word played here still goes through the rules
    RefreshStores(s);
    return true;
}

bool CopyStores(StoreHome& from, StoreHome& to, AppState& state, Services& services) {
    return from.Load(state, services) && to.TakeAll(state, services);
}

bool WordTextIsReadable(const std::string& text) {
    try {
        WordTableT scratch;
        std::int64_t count = 0;
        ParseStore(text, scratch, count, EntryOf(StoreKind::Words).TokenCapacity);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void InitStatsRecord(AppState& state, std::int64_t position) {
    StatsRecord& record = state.StatsTable[position];
    record.Player.clear();
    record.HostNumber.clear();
    for (int j = EntryOf(StoreKind::Stats).FirstCounter; j < FieldCount<StatsRecord>; ++j) {
        std::string& counter = FieldOf(record, j);
        if (IsBlank(counter)) counter.assign(1, '0');
    }
}

} // namespace gallowsby
