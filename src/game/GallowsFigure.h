// The gallows figure: ten parts drawn at their positions in twips, shown one per wrong guess.
#pragma once

#include <QWidget>

#include <array>

namespace gallowsby {

class GallowsFigure : public QWidget {
public:
    explicit GallowsFigure(QWidget* parent = nullptr);

    // 0 hides every part; 1..10 shows that part; anything else does nothing.
    void ShowFigurePart(int stage);
    bool PartVisible(int part) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<bool, 11> visible_{};
};

} // namespace gallowsby
