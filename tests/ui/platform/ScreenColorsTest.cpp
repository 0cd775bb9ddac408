// Every screen under a dark desktop palette: each visible text is drawn, pixel for pixel, with
// enough contrast against the colour behind it (WCAG ratio 4.5:1), and the colours the screens
// give stay exactly theirs.
#include "core/main/MainRules.h"
#include "core/store/CallerTags.h"
#include "core/store/Stores.h"
#include "support/ScreenFixture.h"
#include "support/ScreenHelpers.h"
#include "ui/game/frmGame.h"
#include "ui/help/frmAbout.h"
#include "ui/help/frmCommonText.h"
#include "ui/main/frmMain.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/QtServices.h"
#include "ui/roster/frmAdd.h"
#include "ui/roster/frmPassword.h"
#include "ui/roster/frmRemove.h"
#include "ui/session/frmShutdown.h"
#include "ui/session/frmSplash.h"
#include "ui/stats/frmStats.h"
#include "ui/tools/frmRecordManipulate.h"
#include "ui/words/frmAddWords.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <map>
#include <memory>

namespace gallowsby {
namespace {

// A dark desktop palette, like the dark colour schemes of the desktops.
QPalette DarkPalette() {
    // Active and Inactive get the same colours. Disabled keeps the window colour behind everything
    // and draws text in a mid grey.
    QPalette dark;
    const QColor window(53, 53, 53), base(35, 35, 35), text(240, 240, 240);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Base, base);
        dark.setColor(group, QPalette::AlternateBase, window);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
        dark.setColor(group, QPalette::PlaceholderText, QColor(160, 160, 160));
    }
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(QPalette::Disabled, role, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// Relative luminance: each sRGB channel is linearised, then weighted. White gives 1.0 and black 0.
double Luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// (lighter + 0.05) / (darker + 0.05), from 1 to 21; white on black is 1.05 / 0.05 = 21. Grey 128
// on white comes to about 3.9.
double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a text (the commonest pixel) and the strongest contrast any pixel makes with it:
// the cores of the glyphs, drawn in the text colour.
struct Drawn {
    QRgb Back = 0;
    QRgb Ink = 0;
    double Ratio = 1.0;
};

// Converted to RGB32 so that pixels compare as plain colours. The background is the commonest
// pixel; on a tie std::map order keeps the lowest QRgb. Ratio starts at 1, so an image of one
// colour gives Ink equal to Back and a ratio of 1.
Drawn Measure(const QImage& picture) {
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    Drawn drawn;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most) std::tie(most, drawn.Back) = std::tie(count, rgb);
    drawn.Ink = drawn.Back;
    for (const auto& [rgb, count] : counts) {
        const double ratio = Contrast(rgb, drawn.Back);
        if (ratio > drawn.Ratio) std::tie(drawn.Ratio, drawn.Ink) = std::tie(ratio, rgb);
    }
    return drawn;
}

// The part of a widget that holds its text, or an empty image for a widget that shows none.
QImage TextPicture(QWidget* widget) {
    // Only the area that carries text is grabbed. Insets of 3 or 5 pixels leave out frames and
    // borders, which would otherwise count as ink or background. Empty text gives a null image,
    // which the caller skips.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().trimmed().isEmpty()) return {};
        return label->grab(label->contentsRect()).toImage();
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text().isEmpty() ? QImage() : edit->grab(edit->rect().adjusted(3, 3, -3, -3)).toImage();
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->currentText().isEmpty()) return {};
        QRect textArea = combo->rect().adjusted(3, 3, -3, -3);
        textArea.setWidth(textArea.width() - 20); // not the arrow
        return combo->grab(textArea).toImage();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty()) return {};
        return button->grab(button->rect().adjusted(5, 5, -5, -5)).toImage();
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        // An item view is measured on its viewport, in the cell of its first item. With no model,
        // or an empty first item, it is skipped.
        const QModelIndex first = view->model() != nullptr ? view->model()->index(0, 0) : QModelIndex();
        if (!first.isValid() || first.data().toString().isEmpty()) return {};
        return view->viewport()->grab(view->visualRect(first)).toImage();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        if (text->toPlainText().trimmed().isEmpty()) return {};
        return text->viewport()->grab().toImage();
    }
    return {};
}

class ScreenColorsTest : public test::ScreenFixture {
protected:
    // The dark palette is set before the test body builds any screen, and the saved one is put
    // back afterwards, so later tests draw with the desktop's colours.
    ScreenColorsTest() : saved_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
    ~ScreenColorsTest() override { QApplication::setPalette(saved_); }

