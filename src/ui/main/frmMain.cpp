/*
 * Builds the main screen's widgets and turns clicks, hovers and keys on them into changes of
 * AppState and signals for the navigator. The constructor runs BuildOptions, which installs the
 * top-level layout and fills lblOption, and then BuildFooter, which adds a row to that layout and
 * chains the tab order over everything built so far. A click on an enabled option stores
 * SelectedOption, shows the busy pointer and starts a single-shot timer with a random interval,
 * and tmrInternetDelay_Timer then acts on the stored option. Before each screen change the code
 * sets CallerTag, and Form_Unload requests a normal shutdown only while the tag is still frmMain.
 */
#include "ui/main/frmMain.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"

#include "core/help/Links.h"
#include "core/main/MainRules.h"
#include "core/main/WordImport.h"
#include "core/store/SharedStore.h"
#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/Steps.h"
#include "core/store/Stores.h"
#include "ui/platform/BusyPointer.h"
#include "ui/platform/Twips.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/GallowsFigure.h"
#include "ui/platform/PageText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace gallowsby {
namespace {

// Source strings for one option link, marked with QT_TRANSLATE_NOOP under this class's context so
// that tr() in frmMain finds their translations at run time.
struct OptionText {
    const char* Caption;
    const char* Tooltip;
};

// Entry i holds the text for lblOption[i]. Entry 0 is empty so that the indices 1..7 line up with
// lblOption, which also has 8 slots.
constexpr std::array<OptionText, 8> Options{
    {{"", ""},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "PLAY A GAME"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Play Game")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Look at Player Stats"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Look at Player Statistics")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Create A Player"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Add a Player")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Retire A Player"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Remove/Retire Player")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Password Change"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Change Password")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Load Words"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Load new word version (saved as text file)")},
     {QT_TRANSLATE_NOOP("gallowsby::frmMain", "Save and Continue"),
      QT_TRANSLATE_NOOP("gallowsby::frmMain", "Save Gallowsby")}}};

// The small round pictures beside the help and about hotspots, drawn for the screen's pixel density.
QPixmap BadgePixmap(const QString& glyph, const QColor& color, qreal pixelRatio) {
    // Drawn on 40 units, which shrink with the windows on a small screen.
    const double fit = ScreenFit();
    // The side is in device pixels, and ceil keeps it from being cut short. For example, fit 1.0
    // at ratio 2 gives 80 pixels, and fit 0.85 at ratio 1.25 gives 42.5, which becomes 43.
    const int side = static_cast<int>(std::ceil(40 * fit * pixelRatio));
    QPixmap pixmap(side, side);
    // With the ratio set, the pixmap paints at 40 * fit logical units whatever its pixel count.
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling by fit lets the circle, inset 2 units with a 36-unit diameter, and the 16-point
    // glyph be drawn on the fixed 40-unit grid.
    painter.scale(fit, fit);
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 36, 36);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"), 16, QFont::Bold);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 40, 40), Qt::AlignCenter, glyph);
    return pixmap;
}

} // namespace

frmMain::frmMain(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr(" Gallowsby 2003 Version"));
    setMouseTracking(true);
    SetScreenColors(this, ColorWhite);

    // The interval is set again on every option click in StartOptionDelay, so no interval is given
    // here.
    tmrInternetDelay = new QTimer(this);
    tmrInternetDelay->setObjectName(QStringLiteral("tmrInternetDelay"));
    tmrInternetDelay->setSingleShot(true);
    tmrInternetDelay->setTimerType(Qt::PreciseTimer);
    connect(tmrInternetDelay, &QTimer::timeout, this, &frmMain::tmrInternetDelay_Timer);

    // BuildOptions must come first: it installs the QVBoxLayout that BuildFooter fetches through
    // layout() and fills the lblOption entries that BuildFooter puts in the tab order.
    BuildOptions();
    BuildFooter();
    // Ctrl+Q or Ctrl+W closes the screen as the window's close button does.
    for (auto* shortcut :
         {new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this), new QShortcut(QKeySequence::Close, this)})
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    resize(Fitted(620), Fitted(520));
}

