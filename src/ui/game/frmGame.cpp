#include "ui/game/frmGame.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/game/GameNews.h"
#include "core/game/ScorePanel.h"
#include "core/game/WordChoice.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/text/CodePage.h"
#include "core/store/Formats.h"
#include "core/store/Steps.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "core/words/WordList.h"
#include "ui/platform/Announcer.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/GallowsFigure.h"
#include "ui/platform/PageText.h"
#include "ui/platform/ReaderFilter.h"
#include "ui/platform/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

namespace gallowsby {
namespace {

// A sound from the user's folder on disk, or one built into the program.
void LoadSound(WavePlayer& player, const std::string& path) {
    if (IsBuiltIn(path))
        player.LoadWaveBytes(ReadBuiltIn(path).value_or(std::string()));
    else
        player.LoadWave(path);
}

// Each board's frame and cells on the window, in the order of BoardSize: a board is drawn here.
struct BoardGeometry {
    BoardSize Board;
    const char* FrameName;
    const char* CellName;
    int Cell; // cell size in twips
    int Gap;
    int Points; // letter size
    QFrame* frmGame::*Frame;
    std::vector<QLabel*> frmGame::*Cells;
};

constexpr std::array<BoardGeometry, 3> Boards{
    {{BoardSize::ExtraLarge, "fraXL", "XLLetter", 600, 60, 22, &frmGame::fraXL, &frmGame::XLLetter},
     {BoardSize::Large, "fraL", "LLetter", 420, 40, 15, &frmGame::fraL, &frmGame::LLetter},
     {BoardSize::Small, "fraS", "SLetter", 320, 30, 11, &frmGame::fraS, &frmGame::SLetter}}};

const BoardGeometry& GeometryOf(BoardSize board) {
    return Boards[static_cast<std::size_t>(board)];
}

QString CodeText(int code) {
    return code == 0 ? QString() : FromPage(std::string(1, static_cast<char>(code)));
}

// Readers hear a name change each time it is set: set only what changed.
void SetAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

// The letter buttons lie under the score panel, in two rows of 13; the window grows to hold them.
constexpr int LetterTop = 7800, LetterWidth = 600, LetterHeight = 540, LetterStep = 655, LettersPerRow = 13;
constexpr int WindowHeight = 9060;
constexpr int LetterRowsMost = 3; // the window still fits a 1280x720 screen
constexpr int LetterRowWidth = 8520;

// Where the letter buttons go: A..Z and the list's own letters in rows of 13 below the panel, one
// row more for up to 13 letters of the list; more letters than that share the three rows, on
// narrower buttons, so that the window never outgrows a small screen.
struct LetterGrid {
    int Rows;
    int PerRow;
    int Step;
    int Width;
};

LetterGrid LetterGridFor(std::size_t others) {
    const int letters = 26 + static_cast<int>(others);
    const int rows = std::min(LetterRowsMost, (letters + LettersPerRow - 1) / LettersPerRow);
    const int perRow = std::max(LettersPerRow, (letters + rows - 1) / rows);
    const int step = std::min(LetterStep, LetterRowWidth / perRow);
    return {rows, perRow, step, step - (LetterStep - LetterWidth)};
}

} // namespace

frmGame::frmGame(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services), player_(services.WaveOut),
      otherLetters_(ListLettersBeyondAToZ(state)) {
    setObjectName(QStringLiteral("frmGame"));
    setWindowTitle(tr("Gallowsby 2003 Version"));
    SetScreenColors(this, 0xF8F4EE);
    setFixedSize(Twips(9000, this),
                 Twips(WindowHeight + (LetterGridFor(otherLetters_.size()).Rows - 2) * LetterStep, this));
    setFocusPolicy(Qt::StrongFocus);
    // Dead keys and compose sequences arrive from the input method as committed text.
    setAttribute(Qt::WA_InputMethodEnabled);

    lblGreetings = MakeLabel(this, QStringLiteral("lblGreetings"), QString(), 240, 120, 6240, 420);
    lblGreetings->setFont(Arial(14, true));
    lblCategory = MakeLabel(this, QStringLiteral("lblCategory"), QString(), 240, 600, 4200, 300);
    lblCategory->setFont(Arial(10, true));
    lblWord = MakeLabel(this, QStringLiteral("lblWord"), QString(), 240, 900, 4200, 300);
    lblWord->setFont(Arial(10, false));

    BuildBoards();
    BuildWrongLetters();
    BuildOutcome();
    BuildPanel();
    BuildAccentSwitch();
    BuildCategoryChoice();
    BuildLetterButtons();
    BuildSoundSwitch();
    BuildSoundTimers();

    News = new Announcer(this);
    Figure = new GallowsFigure(this);
    Figure->setGeometry(rect());
    Figure->raise();

    // The window takes every typed key itself. Its buttons and switches are reached with Tab only
    // (a click leaves the focus where it was), and the keys they do not use reach the window. Ctrl+W
    // closes it, as Enter after a game starts the next: the whole game can be played from the keyboard.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);
    OrderTabStops();
    setFocus(); // the board has the focus when the window opens, not the first letter button
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    ShowFigurePart(0);
    DescribeForScreenReaders();
}

// The wrong letters' caption and its ten slots, under the boards.
void frmGame::BuildWrongLetters() {
    lblWrongLetters = MakeLabel(this, QStringLiteral("lblWrongLetters"), tr("WRONG LETTERS"), 240,
                                4320, 3000, 300);
    lblWrongLetters->setFont(Arial(9, true));
    for (int i = 1; i <= MaxWrongGuesses; ++i) {
        QLabel* slot = MakeLabel(this, QStringLiteral("GuessLetter%1").arg(i), QStringLiteral("-"),
                                 240 + (i - 1) * 600, 4620, 540, 480);
        slot->setAlignment(Qt::AlignCenter);
        slot->setFont(Arial(16, true));
        SetForeColor(slot, ColorDarkRed);
        HideFromReaders(slot); // the wrong letters' label says them all
        GuessLetter[static_cast<std::size_t>(i)] = slot;
    }
}

// "YOU WON!!!", "YOU LOST!!!" and "New Game??", hidden until a word ends.
void frmGame::BuildOutcome() {
    lblWon = MakeLabel(this, QStringLiteral("lblWon"), tr("YOU WON!!!"), 240, 5220, 3600, 480);
    lblWon->setFont(Arial(20, true));
    SetForeColor(lblWon, 0x008000);
    lblLost = MakeLabel(this, QStringLiteral("lblLost"), tr("YOU LOST!!!"), 240, 5220, 3600, 480);
    lblLost->setFont(Arial(20, true));
    SetForeColor(lblLost, ColorDarkRed);
    lblNewGame = new ClickLabel(tr("New Game??"), this);
    lblNewGame->setObjectName(QStringLiteral("lblNewGame"));
    SetTwipsGeometry(lblNewGame, 4080, 5280, 2000, 420);
    lblNewGame->setFont(Arial(13, true));
    lblNewGame->setCursor(Qt::PointingHandCursor);
    SetForeColor(lblNewGame, ColorBlue);
    connect(lblNewGame, &ClickLabel::clicked, this, &frmGame::lblNewGame_Click);
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblWon, lblLost, lblNewGame})
        hidden->hide();
}