    // Two players and two words; with the pre-increments, dublin sits at entry 1 and kite at 2.
    // One statistics record is kept for ann, and ann is the chosen player.
    void SetUp() override {
        UseDataFolder();
        test::AddRosterEntry(state, "ann", "annpass");
        test::AddRosterEntry(state, "bob", "bobpass");
        state.PlayerIndex = 1;
        state.WordTable[++state.WordCount] = {"dublin", "place"};
        state.WordTable[++state.WordCount] = {"kite", "thing"};
        InitStatsRecord(state, 1);
        state.StatsTable[1].Player = "ann";
        state.StatsCount = 1;
        state.StatsIndex = 1;
    }

    // Checks every visible, enabled text of the screen; returns how many were checked.
    // `skip` names widgets whose faintness is meant (the hidden test door).
    int ExpectReadable(QWidget* screen, const QStringList& skip = {}) {
        // Showing and processing events finishes layout and pending paints before any widget is
        // grabbed.
        screen->show();
        QApplication::processEvents();
        int checked = 0;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            // Hidden widgets, disabled widgets, skipped names and widgets without text are neither
            // measured nor counted, so the minimum counts below hold only for what is drawn
            // enabled.
            if (!widget->isVisibleTo(screen) || !widget->isEnabled() || skip.contains(widget->objectName()))
                continue;
            const QImage picture = TextPicture(widget);
            if (picture.isNull()) continue;
            const Drawn drawn = Measure(picture);
            // The message names the screen, the widget's class and name, and both colours as
            // #rrggbb.
            EXPECT_GE(drawn.Ratio, 4.5)
                << screen->objectName().toStdString() << " / " << widget->metaObject()->className() << " "
                << widget->objectName().toStdString() << ": ink " << QColor(drawn.Ink).name().toStdString()
                << " on " << QColor(drawn.Back).name().toStdString();
            ++checked;
        }
        return checked;
    }

private:
    QPalette saved_;
};

TEST_F(ScreenColorsTest, MainScreenAndItsTestDoor) {
    state.CallerTag = CallerTags::frmMain;
    frmMain* main = navigator.ShowMain();
    main->txtPassword->setText(QStringLiteral("secret"));
    // The test door lblT is skipped because its faintness is meant.
    EXPECT_GE(ExpectReadable(main, {QStringLiteral("lblT")}), 12);
    main->lblT_Click();
    QTest::keyClicks(main->txtTesting, QStringLiteral("brind"));
    EXPECT_GE(ExpectReadable(main, {QStringLiteral("lblT")}), 12);
    // With the full text typed into the testing box, at least 14 texts have to be readable, which
    // takes in the two extra options.
    main->txtTesting->setText(QStringLiteral("brindle"));
    EXPECT_GE(ExpectReadable(main, {QStringLiteral("lblT")}), 14) << "with Add Words and Record";
}

TEST_F(ScreenColorsTest, GameScreenPlayingWonAndLost) {
    state.CallerTag = CallerTags::frmGame;
    // The single random value 0.0 makes the round pick dublin, which the assertion checks.
    services.Random.Values = {0.0};
    navigator.ShowGame();
    frmGame* game = navigator.Game();
    ASSERT_EQ(game->Round().CurrentWord(), "dublin");
    // One right guess and one wrong one, so both found and wrong letters are on screen.
    game->Form_KeyPress('d');
    game->Form_KeyPress('x');
    EXPECT_GE(ExpectReadable(game), 40) << "captions, panel, found and wrong letters, letter buttons";
    // With x, these seven, p and f, ten wrong letters in all, after which the round has to be
    // lost.
    for (const char key : std::string("qwzjkvy"))
        game->Form_KeyPress(key);
    game->Form_KeyPress('p');
    game->Form_KeyPress('f');
    ASSERT_EQ(game->Round().Status(), RoundStatus::Lost);
    EXPECT_GE(ExpectReadable(game), 20) << "revealed letters on light yellow, the banner, New Game??";
    // A new round, in which typing kite has to win.
    game->lblNewGame_Click();
    for (const char key : std::string("kite"))
        game->Form_KeyPress(key);
    ASSERT_EQ(game->Round().Status(), RoundStatus::Won);
    EXPECT_GE(ExpectReadable(game), 20);
}

TEST_F(ScreenColorsTest, RosterScreens) {
    frmAdd add(state, sv);
    // Its first line edit gets text, since empty edits are skipped.
    add.findChildren<QLineEdit*>().value(0)->setText(QStringLiteral("cat"));
    EXPECT_GE(ExpectReadable(&add), 4);
    frmRemove remove(state, sv);
    remove.Form_Load();
    EXPECT_GE(ExpectReadable(&remove), 3);
    frmPassword change(state, sv);
    change.Form_Load();
    // Every box of the password screen is filled, so each is measured.
    for (QLineEdit* box : change.findChildren<QLineEdit*>())
        box->setText(QStringLiteral("pass"));
    EXPECT_GE(ExpectReadable(&change), 6);
}

