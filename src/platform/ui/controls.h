#pragma once
// Small widgets that behave like the controls the program was designed with: labels that
// click, spinners with a named companion edit, radio groups with an item index, date
// pickers that ignore dates they cannot show. Setting a value from code fires the same
// signal as a user change, which the handlers rely on.
#include <QDateEdit>
#include <algorithm>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QToolButton>

#include "platform/programtexts.h"

class QButtonGroup;
class QGridLayout;

namespace zp {

// A one-line label that ends a text too long for it with "…" and shows the whole text
// when the mouse rests on it; text() stays the whole text.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    QString shownText() const;
protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

// A panel of a status bar: an eliding label that keeps what it shows as a wording, so a
// language switch can say the same in the new language (reword). A text set as it is
// (setText) stands for itself.
class StatusPanel : public ElidingLabel {
    Q_OBJECT
public:
    using ElidingLabel::ElidingLabel;
    void setWording(Wording wording);
    // What the panel shows, as it can be said again.
    Wording wording() const;
    void reword();

private:
    Wording wording_;
    QString worded_;   // what wording_ gave; another text since was set as it is
};

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& name, const QString& text = {}, QWidget* parent = nullptr);
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class UpDown : public QSpinBox {
    Q_OBJECT
public:
    // The companion edit keeps its own name so code and settings can address it.
    UpDown(const QString& name, const QString& buddyName, int min, int max, int position,
           QWidget* parent = nullptr);
    int position() const { return value(); }
    void setPosition(int p) { setValue(p); }
    QLineEdit* buddy() const { return lineEdit(); }
    // A new limit never moves the position (a spin box would clamp it at once); the next
    // arrow step lands inside the limits.
    void setLimitMin(int m);
    void setLimitMax(int m);
    int limitMin() const { return limitMin_; }
    int limitMax() const { return limitMax_; }
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;

private:
    int limitMin_ = 0;
    int limitMax_ = 0;
};

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString& name, const QString& caption, const QStringList& items,
               int columns = 1, QWidget* parent = nullptr);
    // Any value is kept, also one outside the items (then no button is checked), so a
    // stored index reaches the code that reads it unchanged.
    int itemIndex() const { return index_; }
    void setItemIndex(int i);
    QStringList items() const { return items_; }
    void setItems(const QStringList& items);
    // New wording for the same items: the buttons and the selection stay.
    void setItemTexts(const QStringList& texts);
signals:
    // fires on every change of the item index, by the user or by code
    void clicked();
private:
    void rebuild();
    QStringList items_;
    int columns_;
    int index_ = -1;
    QButtonGroup* group_ = nullptr;
};

class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(const QString& name, QWidget* parent = nullptr);
    double dayCount() const;
    // A date outside the picker's range leaves it unchanged; returns whether it was taken.
    bool setDayCount(double dayCount);
};

QToolButton* makeSpeedButton(const QString& name, const QString& caption, const QString& hint,
                             QWidget* parent = nullptr);

// A caption above its edit, like the labelled edits the forms were designed with: the
// caption in grid row 2 * row, the edit named name below it, both spanning span columns.
// The caption's own name is labelName (none when empty).
QLineEdit* labelledEdit(QGridLayout* grid, int row, int column, const QString& name, const QString& caption,
                        QWidget* parent, const QString& labelName = {}, int span = 1);

void setFontColour(QWidget* w, const QColor& c);
void resetFontColour(QWidget* w);        // back to the system window-text colour
QColor fontColour(const QWidget* w);
void setBackgroundColour(QWidget* w, const QColor& c);
void resetBackgroundColour(QWidget* w);  // back to the system window colour

} // namespace zp
