/*
 * Widgets and helpers that build dialogs on top of Qt's own. Each class adds one behaviour to a
 * standard widget, such as cutting text to fit, reacting to a click on a label, limiting spin box
 * arrows or addressing radio buttons by index. The free functions create labelled edits and tool
 * buttons, and set text and background colours through the palette.
 */
#include "platform/ui/controls.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "platform/dates.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QMouseEvent>
#include <QRadioButton>

namespace zp {

QString ElidingLabel::shownText() const
{
    // Computed from the current width at every paint and tooltip, so resizing moves the cut.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void ElidingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(r, int(alignment()) | Qt::TextSingleLine, shownText());
}

bool ElidingLabel::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString shown = shownText();
        // The full text shows as a tooltip only when it was cut; the event counts as handled
        // either way.
        if (shown != text())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void StatusPanel::setWording(Wording wording)
{
    wording_ = std::move(wording);
    // The wording is called once here and its result kept, so a later setText from elsewhere can
    // be told apart from the worded text.
    worded_ = wording_ ? wording_() : QString();
    setText(worded_);
}

Wording StatusPanel::wording() const
{
    if (wording_ && text() == worded_)
        return wording_;
    // Once the shown text has been replaced by other means, the caller gets a function returning
    // that text instead of the old wording.
    return [shown = text()] { return shown; };
}

void StatusPanel::reword()
{
    // Text set from elsewhere is left alone; the wording is called again only while the panel
    // still shows its last result.
    if (wording_ && text() == worded_)
        setWording(wording_);
}

ClickLabel::ClickLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setMouseTracking(true);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    // Fires only for a left button released inside the label, so pressing and then moving out
    // cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

UpDown::UpDown(const QString& name, const QString& buddyName, int min, int max, int position,
               QWidget* parent)
    : QSpinBox(parent)
{
    setObjectName(name);
    lineEdit()->setObjectName(buddyName);
    setRange(min, max);
    setValue(position);
    setAccelerated(true);
    limitMin_ = min;
    limitMax_ = max;
}

// The limits hold for the arrows only; the edit keeps the designed range, so a typed
// position stays as it is until an arrow is used.
void UpDown::setLimitMin(int m) { limitMin_ = m; }
void UpDown::setLimitMax(int m) { limitMax_ = m; }

void UpDown::stepBy(int steps)
{
    const int lo = std::min(limitMin_, limitMax_);
    // When limitMin_ is above limitMax_, the lower bound becomes limitMax_: with limits 5 and 3,
    // both arrows lead to 3.
    setValue(std::clamp(value() + steps, lo, limitMax_));
}

QAbstractSpinBox::StepEnabled UpDown::stepEnabled() const
{
    StepEnabled e = StepNone;
    if (value() < limitMax_)
        e |= StepUpEnabled;
    if (value() > std::min(limitMin_, limitMax_))
        e |= StepDownEnabled;
    return e;
}

RadioGroup::RadioGroup(const QString& name, const QString& caption, const QStringList& items,
                       int columns, QWidget* parent)
    : QGroupBox(caption, parent), items_(items), columns_(columns)
{
    setObjectName(name);
    new QGridLayout(this);
    rebuild();
}

void RadioGroup::rebuild()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    if (group_) {
        for (auto* b : group_->buttons()) {
            grid->removeWidget(b);
            delete b;
        }
        delete group_;
    }
    group_ = new QButtonGroup(this);
    // Items fill the columns top to bottom: 5 items in 2 columns give 3 rows, with items 0 to 2 in
    // column 0 and items 3 and 4 in column 1.
    const int rows = (items_.size() + columns_ - 1) / std::max(1, columns_);
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        grid->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        // index_ survives a rebuild, so the same position stays checked as long as it still
        // exists.
        if (i == index_)
            b->setChecked(true);
    }
    // toggled rather than clicked: the keyboard and accessibility tools check buttons too
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // Unchecking the old button also toggles; only a newly checked button with a new id
        // changes index_ and emits.
        if (checked && id != index_) {
            index_ = id;
            emit clicked();
        }
    });
}

void RadioGroup::setItemIndex(int i)
{
    if (i == index_)
        return;
    // set first, so the button's own toggle does not report the change a second time
    index_ = i;
    if (i >= 0 && i < items_.size()) {
        group_->button(i)->setChecked(true);
    } else if (auto* b = group_->checkedButton()) {
        // an index outside the items is kept as it is, with no button checked
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
    emit clicked();
}

void RadioGroup::setItemTexts(const QStringList& texts)
{
    // With the same count, the buttons are relabelled in place and the checked one stays; a
    // different count rebuilds the group.
    if (texts.size() != items_.size()) {
        setItems(texts);
        return;
    }
    items_ = texts;
    for (int i = 0; i < items_.size(); ++i)
        group_->button(i)->setText(items_[i]);
}

void RadioGroup::setItems(const QStringList& items)
{
    items_ = items;
    rebuild();
}

DatePicker::DatePicker(const QString& name, QWidget* parent) : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    setCalendarPopup(true);
    setMinimumDate(dates::pickerMinimum());
    setMaximumDate(QDate(9999, 12, 31));
}

double DatePicker::dayCount() const { return dates::fromQDate(date()); }

bool DatePicker::setDayCount(double dayCount)
{
    const QDate d = dates::toQDate(dayCount);
    // A day count that gives no valid date, or one outside the picker's range, is refused and the
    // shown date stays.
    if (!d.isValid() || d < minimumDate() || d > maximumDate())
        return false;
    setDate(d);
    return true;
}

QLineEdit* labelledEdit(QGridLayout* grid, int row, int column, const QString& name, const QString& caption,
                        QWidget* parent, const QString& labelName, int span)
{
    auto* label = new QLabel(caption, parent);
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    label->setBuddy(edit);
    // Each form row takes two grid rows, label above edit: row 1 puts the label in grid row 2 and
    // the edit in grid row 3.
    grid->addWidget(label, row * 2, column, 1, span);
    grid->addWidget(edit, row * 2 + 1, column, 1, span);
    return edit;
}

QToolButton* makeSpeedButton(const QString& name, const QString& caption, const QString& hint,
                             QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(caption);
    b->setToolTip(hint);
    b->setStatusTip(hint);
    b->setAutoRaise(true);
    return b;
}

void setFontColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    // WindowText colours labels and Text colours edits, so one call covers both kinds of widget.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

void resetFontColour(QWidget* w)
{
    QPalette p = w->palette();
    // Only these two roles go back to the application palette for this widget, so other changes to
    // its palette stay.
    const QPalette def = QApplication::palette(w);
    p.setColor(QPalette::WindowText, def.color(QPalette::WindowText));
    p.setColor(QPalette::Text, def.color(QPalette::Text));
    w->setPalette(p);
}

QColor fontColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

void setBackgroundColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    // Base is the role that edits and lists fill their area with.
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

void resetBackgroundColour(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette(w).color(QPalette::Base));
    w->setPalette(p);
}

} // namespace zp
