/*
 * Tests the weighting dialog TForm6. Mouse clicks on the number boxes raise or lower a number's
 * weight. The value list goes to and from .zpw files through scripted file dialogs. The random
 * pick locks numbers tick by tick, and the dialog's buttons end it with fixed results. Each test
 * gets a fresh fixture: a shown form, scripted message and file dialogs whose answers the test
 * sets first, and a test home folder for the files.
 */
#include "calc/ui/weightingform.h"
#include "platform/dates.h"
#include "doubles.h"
#include "platform/ui/filedialogs.h"
#include "platform/random.h"
#include "testsupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

// Sends a press and then a release at (5,5) directly with sendEvent, so the form's handlers have
// run by the time this returns. The release carries NoButton in its button state, as a real
// release does.
void click(QWidget* w, Qt::MouseButton button)
{
    const QPointF pos(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, pos, w->mapToGlobal(pos), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, w->mapToGlobal(pos), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class WeightingForm : public ::testing::Test {
protected:
    void SetUp() override { form.show(); }
    // Sets the tick before the text because unticking a box writes "0" into its weight. Setting
    // the text last keeps the given value.
    void setWeight(int n, bool ticked, const QString& w)
    {
        form.box(n)->setChecked(ticked);
        form.setWeightText(n, w);
    }
    zp::TForm6 form;
    zp::ScriptedDialogs dialogs;
    zp::ScriptedFileDialogs files;
    TestHome home;
};

// A left click on a ticked box only unticks it and keeps the weight at 3. The next left click
// ticks it again and raises the weight from 3 to 4.
TEST_F(WeightingForm, LeftClicksUntickAndRaise)
{
    setWeight(9, true, "3");
    click(form.box(9), Qt::LeftButton);
    EXPECT_FALSE(form.box(9)->isChecked());
    EXPECT_EQ(form.weightText(9), "3");
    click(form.box(9), Qt::LeftButton);
    EXPECT_TRUE(form.box(9)->isChecked());
    EXPECT_EQ(form.weightText(9), "4");
    EXPECT_EQ(form.statusText(), "Die Zahl 9 geht mit der Gewichtung 4 in die Berechnung ein");
}

// A right click on a ticked box with weight 1 lowers it to 0 and unticks it, and sets rightButton.
// A right click on a box that is already unticked changes neither the tick nor the weight of 5.
TEST_F(WeightingForm, RightClicksLowerUntilTheBoxGoes)
{
    setWeight(9, true, "1");
    click(form.box(9), Qt::RightButton);
    EXPECT_FALSE(form.box(9)->isChecked());
    EXPECT_EQ(form.weightText(9), "0");
    EXPECT_TRUE(form.rightButton);
    setWeight(10, false, "5");
    click(form.box(10), Qt::RightButton);
    EXPECT_FALSE(form.box(10)->isChecked());
    EXPECT_EQ(form.weightText(10), "5");
    EXPECT_EQ(form.statusText(), "Die Zahl 10 geht mit der Gewichtung 5 in die Berechnung ein");
    click(form.box(11), Qt::LeftButton);   // any other button ends the lowering mode
    EXPECT_FALSE(form.rightButton);
}

// Box 12 starts ticked with an empty weight. Unticking it writes "0", and the left click that
// ticks it again sets the weight to 1 rather than raising an empty value.
TEST_F(WeightingForm, NewBoxWithoutWeightStartsOverAtOne)
{
    EXPECT_TRUE(form.box(12)->isChecked());
    EXPECT_EQ(form.weightText(12), "");
    form.box(12)->setChecked(false);
    EXPECT_EQ(form.weightText(12), "0");
    click(form.box(12), Qt::LeftButton);
    EXPECT_TRUE(form.box(12)->isChecked());
    EXPECT_EQ(form.weightText(12), "1");
}

// Saves 59 weights, then overwrites them all and loads them back. Number 8 is saved unticked, and
// number 20 is saved ticked with no weight.
TEST_F(WeightingForm, ValueListRoundTrip)
{
    for (int n = 1; n <= 59; ++n)
        setWeight(n, true, "2");
    setWeight(7, true, "3");
    setWeight(8, false, "4");
    form.setWeightText(20, "");   // ticked without weight: saved as 1
    const QString path = home.path("liste.zpw");
    files.answers = {path};
    form.SpeedButton1Click();
    ASSERT_EQ(files.requests.size(), 1);
    // The suggested file name is today's date from formatYmd with ".zpw", and the filter uses the
    // "Werteliste|*.zpw" form.
    EXPECT_EQ(files.requests[0].fileName, zp::dates::formatYmd(zp::dates::today()) + ".zpw");
    EXPECT_EQ(files.requests[0].filter, "Werteliste|*.zpw");
    const QByteArray bytes = home.readFile("liste.zpw");
    const QList<QByteArray> lines = bytes.split('\n');
    // Splitting on '\n' after the 59th CR LF leaves one empty element at the end, so there are 60
    // parts. Index n-1 holds number n: lines[6] is 7, lines[7] is the unticked 8 saved as an empty
    // line, and lines[19] is number 20.
    EXPECT_EQ(lines.size(), 60);   // 59 lines, each with CR LF
    EXPECT_EQ(lines[6], "3\r");
    EXPECT_EQ(lines[7], "\r");
    EXPECT_EQ(lines[19], "1\r");

    for (int n = 1; n <= 59; ++n)
        setWeight(n, true, "9");
    files.answers = {path};
    form.SpeedButton2Click();
    EXPECT_TRUE(form.box(7)->isChecked());
    EXPECT_EQ(form.weightText(7), "3");
    EXPECT_FALSE(form.box(8)->isChecked());
    // Loading an empty line gives an unticked box with weight "1", not the "4" that was set before
    // saving.
    EXPECT_EQ(form.weightText(8), "1");

    // a shorter list leaves the rest unticked; a line that is no number is taken as it is
    QByteArray shorter;
    // Builds 49 lines, with a word in place of number 5. After loading, numbers 50 to 59 are
    // unticked with weight "1", and the word lands unchanged in box 5.
    for (int n = 1; n <= 49; ++n)
        shorter += n == 5 ? "fünf\r\n" : "2\r\n";
    home.writeFile("kurz.zpw", shorter);
    files.answers = {home.path("kurz.zpw")};
    form.SpeedButton2Click();
    EXPECT_EQ(form.weightText(49), "2");
    EXPECT_FALSE(form.box(50)->isChecked());
    EXPECT_EQ(form.weightText(59), "1");
    EXPECT_EQ(form.weightText(5), "fünf");

    // A file that does not exist reports one error and leaves the weights as they were. The second
    // call finds no scripted answer left and counts as cancelled, so no further error appears.
    files.answers = {home.path("fehlt.zpw")};
    form.SpeedButton2Click();
    EXPECT_EQ(dialogs.errors.size(), 1);
    EXPECT_EQ(form.weightText(49), "2");   // nothing changed
    form.SpeedButton2Click();               // cancelled
    EXPECT_EQ(dialogs.errors.size(), 1);
}

// Seed 99 makes the pick repeatable. With the timer stopped, each round drives two ticks by hand.
// After each round exactly six boxes are ticked and all six are yellow, and the button shows how
// many numbers are locked, e.g. "3 Stopp". The timer is restarted before each click, as in a
// running pick. The sixth lock stops the timer, resets the text to "Zufall" and sets pickIndex
// back to 1.
TEST_F(WeightingForm, RandomPickLocksSixDifferentNumbers)
{
    zp::RandomGenerator::shared().setSeed(99);
    form.pickCount = 6;
    form.BitBtn4Click();
    EXPECT_TRUE(form.timer()->isActive());
    form.timer()->stop();   // the ticks are driven by hand
    for (int lock = 1; lock <= 6; ++lock) {
        form.Timer1Timer();
        form.Timer1Timer();
        EXPECT_EQ(form.zufallButton()->text(), QString::number(lock) + " Stopp");
        std::set<int> ticked;
        for (int n = 1; n <= 59; ++n)
            if (form.box(n)->isChecked()) {
                ticked.insert(n);
                EXPECT_TRUE(form.isYellow(n));
            }
        EXPECT_EQ(ticked.size(), 6u);
        form.timer()->start();
        form.BitBtn4Click();   // locks one more; the sixth stops the pick
        if (lock < 6)
            form.timer()->stop();
    }
    EXPECT_FALSE(form.timer()->isActive());
    EXPECT_EQ(form.zufallButton()->text(), "Zufall");
    EXPECT_EQ(form.pickIndex, 1);
    int ticked = 0;
    for (int n = 1; n <= 59; ++n)
        ticked += form.box(n)->isChecked();
    EXPECT_EQ(ticked, 6);
}

TEST_F(WeightingForm, ModalResultsOfTheButtons)
{
    struct Case {
        QPushButton* button;
        int result;
    };
    // The zero-delay single shot clicks the button only once exec() runs the dialog's event loop.
    // The Rechnen button gives Retry and the abort button gives Abort.
    for (const Case& c : {Case{form.rechnenButton(), zp::TForm6::Retry}, Case{form.abortButton(), zp::TForm6::Abort}}) {
        QTimer::singleShot(0, c.button, &QPushButton::click);
        EXPECT_EQ(form.exec(), c.result);
    }
    // With the Rechnen button hidden, OK ends the dialog as plain Accepted.
    form.rechnenButton()->hide();
    QTimer::singleShot(0, form.okButton(), &QPushButton::click);
    EXPECT_EQ(form.exec(), QDialog::Accepted);
}

} // namespace

namespace {

// A right click on box 9 lowers its weight from 3 to 2 and sets lowering mode. A left click on
// another box still ticks it and raises its weight from 4 to 5.
TEST_F(WeightingForm, LeftClickAfterARightClickStillRaises)
{
    setWeight(9, true, "3");
    click(form.box(9), Qt::RightButton);
    ASSERT_EQ(form.weightText(9), "2");
    setWeight(10, false, "4");
    click(form.box(10), Qt::LeftButton);
    EXPECT_TRUE(form.box(10)->isChecked());
    EXPECT_EQ(form.weightText(10), "5");
}

} // namespace
