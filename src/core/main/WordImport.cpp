#include "core/main/WordImport.h"
#include "core/text/Translation.h"

#include "core/help/Links.h"
#include "core/store/FileFunctions.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "core/store/WordListText.h"

namespace gallowsby {

ImportOutcome ImportWordFile(AppState& state, Services& services) {
    if (ListChangesRefusedHere(state, services)) return ImportOutcome::Unreadable;
    state.WordText = OpenFileDialog(services, Translated("Words", "Text Documents (*.txt)"));
    if (IsBlank(state.WordText))
        return state.Home().ReloadWords(state, services) ? ImportOutcome::Reloaded : ImportOutcome::Ended;

    // A list from today's editors (UTF-8, LF lines) becomes the program's text; a list with letters
    // the page cannot hold is refused whole, so the word list never loses words on the way in.
    PageText page = ToPageText(state.WordText);
    if (!page.Refused.empty()) {
        services.Msg.ShowUtf8(RefusedImportMessage(page.Refused), Translated("Words", "Error!"),
                              MsgIcon::Critical);
        return ImportOutcome::Unreadable;
    }
    // A line with a field too many or too few would shift every later word into the wrong
    // field: the list is refused, naming the line.
    if (const auto line = FirstLineNotAPair(page.Text)) {
        services.Msg.Show(NotAPairImportMessage(*line), Translated("Words", "Error!"), MsgIcon::Critical);
        return ImportOutcome::Unreadable;
    }
    state.WordText = std::move(page.Text);
    // A file the word store could not read back would stop every later start: refuse it before
    // it replaces the word file.
    if (!WordTextIsReadable(state.WordText)) {
        services.Msg.Show(
            Translated("Words", "That file cannot be read as a word list (one word;CATEGORY pair per line). "
                                "The word list is unchanged."),
            Translated("Words", "Error!"), MsgIcon::Critical);
        return ImportOutcome::Unreadable;
    }
    switch (state.Home().ReplaceWords(state, services)) {
    case StoreResult::Ended:
        return ImportOutcome::Ended;
    case StoreResult::NotDone:
        return ImportOutcome::NotWritten; // the write's message said why; the list is as it was
    case StoreResult::Done:
        break;
    }
    services.Msg.Show(Translated("Words", "Gallowsby will have to close in order to save new word file!"),
                      Translated("Words", "Save Changes!"), MsgIcon::Exclamation);
    return ImportOutcome::Replaced;
}

} // namespace gallowsby
