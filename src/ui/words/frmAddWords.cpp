/*
 * Builds and drives the administrator's word list editor: counters, word and category lists, two
 * edit boxes, underlined action labels and five stacked three-line status indicators. The word
 * list shows AppState word-table indexes through WordListModel, while categories live in
 * categories_ and are copied into a string list model. Each action paints its label through
 * HighlightAction, checks its input, changes the state, saves through SaveChangedStores and
 * reports with ShowIndicator or a message box. A found or success indicator drops back to idle
 * when tmrSuccess fires; closing the window tags the state and asks for shutdown.
 */
#include "ui/words/frmAddWords.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/Formats.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "ui/platform/AccessibleNames.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/PageText.h"
#include "ui/platform/Twips.h"
#include "ui/words/WordListModel.h"

#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStringListModel>
#include <QTimer>

namespace gallowsby {
namespace {

constexpr long ActionOrange = 0x0040C0;
constexpr long ActionBlue = 0xFF0000;
constexpr int MaxWordLength = 100;
constexpr const char* WordAddedNotSavedMessage = QT_TRANSLATE_NOOP(
    "gallowsby::frmAddWords",
    "Word added to the list, but the word file could not be saved. Gallowsby tries again at its next save.");

// One indicator: object name prefix, a caption for each of its three stacked labels, and back and
// text colours.
struct IndicatorLook {
    const char* Name;
    std::array<const char*, 3> Captions;
    long Back;
    long Text;
};

// BuildIndicators pairs Looks[a] with the a-th of lblIdle, lblFound, lblNotFound, lblFailure and
// lblSuccess, so this order must match that list; only entry 0 starts visible. Blank top and
// bottom captions are skipped by DescribeIndicator.
const std::array<IndicatorLook, 5> Looks{
    // The idle back stands for the system's active border colour: a grey dark enough for white text.
    {{"lblIdle",
      {QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "AWAITING"),
       QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "SEARCH -OR-"),
       QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "ADD WORD")},
      0x696969,
      ColorWhite},
     {"lblFound", {"", QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "FOUND"), ""}, ColorWhite, 0},
     {"lblNotFound", {"", QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "NOT FOUND"), ""}, 0, ColorWhite},
     {"lblFailure", {"", QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "FAILURE"), ""}, 0x0000C0, ColorWhite},
     {"lblSuccess", {"", QT_TRANSLATE_NOOP("gallowsby::frmAddWords", "SUCCESS"), ""}, 0x008000, ColorWhite}}};

} // namespace

frmAddWords::frmAddWords(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmAddWords"));
    setWindowTitle(tr("Add Words - Admin Control"));
    SetScreenColors(this, ColorButtonFace);
    setFont(Verdana(8.25));
    setFixedSize(Twips(8865, this), Twips(5550, this));

    // Every later step reads widgets made by these builders: the accessible names need the lists
    // and boxes, and DescribeIndicator needs lblIdle.
    BuildCounters();
    BuildLists();
    BuildEditBoxes();
    BuildActions();
    BuildIndicators();
    tmrSuccess = new QTimer(this);
    tmrSuccess->setObjectName(QStringLiteral("tmrSuccess"));
    tmrSuccess->setSingleShot(true);
    tmrSuccess->setTimerType(Qt::PreciseTimer); // a coarse timer may fire up to 5 % early
    tmrSuccess->setInterval(3750);
    connect(tmrSuccess, &QTimer::timeout, this, &frmAddWords::tmrSuccess_Timer);
    SetAccessibleNames({{lstWord, QT_TRANSLATE_NOOP("AccessibleNames", "Words")},
                        {lstCategory, QT_TRANSLATE_NOOP("AccessibleNames", "Categories")},
                        {txtCategory, QT_TRANSLATE_NOOP("AccessibleNames", "Category")},
                        {txtAddWord, QT_TRANSLATE_NOOP("AccessibleNames", "Word")}});
    DescribeIndicator(lblIdle, tr("Awaiting next request"));
    // The platform's close keys call close(), which goes through closeEvent and so requests
    // shutdown like the window's close button.
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
}