TEST_F(ScreenColorsTest, StatisticsHelpAndAbout) {
    frmStats stats(state, sv);
    stats.Form_Load();
    // The handler is called by hand after choosing ann, to fill in her figures.
    stats.cboPlayer->setCurrentText(QStringLiteral("ann"));
    stats.cboPlayer_Click();
    EXPECT_GE(ExpectReadable(&stats), 10);
    state.CallerTag = CallerTags::HelpFromMain;
    frmCommonText help(state);
    help.Form_Load();
    EXPECT_GE(ExpectReadable(&help), 1);
    frmAbout about(sv);
    EXPECT_GE(ExpectReadable(&about), 2);
}

TEST_F(ScreenColorsTest, AdministrationScreens) {
    state.CallerTag = CallerTags::frmAddWords;
    auto editor = std::make_unique<frmAddWords>(state, sv);
    editor->Form_Load();
    EXPECT_GE(ExpectReadable(editor.get()), 10);
    // Both indicators are shown in turn, and each time the whole editor has to stay readable.
    editor->ShowIndicator(QStringLiteral("lblFailure"), QString());
    EXPECT_GE(ExpectReadable(editor.get()), 10);
    editor->ShowIndicator(QStringLiteral("lblSuccess"), QString());
    EXPECT_GE(ExpectReadable(editor.get()), 10);
    frmRecordManipulate tool(state, sv);
    tool.Form_Load();
    EXPECT_GE(ExpectReadable(&tool), 3);
}

TEST_F(ScreenColorsTest, SplashAndProgressScreens) {
    frmSplash splash(state, sv);
    splash.Timer1->stop(); // no loading: only its looks
    EXPECT_GE(ExpectReadable(&splash), 4);
    // The caller tag is set before the progress screen is built and loaded.
    state.CallerTag = CallerTags::frmShutdownError;
    frmShutdown progress(state, sv);
    progress.tmrSave->stop(); // no saving: only its looks
    progress.Form_Load();
    EXPECT_GE(ExpectReadable(&progress), 3);
}

// The colours the screens set are kept exactly, in every state: an unavailable option is drawn in
// grey (128, 128, 128), and a disabled "PLAY A GAME" stays on its white box.
TEST_F(ScreenColorsTest, UnavailableOptionsAreGreyOnWhite) {
    // With no players, PLAY A GAME is disabled, and ExpectReadable would skip it. So its pixels
    // are measured directly: exact grey ink on a white background, for it and for the load option.
    state.PlayerCount = 0;
    state.CallerTag = CallerTags::frmMain;
    frmMain* main = navigator.ShowMain();
    ClickLabel* play = main->lblOption[MainOption::PlayGame];
    ASSERT_FALSE(play->isEnabled());
    main->show();
    for (ClickLabel* option : {play, main->lblOption[MainOption::LoadWords]}) {
        const Drawn drawn = Measure(option->grab(option->contentsRect()).toImage());
        EXPECT_EQ(QColor(drawn.Back), QColor(Qt::white)) << option->objectName().toStdString();
        EXPECT_EQ(QColor(drawn.Ink), QColor(128, 128, 128)) << option->objectName().toStdString();
    }
    // An available option keeps its pure blue ink.
    ClickLabel* create = main->lblOption[MainOption::CreatePlayer];
    ASSERT_TRUE(create->isEnabled());
    EXPECT_EQ(QColor(Measure(create->grab(create->contentsRect()).toImage()).Ink), QColor(0, 0, 255));
}

// A message box opens over the window that asks, keeps the desktop's own colours (it is no screen
// of ours), and answers with the button pressed.
TEST_F(ScreenColorsTest, MessageBoxOpensOverTheAskingWindow) {
    // The add screen is made the active window. The timer fires inside the box's modal loop,
    // records the box's parent and palette, and presses No, which Show must return. The box's
    // window colour must be the dark palette's.
    frmAdd add(state, sv);
    test::Activate(&add);
    QWidget* owner = nullptr;
    QPalette boxPalette;
    QTimer::singleShot(0, &add, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        owner = box->parentWidget();
        boxPalette = box->palette();
        box->button(QMessageBox::No)->click();
    });
    QtMessageBox messages;
    EXPECT_EQ(messages.Show("Sure?", "Question", MsgIcon::Question, MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(owner, &add);
    EXPECT_EQ(boxPalette.color(QPalette::Window), DarkPalette().color(QPalette::Window));
}

} // namespace
} // namespace gallowsby