void frmMain::BuildOptions() {
    // Passing this makes the layout the widget's own layout, which BuildFooter later reads back
    // and casts.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 16);
    layout->setSpacing(14);

    QLabel* title = MakeLabel(this, QString(), QStringLiteral("Gallowsby"));
    QFont titleFont(QStringLiteral("DejaVu Serif"));
    titleFont.setPointSizeF(FittedPoints(28));
    titleFont.setBold(true);
    title->setFont(titleFont);
    SetForeColor(title, 0x1E3A5B);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    auto* columns = new QHBoxLayout;
    layout->addLayout(columns, 1);
    QGridLayout* login = BuildLogin();
    // The links are made here, before BuildLoginBox on the next line, because that function places
    // lblOption[PlayGame] in the login grid.
    BuildOptionLinks();
    columns->addLayout(BuildLoginBox(login));
    columns->addSpacing(30);

    auto* others = new QVBoxLayout;
    others->setSpacing(8);
    // The loop starts after PlayGame because that link already sits in the login grid, and it runs
    // up to OptionCount inclusive.
    for (int i = MainOption::PlayerStats; i <= OptionCount; ++i)
        others->addWidget(lblOption[static_cast<std::size_t>(i)]);
    others->addStretch();
    columns->addLayout(others);
    layout->addLayout(BuildGauges());
}

// The seven options, as links.
void frmMain::BuildOptionLinks() {
    QFont optionFont(QStringLiteral("DejaVu Sans"));
    optionFont.setPointSizeF(FittedPoints(12));
    optionFont.setBold(true);
    // Starting at 1 skips the empty Options[0], so lblOption[0] stays null. Each lambda captures i
    // by value, so every label reports its own number.
    for (int i = 1; i <= OptionCount; ++i) {
        const auto& text = Options[static_cast<std::size_t>(i)];
        auto* label = MakeLink(this, QStringLiteral("lblOption%1").arg(i), tr(text.Caption));
        label->setToolTip(tr(text.Tooltip));
        label->setFont(optionFont);
        label->setMargin(3);
        SetForeColor(label, ColorBlue);
        lblOption[static_cast<std::size_t>(i)] = label;
        connect(label, &ClickLabel::clicked, this, [this, i] { lblOption_Click(i); });
        // mouseMoved drives the hover highlight in lblOption_MouseMove.
        connect(label, &ClickLabel::mouseMoved, this, [this, i] { lblOption_MouseMove(i); });
    }
}

// The player and password boxes with their captions.
QGridLayout* frmMain::BuildLogin() {
    auto* login = new QGridLayout;
    login->setVerticalSpacing(10);
    cboPlayer = new QComboBox(this);
    cboPlayer->setObjectName(QStringLiteral("cboPlayer"));
    cboPlayer->setToolTip(tr("Select Player"));
    cboPlayer->setMinimumWidth(Fitted(190));
    SizeForNames(cboPlayer);
    MakeChoiceSpoken(cboPlayer);
    // eventFilter re-reads the roster when the box gets focus, a mouse press or a key press.
    cboPlayer->installEventFilter(this); // with a server, the list is read again when it is used
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setToolTip(tr("Enter Password"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // Enter in the password box is "PLAY A GAME".
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] { lblOption_Click(MainOption::PlayGame); });
    QLabel* playerCaption = MakeLabel(this, QString(), tr("Player"));
    playerCaption->setBuddy(cboPlayer);
    QLabel* passwordCaption = MakeLabel(this, QString(), tr("Password"));
    passwordCaption->setBuddy(txtPassword);
    login->addWidget(playerCaption, 0, 0);
    login->addWidget(cboPlayer, 0, 1);
    login->addWidget(passwordCaption, 1, 0);
    login->addWidget(txtPassword, 1, 1);
    return login;
}

// The login group (player, password and "PLAY A GAME", which share one highlight) above the
// gallows.
QVBoxLayout* frmMain::BuildLoginBox(QGridLayout* login) {
    // Row 2, column 1 puts "PLAY A GAME" under the two boxes. All three get the same white
    // background so that SetLoginGroupBack can recolour them as one group.
    login->addWidget(lblOption[MainOption::PlayGame], 2, 1);
    SetBackColor(lblOption[MainOption::PlayGame], ColorWhite);
    SetBackColor(cboPlayer, ColorWhite);
    SetBackColor(txtPassword, ColorWhite);

    auto* loginBox = new QVBoxLayout;
    loginBox->addLayout(login);
    auto* picture = new GallowsFigure(this, GallowsFigure::Placement::FitToWidget);
    // All ten parts are shown, so the gallows is drawn as a complete figure.
    for (int part = 1; part <= 10; ++part)
        picture->ShowFigurePart(part);
    picture->setAccessibleName(tr("Gallows"));
    picture->setMinimumHeight(Fitted(150));
    loginBox->addWidget(picture, 1);
    return loginBox;
}

