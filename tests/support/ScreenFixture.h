// Fixture of the screen tests: a private data folder, a fresh state, service doubles and a
// navigator; every window left open is deleted afterwards.
#pragma once

#include "app/Navigator.h"
#include "core/store/AppState.h"
#include "support/Doubles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QWidget>

namespace gallowsby::test {

class ScreenFixture : public ::testing::Test {
protected:
    ScreenFixture() {
        qputenv("XDG_DATA_HOME", QFile::encodeName(QString::fromStdString(dataHome.File(""))));
    }
    ~ScreenFixture() override {
        // Guarded: deleting a window also deletes the popups it owns (menus), which are listed too.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget>& window : windows)
            delete window.data();
    }

    // The data folder the program uses under the private data home.
    std::string AppFolder() const { return dataHome.Folder() + "Gallowsby/"; }
    void UseDataFolder() { InitSettings(state, AppFolder()); }

    TempDir dataHome;
    AppState state;
    TestServices services;
    Services& sv = services.Bundle;
    Navigator navigator{state, sv};
};

} // namespace gallowsby::test
