// The about window, with its link to the maker's web page.
#pragma once

#include <QDialog>

class QLabel;

namespace gallowsby {

struct Services;
class ClickLabel;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(Services& services, QWidget* parent = nullptr);

    void lblWebsite_Click();

    QLabel* Label1;
    QLabel* Label8;
    QLabel* Label6;
    QLabel* Label7;
    ClickLabel* lblWebsite;

private:
    Services& services_;
};

} // namespace gallowsby
