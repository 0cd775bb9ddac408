/*
 * Builds the program's icon from its built-in PNG files, one per shipped size.
 */
#include "ui/platform/AppIdentity.h"

namespace gallowsby {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/gallowsby/icons/gallowsby-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace gallowsby
