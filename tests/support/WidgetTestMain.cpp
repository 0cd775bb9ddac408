// Main of the widget tests: an offscreen QApplication, the C locale, and a private home, data,
// settings and runtime folder, so that no test reads or writes the user's own files or meets the
// sockets of other programs.
#include "app/GallowsbyApplication.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    // Offscreen, on a 1280x720 screen at 100 % unless the run names a screen of its own (a
    // configfile with its size in logical pixels and its scale, as tests/support/screen-*.json).
    QTemporaryDir screens;
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:configfile=")) {
        const QString config = screens.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 720, )"
                       R"("logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    qputenv("LC_ALL", "C");
    QTemporaryDir homes;
    for (const char* variable :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        const QString folder = homes.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        qputenv(variable, QFile::encodeName(folder));
    }
    const QTemporaryDir runtime; // made with mode 0700, as a runtime folder must be
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    gallowsby::GallowsbyApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
