#include "app/GallowsbyApplication.h"

#include "ui/platform/AppIdentity.h"

#include <exception>

namespace gallowsby {

GallowsbyApplication::GallowsbyApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Gallowsby"));
    setApplicationVersion(QStringLiteral("1.0.0"));
    setDesktopFileName(QString::fromLatin1(AppId));
    setWindowIcon(AppIcon());
}

bool GallowsbyApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        if (errorHandler_) errorHandler_();
        return false;
    }
}

} // namespace gallowsby
