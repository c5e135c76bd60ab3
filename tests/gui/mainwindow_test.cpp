/*
 * Drives the main window through the Program harness and checks what it shows and records. The
 * MainWindowWithHistory fixture writes four draws into ZahlenUK.dat before start, so the window
 * loads them at startup. Tests then set controls, call click handlers such as SpeedButton5Click or
 * Komplettcheck, and read labels, MainState, row colours, and the harness's recorded dialogs and
 * sounds. They cover showing and stepping through draws with weekday filters, evaluating tip rows,
 * clearing with locks, ticket matching, input normalising, focus-out evaluation, layout size,
 * deletion and fonts.
 */
#include "program.h"

#include "draws/navigation.h"
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"

#include <QFocusEvent>
#include <QDialog>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

using fixtures::day;

// Sat, Wed, Sat, Wed
class MainWindowWithHistory : public ::testing::Test {
protected:
    // The history file must exist before p.start(), because the window reads it while starting. f
    // points into the window owned by p and is valid only as long as p lives.
    void SetUp() override
    {
        // The dates alternate Saturday and Wednesday (4, 8, 11 and 15 January 2020), which gives
        // the weekday check boxes something to filter. The last argument is the bonus number, 41
        // for the latest draw.
        records = {fixtures::draw(day(2020, 1, 4), {5, 12, 23, 34, 45, 56}, 7),
                   fixtures::draw(day(2020, 1, 8), {1, 2, 3, 4, 5, 6}, 8),
                   fixtures::draw(day(2020, 1, 11), {10, 20, 30, 40, 50, 59}, 9),
                   fixtures::draw(day(2020, 1, 15), {2, 7, 12, 21, 33, 40}, 41)};
        // Only the latest draw carries Spiel77 and Super6 digits; the start test and the
        // ticket-label test compare against them.
        records[3].spiel77 = {1, 2, 3, 4, 5, 6, 7};
        records[3].super6 = {2, 3, 4, 5, 6, 7};
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        f = &p.start();
    }
    QString label(const char* name) const { return zpt::ctl<QLabel>(f, name)->text(); }
    // Sets the picker and then runs the same handler the button runs, so the window looks up the
    // draw for that date.
    void showDate(int y, int m, int d)
    {
        f->controls().drawDatePicker->setDate(QDate(y, m, d));
        f->SpeedButton5Click();
    }

    Program p;
    QList<zp::DrawRecord> records;
    zp::TForm1* f = nullptr;
};

TEST_F(MainWindowWithHistory, StartShowsTheLatestDraw)
{
    // With no date chosen, the latest draw (index 3, Wed 15 Jan) is shown and the picker follows
    // it.
    const zp::MainState& s = f->state();
    EXPECT_EQ(s.currentDraw.index, 3);
    EXPECT_EQ(s.currentDraw.date, day(2020, 1, 15));
    EXPECT_EQ(label("Label29"), zp::drawLine(records[3], false));
    EXPECT_EQ(label("Label35"), label("Label29"));
    // 115 equals the sum of the shown numbers: 2+7+12+21+33+40.
    EXPECT_EQ(label("Label13"), "QS: 115");
    EXPECT_EQ(s.currentDraw.spiel77Digits, "1234567");
    EXPECT_EQ(f->controls().drawDatePicker->date(), QDate(2020, 1, 15));
    EXPECT_TRUE(p.dialogs.messages.isEmpty());
}

TEST_F(MainWindowWithHistory, DateLookupAndSteps)
{
    // A date before every draw falls back to the first draw, and the chosen date becomes
    // analysisStart.
    showDate(2019, 12, 1);  // before the first draw
    EXPECT_EQ(f->state().currentDraw.index, 0);
    EXPECT_EQ(label("Label29"), zp::drawLine(records[0], true));
    EXPECT_EQ(f->state().analysisStart, day(2019, 12, 1));

    // 9 January lies between the draws of the 8th (index 1) and the 11th (index 2), and the lookup
    // picks the later one.
    showDate(2020, 1, 9);   // the day after a Wednesday draw
    EXPECT_EQ(f->state().currentDraw.index, 2);

    // Each back step moves one draw earlier and moves the picker to that draw's date.
    // analysisStart then equals the day count of the other picker.
    f->SpeedButton6Click();
    EXPECT_EQ(f->state().currentDraw.index, 1);
    EXPECT_EQ(f->controls().drawDatePicker->date(), QDate(2020, 1, 8));
    EXPECT_EQ(f->state().analysisStart, f->controls().analysisStartPicker->dayCount());
    // Two more back steps from index 1 end at index 0, so stepping does not go below the first
    // draw.
    f->SpeedButton6Click();
    f->SpeedButton6Click();
    EXPECT_EQ(f->state().currentDraw.index, 0);

    zpt::checkBox(f, 17)->setChecked(false);  // Wednesdays off
    // With Wednesdays off, the forward step from index 0 skips the Wednesday at index 1 and lands
    // on the Saturday at index 2.
    f->SpeedButton7Click();
    EXPECT_EQ(f->state().currentDraw.index, 2);
    f->SpeedButton7Click();              // latest draw is a Wednesday: stays
    EXPECT_EQ(f->state().currentDraw.index, 2);
    EXPECT_EQ(label("Label35"), zp::drawLine(records[2], false));

    zpt::checkBox(f, 16)->setChecked(false);  // nothing passes: the draw stays
    f->SpeedButton6Click();
    EXPECT_EQ(f->state().currentDraw.index, 2);
}

