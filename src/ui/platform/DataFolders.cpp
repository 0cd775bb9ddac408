#include "ui/platform/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace gallowsby {

std::string UserDataFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return QFile::encodeName(folder).toStdString();
}

std::string FindDataPath(const std::string& relative, bool folder) {
    const QString name = QString::fromStdString(relative);
    QString found =
        QStandardPaths::locate(QStandardPaths::AppDataLocation, name,
                               folder ? QStandardPaths::LocateDirectory : QStandardPaths::LocateFile);
    if (found.isEmpty()) {
        const QFileInfo beside(QDir(QCoreApplication::applicationDirPath()).filePath(name));
        if (folder ? beside.isDir() : beside.isFile()) found = beside.absoluteFilePath();
    }
    if (found.isEmpty()) return {};
    if (folder && !found.endsWith(QLatin1Char('/'))) found += QLatin1Char('/');
    return QFile::encodeName(found).toStdString();
}

} // namespace gallowsby
