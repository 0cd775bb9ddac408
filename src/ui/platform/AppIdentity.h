// The program's one application id (reverse DNS). The build sets it from GALLOWSBY_APP_ID in the
// top CMakeLists.txt, which also names the desktop file, the AppStream metainfo and the icons.
#pragma once

#include <QIcon>

namespace gallowsby {

inline constexpr char AppId[] = GALLOWSBY_APP_ID;
inline constexpr char AppVersion[] = GALLOWSBY_VERSION; // the project's version in CMake

// The program's icon at every size it ships, from the files built into the program.
QIcon AppIcon();

} // namespace gallowsby
