#include "ui/platform/QtServices.h"
#include "core/store/Formats.h"
#include "ui/platform/PageText.h"

#include "core/game/Wave.h"
#include "ui/platform/DataFolders.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSettings>
#include <QThread>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>

namespace gallowsby {
namespace {

QSettings ProgramSettings() {
    return QSettings(QStringLiteral("Gallowsby"), QStringLiteral("Gallowsby"));
}

QString Utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::string QtSettings::Text(std::string_view key, std::string_view fallback) const {
    return ProgramSettings().value(Utf8(key), Utf8(fallback)).toString().toStdString();
}

void QtSettings::SetText(std::string_view key, std::string_view value) {
    ProgramSettings().setValue(Utf8(key), Utf8(value));
}

MsgAnswer QtMessageBox::Show(const std::string& text, const std::string& title, MsgIcon icon,
                             MsgButtons buttons) {
    return ShowBox(FromPage(text), title, icon, buttons);
}

MsgAnswer QtMessageBox::ShowUtf8(const std::string& text, const std::string& title, MsgIcon icon,
                                 MsgButtons buttons) {
    return ShowBox(Utf8(text), title, icon, buttons);
}

MsgAnswer QtMessageBox::ShowBox(const QString& text, const std::string& title, MsgIcon icon,
                                MsgButtons buttons) {
    // Over the window that asks: the modal dialog in front, else the active window.
    QWidget* asking = QApplication::activeModalWidget();
    if (asking == nullptr) asking = QApplication::activeWindow();
    QMessageBox box(asking);
    box.setWindowTitle(FromPage(title));
    // Messages name words, players and files: shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    switch (icon) {
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    if (buttons == MsgButtons::RetryCancel) {
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Retry);
        return box.exec() == QMessageBox::Retry ? MsgAnswer::Retry : MsgAnswer::Cancel;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MsgAnswer::Ok;
}

CalendarDate QtClock::Today() const {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

std::string QtClock::DateSeparator() const {
    // The first character of the short date format that is not a date field letter.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && !c.isSpace()) return QString(c).toLatin1().toStdString();
    }
    return "/";
}

namespace {

// A separator's code point; 0 when it is not one character.
char32_t SeparatorCodePoint(const QString& separator) {
    const QList<uint> points = separator.toUcs4();
    return points.size() == 1 ? points[0] : 0;
}

NumberStyle LocaleSeparators() {
    const QLocale locale;
    return SingleByteSeparators(SeparatorCodePoint(locale.groupSeparator()),
                                SeparatorCodePoint(locale.decimalPoint()));
}

} // namespace

char QtClock::ThousandsSeparator() const {
    return LocaleSeparators().Thousands;
}

char QtClock::DecimalPoint() const {
    return LocaleSeparators().Point;
}

void QtRandom::Reseed() {
    generator_.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

double QtRandom::Uniform() {
    return generator_.generateDouble();
}

void QtBeep::Beep() {
    QApplication::beep();
}

void QtProgramEnd::EndNow(int status) {
    // At once: no window handler runs after this and nothing more is written. Every file was
    // closed by the call that wrote it.
    std::fflush(nullptr);
    std::_Exit(status);
}

std::optional<std::string> QtFileDialog::OpenFile(const std::string& filter) {
    // Opens where the word lists of every language were installed.
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(),
                                                      QFile::decodeName(InstalledWordListFolder().c_str()),
                                                      QString::fromLatin1(filter));
    if (path.isEmpty()) return std::nullopt;
    return QFile::encodeName(path).toStdString();
}

bool QtWebPage::Open(const std::string& url) {
    const QUrl address(QString::fromLatin1(url), QUrl::StrictMode);
    if (!address.isValid() || address.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(address);
}

} // namespace gallowsby

namespace gallowsby {

// What the game last asked the sound output to do. The GUI thread only replaces it; the worker
// thread carries out the newest one, so a stuck sound server never piles up work or blocks a
// handler.
struct SoundRequest {
    bool Play = false;
    WaveFormat Format;
    QByteArray Samples;
};

// Lives on the sound thread: every call into Qt Multimedia (device list, sink start, stop and
// destruction, any of which can wait on the sound server) happens here, and the sink and the
// buffer it reads are made, stopped and freed here only.
//
// Destroying a PulseAudio sink runs the thread's pending events (Qt 6.4 does so in the sink's
// destructor), so Apply and Shutdown can be entered again from inside Stop. A nested call never
// touches the sink or buffer that the outer one is tearing down: it leaves the request to the
// outer call's loop, and every sink is stopped and destroyed before the buffer it reads.
class SoundWorker : public QObject {
public:
    void Post(SoundRequest request) {
        {
            const std::lock_guard lock(mutex_);
            pending_ = std::move(request);
            if (queued_) return;
            queued_ = true;
        }
        QMetaObject::invokeMethod(this, &SoundWorker::Apply, Qt::QueuedConnection);
    }