void frmAddWords::BuildCounters() {
    // The sample texts only fill the labels until LoadRoutine's counters replace them;
    // lblWordCount is rewritten on each change to the word box.
    lblTotalCount = MakeLabel(this, QStringLiteral("lblTotalCount"), QStringLiteral("999,999 total words"),
                              360, 120, 2055, 255);
    lblCatCount =
        MakeLabel(this, QStringLiteral("lblCatCount"), QStringLiteral("50 categories"), 7080, 120, 1215, 255);
    lblListCount = MakeLabel(this, QStringLiteral("lblListCount"), QStringLiteral("999,999 listed words"),
                             4320, 3960, 2175, 255);
    lblWordCount =
        MakeLabel(this, QStringLiteral("lblWordCount"), tr("Word Length of %1").arg(0), 480, 5280, 2175, 255);
    lblWordCount->setAlignment(Qt::AlignCenter);
}

void frmAddWords::BuildLists() {
    words_ = new WordListModel(state_, this);
    lstWord = new QListView(this);
    lstWord->setObjectName(QStringLiteral("lstWord"));
    lstWord->setModel(words_);
    lstWord->setUniformItemSizes(true); // a million rows lay out at once
    lstWord->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTwipsGeometry(lstWord, 120, 360, 6615, 3570);

    // categoryModel_ mirrors categories_ row for row; ShowCategories and lblAddCat_Click keep the
    // two in the same order.
    categoryModel_ = new QStringListModel(this);
    lstCategory = new QListView(this);
    lstCategory->setObjectName(QStringLiteral("lstCategory"));
    lstCategory->setModel(categoryModel_);
    lstCategory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstCategory->setSelectionMode(QAbstractItemView::SingleSelection);
    SetTwipsGeometry(lstCategory, 6840, 360, 1815, 2595);
}

void frmAddWords::BuildEditBoxes() {
    txtCategory = new QLineEdit(this);
    txtCategory->setObjectName(QStringLiteral("txtCategory"));
    SetTwipsGeometry(txtCategory, 6840, 3360, 1815, 285);
    // The filter lets eventFilter screen each key and input-method commit before the box takes it.
    txtCategory->installEventFilter(this);

    txtAddWord = new QPlainTextEdit(this);
    txtAddWord->setObjectName(QStringLiteral("txtAddWord"));
    txtAddWord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAddWord->setTabChangesFocus(true); // Tab moves on, as in every other box; a word holds no tab
    SetTwipsGeometry(txtAddWord, 120, 4440, 6255, 765);
    txtAddWord->installEventFilter(this);
    connect(txtAddWord, &QPlainTextEdit::textChanged, this, &frmAddWords::txtAddWord_Change);
}

void frmAddWords::BuildActions() {
    // Makes one underlined, wrapping link, connects its click to handler and files it in actions_
    // under its object name, the key HighlightAction looks up.
    auto action = [this](ClickLabel*& target, const char* name, const QString& caption, int l, int t, int w,
                         int h, void (frmAddWords::*handler)()) {
        target = MakeLink(this, QLatin1String(name), caption);
        SetTwipsGeometry(target, l, t, w, h);
        QFont font = Verdana(8.25);
        font.setUnderline(true);
        target->setFont(font);
        target->setWordWrap(true);
        SetForeColor(target, ActionBlue);
        connect(target, &ClickLabel::clicked, this, handler);
        actions_[QLatin1String(name)] = target;
    };
    action(lblDeleteCat, "lblDeleteCat", tr("Delete Cat"), 7320, 3000, 975, 255,
           &frmAddWords::lblDeleteCat_Click);
    action(lblAddCat, "lblAddCat", tr("Add Cat"), 7320, 3720, 855, 255, &frmAddWords::lblAddCat_Click);
    action(lblShowCurrentCat, "lblShowCurrentCat", tr("Show Current Cat"), 2640, 3960, 1095, 495,
           &frmAddWords::lblShowCurrentCat_Click);
    action(lblDeleteWord, "lblDeleteWord", tr("Delete Word"), 240, 4080, 1215, 255,
           &frmAddWords::lblDeleteWord_Click);
    action(lblShowAll, "lblShowAll", tr("Show All"), 1560, 4080, 975, 255, &frmAddWords::lblShowAll_Click);
    action(lblSearch, "lblSearch", tr("Search"), 4200, 5280, 975, 255, &frmAddWords::lblSearch_Click);
    action(lblAddWord, "lblAddWord", tr("Add Word"), 5280, 5280, 975, 255, &frmAddWords::lblAddWord_Click);
    // Show All starts orange, since the load lists every word as Show All does.
    SetForeColor(lblShowAll, ActionOrange);
}