// One stop timer per sound that has one (SoundTimers).
void frmGame::BuildSoundTimers() {
    for (const int index : SoundTimers) {
        auto* timer = new QTimer(this);
        timer->setObjectName(QStringLiteral("tmrPlaySound%1").arg(index));
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this, index] { tmrPlaySound_Timer(index); });
        tmrPlaySound[static_cast<std::size_t>(index)] = timer;
    }
}

// Tab goes from the board (the window itself) through the letters, the category, the two switches
// and "New Game??".
void frmGame::OrderTabStops() {
    std::vector<QWidget*> stops(cmdLetter.begin(), cmdLetter.end());
    stops.insert(stops.end(), cmdOtherLetter.begin(), cmdOtherLetter.end());
    stops.insert(stops.end(), {cboCategory, chkAccents, cmdSound, lblNewGame});
    QWidget* previous = this;
    for (QWidget* stop : stops) {
        stop->setFocusPolicy(Qt::TabFocus);
        setTabOrder(previous, stop);
        previous = stop;
    }
}

void frmGame::BuildBoards() {
    for (const BoardGeometry& geometry : Boards) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QLatin1String(geometry.FrameName));
        const BoardSpec grid = SpecOf(geometry.Board);
        const int step = geometry.Cell + geometry.Gap;
        SetTwipsGeometry(frame, 240, 1320, grid.PerRow * step + geometry.Gap,
                         grid.Rows * step + geometry.Gap);
        std::vector<QLabel*>& cells = this->*geometry.Cells;
        cells.assign(1, nullptr);
        for (int n = 1; n <= grid.Cells; ++n) {
            const int row = (n - 1) / grid.PerRow;
            const int column = (n - 1) % grid.PerRow;
            QLabel* cell = MakeLabel(
                frame, QStringLiteral("%1%2").arg(QLatin1String(geometry.CellName)).arg(n), QString(),
                geometry.Gap + column * step, geometry.Gap + row * step, geometry.Cell, geometry.Cell);
            cell->setAlignment(Qt::AlignCenter);
            cell->setFont(Arial(geometry.Points, true));
            cell->setFrameShape(QFrame::Box);
            SetBackColor(cell, ColorWhite);
            cell->hide();
            HideFromReaders(cell); // the frame's name says the whole board
            cells.push_back(cell);
        }
        frame->setAccessibleDescription(tr("The word to guess")); // after the cells are hidden
        frame->hide();
        this->*geometry.Frame = frame;
    }
}