    void Shutdown() {
        quitting_ = true;
        if (applying_) return; // the running Apply finishes the shutdown
        applying_ = true;
        Stop();
        applying_ = false;
        QThread::currentThread()->quit();
    }

private:
    void Apply() {
        if (applying_) return; // entered from inside Stop: the outer loop takes the request
        applying_ = true;
        while (auto request = TakePending()) {
            Stop();
            if (request->Play && !quitting_) Start(*request);
        }
        applying_ = false;
        if (quitting_) Shutdown();
    }

    // The newest request, or none; when none is left the next Post queues Apply again.
    std::optional<SoundRequest> TakePending() {
        const std::lock_guard lock(mutex_);
        if (!pending_) {
            queued_ = false;
            return std::nullopt;
        }
        std::optional<SoundRequest> request = std::move(pending_);
        pending_.reset();
        return request;
    }

    void Stop() {
        // Taken out of the members first: a nested Start fills them with a new sink and buffer,
        // which this call must leave alone.
        std::unique_ptr<QAudioSink> sink = std::move(sink_);
        std::unique_ptr<QBuffer> buffer = std::move(buffer_);
        if (sink) sink->stop();
        sink.reset(); // the sink goes before the buffer it reads
        buffer.reset();
    }

    void Start(const SoundRequest& request) {
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull()) return; // no device: silence
        QAudioFormat wanted;
        wanted.setSampleRate(static_cast<int>(request.Format.SamplesPerSec));
        wanted.setChannelCount(request.Format.Channels);
        wanted.setSampleFormat(request.Format.BitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        if (!wanted.isValid() || !output.isFormatSupported(wanted)) return;
        auto buffer = std::make_unique<QBuffer>(); // made here, so it belongs to this thread
        buffer->setData(request.Samples);          // the buffer holds its own samples
        buffer->open(QIODevice::ReadOnly);
        auto sink = std::make_unique<QAudioSink>(output, wanted);
        sink->start(buffer.get());
        buffer_ = std::move(buffer);
        sink_ = std::move(sink);
    }

    std::mutex mutex_;
    std::optional<SoundRequest> pending_;
    bool queued_ = false;
    bool applying_ = false; // sound thread only
    bool quitting_ = false; // sound thread only
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QAudioSink> sink_;
};

struct QtWaveOut::Device {
    QThread* Thread = nullptr; // not owned when it had to be left running (see ~QtWaveOut)
    SoundWorker* Worker = nullptr;
    WaveFormat Format;
    bool Open = false;
};

QtWaveOut::QtWaveOut() : device_(std::make_unique<Device>()) {}

QtWaveOut::~QtWaveOut() {
    if (!device_->Thread) return;
    QMetaObject::invokeMethod(device_->Worker, &SoundWorker::Shutdown, Qt::QueuedConnection);
    if (device_->Thread->wait(QDeadlineTimer(500))) {
        delete device_->Worker;
        delete device_->Thread;
    }
    // Otherwise the sound server holds the thread: it is left to the end of the process rather
    // than holding up the program's end.
}

void QtWaveOut::Post(bool play, std::span<const std::uint8_t> samples) {
    if (!device_->Thread) {
        if (!play) return; // nothing was ever played: nothing to stop
        device_->Thread = new QThread;
        device_->Thread->setObjectName(QStringLiteral("sound"));
        device_->Worker = new SoundWorker;
        device_->Worker->moveToThread(device_->Thread);
        device_->Thread->start();
    }
    SoundRequest request;
    request.Play = play;
    request.Format = device_->Format;
    if (play)
        request.Samples = QByteArray(reinterpret_cast<const char*>(samples.data()),
                                     static_cast<qsizetype>(samples.size()));
    device_->Worker->Post(std::move(request));
}

bool QtWaveOut::Open(const WaveFormat& format) {
    Close();
    if (!IsPlayableFormat(format)) return false;
    device_->Format = format;
    device_->Open = true;
    return true;
}

bool QtWaveOut::Write(std::span<const std::uint8_t> samples) {
    if (!device_->Open) return false;
    Post(true, samples);
    return true;
}

void QtWaveOut::Reset() {
    Post(false, {});
}

void QtWaveOut::Close() {
    if (device_->Open) Post(false, {});
    device_->Open = false;
}

} // namespace gallowsby
