// The gallows figure: ten parts drawn at their positions in twips, shown one per wrong guess.
#pragma once

#include <QWidget>

#include <array>

namespace gallowsby {

// Screen readers see it as a picture; its accessible name says how far it is drawn.
class GallowsFigure : public QWidget {
    Q_OBJECT
public:
    // At the figure's own twips positions in its parent window, or scaled to fill this widget.
    enum class Placement { AtPositions, FitToWidget };
    explicit GallowsFigure(QWidget* parent = nullptr, Placement placement = Placement::AtPositions);

    // 0 hides every part; 1..10 shows that part; anything else does nothing.
    void ShowFigurePart(int stage);
    bool PartVisible(int part) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<bool, 11> visible_{};
    Placement placement_;
};

} // namespace gallowsby
