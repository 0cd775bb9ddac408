/*
 * Runs the program's start-up behind a frameless splash window. The constructor lays out the title
 * and the fixed texts and makes Timer1, but does not start it. Form_Load works only when CallerTag
 * is blank: it marks the tag, starts the timer, shows the busy pointer, builds the settings, the
 * starter word list and the sound folder, makes the data folder and sets the title. When Timer1
 * ticks, it loads the stores, and on success hands over to the main screen and closes. Each step
 * passes through RunSteps with ReportError as its error handler.
 */
#include "ui/session/frmSplash.h"
#include "core/store/CallerTags.h"
#include "core/text/Translation.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Twips.h"

#include "core/services/Services.h"
#include "core/store/AppState.h"
#include "core/store/FileFunctions.h"
#include "core/store/Steps.h"
#include "core/store/Stores.h"
#include "core/text/TextUtils.h"
#include "core/store/WordListText.h"
#include "ui/platform/Controls.h"
#include "ui/platform/DataFolders.h"
#include "ui/platform/Language.h"
#include "ui/platform/PageText.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace gallowsby {
frmSplash::frmSplash(AppState& state, Services& services, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), state_(state), services_(services) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Gallowsby"));
    SetScreenColors(this, 0xE3F6FD);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setLineWidth(2);
    outer->addWidget(Shape1);

    auto* inner = new QVBoxLayout(Shape1);
    inner->setContentsMargins(28, 20, 28, 20);
    inner->setSpacing(10);
    lblTitle = MakeCentredLabel(Shape1, QStringLiteral("lblTitle"), QString(), Arial(30, true));
    Label5 = MakeCentredLabel(Shape1, QStringLiteral("Label5"), tr("Version 1.0.0"), Arial(11, false));
    Label2 =
        MakeCentredLabel(Shape1, QStringLiteral("Label2"), tr("Developed on June 2003"), Arial(11, false));
    Label3 = MakeCentredLabel(Shape1, QStringLiteral("Label3"), tr("Made by the Gallowsby developers"),
                              Arial(10, true));
    Label4 = MakeCentredLabel(Shape1, QStringLiteral("Label4"),
                              tr("Guess the hidden word one letter at a time before the gallows is "
                                 "built. Every player keeps a password, a history of every word "
                                 "played and statistics in five categories: places, things, "
                                 "phrases, people and sports."),
                              Arial(10, false));
    for (QLabel* label : {lblTitle, Label5, Label2, Label3, Label4}) {
        label->setWordWrap(true);
        inner->addWidget(label);
    }
    // As high as its wrapped paragraph needs, where a shrunk font wraps it onto one line more.
    setFixedSize(Fitted(460), std::max(Fitted(320), heightForWidth(Fitted(460))));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer);
    // Form_Load starts the timer, so the 1200 ms count from the load rather than from
    // construction.
    Timer1->setInterval(1200);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
}

namespace {

// The text of the shipped list in the user's language, English otherwise.
std::string StarterListText() {
    // An empty text for the user's language falls back to the English list.
    const std::string own = StarterWordText(StarterListName(ProgramLanguage().toStdString()));
    return own.empty() ? StarterWordText(StarterListName("en")) : own;
}

} // namespace

// Restores the normal pointer first, so the error message does not sit under the busy pointer.
void frmSplash::ReportError() {
    unsetCursor();
    services_.Msg.Show(Translated("Session", "An error has occurred!"), Translated("Session", "Error!"),
                       MsgIcon::Critical);
}

void frmSplash::Form_Load() {
    // Start-up runs only once: any later load, with CallerTag already set, does nothing.
    if (!IsBlank(state_.CallerTag)) return;
    auto report = [this] { ReportError(); };
    // The timer is started before the slow settings work. Its tick still cannot run before
    // Form_Load returns, because it is only delivered from the event loop.
    RunSteps(
        report, [this] { state_.CallerTag = CallerTags::frmSplash; }, [this] { Timer1->start(); },
        [this] { setCursor(Qt::WaitCursor); },
        [this] {
            InitSettings(state_, UserDataFolder());
            state_.StarterWordText = StarterListText();
            state_.SoundFolder = SoundFolderFor(state_.AppFolder);
        },
        [this] { MakePath(state_.AppFolder); }, [this] { lblTitle->setText(FromPage(state_.AppTitle)); });
}

void frmSplash::Timer1_Timer() {
    Timer1->stop();
    bool running = true;
    auto report = [this] { ReportError(); };
    // A store that cannot be read ends the program; nothing after it may run.
    RunSteps(report, [&] {
        // `running` is captured by reference, so the result of Load is carried out of the step.
        running = state_.Home().Load(state_, services_);
    });
    if (!running) return;
    // CallerTag becomes frmMain before RequestMain is sent, so the main screen sees itself as the
    // caller. The pointer is restored after the window closes.
    RunSteps(
        report, [this] { state_.CallerTag = CallerTags::frmMain; }, [this] { Q_EMIT RequestMain(); },
        [this] { close(); }, [this] { unsetCursor(); });
}

} // namespace gallowsby