void frmGame::BuildPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("fraScore"));
    panel->setFrameShape(QFrame::StyledPanel);
    SetTwipsGeometry(panel, 240, 5820, 8520, 1860);
    auto heading = [this](const QString& text, int left) {
        QLabel* label = MakeLabel(this, QString(), text, left, 5900, 2600, 300);
        label->setFont(Arial(9, true));
        SetForeColor(label, 0x5B3A1E);
    };
    heading(tr("OVERALL"), 400);
    heading(tr("THIS CATEGORY"), 3040);
    heading(tr("AVERAGES"), 5680);
    // Fixed sizes, as every caption of this window: the window keeps its size at any desktop font.
    auto value = [this](const char* name, int left, int top) {
        QLabel* label = MakeLabel(this, QLatin1String(name), QString(), left, top, 2600, 300);
        label->setFont(Arial(9, false));
        return label;
    };
    lblSaves = value("lblSaves", 400, 6220);
    lblLosses = value("lblLosses", 400, 6540);
    lblPct = value("lblPct", 400, 6860);
    lblCSaves = value("lblCSaves", 3040, 6220);
    lblCLosses = value("lblCLosses", 3040, 6540);
    lblCPct = value("lblCPct", 3040, 6860);
    lblAvgWord = value("lblAvgWord", 5680, 6220);
    lblAvgGuess = value("lblAvgGuess", 5680, 6540);
    lblAvgWrongGuess = value("lblAvgWrongGuess", 5680, 6860);
}

void frmGame::BuildAccentSwitch() {
    chkAccents = new QCheckBox(tr("e also finds \u00E9"), this);
    chkAccents->setObjectName(QStringLiteral("chkAccents"));
    SetTwipsGeometry(chkAccents, 6600, 150, 2300, 300);
    chkAccents->setFont(Arial(9, false)); // a fixed size, as every caption of this window
    chkAccents->setToolTip(tr("A plain letter also reveals its accented forms: e reveals \u00E9, "
                              "\u00E8, \u00EA and \u00EB; n reveals \u00F1"));
    chkAccents->setAccessibleName(tr("Plain letters reveal accented letters"));
    const bool on = services_.Settings.Flag(SettingKeys::PlainLettersRevealAccents,
                                            SettingKeys::PlainLettersRevealAccentsDefault);
    chkAccents->setChecked(on);
    round_.SetLetterMatch(on ? LetterMatch::PlainRevealsAccents : LetterMatch::Exact);
    connect(chkAccents, &QCheckBox::clicked, this, &frmGame::chkAccents_Click);
}

