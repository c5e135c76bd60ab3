/*
 * Builds the number form: 59 check boxes in fixed places, each holding its number's weight as text
 * in its tooltip. The form also has save and load buttons for the weight list, the OK, Abbrechen,
 * Rechnen and Zufall buttons and a wrapping status label. Clicking a box raises its weight by one
 * with the left button and lowers it with the right, and a weight of 0 unticks the box. The random
 * pick runs on a 25 ms timer that keeps redrawing the picks not yet fixed; each Zufall click fixes
 * one more pick, until pickCount are fixed. Every end of the dialog through done stops the timer
 * and resets the pick.
 */
#include "calc/ui/weightingform.h"
#include "platform/programtexts.h"

#include "platform/dates.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filedialogs.h"
#include "platform/random.h"
#include "platform/strconv.h"
#include "platform/textfile.h"
#include "platform/ui/icons.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

namespace zp {

namespace {

const QColor kYellow(255, 255, 0);
// a second line for the status text below the designed form
constexpr int kStatusExtra = 16;

FileDialogRequest valueListRequest()
{
    // The save and open dialogs filter *.zpw and suggest today's date, formatted by
    // dates::formatYmd, as the file name.
    return {QStringLiteral("zpw"), translate(QStringLiteral("Werteliste|*.zpw")), dates::formatYmd(dates::today()) + QStringLiteral(".zpw"), QString()};
}

} // namespace

NumberBox::NumberBox(int number, QWidget* parent)
    : QCheckBox(QString::number(number), parent), number_(number)
{
    setObjectName(QStringLiteral("CheckBox%1").arg(number));
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void NumberBox::mousePressEvent(QMouseEvent* e)
{
    emit pressed(e->button());
    QCheckBox::mousePressEvent(e);
}

void NumberBox::mouseMoveEvent(QMouseEvent* e)
{
    QCheckBox::mouseMoveEvent(e);
    emit hovered();
}

TForm6::TForm6(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Welche Zahlen für die Berechnung"));
    setFixedSize(336, 302 + kStatusExtra);
    for (int n = 1; n <= 59; ++n) {
        auto* b = new NumberBox(n, this);
        int col, row;
        // Numbers 1..49 fill a grid seven wide, e.g. 23 lands in column 1, row 3 at (72, 88);
        // numbers 50..56 and 57..59 take one row each below the grid.
        if (n <= 49) {
            col = (n - 1) % 7;
            row = (n - 1) / 7;
            b->setGeometry(32 + 40 * col, 16 + 24 * row, 41, 17);
        } else if (n <= 56) {
            b->setGeometry(32 + 40 * (n - 50), 183, 41, 17);
        } else {
            b->setGeometry(32 + 40 * (n - 57), 206, 41, 17);
        }
        // Every box starts ticked; the toggle connection is made afterwards, so this first tick
        // runs no weight click.
        b->setChecked(true);
        connect(b, &QCheckBox::toggled, this, [this, b] { CheckBox1Click(b); });
        connect(b, &NumberBox::pressed, this, [this, b](Qt::MouseButton button) { CheckBox17MouseDown(b, button); });
        connect(b, &NumberBox::hovered, this, [this, b] { CheckBox1MouseMove(b); });
        boxes_[std::size_t(n)] = b;
    }

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // The panel sits directly above the 22-pixel status bar, at y 243.
    panel->setGeometry(0, 302 - 22 - 37, 336, 37);
    speedButton1_ = new QToolButton(panel);
    speedButton1_->setObjectName(QStringLiteral("SpeedButton1"));
    speedButton1_->setIcon(standardIcon(QStyle::SP_DialogSaveButton));
    speedButton1_->setToolTip(QStringLiteral("Speichern der Liste"));
    speedButton1_->setGeometry(8, 6, 26, 26);
    speedButton2_ = new QToolButton(panel);
    speedButton2_->setObjectName(QStringLiteral("SpeedButton2"));
    speedButton2_->setIcon(standardIcon(QStyle::SP_DialogOpenButton));
    speedButton2_->setToolTip(QStringLiteral("Laden der Liste"));
    speedButton2_->setGeometry(38, 6, 26, 26);
    bitBtn4_ = new QPushButton(QStringLiteral("&Zufall"), panel);
    bitBtn4_->setObjectName(QStringLiteral("BitBtn4"));
    bitBtn4_->setGeometry(72, 6, 80, 26);
    bitBtn4_->hide();
    bitBtn2_ = new QPushButton(QStringLiteral("Abbrechen"), panel);
    bitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    bitBtn2_->setGeometry(160, 6, 80, 26);
    bitBtn1_ = new QPushButton(QStringLiteral("OK"), panel);
    bitBtn1_->setObjectName(QStringLiteral("BitBtn1"));
    bitBtn1_->setGeometry(248, 6, 80, 26);
    bitBtn1_->setDefault(true);
    bitBtn3_ = new QPushButton(QStringLiteral("&Rechnen"), panel);
    bitBtn3_->setObjectName(QStringLiteral("BitBtn3"));
    bitBtn3_->setGeometry(248, 6, 80, 26);
    // Rechnen sits in OK's place and is raised over it, so only one of the two is seen at a time;
    // the row editor hides Rechnen to uncover OK.
    bitBtn3_->raise();
    statusBar1_ = new QLabel(this);
    statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    statusBar1_->setFrameShape(QFrame::Panel);
    statusBar1_->setFrameShadow(QFrame::Sunken);
    statusBar1_->setWordWrap(true);
    statusBar1_->setContentsMargins(3, 0, 3, 0);
    statusBar1_->setGeometry(0, 302 - 22, 336, 22 + kStatusExtra);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(25);

    // OK ends the dialog with Accepted, Abbrechen with Abort (3) and Rechnen with Retry (4), all
    // through done, so the random pick is reset each time.
    connect(bitBtn1_, &QPushButton::clicked, this, [this] { done(Accepted); });
    connect(bitBtn2_, &QPushButton::clicked, this, [this] { done(Abort); });
    connect(bitBtn3_, &QPushButton::clicked, this, [this] { done(Retry); });
    connect(bitBtn4_, &QPushButton::clicked, this, &TForm6::BitBtn4Click);
    connect(speedButton1_, &QToolButton::clicked, this, &TForm6::SpeedButton1Click);
    connect(speedButton2_, &QToolButton::clicked, this, &TForm6::SpeedButton2Click);
    connect(timer1_, &QTimer::timeout, this, &TForm6::Timer1Timer);
}

QString TForm6::weightText(int n) const { return box(n)->toolTip(); }
void TForm6::setWeightText(int n, const QString& text) { box(n)->setToolTip(text); }

void TForm6::setFaceColour(int n)
{
    box(n)->setPalette(QPalette());
    box(n)->setProperty("yellow", false);
}

void TForm6::setYellow(int n)
{
    QPalette p = box(n)->palette();
    p.setColor(QPalette::Window, kYellow);
    p.setColor(QPalette::Button, kYellow);
    box(n)->setPalette(p);
    box(n)->setProperty("yellow", true);
}

bool TForm6::isYellow(int n) const { return box(n)->property("yellow").toBool(); }

QString TForm6::statusText() const { return statusBar1_->text(); }

void TForm6::showWeight(NumberBox* b)
{
    statusBar1_->setText(translate(QStringLiteral("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein"))
                             .arg(b->text(), b->toolTip()));
}

void TForm6::CheckBox1Click(NumberBox* b)
{
    // A right press sets rightButton and calls this method directly without toggling the box. A
    // left press clears the flag before the toggle, so a left tick adds one and a right click
    // takes one away.
    const int delta = rightButton ? -1 : 1;
    const std::optional<int> w = strToInt(b->toolTip());
    // A tooltip that does not parse becomes weight 0, which unticks the box below.
    if (!w) {
        b->setToolTip(QStringLiteral("0"));
    } else if (b->isChecked()) {
        const int raised = *w + delta;
        b->setToolTip(raised < 0 ? QStringLiteral("0") : QString::number(raised));
    }
    if (b->toolTip() == QLatin1String("0"))
        b->setChecked(false);
    showWeight(b);
}

void TForm6::CheckBox17MouseDown(NumberBox* b, Qt::MouseButton button)
{
    // Only the right button acts here; any other button just clears the flag before the box's own
    // toggle.
    if (button == Qt::RightButton) {
        rightButton = true;
        CheckBox1Click(b);
    } else {
        rightButton = false;
    }
}

void TForm6::CheckBox1MouseMove(NumberBox* b) { showWeight(b); }

void TForm6::SpeedButton1Click()
{
    const QString path = FileDialogs::current().saveFileName(valueListRequest());
    if (path.isEmpty())
        return;
    // Writes one line per number 1..59: the weight of a ticked box, or an empty line for an
    // unticked one. A ticked box with no weight is given 1 first.
    QStringList lines;
    for (int n = 1; n <= 59; ++n) {
        if (box(n)->isChecked()) {
            if (weightText(n).isEmpty())
                setWeightText(n, QStringLiteral("1"));
            lines << weightText(n);
        } else {
            lines << QString();
        }
    }
    QString error;
    if (!text::writeLines(path, lines, true, &error))
        Dialogs::current().showError(error);
}

void TForm6::SpeedButton2Click()
{
    const QString path = FileDialogs::current().openFileName(valueListRequest());
    if (path.isEmpty())
        return;
    QStringList lines;
    if (!text::readLines(path, &lines)) {
        Dialogs::current().showError(translate(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.")).arg(path));
        return;
    }
    for (int n = 1; n <= 59; ++n) {
        // Missing lines read as empty, so a short file unticks all the remaining numbers.
        const QString line = lines.value(n - 1);
        // the tick runs the weight click first; the assignment after it wins
        if (!line.isEmpty()) {
            box(n)->setChecked(true);
            setWeightText(n, line);
        } else {
            box(n)->setChecked(false);
            setWeightText(n, QStringLiteral("1"));
        }
    }
}

void TForm6::BitBtn4Click()
{
    // While the timer runs, each click fixes one more pick: pickIndex counts up to pickCount, and
    // the click after that stops the timer and leaves the shown numbers ticked. E.g. with
    // pickCount 6, five clicks fix picks 1..5 and the sixth click stops the draw.
    if (timer1_->isActive()) {
        if (pickIndex >= pickCount) {
            timer1_->stop();
            bitBtn4_->setText(translate(QStringLiteral("Zufall")));
            pickIndex = 1;
        } else {
            ++pickIndex;
        }
        return;
    }
    // The first click starts the draw from a cleared form with no picks fixed.
    timer1_->start();
    for (int n = 1; n <= 59; ++n) {
        box(n)->setChecked(false);
        setFaceColour(n);
    }
    picks.fill(0);
    pickIndex = 1;
}

void TForm6::Timer1Timer()
{
    // Each tick shows on the button the pick to be fixed next, reticks the fixed picks
    // 1..pickIndex-1 in yellow, and draws new numbers for the rest.
    bitBtn4_->setText(translate(QStringLiteral("%1 Stopp")).arg(pickIndex));
    for (int n = 1; n <= 59; ++n) {
        box(n)->setChecked(false);
        setFaceColour(n);
    }
    // picks holds slots 1..26, so at most 26 picks take part, whatever pickCount says.
    for (int j = 1; j < pickIndex && j <= 26; ++j) {
        if (picks[std::size_t(j)] >= 1 && picks[std::size_t(j)] <= 59) {
            box(picks[std::size_t(j)])->setChecked(true);
            setYellow(picks[std::size_t(j)]);
        }
    }
    for (int j = pickIndex; j <= pickCount && j <= 26; ++j) {
        int n;
        // Draws again until the number is unticked, so no number appears twice among the picks.
        do {
            n = RandomGenerator::shared().random(59) + 1;
            picks[std::size_t(j)] = n;
        } while (box(n)->isChecked());
        box(n)->setChecked(true);
        setYellow(n);
    }
}

void TForm6::FormClose()
{
    timer1_->stop();
    bitBtn4_->setText(translate(QStringLiteral("Zufall")));
    pickIndex = 1;
}

void TForm6::done(int result)
{
    // Every end of the dialog, by a button or by closing, passes through here and stops the random
    // pick first.
    FormClose();
    QDialog::done(result);
}

} // namespace zp