// The game memory and the word version, under the columns.
QHBoxLayout* frmMain::BuildGauges() {
    auto* gauges = new QHBoxLayout;
    // The zero texts are only placeholders until UpdatefrmMainSettings writes the computed values.
    lblGameMemory = MakeLabel(this, QStringLiteral("lblGameMemory"), QStringLiteral("GAME MEMORY 0.0%"));
    lblGameMemory->setToolTip(tr("When game memory reaches 100% please retire most active player"));
    lblWordVersion =
        MakeLabel(this, QStringLiteral("lblWordVersion"), QStringLiteral("Word Version 0.0.0.0.0"));
    gauges->addWidget(lblGameMemory);
    gauges->addStretch();
    gauges->addWidget(lblWordVersion);
    return gauges;
}

void frmMain::BuildFooter() {
    auto* footer = new QHBoxLayout;
    // The cast relies on layout() being the QVBoxLayout that BuildOptions installed.
    static_cast<QVBoxLayout*>(layout())->addLayout(footer);
    BuildBadges(footer);
    lblDownload = MakeLink(this, QStringLiteral("lblDownload"), tr("Download Words"));
    lblDownload->setToolTip(tr("Download more words from the Gallowsby website"));
    QFont linkFont = lblDownload->font();
    linkFont.setUnderline(true);
    lblDownload->setFont(linkFont);
    SetForeColor(lblDownload, ColorBlue);
    connect(lblDownload, &ClickLabel::clicked, this, &frmMain::lblDownload_Click);
    footer->addSpacing(12);
    footer->addWidget(lblDownload);
    footer->addStretch();

    BuildTestingFrame(footer);

    // The text is set in the constructor, before textChanged is connected, so "What?" shows in
    // plain text and txtTesting_Change runs only once the user edits the box.
    txtTesting = new QLineEdit(QStringLiteral("What?"), this);
    txtTesting->setObjectName(QStringLiteral("txtTesting"));
    txtTesting->setMaximumWidth(110);
    txtTesting->hide();
    connect(txtTesting, &QLineEdit::textChanged, this, &frmMain::txtTesting_Change);
    footer->addWidget(txtTesting);

    lblT = MakeLink(this, QStringLiteral("lblT"), QStringLiteral("t"));
    QFont small = lblT->font();
    small.setPointSizeF(FittedPoints(7));
    lblT->setFont(small);
    SetForeColor(lblT, 0xC0C0C0);
    // The arrow cursor and the pale grey colour keep the small "t" from looking like a link.
    lblT->setCursor(Qt::ArrowCursor);
    connect(lblT, &ClickLabel::clicked, this, &frmMain::lblT_Click);
    footer->addWidget(lblT, 0, Qt::AlignBottom);

    // Tab runs through the login, the options, the links, and the "t" before the box it reveals.
    std::vector<QWidget*> order{cboPlayer, txtPassword};
    for (int i = 1; i <= OptionCount; ++i)
        order.push_back(lblOption[static_cast<std::size_t>(i)]);
    order.insert(order.end(),
                 {lblHelp, lblAbout, lblDownload, lblAddWords, lblRecord, lblClass, lblT, txtTesting});
    // Each call places order[i] right after order[i - 1]. For example, lblT is followed by
    // txtTesting, so the box is the next tab stop once lblT reveals it.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The help and about badges: each hotspot label lies over its picture; hovering either draws the
// hotspot's border.
void frmMain::BuildBadges(QHBoxLayout* footer) {
    // The hotspot is a child of the picture, placed at its origin with the same 48-unit size so
    // that it covers the picture. Only the picture is added to the footer, and the hotspot moves
    // with it. Both pointers are filled in through references to the members.
    auto makeHotspot = [this, footer](ClickLabel*& picture, ClickLabel*& hotspot, const char* pictureName,
                                      const char* hotspotName, const QString& glyph, const QColor& color,
                                      const QString& tip) {
        picture = MakeLink(this, QLatin1String(pictureName), QString());
        picture->setFocusPolicy(Qt::NoFocus); // the hotspot over it takes the focus
        // The pixel ratio is the application's ratio at the time the screen is built.
        picture->setPixmap(BadgePixmap(glyph, color, qApp->devicePixelRatio()));
        picture->setFixedSize(Fitted(48), Fitted(48));
        picture->setAlignment(Qt::AlignCenter);
        picture->setToolTip(tip);
        hotspot = MakeLink(picture, QLatin1String(hotspotName), QString());
        hotspot->setGeometry(0, 0, Fitted(48), Fitted(48));
        hotspot->setToolTip(tip);
        hotspot->setFrameShape(QFrame::NoFrame);
        footer->addWidget(picture);
    };
    makeHotspot(pctHelp, lblHelp, "pctHelp", "lblHelp", QStringLiteral("?"), QColor(31, 78, 153), tr("Help"));
    makeHotspot(pctAbout, lblAbout, "pctAbout", "lblAbout", QStringLiteral("i"), QColor(46, 125, 50),
                tr("About Gallowsby"));
    connect(lblHelp, &ClickLabel::clicked, this, &frmMain::lblHelp_Click);
    connect(pctHelp, &ClickLabel::clicked, this, &frmMain::pctHelp_Click);
    connect(lblAbout, &ClickLabel::clicked, this, &frmMain::lblAbout_Click);
    connect(pctAbout, &ClickLabel::clicked, this, &frmMain::pctAbout_Click);
    connect(lblHelp, &ClickLabel::mouseMoved, this, &frmMain::lblHelp_MouseMove);
    connect(pctHelp, &ClickLabel::mouseMoved, this, &frmMain::pctHelp_MouseMove);
    connect(lblAbout, &ClickLabel::mouseMoved, this, &frmMain::lblAbout_MouseMove);
    connect(pctAbout, &ClickLabel::mouseMoved, this, &frmMain::pctAbout_MouseMove);
}

// The administrator's frame ("Add Words", "Record", "Class"), hidden until the access word reveals it.
void frmMain::BuildTestingFrame(QHBoxLayout* footer) {
    fraTest = new QGroupBox(tr("Testing"), this);
    fraTest->setObjectName(QStringLiteral("fraTest"));
    auto* testLayout = new QHBoxLayout(fraTest);
    lblAddWords = MakeLink(fraTest, QStringLiteral("lblAddWords"), tr("Add Words"));
    lblRecord = MakeLink(fraTest, QStringLiteral("lblRecord"), tr("Record"));
    lblClass = MakeLink(fraTest, QStringLiteral("lblClass"), tr("Class"));
    SetPlainToolTip(lblClass, tr("The class at a glance: every player's results, saved as CSV on request"));
    for (ClickLabel* label : {lblAddWords, lblRecord, lblClass}) {
        SetForeColor(label, ColorBlue);
        testLayout->addWidget(label);
    }
    connect(lblAddWords, &ClickLabel::clicked, this, &frmMain::lblAddWords_Click);
    connect(lblRecord, &ClickLabel::clicked, this, &frmMain::lblRecord_Click);
    connect(lblClass, &ClickLabel::clicked, this, &frmMain::lblClass_Click);
    // The frame starts hidden, and the fixed spacer added after it keeps the row's height from
    // changing when the frame appears.
    fraTest->hide();
    footer->addWidget(fraTest);
    // The row is as tall as the frame from the start, so revealing it moves nothing above.
    footer->addSpacerItem(
        new QSpacerItem(0, fraTest->sizeHint().height(), QSizePolicy::Fixed, QSizePolicy::Fixed));
}

void frmMain::Form_Load() {
    // The screen refreshes only when CallerTag names this screen.
    if (state_.CallerTag == CallerTags::frmMain) UpdatefrmMainSettings();
}

void frmMain::UpdatefrmMainSettings() {
    try {
        // Any std::exception thrown by the refresh, the computation or the filling below goes to
        // ErrorExit.
        RefreshStores(state_); // players made and games played on other computers
        const MainScreenSettings settings = ComputeMainSettings(state_, StyleOf(services_.Clock));
        FillComboBox(cboPlayer, settings.PlayerItems);
        lblGameMemory->setText(FromPage(settings.GameMemory));
        lblWordVersion->setText(FromPage(settings.WordVersion));
        for (int i = 1; i <= OptionCount; ++i) {
            // OptionState uses the same 1..7 numbering as lblOption, so entry i sets the state and
            // colour of link i.
            const OptionEntry& entry = settings.OptionState[static_cast<std::size_t>(i)];
            ClickLabel* label = lblOption[static_cast<std::size_t>(i)];
            label->setEnabled(entry.Enabled);
            SetForeColor(label, entry.ForeColor);
        }
    } catch (const std::exception&) {
        ErrorExit();
    }
}

void frmMain::lblOption_Click(int index) {
    // Clicks on disabled options are ignored. This includes Enter in the password box while "PLAY
    // A GAME" is disabled.
    if (!lblOption[static_cast<std::size_t>(index)]->isEnabled()) return;
    // The option number is stored as a double and cast back to int in tmrInternetDelay_Timer.
    SelectedOption = index;
    StartOptionDelay();
}

void frmMain::StartOptionDelay() {
    // The generator is reseeded on each click, and its next uniform value is turned into the delay
    // by OptionDelayMs.
    services_.Random.Reseed();
    busyPointer_.Show();
    tmrInternetDelay->setInterval(OptionDelayMs(services_.Random.Uniform()));
    tmrInternetDelay->start(); // a second click restarts it: only the last click is acted on
}

void frmMain::tmrInternetDelay_Timer() {
    tmrInternetDelay->stop();
    const int option = static_cast<int>(SelectedOption);
    // DoLogin and DoWordImport choose for themselves when to hide the busy pointer. For every
    // other option, and for an unknown one, the pointer is hidden after the switch.
    bool pointerHandled = false;
    RunSteps(SkipFailure, [&] {
        switch (option) {
        case MainOption::PlayGame:
            DoLogin();
            pointerHandled = true;
            break;
        case MainOption::PlayerStats:
        case MainOption::CreatePlayer:
        case MainOption::RetirePlayer:
        case MainOption::PasswordChange:
            Q_EMIT RequestModalScreen(option);
            break;
        case MainOption::LoadWords:
            DoWordImport();
            pointerHandled = true;
            break;
        case MainOption::SaveContinue:
            // The quick-save tag is set before the signal. The close() that follows runs
            // Form_Unload, which then sees a tag other than frmMain and requests no second
            // shutdown.
            state_.CallerTag = CallerTags::frmShutdownQuickSave;
            Q_EMIT RequestShutdown();
            close();
            break;
        default:
            break;
        }
    });
    if (!pointerHandled) RunSteps(SkipFailure, [this] { busyPointer_.Hide(); });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // These are the events by which the user can open or step through the player list. The event
    // is still passed on afterwards, not consumed.
    const bool reached = event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress ||
                         event->type() == QEvent::KeyPress;
    if (watched == cboPlayer && reached) RunSteps(SkipFailure, [this] { RefreshPlayerList(); });
    return QWidget::eventFilter(watched, event);
}

// Players made on other computers since the screen was refreshed join the list, and the options
// follow the roster; the chosen player stays chosen.
void frmMain::RefreshPlayerList() {
    // When RefreshStores returns false, the list and the options are left as they are.
    if (!RefreshStores(state_)) return;
    const std::vector<std::string> items = ComputeMainSettings(state_, StyleOf(services_.Clock)).PlayerItems;
    // The lists are compared by each item's data, not its shown text. For example, 3 items in the
    // box against 4 computed ones counts as different at once, and equal counts are then checked
    // item by item.
    bool same = static_cast<int>(items.size()) == cboPlayer->count();
    for (int i = 0; same && i < cboPlayer->count(); ++i)
        same = ToPage(cboPlayer->itemData(i).toString()) == items[static_cast<std::size_t>(i)];
    if (same) return;
    // The chosen player is read before UpdatefrmMainSettings refills the box. If that player is no
    // longer in the new list, findData returns -1 and the box keeps whatever selection the refill
    // left.
    const QString chosen = ChosenItem(cboPlayer);
    UpdatefrmMainSettings();
    if (const int index = cboPlayer->findData(chosen); index >= 0) cboPlayer->setCurrentIndex(index);
}

void frmMain::DoLogin() {
    // The return value is not used: the login below runs on whatever the stores now hold.
    RefreshStores(state_); // a password changed on another computer counts here too
    LoginResult result = LoginResult::NotFound;
    try {
        // Only ServerFault is caught here. Any other exception leaves this function.
        result = Login(state_, ToPage(ChosenItem(cboPlayer)), ToPage(txtPassword->text()));
    } catch (const ServerFault& fault) {
        // The server that keeps the passwords did not answer: it says why; nothing changed.
        services_.Msg.Show(fault.what(), Translated("Main", "Error!"), MsgIcon::Critical);
        busyPointer_.Hide();
        return;
    }
    if (result == LoginResult::NotFound) {
        services_.Msg.Show(Translated("Main", "Password does not correlate with player login!"),
                           Translated("Main", "Error!"), MsgIcon::Critical);
        // Focus moves back to the password and its text is selected, so the next keys replace it.
        txtPassword->setFocus();
        txtPassword->selectAll();
        busyPointer_.Hide(); // the busy pointer stays until the message has been read
        return;
    }
    if (result == LoginResult::Retired) {
        services_.Msg.Show(Translated("Main", "Player retired from play, please chose another player!"),
                           Translated("Main", "Error!"), MsgIcon::Critical);
        busyPointer_.Hide();
        return;
    }
    busyPointer_.Hide();
    state_.CallerTag = CallerTags::frmGame;
    // Closed before the game loads: a game that ends at once through the error shutdown has set
    // CallerTag back to "frmMain" by the time ShowGame returns, and closing then would start a
    // second, normal shutdown.
    close();
    Q_EMIT RequestGame();
}

void frmMain::DoWordImport() {
    // Ended returns without touching the pointer or the tag. Replaced leads to a full shutdown.
    // Any other outcome hides the pointer and stays on this screen.
    const ImportOutcome outcome = ImportWordFile(state_, services_);
    if (outcome == ImportOutcome::Ended) return;
    if (outcome != ImportOutcome::Replaced) {
        busyPointer_.Hide();
        return;
    }
    state_.CallerTag = CallerTags::frmShutdown;
    Q_EMIT RequestShutdown();
    // Form_Unload, run by this close(), sees the frmShutdown tag and does not request a second
    // shutdown.
    close();
}

bool frmMain::Busy() const {
    // A wait cursor on this widget counts as busy, and while it shows, every hover handler leaves
    // the colours and frames alone.
    return cursor().shape() == Qt::WaitCursor;
}

void frmMain::SetLoginGroupBack(long color) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{lblOption[MainOption::PlayGame], cboPlayer, txtPassword})
        SetBackColor(widget, color);
}

