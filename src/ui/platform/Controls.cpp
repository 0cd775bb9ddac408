#include "ui/platform/Controls.h"

#include "ui/platform/Announcer.h"
#include "ui/platform/ClickLabel.h"
#include "ui/platform/PageText.h"
#include "ui/platform/Twips.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QFormLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <algorithm>

namespace gallowsby {

namespace {

QFont FontOf(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(FittedPoints(points));
    font.setBold(bold);
    return font;
}

} // namespace

QFont Arial(double points, bool bold) {
    return FontOf(QStringLiteral("Arial"), points, bold);
}

QFont Verdana(double points, bool bold) {
    return FontOf(QStringLiteral("Verdana"), points, bold);
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                  int height) {
    QLabel* label = MakeLabel(parent, name, text);
    SetTwipsGeometry(label, left, top, width, height);
    return label;
}

QLabel* MakeCentredLabel(QWidget* parent, const QString& name, const QString& text, const QFont& font) {
    QLabel* label = MakeLabel(parent, name, text);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

ClickLabel* MakeLink(QWidget* parent, const QString& name, const QString& text) {
    auto* label = new ClickLabel(text, parent);
    label->setObjectName(name);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

namespace {

// True when the box holds exactly these items, in this order.
bool HoldsItems(const QComboBox* box, const std::vector<std::string>& items) {
    if (box->count() != static_cast<int>(items.size())) return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemData(i).toString() != FromPage(items[static_cast<std::size_t>(i)])) return false;
    return true;
}

} // namespace

void FillComboBox(QComboBox* box, const std::vector<std::string>& items) {
    // A refresh that finds the same items (the main screen's, after every game) only selects the
    // first: filling a list of hundreds of players again costs more than the whole refresh.
    if (!HoldsItems(box, items)) {
        box->clear();
        // Each item keeps its own text as data; a choice in angle brackets ("<Select Player>") is
        // shown in the player's language, whole.
        for (const std::string& item : items) {
            const bool prompt = item.starts_with('<');
            const QString text =
                prompt ? QCoreApplication::translate("Players", item.c_str()) : FromPage(item);
            box->addItem(text, FromPage(item));
            if (prompt) ShowWhole(box, text);
        }
    }
    box->setCurrentIndex(0);
}

int ComboBoxWidthFor(const QComboBox* box, const QString& text) {
    // The closed box shows its item in the field beside the arrow, a pixel in from either side
    // (QCommonStyle's combo box label); the frame and the arrow take the rest of its width.
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    option.rect.setWidth(1000);
    const QRect field =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    return box->fontMetrics().horizontalAdvance(text) + 2 + option.rect.width() - field.width();
}

void ShowWhole(QComboBox* box, const QString& text) {
    box->setMinimumWidth(std::max(box->minimumWidth(), ComboBoxWidthFor(box, text)));
}

void SizeForNames(QComboBox* box) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(18);
}

QString ChosenItem(const QComboBox* box) {
    const QVariant data = box->currentData();
    return data.isValid() ? data.toString() : box->currentText();
}

void MakeChoiceSpoken(QComboBox* box) {
    auto* news = new Announcer(box->window());
    QObject::connect(box, &QComboBox::currentIndexChanged, news, [box, news] {
        if (box->hasFocus() && !box->view()->isVisible()) news->Say(box->currentText());
    });
    // The open list chooses on Enter or a click, as usual; the closed one follows a reader's action.
    QObject::connect(box->view()->selectionModel(), &QItemSelectionModel::selectionChanged, box, [box] {
        if (box->view()->isVisible()) return;
        const QModelIndexList chosen = box->view()->selectionModel()->selectedIndexes();
        if (chosen.size() == 1 && chosen.front().row() != box->currentIndex()) {
            box->setCurrentIndex(chosen.front().row());
            Q_EMIT box->activated(chosen.front().row());
        }
    });
}

void AddFormRow(QFormLayout* form, const QString& caption, QWidget* field) {
    QLabel* label = MakeLabel(field->parentWidget(), QString(), caption);
    label->setBuddy(field);
    form->addRow(label, field);
}

void SetPlainToolTip(QWidget* widget, const QString& text) {
    widget->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
    widget->setAccessibleDescription(text);
}

namespace {

class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepOpenOnEscape(QDialog* screen) {
    screen->installEventFilter(new EscapeFilter(screen));
}

} // namespace gallowsby
