#include "ui/platform/QtServices.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace gallowsby {
namespace {

// The text the box shows when it opens; the box is closed with OK.
QString TextShownBy(const std::function<void(QtMessageBox&)>& show) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        shown = box->text();
        box->accept();
    });
    QtMessageBox messages;
    show(messages);
    return shown;
}

TEST(QtMessageBoxTest, PageTextAndUtf8TextShowEveryCharacter) {
    // Page bytes: "café" and the euro sign; UTF-8: a Greek word the page cannot hold.
    EXPECT_EQ(TextShownBy([](QtMessageBox& box) {
                  box.Show("caf\xE9 \x80", "t", MsgIcon::Information, MsgButtons::Ok);
              }),
              QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    const char* athens = "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1";
    EXPECT_EQ(TextShownBy([&](QtMessageBox& box) {
                  box.ShowUtf8(std::string("line 3, \"") + athens + "\"", "t", MsgIcon::Critical,
                               MsgButtons::Ok);
              }),
              QString::fromUtf8("line 3, \"") + QString::fromUtf8(athens) + QLatin1Char('"'));
}

} // namespace
} // namespace gallowsby