// Sets the text of options from..7, all but `except`, to blue where it is not blue already.
void frmMain::ResetOptionColors(int from, int except) {
    // For example, lblOption_MouseMove passes PlayerStats and the hovered index as except, so
    // every other link in 2..7 turns blue while the hovered one is left to be made orange.
    for (int i = from; i <= OptionCount; ++i) {
        ClickLabel* label = lblOption[static_cast<std::size_t>(i)];
        if (i != except && ForeColorOf(label) != ColorBlue) SetForeColor(label, ColorBlue);
    }
}

// Mouse tracking was switched on in the constructor, so moves over the bare background arrive
// without a pressed button and clear every highlight.
void frmMain::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void frmMain::Form_MouseMove() {
    if (Busy()) return;
    if (BackColorOf(lblOption[MainOption::PlayGame]) != ColorWhite) SetLoginGroupBack(ColorWhite);
    ResetOptionColors(MainOption::PlayerStats, 0);
    lblAbout->setFrameShape(QFrame::NoFrame);
    lblHelp->setFrameShape(QFrame::NoFrame);
}

void frmMain::lblOption_MouseMove(int index) {
    if (Busy()) return;
    // Hovering "PLAY A GAME" highlights the background of the whole login group instead of the
    // link's text.
    if (index == MainOption::PlayGame) {
        if (BackColorOf(lblOption[MainOption::PlayGame]) != ColorOrange) SetLoginGroupBack(ColorOrange);
        ResetOptionColors(MainOption::PlayerStats, 0);
        return;
    }
    if (BackColorOf(lblOption[MainOption::PlayGame]) != ColorWhite) SetLoginGroupBack(ColorWhite);
    ResetOptionColors(MainOption::PlayerStats, index);
    ClickLabel* label = lblOption[static_cast<std::size_t>(index)];
    if (ForeColorOf(label) != ColorOrange) SetForeColor(label, ColorOrange);
}

