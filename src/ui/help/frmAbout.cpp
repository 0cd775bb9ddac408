#include "ui/help/frmAbout.h"

#include "core/help/Links.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/Colors.h"
#include "core/services/Services.h"
#include "ui/platform/Twips.h"

namespace gallowsby {
namespace {

// Places a label at a position given in twips (left, top, width, height).
template <class Label>
Label* Place(Label* label, const char* name, int left, int top, int width, int height) {
    label->setObjectName(QLatin1String(name));
    SetTwipsGeometry(label, left, top, width, height);
    return label;
}

} // namespace

frmAbout::frmAbout(Services& services, QWidget* parent) : QDialog(parent), services_(services) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Gallowsby 2003 Version"));
    SetScreenColors(this, ColorButtonFace);
    Label1 = Place(new QLabel(QStringLiteral("Gallowsby 2003"), this), "Label1", 240, 240, 3735, 375);
    QFont title(QStringLiteral("Verdana"), 12, QFont::Bold);
    title.setUnderline(true);
    Label1->setFont(title);
    Label8 = Place(new QLabel(QStringLiteral("Version 1.0.0"), this), "Label8", 1560, 1440, 1335, 255);
    Label6 =
        Place(new QLabel(QStringLiteral("Some labels were made to resemble hyperlinks to duplicate internet "
                                        "functionality."),
                         this),
              "Label6", 240, 3360, 4095, 495);
    Label6->setWordWrap(true);
    Label7 = Place(new QLabel(QStringLiteral("For updates and new version please visit "), this), "Label7",
                   240, 4080, 4095, 255);
    lblWebsite =
        Place(new ClickLabel(QStringLiteral("Gallowsby website."), this), "lblWebsite", 240, 4320, 2535, 255);
    SetForeColor(lblWebsite, ColorBlue);
    lblWebsite->setCursor(Qt::PointingHandCursor);
    connect(lblWebsite, &ClickLabel::clicked, this, &frmAbout::lblWebsite_Click);
    setFixedSize(Twips(4575, this), Twips(4935, this));
    // The window itself holds the focus at first, so that Enter or Escape does not open the web
    // page by surprise; Tab reaches the link.
    setFocusPolicy(Qt::StrongFocus);
    setFocus();
}

void frmAbout::lblWebsite_Click() {
    OpenWebPage(services_, MakerPageUrl);
}

} // namespace gallowsby
