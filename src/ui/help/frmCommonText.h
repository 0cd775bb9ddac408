// The help window. It composes its text from the key in CallerTag, then hands back the name of
// the screen that asked.
#pragma once

#include <QWidget>

class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace gallowsby {

struct AppState;

class frmCommonText : public QWidget {
    Q_OBJECT

public:
    explicit frmCommonText(AppState& state, QWidget* parent = nullptr);

    void Form_Load();
    void Form_Resize();

    QMenuBar* menuBar;
    QMenu* mnuFile; // "Open", "Save", "Close"; switched off
    QMenu* mnuEdit; // "Select All"; switched off
    QPlainTextEdit* txtMessage;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The inside of the window at its least outer size, 2000 twips either way.
    QSize LeastSize() const;

    AppState& state_;
};

} // namespace gallowsby