void frmAddWords::BuildIndicators() {
    std::array<std::array<QLabel*, 3>*, 5> arrays{&lblIdle, &lblFound, &lblNotFound, &lblFailure,
                                                  &lblSuccess};
    for (std::size_t a = 0; a < Looks.size(); ++a) {
        const IndicatorLook& look = Looks[a];
        for (int i = 0; i < 3; ++i) {
            // Lines are named Name0 to Name2 and stacked at tops 4320, 4680 and 5040; all five
            // indicators share those places, so visibility alone tells which one shows.
            QLabel* label =
                MakeLabel(this, QStringLiteral("%1%2").arg(QLatin1String(look.Name)).arg(i),
                          tr(look.Captions[static_cast<std::size_t>(i)]), 6600, 4320 + 360 * i, 2175, 375);
            label->setFont(Verdana(14.25, true));
            label->setAlignment(Qt::AlignCenter);
            SetForeColor(label, look.Text);
            SetBackColor(label, look.Back);
            label->setVisible(a == 0);
            (*arrays[a])[static_cast<std::size_t>(i)] = label;
        }
        indicators_[QLatin1String(look.Name)] = arrays[a];
    }
}

void frmAddWords::Form_Load() {
    LoadRoutine();
}

// Lists all words, then passes categories_ to AppendMissingCategories without clearing it, unlike
// lblShowAll_Click, which replaces it; lblDeleteWord_Click also calls this after a removal.
void frmAddWords::LoadRoutine() {
    words_->SetWords(AllWords(state_));
    AppendMissingCategories(state_, categories_);
    ShowCategories();
    ShowCounters();
}

void frmAddWords::ShowCategories() {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(categories_.Entries().size()));
    for (const std::string& entry : categories_.Entries())
        entries << FromPage(entry);
    // The selection is read before setStringList resets it, then restored by exact text; a
    // category no longer present leaves nothing selected.
    const QString selected = SelectedCategory();
    categoryModel_->setStringList(entries);
    if (!selected.isEmpty()) {
        if (const auto again = categories_.FindExact(ToPage(selected)))
            lstCategory->setCurrentIndex(categoryModel_->index(static_cast<int>(*again)));
    }
}

void frmAddWords::SelectCategory(std::size_t entry) {
    lstCategory->setCurrentIndex(categoryModel_->index(static_cast<int>(entry)));
}

QString frmAddWords::SelectedCategory() const {
    const QModelIndexList selected = lstCategory->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QString() : selected.first().data().toString();
}

void frmAddWords::ShowCounters() {
    ShowTotalCount();
    ShowListCount();
    ShowCategoryCount();
}

void frmAddWords::ShowTotalCount() {
    lblTotalCount->setText(
        tr("%1 total words")
            .arg(FromPage(FormatGrouped(static_cast<double>(state_.WordCount), StyleOf(services_.Clock)))));
}

void frmAddWords::ShowCategoryCount() {
    lblCatCount->setText(tr("%1 categories").arg(categoryModel_->rowCount()));
}

void frmAddWords::ShowListCount() {
    lblListCount->setText(
        tr("%1 listed words")
            .arg(FromPage(FormatGrouped(static_cast<double>(words_->rowCount()), StyleOf(services_.Clock)))));
}

