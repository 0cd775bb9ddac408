#include "ui/help/frmAbout.h"

#include "core/help/Links.h"
#include "core/services/Services.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "ui/platform/Controls.h"
#include "ui/platform/Twips.h"

#include <QFontMetrics>

#include <algorithm>

namespace gallowsby {

frmAbout::frmAbout(Services& services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("frmAbout"));
    ScaleTwipsWithFont(this); // its captions are in the desktop's font
    setWindowTitle(tr("About Gallowsby 2003 Version"));
    SetScreenColors(this, ColorButtonFace);
    Label1 = MakeLabel(this, QStringLiteral("Label1"), QStringLiteral("Gallowsby 2003"), 240, 240, 3735, 375);
    // The heading grows with the desktop's font as the captions below it do: never smaller.
    QFont title = Verdana(12 * TwipsScaleOf(this), true);
    title.setUnderline(true);
    Label1->setFont(title);
    Label8 = MakeLabel(this, QStringLiteral("Label8"), tr("Version 1.0.0"), 1560, 1440, 1335, 255);
    Label6 = MakeLabel(this, QStringLiteral("Label6"),
                       tr("Some labels were made to resemble hyperlinks to duplicate internet "
                          "functionality."),
                       240, 3360, 4095, 720); // down to the next line: room for a third line of a larger font
    Label6->setWordWrap(true);
    Label7 = MakeLabel(this, QStringLiteral("Label7"), tr("For updates and new version please visit "), 240,
                       4080, 4095, 255);
    lblWebsite = MakeLink(this, QStringLiteral("lblWebsite"), tr("Gallowsby website."));
    SetTwipsGeometry(lblWebsite, 240, 4320, 2535, 255);
    SetForeColor(lblWebsite, ColorBlue);
    connect(lblWebsite, &ClickLabel::clicked, this, &frmAbout::lblWebsite_Click);
    // Wide enough for its title in every language, beside the title bar's icon and buttons. The
    // desktop draws its title bars itself, in its own font (bold on many desktops) and size: they do
    // not shrink with the program's windows on a small screen.
    QFont titleBar = DesktopFont();
    titleBar.setBold(true);
    const int titleWidth = QFontMetrics(titleBar).horizontalAdvance(windowTitle());
    setFixedSize(std::max(Twips(4575, this), titleWidth + 120), Twips(4935, this));
    // The window itself holds the focus at first, so that Enter or Escape does not open the web
    // page by surprise; Tab reaches the link.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void frmAbout::lblWebsite_Click() {
    OpenWebPage(services_, MakerPageUrl);
}

} // namespace gallowsby
