#include "ui/platform/QtServices.h"
#include "ui/platform/Latin1.h"
#include "core/store/Formats.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLocale>
#include <QMediaDevices>
#include <QMessageBox>
#include <QSettings>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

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
    QMessageBox box;
    box.setWindowTitle(L1(title));
    box.setText(L1(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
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

void QtProgramEnd::EndNow() {
    // At once: no window handler runs after this and nothing more is written. Every file was
    // closed by the call that wrote it.
    std::fflush(nullptr);
    std::_Exit(0);
}

std::optional<std::string> QtFileDialog::OpenFile(const std::string& filter) {
    const QString path = QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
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

struct QtWaveOut::Device {
    std::unique_ptr<QAudioSink> Sink;
    QByteArray Data;
    QBuffer Buffer;
};

QtWaveOut::QtWaveOut() : device_(std::make_unique<Device>()) {}

QtWaveOut::~QtWaveOut() {
    Close();
}

bool QtWaveOut::Open(const WaveFormat& format) {
    Close();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) return false; // no device: silence
    QAudioFormat wanted;
    wanted.setSampleRate(static_cast<int>(format.SamplesPerSec));
    wanted.setChannelCount(format.Channels);
    const bool pcm = format.FormatTag == 1;
    const bool ieeeFloat = format.FormatTag == 3;
    if (pcm && format.BitsPerSample == 8)
        wanted.setSampleFormat(QAudioFormat::UInt8);
    else if (pcm && format.BitsPerSample == 16)
        wanted.setSampleFormat(QAudioFormat::Int16);
    else if (pcm && format.BitsPerSample == 32)
        wanted.setSampleFormat(QAudioFormat::Int32);
    else if (ieeeFloat && format.BitsPerSample == 32)
        wanted.setSampleFormat(QAudioFormat::Float);
    else
        return false;
    if (!wanted.isValid() || !output.isFormatSupported(wanted)) return false;
    device_->Sink = std::make_unique<QAudioSink>(output, wanted);
    return true;
}

bool QtWaveOut::Write(std::span<const std::uint8_t> samples) {
    if (!device_->Sink) return false;
    device_->Buffer.close();
    device_->Data =
        QByteArray(reinterpret_cast<const char*>(samples.data()), static_cast<qsizetype>(samples.size()));
    device_->Buffer.setData(device_->Data);
    device_->Buffer.open(QIODevice::ReadOnly);
    device_->Sink->start(&device_->Buffer);
    return device_->Sink->error() == QAudio::NoError;
}

void QtWaveOut::Reset() {
    if (device_->Sink) device_->Sink->stop();
}

void QtWaveOut::Close() {
    if (device_->Sink) device_->Sink->stop();
    device_->Sink.reset();
    device_->Buffer.close();
}

} // namespace gallowsby