void frmAddWords::HighlightAction(const QString& name) {
    // An unknown name changes no colour; otherwise exactly one label ends orange, so Search
    // clicked after Show All turns Show All blue.
    if (actions_.count(name) == 0) return;
    for (auto& [actionName, label] : actions_)
        SetForeColor(label, actionName == name ? ActionOrange : ActionBlue);
}

void frmAddWords::ShowIndicator(const QString& indicator, const QString& message) {
    const auto named = indicators_.find(indicator);
    if (named == indicators_.end()) return;
    // Every other indicator's three labels are hidden and the named one's shown, so exactly one
    // indicator is visible after a known name.
    for (auto& [name, labels] : indicators_)
        for (QLabel* label : *labels)
            label->setVisible(name == indicator);
    // The message goes to the tooltip of each line and, through DescribeIndicator, to the middle
    // line's accessible name.
    for (QLabel* label : *named->second)
        SetPlainToolTip(label, message);
    DescribeIndicator(*named->second, message);
    // Found and success restart the one-shot timer that brings back idle; any other indicator
    // stops it, so a pending timeout cannot replace a failure that came after.
    if (indicator == QLatin1String("lblSuccess") || indicator == QLatin1String("lblFound"))
        tmrSuccess->start();
    else
        tmrSuccess->stop();
}

// The three lines of the shown indicator said as one, with its message, on the middle line.
void frmAddWords::DescribeIndicator(const std::array<QLabel*, 3>& lines, const QString& message) {
    // Reads the labels' current, already translated texts: idle with its message gives Status:
    // AWAITING SEARCH -OR- ADD WORD. Awaiting next request, while found drops its blank lines,
    // leaving Status: FOUND.
    QStringList words;
    for (const QLabel* line : lines)
        if (!line->text().isEmpty()) words << line->text();
    QString status = tr("Status: ") + words.join(QLatin1Char(' '));
    if (!message.isEmpty()) status += QStringLiteral(". ") + message;
    lines[1]->setAccessibleName(status);
}

void frmAddWords::tmrSuccess_Timer() {
    ShowIndicator(QStringLiteral("lblIdle"), tr("Awaiting next request"));
    tmrSuccess->stop();
}

void frmAddWords::lblAddCat_Click() {
    HighlightAction(QStringLiteral("lblAddCat"));
    if (!FitsCodePage(txtCategory->text())) {
        ShowIndicator(QStringLiteral("lblFailure"), tr("Use only Western European characters"));
        return;
    }
    // CheckNewCategory yields either a WordCheckFailure, shown as a failure, or the category text
    // to store.
    const auto checked = CheckNewCategory(ToPage(txtCategory->text()));
    if (const auto* failure = std::get_if<WordCheckFailure>(&checked)) {
        ShowIndicator(QStringLiteral("lblFailure"), FromPage(failure->Message));
        return;
    }
    const std::string& category = std::get<std::string>(checked);
    // A duplicate is matched regardless of case: the existing entry is selected and an error box
    // shown, and the typed text is left for correcting.
    if (const auto existing = categories_.FindCaseBlind(category)) {
        SelectCategory(*existing);
        services_.Msg.Show(Translated("Words", "Category already exists!"),
                           Translated("Words", "Error- Failure!"), MsgIcon::Critical);
        txtCategory->setFocus();
    } else {
        categories_.AddMissing(category, true);
        // Appending one row at the end keeps categoryModel_ in the same order as categories_ and
        // leaves the current selection in place.
        categoryModel_->insertRows(categoryModel_->rowCount(), 1);
        categoryModel_->setData(categoryModel_->index(categoryModel_->rowCount() - 1), FromPage(category));
        services_.Msg.Show(Translated("Words", "Category added!"), Translated("Words", "Successful"),
                           MsgIcon::Information);
        txtCategory->clear();
    }
    ShowCategoryCount();
}

