#include "app/RunningCopy.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace gallowsby {
namespace {

constexpr char Knock[] = "show\n";
constexpr char Shown[] = "shown\n";
constexpr int WaitMs = 3000; // a running copy answers at once unless it hangs
// What a client may cost the running copy: a line no longer than a knock needs, and a few seconds.
// Any program of the user can connect; one that sends without end or never speaks is dropped.
constexpr qint64 MaxLine = 64;
constexpr int IdleMs = 3000;

void Drop(QLocalSocket* client) {
    client->abort();
    client->deleteLater();
}

} // namespace

QString RunningCopySocket(const std::string& folder) {
    // The runtime folder is the user's own (mode 0700), so no other user can knock.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray canonical =
        QFile::encodeName(QDir(QFile::decodeName(QByteArray::fromStdString(folder))).canonicalPath());
    const QByteArray id = QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex().left(24);
    return runtime + QStringLiteral("/gallowsby-") + QString::fromLatin1(id);
}

RunningCopyServer::RunningCopyServer(const std::string& folder, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)) {
    const QString socket = RunningCopySocket(folder);
    // This copy holds the folder's lock, so a socket left there is that of a copy that died.
    QLocalServer::removeServer(socket);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(socket)) return; // later copies then say that this one runs
    connect(server_, &QLocalServer::newConnection, this, &RunningCopyServer::Answer);
}

bool RunningCopyServer::Listening() const {
    return server_->isListening();
}

void RunningCopyServer::Answer() {
    while (QLocalSocket* client = server_->nextPendingConnection()) {
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        client->setReadBufferSize(MaxLine); // the rest waits in the system's buffer, then the client
        auto* idle = new QTimer(client);
        idle->setSingleShot(true);
        connect(idle, &QTimer::timeout, client, [client] { Drop(client); });
        idle->start(IdleMs);
        connect(client, &QLocalSocket::readyRead, client, [client] {
            if (!client->canReadLine()) {
                if (client->bytesAvailable() >= MaxLine) Drop(client);
                return;
            }
            if (client->readLine(MaxLine) != Knock) {
                Drop(client);
                return;
            }
            if (QWidget* window = FrontmostWindow()) {
                if (window->isMinimized()) window->showNormal();
                window->raise();
                window->activateWindow();
            }
            client->write(Shown);
            client->flush();
        });
    }
}

bool AskRunningCopyToShow(const std::string& folder) {
    QLocalSocket socket;
    socket.connectToServer(RunningCopySocket(folder));
    if (!socket.waitForConnected(WaitMs)) return false;
    socket.write(Knock);
    if (!socket.waitForBytesWritten(WaitMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(WaitMs)) return false;
    }
    return socket.readLine() == Shown;
}

QWidget* FrontmostWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* last = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window->isVisible() && type != Qt::Popup && type != Qt::ToolTip) last = window;
        if (last != nullptr && last->isModal()) return last;
    }
    return last;
}

} // namespace gallowsby
