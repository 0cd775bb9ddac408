/*
 * Resolves the program's folders and its built-in files, passing paths out as native byte strings
 * through QFile's name encoding. A folder chosen with UseDataFolder replaces the standard per-user
 * data location for every later UserDataFolder call. Built-in files are Qt resources under ":/",
 * read whole into a string.
 */
#include "ui/platform/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace gallowsby {
namespace {

// The Qt resource prefix under which the sounds and starter word lists are built in.
constexpr char BuiltInRoot[] = ":/gallowsby/";

// The folder given on the command line, if any; set once in main() before any window opens.
std::optional<QString>& ChosenDataFolder() {
    static std::optional<QString> folder;
    return folder;
}

} // namespace

void UseDataFolder(const std::string& folder) {
    // Relative paths are made absolute against the working directory at the time of this call.
    ChosenDataFolder() = QFileInfo(QFile::decodeName(QByteArray::fromStdString(folder))).absoluteFilePath();
}

std::string UserDataFolder() {
    QString folder = ChosenDataFolder() ? *ChosenDataFolder()
                                        : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The trailing slash lets callers append a file name directly.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return QFile::encodeName(folder).toStdString();
}

std::string InstalledWordListFolder() {
    const QDir folder(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/" GALLOWSBY_WORD_LISTS_FROM_BINARY));
    // canonicalPath resolves ".." and links; a missing folder gives an empty string.
    return folder.exists() ? QFile::encodeName(folder.canonicalPath()).toStdString() : std::string();
}

std::string BuiltInSoundFolder() {
    return std::string(BuiltInRoot) + "sounds/";
}

std::string SoundFolderFor(const std::string& appFolder) {
    const std::string own = appFolder + "sounds/";
    // Only an existing directory counts; a plain file named "sounds" falls back to the built-in
    // sounds.
    if (QFileInfo(QFile::decodeName(QByteArray::fromStdString(own))).isDir()) return own;
    return BuiltInSoundFolder();
}

bool IsBuiltIn(const std::string& path) {
    return path.starts_with(":/");
}

std::optional<std::string> ReadBuiltIn(const std::string& path) {
    if (!IsBuiltIn(path)) return std::nullopt;
    QFile file(QString::fromStdString(path));
    // A resource path with no file behind it gives nothing rather than empty bytes.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

std::string StarterWordText(const std::string& name) {
    // A name with a slash, such as "../x" or "sounds/a.wav", gives empty text, so only files
    // directly under the built-in root are read.
    if (name.find('/') != std::string::npos) return {};
    return ReadBuiltIn(BuiltInRoot + name).value_or(std::string());
}

} // namespace gallowsby