void frmMain::lblAbout_MouseMove() {
    if (Busy()) return;
    lblAbout->setFrameShape(QFrame::Box);
    lblHelp->setFrameShape(QFrame::NoFrame);
    // Starting from PlayGame also returns that link's text to blue. The login group's background
    // is not changed here.
    ResetOptionColors(MainOption::PlayGame, 0);
}

void frmMain::lblHelp_MouseMove() {
    if (Busy()) return;
    lblHelp->setFrameShape(QFrame::Box);
    lblAbout->setFrameShape(QFrame::NoFrame);
    ResetOptionColors(MainOption::PlayGame, 0);
}

// Unlike lblAbout_MouseMove, this leaves lblHelp's frame as it is.
void frmMain::pctAbout_MouseMove() {
    if (Busy()) return;
    lblAbout->setFrameShape(QFrame::Box);
    ResetOptionColors(MainOption::PlayGame, 0);
}

void frmMain::pctHelp_MouseMove() {
    if (Busy()) return;
    lblHelp->setFrameShape(QFrame::Box);
    ResetOptionColors(MainOption::PlayGame, 0);
}

void frmMain::ShowHelp() {
    // The signal reaches directly connected slots inside Q_EMIT, so the pointer shows while they
    // run and is hidden once they return.
    busyPointer_.Show();
    // frmCommonText composes its text from this tag.
    state_.CallerTag = CallerTags::HelpFromMain;
    Q_EMIT RequestHelp();
    busyPointer_.Hide();
}