// The category of the next word, beside the word's own captions under its caption: "Any category"
// first, then the five in the player's language, each keeping its name as the item's data. The
// logged-in player's choice is kept for the next games.
void frmGame::BuildCategoryChoice() {
    QLabel* caption =
        MakeLabel(this, QStringLiteral("lblPractise"), tr("Category to practise:"), 4560, 600, 3480, 300);
    caption->setFont(Arial(9, false)); // fixed sizes, as every caption of this window
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    SetTwipsGeometry(cboCategory, 4560, 870, 2520, 330); // left of the gallows' upright
    cboCategory->setFont(Arial(9, false));
    caption->setBuddy(cboCategory); // what a screen reader says the drop-down is
    cboCategory->addItem(tr("Any category"), QString());
    for (const Category& category : Categories) {
        const std::string name(category.Name);
        cboCategory->addItem(FromPage(ShownCategory(name)), QString::fromStdString(name));
    }
    SetPlainToolTip(cboCategory, tr("The category of the next word"));
    if (state_.PlayerIndex >= 1) {
        const std::string& player = std::as_const(state_).PlayerTable[state_.PlayerIndex].Name;
        const std::string kept = PracticeCategory(services_.Settings, player);
        cboCategory->setCurrentIndex(std::max(0, cboCategory->findData(QString::fromStdString(kept))));
    }
    MakeChoiceSpoken(cboCategory);
    // Letters typed on the drop-down are guesses, as on every control of this window.
    cboCategory->installEventFilter(this);
    connect(cboCategory, &QComboBox::currentIndexChanged, this, &frmGame::cboCategory_Click);
}

void frmGame::cboCategory_Click() {
    if (state_.PlayerIndex < 1) return; // no player: nothing to keep
    SetPracticeCategory(services_.Settings, state_.PlayerTable[state_.PlayerIndex].Name,
                        cboCategory->currentData().toString().toStdString());
}