void frmAddWords::lblAddWord_Click() {
    HighlightAction(QStringLiteral("lblAddWord"));
    const QString typed = txtAddWord->toPlainText();
    if (!FitsCodePage(typed)) {
        ShowIndicator(QStringLiteral("lblFailure"), tr("Use only Western European characters"));
        return;
    }
    const std::string category = ToPage(SelectedCategory());
    if (const auto failure = CheckWordEntry(category, ToPage(typed))) {
        ShowIndicator(QStringLiteral("lblFailure"), FromPage(failure->Message)); // and nothing else changes
        return;
    }
    setCursor(Qt::WaitCursor); // the duplicate check reads the whole list
    const auto checked = CheckNewWord(state_, category, ToPage(typed));
    if (const auto* failure = std::get_if<WordCheckFailure>(&checked)) {
        ShowIndicator(QStringLiteral("lblFailure"), FromPage(failure->Message));
    } else {
        const std::string& word = std::get<std::string>(checked);
        // AppendWord returns the new table index; the model gets that index appended, and the new
        // last row becomes current.
        const std::int64_t index = AppendWord(state_, word, category);
        words_->Append(index);
        lstWord->setCurrentIndex(words_->index(words_->rowCount() - 1));
        if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
        // The word stays in the list either way; a file that was not written is said so.
        if (state_.Unsaved.Words)
            ShowIndicator(QStringLiteral("lblFailure"), tr(WordAddedNotSavedMessage));
        else
            ShowIndicator(QStringLiteral("lblSuccess"), tr("Word successfully added"));
        txtAddWord->clear();
    }
    // Counters refresh on both branches; only the add branch clears the word box, so a refused
    // word stays for correcting.
    ShowTotalCount();
    ShowListCount();
    unsetCursor();
}

void frmAddWords::lblDeleteCat_Click() {
    HighlightAction(QStringLiteral("lblDeleteCat"));
}

void frmAddWords::lblDeleteWord_Click() {
    HighlightAction(QStringLiteral("lblDeleteWord"));
    // The word is taken from the selected row's text, not its stored index, and looked up again
    // regardless of case.
    const QModelIndexList selected = lstWord->selectionModel()->selectedIndexes();
    const QString text = selected.isEmpty() ? QString() : selected.first().data().toString();
    if (IsBlank(ToPage(text))) {
        services_.Msg.Show(Translated("Words", "Please select word you would like to delete!"),
                           Translated("Words", "Error!"), MsgIcon::Critical);
        return;
    }
    const std::int64_t index = FindWordCaseBlind(state_, ToPage(text));
    if (index == 0) return; // not in the table: nothing changes
    // Copied before RemoveWordAt shifts later records down, so the message names the word that was
    // removed.
    const std::string deleted = state_.WordTable[index].Word;
    RemoveWordAt(state_, index);
    // Removal shifts every later index down by one, so the listing is rebuilt rather than edited:
    // with 10 words, deleting word 5 would leave an old row showing the next word and row 10 past
    // WordCount. The new listing shows all words, whatever was listed before.
    words_->Clear();
    LoadRoutine();
    if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
    // Unsaved.Words still set after the save means the word file was not written; the removal
    // stands in memory either way.
    if (state_.Unsaved.Words)
        services_.Msg.Show(
            FillIn(Translated("Words", "Word <%1> was deleted from the list, but the word file could "
                                       "not be saved. Gallowsby tries again at its next save."),
                   {deleted}),
            Translated("Words", "Error!"), MsgIcon::Critical);
    else
        services_.Msg.Show(FillIn(Translated("Words", "Word <%1> was successfully deleted!"), {deleted}),
                           Translated("Words", "Deleted"), MsgIcon::Critical);
}

void frmAddWords::lblSearch_Click() {
    words_->Clear();
    HighlightAction(QStringLiteral("lblSearch"));
    setCursor(Qt::WaitCursor);
    words_->SetWords(SearchWords(state_, ToPage(txtAddWord->toPlainText())));
    // An empty result lights not found, otherwise found, which falls back to idle on the timer;
    // neither carries a message.
    ShowIndicator(words_->rowCount() == 0 ? QStringLiteral("lblNotFound") : QStringLiteral("lblFound"),
                  QString());
    ShowListCount();
    unsetCursor();
}