TEST_F(MainWindowWithHistory, RowsAreEvaluatedAgainstTheShownDraw)
{
    // shown: 2 7 12 21 33 40, bonus 41
    const char* row1[] = {"40", "12", "33", "7", "21", "2"};
    // Row 1 holds the shown numbers in shuffled order. Row 2 hits 2 and 7 and contains the bonus
    // 41.
    const char* row2[] = {"2", "7", "41", "50", "51", "52"};
    for (int i = 0; i < 6; ++i) {
        p.field(0, i)->setText(row1[i]);
        p.field(1, i)->setText(row2[i]);
    }
    // A row with a single field is incomplete, so it gets an empty hits label (checked below).
    p.field(2, 0)->setText("1");  // incomplete row
    EXPECT_EQ(f->Komplettcheck(), 6);
    zp::TipRows& rows = f->tipRows();
    // The check sorts row 1 ascending, so 2 moves to the first field and 40 to the last.
    EXPECT_EQ(p.field(0, 0)->text(), "2");
    EXPECT_EQ(p.field(0, 5)->text(), "40");
    EXPECT_EQ(rows.qsLabel(0)->text(), "115");
    EXPECT_EQ(rows.hitsLabel(0)->text(), "6");
    // Six hits are shown in red, while "2 + B" stays black.
    EXPECT_EQ(zp::fontColour(rows.hitsLabel(0)), QColor(255, 0, 0));
    EXPECT_EQ(rows.hitsLabel(1)->text(), "2 + B");
    EXPECT_EQ(zp::fontColour(rows.hitsLabel(1)), QColor(0, 0, 0));
    // field(1,2) holds 41, the bonus, which is coloured yellow. field(1,0) holds 2, a plain hit,
    // which is coloured green.
    EXPECT_EQ(p.field(1, 2)->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(p.field(1, 0)->palette().color(QPalette::Base), QColor(0, 255, 0));
    EXPECT_EQ(rows.hitsLabel(2)->text(), "");
    // The first index is the hit count. The second is 0 for row 1 (no bonus) and 1 for row 2
    // (bonus hit).
    EXPECT_EQ(f->state().winClassCounters[6][0], 1u);
    EXPECT_EQ(f->state().winClassCounters[2][1], 1u);
    // The whole check plays exactly one sound, the one for the six-hit row.
    EXPECT_EQ(p.sound.plays, 1);
    EXPECT_TRUE(p.sound.last.endsWith("yippee.wav"));
}

TEST_F(MainWindowWithHistory, ClearingKeepsLockedRowsAfterConfirmation)
{
    // Each field gets r + 7i + 1, so field(0,0) is "1" and field(3,0) is "4".
    for (int r = 0; r < 12; ++r)
        for (int i = 0; i < 6; ++i)
            p.field(r, i)->setText(QString::number(r + i * 7 + 1));
    zp::TipRows& rows = f->tipRows();
    rows.lockLabel(3)->clicked();
    ASSERT_TRUE(rows.isLocked(3));

    // Answering No leaves every field as it was.
    p.dialogs.yesNoAnswers = {false};
    rows.Loeschendertipp();
    EXPECT_EQ(p.field(0, 0)->text(), "1");

    // After Yes, every unlocked row is emptied. Locked row 3 keeps "4" and stays locked until its
    // label is clicked again.
    p.dialogs.yesNoAnswers = {true};
    rows.Loeschendertipp();
    EXPECT_EQ(p.dialogs.questions.last(), "Sollen alle Tipps gelöscht werden??");
    EXPECT_EQ(p.field(0, 0)->text(), "");
    EXPECT_EQ(p.field(11, 5)->text(), "");
    EXPECT_EQ(p.field(3, 0)->text(), "4");
    EXPECT_TRUE(rows.isLocked(3));
    rows.lockLabel(3)->clicked();
    EXPECT_FALSE(rows.isLocked(3));
}

TEST_F(MainWindowWithHistory, TicketLabelShowsAMatchingSpiel77Number)
{
    // 9234567 matches the latest Spiel77 number 1234567 only in its last six digits, so the first
    // digit shows as "-" and the label turns red.
    f->state().losnummer = "9234567";
    f->state().spiel77Ja = 1;
    f->Komplettcheck();
    EXPECT_EQ(label("Losnummer"), "Spiel77: -234567");
    EXPECT_EQ(zp::fontColour(zpt::ctl<QLabel>(f, "Losnummer")), QColor(255, 0, 0));
}

// Runs on a fresh start without a history fixture, because only the field's own input handling
// matters.
TEST(MainWindow, TypingIsNormalisedAtOnce)
{
    Program p;
    p.start();
    QLineEdit* e = p.field(4, 2);
    const std::pair<const char*, const char*> cases[] = {
        {"07", "7"}, {" 5", "5"}, {"5 ", ""}, {"0", ""}, {"60", ""}, {"abc", ""}, {"-", ""}, {"59", "59"}, {"1", "1"}};
    for (const auto& [typed, kept] : cases) {
        e->clear();
        e->insert(QString::fromLatin1(typed));
        EXPECT_EQ(e->text(), QString::fromLatin1(kept)) << typed;
    }
    // a 6 followed by a 0 is removed as soon as the 0 arrives
    e->clear();
    // Typing 6 and then 0 forms 60, which is out of range, so the whole field is cleared when the
    // 0 arrives.
    e->insert("6");
    e->insert("0");
    EXPECT_EQ(e->text(), "");
}

} // namespace