bool frmGame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboCategory && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QList<uint> characters = key->text().toUcs4();
        if (characters.size() == 1 && characters.front() > U' ' && characters.front() != 0x7F &&
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
            TypeCharacter(characters.front());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The word the player practises: among the chosen category's words, or any word. When the category
// has none left the player is told so and offered any category; without it there is no game.
std::optional<std::int64_t> frmGame::ChooseNextWord(const std::string& player) {
    const std::string category = cboCategory->currentData().toString().toStdString();
    if (category.empty()) return ChooseWord(state_, player, services_.Random);
    if (const auto chosen = ChooseWord(state_, player, services_.Random, category)) return chosen;
    const MsgAnswer answer = services_.Msg.Show(
        FillIn(Translated("Game", "You have played all of the words in the category %1! "
                                  "Would you like a word of any category?"),
               {ShownCategory(category)}),
        Translated("Game", "Category Completed!"), MsgIcon::Exclamation, MsgButtons::YesNo);
    if (answer != MsgAnswer::Yes) return std::nullopt;
    cboCategory->setCurrentIndex(0);
    return ChooseWord(state_, player, services_.Random);
}

void frmGame::chkAccents_Click() {
    const bool on = chkAccents->isChecked();
    services_.Settings.SetFlag(SettingKeys::PlainLettersRevealAccents, on);
    round_.SetLetterMatch(on ? LetterMatch::PlainRevealsAccents : LetterMatch::Exact);
}

// A..Z, then the word list's other letters (É, Œ, ß, ...) in rows of their own: every word can be
// played with the mouse alone.
void frmGame::BuildLetterButtons() {
    for (int i = 0; i < 26; ++i) {
        QPushButton* button = MakeLetterButton(static_cast<char>('A' + i), i);
        button->setObjectName(QStringLiteral("cmdLetter%1").arg(QChar(u'A' + i)));
        cmdLetter[static_cast<std::size_t>(i)] = button;
    }
    for (std::size_t k = 0; k < otherLetters_.size(); ++k) {
        QPushButton* button = MakeLetterButton(otherLetters_[k], 26 + static_cast<int>(k));
        button->setObjectName(QStringLiteral("cmdOtherLetter%1").arg(k + 1));
        cmdOtherLetter.push_back(button);
    }
}

QPushButton* frmGame::MakeLetterButton(char code, int position) {
    const QString letter = FromPage(std::string(1, code));
    auto* button = new QPushButton(letter, this);
    button->setAccessibleName(letter); // the caption adds a mark once the letter is tried
    const LetterGrid grid = LetterGridFor(otherLetters_.size());
    SetTwipsGeometry(button, 240 + (position % grid.PerRow) * grid.Step,
                     LetterTop + (position / grid.PerRow) * LetterStep, grid.Width, LetterHeight);
    button->setFont(Arial(grid.Step == LetterStep ? 13 : 10, true));
    button->setEnabled(false);
    connect(button, &QPushButton::clicked, this, [this, code] { Form_KeyPress(static_cast<unsigned char>(code)); });
    return button;
}

void frmGame::BuildSoundSwitch() {
    cmdSound = new QToolButton(this);
    cmdSound->setObjectName(QStringLiteral("cmdSound"));
    cmdSound->setCheckable(true);
    cmdSound->setAutoRaise(true);
    SetTwipsGeometry(cmdSound, 8280, 540, 480, 420); // under the accent switch, above the gallows
    cmdSound->setChecked(services_.Settings.Flag(SettingKeys::SoundOn, SettingKeys::SoundOnDefault));
    ShowSoundSwitch();
    connect(cmdSound, &QToolButton::toggled, this, &frmGame::cmdSound_Click);
}

void frmGame::ShowSoundSwitch() {
    const bool on = cmdSound->isChecked();
    cmdSound->setIcon(style()->standardIcon(on ? QStyle::SP_MediaVolume : QStyle::SP_MediaVolumeMuted));
    cmdSound->setToolTip(on ? tr("Sound is on: click to turn it off")
                            : tr("Sound is off: click to turn it on"));
    cmdSound->setAccessibleName(tr("Sound"));
    cmdSound->setAccessibleDescription(on ? tr("on") : tr("off"));
}

// The speaker switch: the choice is kept for the next games; turning sound off stops what plays.
void frmGame::cmdSound_Click(bool on) {
    services_.Settings.SetFlag(SettingKeys::SoundOn, on);
    if (!on) StopPlayingSound();
    ShowSoundSwitch();
}

// A letter the player has tried (found or wrong) cannot be tried again from its button; with no game
// in progress no button takes a guess.
void frmGame::ShowUsedLetters() {
    for (std::size_t i = 0; i < cmdLetter.size(); ++i)
        ShowLetterButton(cmdLetter[i], static_cast<char>('A' + i));
    for (std::size_t k = 0; k < cmdOtherLetter.size(); ++k)
        ShowLetterButton(cmdOtherLetter[k], otherLetters_[k]);
}

// A tried letter says how the guess went by a mark and, for a wrong one, a line through it, not by
// colour alone.
void frmGame::ShowLetterButton(QPushButton* button, char code) {
    const int key = static_cast<unsigned char>(code);
    const bool tried = round_.Status() != RoundStatus::NoGame && round_.Tried(key);
    const bool right = tried && round_.TriedRight(key);
    const bool usable = round_.Status() == RoundStatus::InProgress && !tried;
    // A letter used from the keyboard hands the focus back to the board, not on to the next control.
    if (!usable && button->hasFocus()) setFocus();
    button->setEnabled(usable);
    const QString letter = FromPage(std::string(1, code));
    button->setText(!tried ? letter : letter + (right ? QStringLiteral("\u2713") : QStringLiteral("\u2717")));
    // Only what changed: a reader hears each change of a control it watches.
    if (button->font().strikeOut() != (tried && !right)) {
        QFont font = button->font();
        font.setStrikeOut(tried && !right);
        button->setFont(font);
    }
    const QString description = !tried ? QString() : right ? tr("right") : tr("wrong");
    if (button->accessibleDescription() != description) button->setAccessibleDescription(description);
}

std::vector<QLabel*>& frmGame::CellsOf(BoardSize board) {
    return this->*GeometryOf(board).Cells;
}

QFrame* frmGame::FrameOf(BoardSize board) {
    return this->*GeometryOf(board).Frame;
}

std::string frmGame::Today() const {
    return FormatDate(services_.Clock.Today(), services_.Clock.DateSeparator(), false);
}

void frmGame::Form_Load() {
    if (state_.CallerTag == CallerTags::frmGame) lblNewGame_Click();
}

void frmGame::ShowFigurePart(int stage) {
    Figure->ShowFigurePart(stage);
    if (stage >= 0 && stage <= MaxWrongGuesses)
        Figure->setAccessibleName(tr("%1 of %2 wrong guesses").arg(stage).arg(MaxWrongGuesses));
}

void frmGame::lblNewGame_Click() {
    setCursor(Qt::WaitCursor);
    ShowFigurePart(0);
    for (QFrame* frame : {fraXL, fraL, fraS})
        frame->hide();
    round_.Clear();
    ShowUsedLetters();
    for (int i = 1; i <= MaxWrongGuesses; ++i)
        GuessLetter[static_cast<std::size_t>(i)]->setText(QStringLiteral("-"));
    for (QWidget* label : std::initializer_list<QWidget*>{lblLost, lblWon, lblNewGame})
        label->hide();

    RefreshStores(state_); // words played on other computers are not offered again
    const PlayerRecord& player = state_.PlayerTable[state_.PlayerIndex];
    const auto chosen = ChooseNextWord(player.Name);
    if (!chosen && cboCategory->currentIndex() != 0) {
        lblNewGame->show(); // another category can be chosen for the next word
        unsetCursor();
        return;
    }
    if (!chosen) {
        services_.Msg.Show(
            Translated("Game",
                       "You have played all of the games! Please upload more words from the Main screen."),
            Translated("Game", "Games Completed!"), MsgIcon::Exclamation);
        unsetCursor();
        return;
    }
    const WordRecord& record = state_.WordTable[*chosen];
    const NumberStyle style = StyleOf(services_.Clock);
    BoardLayout layout = LayOutWord(record.Word);
    const bool fits = layout.Fits;
    round_.Start(record.Word, *chosen, std::move(layout));
    lblCategory->setText(tr("CATEGORY: ") + FromPage(UpperCase(ShownCategory(record.Category))));
    lblWord->setText(tr("Word %1 Out Of %2")
                         .arg(FromPage(FormatGrouped(static_cast<double>(*chosen), style)),
                              FromPage(FormatGrouped(static_cast<double>(state_.WordCount), style))));
    lblGreetings->setText(tr("Good Luck %1!!!").arg(FromPage(player.Name)));
    RefreshScorePanel();
    if (!fits) {
        RemoveOverlongWord();
        return;
    }
    ShowBoard();
    DescribeForScreenReaders();
    News->Say(FromPage(NewWordNews(round_, record.Category)));
    ShowUsedLetters();
    PlayGameSound(SoundCode::Start);
    unsetCursor();
}

// The board, the wrong letters and the figure in words, for screen readers; the window's own
// description sums them up, so that a reader on the window hears every change.
void frmGame::DescribeForScreenReaders() {
    const QString pattern = FromPage(SpokenPattern(round_));
    if (round_.Status() != RoundStatus::NoGame)
        SetAccessibleNameIfChanged(FrameOf(round_.Layout().Board), pattern);
    QStringList wrong;
    for (int n = 1; n <= MaxWrongGuesses; ++n)
        if (const int code = round_.GuessCode(n); code != 0) wrong << CodeText(code);
    SetAccessibleNameIfChanged(lblWrongLetters,
                               tr("Wrong letters: ") +
                                   (wrong.isEmpty() ? tr("none") : wrong.join(QLatin1Char(' '))));
    QString summary = pattern.isEmpty() ? tr("No game") : pattern;
    summary += QStringLiteral(". ") + Figure->accessibleName() + QLatin1Char('.');
    if (round_.Status() == RoundStatus::Won) summary += tr(" You won.");
    if (round_.Status() == RoundStatus::Lost) summary += tr(" You lost.");
    if (accessibleDescription() != summary) setAccessibleDescription(summary);
}

// A word that no board can show leaves the list; the game ends through the error shutdown, and
// closing this window records the word as quit.
void frmGame::RemoveOverlongWord() {
    RemoveWordAt(state_, round_.WordIndex());
    state_.CallerTag = CallerTags::frmShutdownError;
    Q_EMIT RequestShutdown();
    close();
}

void frmGame::ShowBoard() {
    const BoardLayout& layout = round_.Layout();
    std::vector<QLabel*>& cells = CellsOf(layout.Board);
    for (std::size_t n = 1; n < cells.size(); ++n) {
        cells[n]->setText(QString());
        SetBackColor(cells[n], ColorWhite);
        cells[n]->hide();
    }
    for (const int cell : layout.Shown)
        cells[static_cast<std::size_t>(cell)]->show();
    FrameOf(layout.Board)->show();
}

void frmGame::ShowCells() {
    const BoardLayout& layout = round_.Layout();
    std::vector<QLabel*>& cells = CellsOf(layout.Board);
    for (std::size_t i = 0; i < layout.Shown.size(); ++i) {
        QLabel* cell = cells[static_cast<std::size_t>(layout.Shown[i])];
        cell->setText(CodeText(round_.CellCode(i)));
        if (round_.CellRevealed(i)) SetBackColor(cell, ColorLightYellow);
    }
}

void frmGame::ShowGuesses() {
    for (int n = 1; n <= MaxWrongGuesses; ++n) {
        const int code = round_.GuessCode(n);
        GuessLetter[static_cast<std::size_t>(n)]->setText(code == 0 ? QStringLiteral("-") : CodeText(code));
    }
}

void frmGame::Form_KeyPress(int code) {
    // Without a game, after a category had no word left, Enter starts a word as "New Game??" does.
    if (code == EnterKeyCode && round_.Status() == RoundStatus::NoGame && lblNewGame->isVisibleTo(this)) {
        lblNewGame_Click();
        return;
    }
    const int filledBefore = FilledCells(round_);
    const KeyOutcome outcome = round_.KeyPress(code);
    ShowKeyOutcome(outcome);
    ShowUsedLetters();
    News->Say(FromPage(KeyNews(round_, code, outcome, filledBefore)));
}

void frmGame::ShowKeyOutcome(KeyOutcome outcome) {
    switch (outcome) {
    case KeyOutcome::Ignored:
        return;
    case KeyOutcome::NewGame:
        lblNewGame_Click();
        break;
    case KeyOutcome::Right:
        ShowCells();
        PlayGameSound(SoundCode::RightLetter);
        break;
    case KeyOutcome::Won:
        ShowCells();
        lblWon->show();
        RecordOutcome();
        break;
    case KeyOutcome::Wrong:
        ShowGuesses();
        ShowFigurePart(round_.WrongCount());
        PlayGameSound(SoundCode::WrongLetter);
        break;
    case KeyOutcome::Lost:
        ShowGuesses();
        ShowFigurePart(round_.WrongCount());
        lblLost->show();
        ShowCells();
        PlayGameSound(SoundCode::WrongLetter);
        RecordOutcome();
        break;
    }
    DescribeForScreenReaders();
}

void frmGame::RecordOutcome() {
    RecordFinishedGame(state_, round_, Today());
    // On disk at once, so a crash or power cut loses at most the next word; a failed write says so.
    if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
    RefreshScorePanel();
    lblNewGame->show();
    PlayGameSound(round_.Status() == RoundStatus::Won ? SoundCode::Win : SoundCode::Loss);
}

void frmGame::RefreshScorePanel() {
    const ScorePanelCaptions c =
        gallowsby::RefreshScorePanel(state_, round_.WordIndex(), StyleOf(services_.Clock));
    lblSaves->setText(FromPage(c.Saves));
    lblLosses->setText(FromPage(c.Losses));
    lblPct->setText(FromPage(c.Pct));
    lblCSaves->setText(FromPage(c.CSaves));
    lblCLosses->setText(FromPage(c.CLosses));
    lblCPct->setText(FromPage(c.CPct));
    lblAvgWord->setText(FromPage(c.AvgWord));
    lblAvgGuess->setText(FromPage(c.AvgGuess));
    lblAvgWrongGuess->setText(FromPage(c.AvgWrongGuess));
    // Each value said with its column's heading.
    const std::array<std::pair<QLabel*, const char*>, 9> headed{{{lblSaves, QT_TR_NOOP("Overall")},
                                                                 {lblLosses, QT_TR_NOOP("Overall")},
                                                                 {lblPct, QT_TR_NOOP("Overall")},
                                                                 {lblCSaves, QT_TR_NOOP("This category")},
                                                                 {lblCLosses, QT_TR_NOOP("This category")},
                                                                 {lblCPct, QT_TR_NOOP("This category")},
                                                                 {lblAvgWord, QT_TR_NOOP("Averages")},
                                                                 {lblAvgGuess, QT_TR_NOOP("Averages")},
                                                                 {lblAvgWrongGuess, QT_TR_NOOP("Averages")}}};
    for (const auto& [label, heading] : headed)
        label->setAccessibleName(tr(heading) + QStringLiteral(", ") + label->text());
}

// Stops the sound that plays, as its timer would.
void frmGame::StopPlayingSound() {
    for (const int index : SoundTimers) {
        if (tmrPlaySound[static_cast<std::size_t>(index)]->isActive()) {
            tmrPlaySound_Timer(index);
            return;
        }
    }
}

void frmGame::PlayGameSound(int code) {
    const auto event = SoundOf(code);
    if (!event || !cmdSound->isChecked()) return; // sound off: no file is read and no device opened
    RunSteps(SkipFailure, [this] { StopPlayingSound(); });
    QTimer* timer = tmrPlaySound[static_cast<std::size_t>(event->Timer)];
    timer->setInterval(event->IntervalMs);
    timer->start(); // runs whether or not the file loads
    RunSteps(
        SkipFailure, [&] { LoadSound(player_, state_.SoundFolder + event->File); },
        [&] {
            player_.StartSample = 0;
            player_.EndSample = player_.SampleCount;
        },
        [&] { player_.PlayWave(); });
}

void frmGame::tmrPlaySound_Timer(int index) {
    player_.StopWave();
    tmrPlaySound[static_cast<std::size_t>(index)]->stop();
}

void frmGame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Form_KeyPress(EnterKeyCode);
        return;
    }
    const QList<uint> characters = event->text().toUcs4();
    if (characters.size() == 1)
        TypeCharacter(characters.front());
    else
        QWidget::keyPressEvent(event);
}

void frmGame::inputMethodEvent(QInputMethodEvent* event) {
    for (const uint character : event->commitString().toUcs4())
        TypeCharacter(character);
    event->accept();
}

// A character the page cannot hold is in no word of the list: it is no guess.
void frmGame::TypeCharacter(char32_t character) {
    if (const auto code = PageByteOf(character)) Form_KeyPress(*code);
}

void frmGame::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmGame::RecordLeaving() {
    StopPlayingSound();
    if (round_.Status() == RoundStatus::InProgress) RecordQuitGame(state_, round_, Today());
    round_.Clear();
}

void frmGame::Form_Unload() {
    RecordLeaving();
    if (!SaveChangedStores(state_, services_)) return; // a store error ended the program
    state_.CallerTag = CallerTags::frmMain;
    Q_EMIT RequestMain();
    Q_EMIT MainSettingsChanged();
}

} // namespace gallowsby