void frmAddWords::lblShowCurrentCat_Click() {
    HighlightAction(QStringLiteral("lblShowCurrentCat"));
    words_->Clear();
    const QString category = SelectedCategory();
    if (IsBlank(ToPage(category))) {
        ShowIndicator(QStringLiteral("lblFailure"), tr("A category has to be selected"));
        return;
    }
    setCursor(Qt::WaitCursor);
    words_->SetWords(WordsOfCategory(state_, ToPage(category)));
    ShowIndicator(words_->rowCount() == 0 ? QStringLiteral("lblNotFound") : QStringLiteral("lblFound"),
                  QString());
    ShowListCount();
    unsetCursor();
}

void frmAddWords::lblShowAll_Click() {
    setCursor(Qt::WaitCursor);
    HighlightAction(QStringLiteral("lblShowAll"));
    words_->SetWords(AllWords(state_));
    // categories_ is replaced by AllCategoriesExact's result rather than extended as in
    // LoadRoutine.
    categories_ = AllCategoriesExact(state_);
    // Emptying the model first means ShowCategories finds no selection to restore, so Show All
    // always ends with no category selected.
    categoryModel_->setStringList({});
    ShowCategories();
    ShowCounters();
    unsetCursor();
}

void frmAddWords::txtAddWord_Change() {
    const QString text = txtAddWord->toPlainText();
    // Pasting 120 characters keeps the first 100 and puts the cursor at the end; the repeat call
    // then fits and shows Word Length of 100.
    if (text.size() > MaxWordLength) {
        QTextCursor cursor = txtAddWord->textCursor();
        txtAddWord->setPlainText(text.left(MaxWordLength)); // runs this handler again
        cursor.movePosition(QTextCursor::End);
        txtAddWord->setTextCursor(cursor);
        return;
    }
    lblWordCount->setText(tr("Word Length of %1").arg(text.size()));
}

bool frmAddWords::txtAddWord_KeyPress(int code) {
    // A backslash works as the Add Word key and never enters the word.
    if (code == '\\') {
        lblAddWord_Click();
        return false;
    }
    // Enter would put a line break into the word, which the word file cannot hold.
    return code != ';' && code != ' ' && code != EnterKeyCode && code != LineFeedCode;
}

bool frmAddWords::txtCategory_KeyPress(int code) {
    // A backslash adds the category; semicolon and space are refused as in the word box, while
    // Enter is let through to the one-line box.
    if (code == '\\') {
        lblAddCat_Click();
        return false;
    }
    return code != ';' && code != ' ';
}

bool frmAddWords::eventFilter(QObject* watched, QEvent* event) {
    // Only the two edit boxes are screened; everything else goes to the base filter.
    if (watched != txtAddWord && watched != txtCategory) return QWidget::eventFilter(watched, event);
    auto keyPress = [this, watched](int code) {
        return watched == txtAddWord ? txtAddWord_KeyPress(code) : txtCategory_KeyPress(code);
    };
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The key's first character decides; keys without text, such as arrows, give 0 and always
        // pass. Return and Enter on either keypad become EnterKeyCode.
        int code = key->text().isEmpty() ? 0 : key->text().at(0).unicode();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) code = EnterKeyCode;
        // Returning true swallows the key; a backslash has by then already run the box's add
        // action.
        if (code != 0 && !keyPress(code)) return true;
    }
    // Text committed by the input method (dead keys, compose, other layouts) passes the same filter.
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        QString kept;
        // Each committed character is screened alone, so a commit of a;b arrives as ab, and a
        // backslash in it runs the add action.
        for (const QChar c : input->commitString())
            if (keyPress(c.unicode())) kept += c;
        if (kept != input->commitString())
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
    }
    return QWidget::eventFilter(watched, event);
}

void frmAddWords::closeEvent(QCloseEvent* event) {
    // Always accepted: the window closes and shutdown is asked for in every case.
    Form_Unload();
    event->accept();
}

void frmAddWords::Form_Unload() {
    // The tag is set before the signal so whatever handles RequestShutdown sees who asked.
    state_.CallerTag = CallerTags::frmShutdown;
    Q_EMIT RequestShutdown();
}

} // namespace gallowsby