void frmMain::lblHelp_Click() {
    ShowHelp();
}

void frmMain::pctHelp_Click() {
    ShowHelp();
}

void frmMain::lblAbout_Click() {
    Q_EMIT RequestAbout();
}

void frmMain::pctAbout_Click() {
    Q_EMIT RequestAbout();
}

void frmMain::lblDownload_Click() {
    OpenWebPage(services_, MakerPageUrl);
}

void frmMain::lblT_Click() {
    txtTesting->setVisible(true);
}

void frmMain::lblAddWords_Click() {
    // After the tag is set, close() runs Form_Unload, which sees a tag other than frmMain and so
    // requests no shutdown.
    state_.CallerTag = CallerTags::frmAddWords;
    Q_EMIT RequestAddWords();
    close();
}

void frmMain::lblRecord_Click() {
    // CallerTag is not changed and the screen stays open. The same holds for the class report.
    Q_EMIT RequestRecordTool();
}

void frmMain::lblClass_Click() {
    Q_EMIT RequestClassReport();
}

void frmMain::txtTesting_Change() {
    // The echo mode is set on every change, so the box hides its text from the first key pressed.
    txtTesting->setEchoMode(QLineEdit::Password); // hidden from the first key on
    const std::string accessWord =
        services_.Settings.Text(SettingKeys::AccessWord, SettingKeys::AccessWordDefault);
    // A full match with the stored access word reveals the testing frame and hides the box. A
    // partial or wrong entry changes nothing else.
    if (txtTesting->text() == QString::fromStdString(accessWord)) {
        fraTest->setVisible(true);
        txtTesting->setVisible(false);
    }
}

void frmMain::closeEvent(QCloseEvent* event) {
    Form_Unload();
    // The close is always accepted. Whether a shutdown follows is decided by Form_Unload.
    event->accept();
}

void frmMain::Form_Unload() {
    // Only a close with the tag still at frmMain starts a normal shutdown: the window's close
    // button, Ctrl+Q or Ctrl+W. Paths that set a tag before calling close() skip this.
    if (state_.CallerTag != CallerTags::frmMain) return;
    state_.CallerTag = CallerTags::frmShutdown;
    Q_EMIT RequestShutdown();
}

void frmMain::ErrorExit() {
    // The error tag also makes the close() below skip Form_Unload's normal shutdown, so only one
    // shutdown is requested.
    state_.CallerTag = CallerTags::frmShutdownError;
    Q_EMIT RequestShutdown();
    close();
}

} // namespace gallowsby