namespace {

TEST_F(MainWindowWithHistory, LeavingAFieldEvaluatesButLosingTheWindowDoesNot)
{
    // Row 0 gets the latest draw's numbers, so the check plays a sound and before is above zero.
    for (int c = 0; c < 6; ++c)
        p.field(0, c)->setText(QString::number(records[3].numbers[c]));
    f->Komplettcheck();
    const int before = p.sound.plays;
    ASSERT_GT(before, 0);
    auto focusOut = [&](Qt::FocusReason why) {
        QFocusEvent e(QEvent::FocusOut, why);
        QApplication::sendEvent(p.field(0, 0), &e);
    };
    // the window loses activation, a menu opens: no new evaluation, no sound
    focusOut(Qt::ActiveWindowFocusReason);
    focusOut(Qt::PopupFocusReason);
    focusOut(Qt::MenuBarFocusReason);
    EXPECT_EQ(p.sound.plays, before);
    // the focus moves on to another control
    focusOut(Qt::TabFocusReason);
    EXPECT_GT(p.sound.plays, before);
}

// Each page's minimum width must fit 593 pixels (585 for the calculation pages), or the window
// could not shrink to 601 pixels.
TEST_F(MainWindowWithHistory, WindowShrinksToItsDesignedSize)
{
    const int menu = f->menuBar()->sizeHint().height();
    for (int i = 0; i < f->controls().pages->count(); ++i)
        EXPECT_LE(f->controls().pages->widget(i)->minimumSizeHint().width(), 601 - 8)
            << f->controls().pages->widget(i)->objectName().toStdString();
    for (int i = 0; i < f->controls().calcPages->count(); ++i)
        EXPECT_LE(f->controls().calcPages->widget(i)->minimumSizeHint().width(), 601 - 16)
            << f->controls().calcPages->widget(i)->objectName().toStdString();
    f->resize(601, 476 + menu);
    // Processes pending events so the resize is applied before the size is read.
    QApplication::processEvents();
    EXPECT_EQ(f->width(), 601);
    EXPECT_EQ(f->height(), 476 + menu);
}

// The picker shows 8 January (index 1) while state names 4 January. The file left over must drop
// the 8th and keep the 4th and the 11th in order.
TEST_F(MainWindowWithHistory, DeletionRemovesTheDrawThatIsShown)
{
    showDate(2020, 1, 8);
    // a scan of the calculation moves the current draw, the window still shows 08.01.
    f->state().currentDraw.date = records[0].date;
    p.dialogs.yesNoAnswers = {true};
    f->BitBtn4Click();
    const QList<zp::DrawRecord> left = zp::DrawsFile(p.home.programFolder()).readAll();
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left[0].date, records[0].date);
    EXPECT_EQ(left[1].date, records[2].date);
}

} // namespace

namespace {

TEST_F(MainWindowWithHistory, EveryFormUsesTheMainWindowsFont)
{
    // The main window uses Arial at 13 pixels. Each named dialog and the application font must
    // equal it.
    const QFont main = f->font();
    EXPECT_EQ(main.family(), "Arial");
    EXPECT_EQ(main.pixelSize(), 13);
    for (const char* name : {"Form3", "Form5", "Form6", "Form8", "MailerForm"}) {
        auto* form = f->findChild<QDialog*>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->font(), main) << name;
    }
    // the boxes the program opens take the application's font
    EXPECT_EQ(QApplication::font(), main);
}

} // namespace
