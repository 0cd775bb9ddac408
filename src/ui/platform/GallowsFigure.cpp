/*
 * Draws the gallows and the hanged figure, whose ten parts are revealed one stage at a time.
 * ShowFigurePart sets flags in visible_ and asks for a repaint. paintEvent draws each flagged part
 * from the Parts table, either at its twip position within the window or, for FitToWidget, with
 * the whole figure scaled into the widget. The widget lets mouse events through and presents
 * itself to assistive tools as a graphic.
 */
#include "ui/platform/GallowsFigure.h"

#include "ui/platform/Twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace gallowsby {
namespace {

// One part's line from (X1, Y1) to (X2, Y2); for the head, X2 and Y2 are the width and height of
// its box.
struct Segment {
    int X1, Y1, X2, Y2;
};

// Parts 1..10 in twips within the window; part 5, the head, is the circle in its box.
constexpr std::array<Segment, 11> Parts{{{0, 0, 0, 0},
                                         {6840, 5040, 8520, 5040},
                                         {7200, 1200, 7200, 5040},
                                         {7200, 1200, 8040, 1200},
                                         {8040, 1200, 8040, 1680},
                                         {7635, 1680, 810, 855},
                                         {8040, 2520, 8040, 3600},
                                         {8040, 2880, 7560, 3120},
                                         {8520, 3120, 8040, 2880},
                                         {8040, 3600, 7680, 4320},
                                         {8040, 3600, 8520, 4320}}};

// Gives GallowsFigure widgets the Graphic role; other classes are left to the other factories.
QAccessibleInterface* FigureInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(GallowsFigure::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

// The static lambda installs the factory once per process, before any figure is asked for its
// accessible interface.
GallowsFigure::GallowsFigure(QWidget* parent, Placement placement) : QWidget(parent), placement_(placement) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&FigureInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("GallowsFigure"));
}

// Stage 0 clears every part and any other stage outside 1..10 is ignored without a repaint. A
// stage only adds its own part, so stages can be shown in any order.
void GallowsFigure::ShowFigurePart(int stage) {
    if (stage == 0)
        visible_.fill(false);
    else if (stage >= 1 && stage <= 10)
        visible_[static_cast<std::size_t>(stage)] = true;
    else
        return;
    update();
}

// Out-of-range parts, 0 included, read as hidden, since entry 0 of the tables is never drawn.
bool GallowsFigure::PartVisible(int part) const {
    return part >= 1 && part <= 10 && visible_[static_cast<std::size_t>(part)];
}

void GallowsFigure::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // By default each twip value goes through Twips for this widget; FitToWidget swaps this for
    // the identity, because the painter's transform does the scaling.
    std::function<int(int)> tw = [this](int twips) { return Twips(twips, this); };
    if (placement_ == Placement::FitToWidget) {
        // The figure spans 6840..8520 by 1200..5040 twips; map that box into this widget.
        const double scale = std::min(width() / 1900.0, height() / 4000.0);
        painter.translate((width() - 1680 * scale) / 2 - 6840 * scale,
                          (height() - 3840 * scale) / 2 - 1200 * scale);
        painter.scale(scale, scale);
        tw = [](int twips) { return twips; };
    }
    for (int part = 1; part <= 10; ++part) {
        if (!visible_[static_cast<std::size_t>(part)]) continue;
        const Segment& s = Parts[static_cast<std::size_t>(part)];
        // Parts 1 to 4 are the gallows, drawn in their own colour with a 5-pixel pen; the figure
        // gets 3 pixels.
        const bool gallows = part <= 4;
        QPen pen(gallows ? QColor(91, 58, 30) : QColor(20, 20, 20), gallows ? 5 : 3, Qt::SolidLine,
                 Qt::RoundCap);
        pen.setCosmetic(true); // the same stroke at any scale
        painter.setPen(pen);
        // Part 5 is the one drawn as an ellipse inside the rectangle given by its left, top, width
        // and height.
        if (part == 5)
            painter.drawEllipse(QRect(tw(s.X1), tw(s.Y1), tw(s.X2), tw(s.Y2)));
        else
            painter.drawLine(tw(s.X1), tw(s.Y1), tw(s.X2), tw(s.Y2));
    }
}

} // namespace gallowsby
