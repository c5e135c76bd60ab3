/*
 * Tests of the main form's settings controls start a Program on a 400-draw synthetic history, then
 * drive it with synthetic mouse presses, arrow steps, button clicks and scripted dialog answers,
 * and check positions, limits, seeds, status texts and tip rows. The Settings fixture stores
 * positions for two paired spinners before the start, so every test begins with those values
 * restored. Tests that open the modal weighting form call whenWeightingFormShows before the click
 * that opens it. The click does not return until the dialog closes, so only a timer that fires
 * inside the dialog's own event loop can act on the form.
 */
#include "program.h"

#include <QTest>
#include "calc/ui/calculationcontroller.h"
#include "calc/ui/weightingform.h"
#include "fixtures/drawfixtures.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Sends a left-button press or release straight to the widget at a point 4 pixels in from its
// right edge and top. A press carries LeftButton among the held buttons and a release carries
// none, as Qt reports a real release.
void press(QWidget* w, QEvent::Type type)
{
    // The local point is mapped to global coordinates so that handlers reading either position see
    // the same spot.
    const QPointF pos(w->width() - 4, 4);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event at once, so the spinner's reaction is complete before the next
    // expectation runs.
    QApplication::sendEvent(w, &e);
}

// Runs f on the weighting form once it is shown modally.
void whenWeightingFormShows(std::function<void(zp::TForm6*)> f)
{
    // The timer lives on the heap because it must outlive this call and keep polling inside the
    // modal dialog's event loop. With a zero interval it fires on every pass of whichever loop is
    // running.
    auto* t = new QTimer;
    t->setInterval(0);
    QObject::connect(t, &QTimer::timeout, [t, f] {
        // qobject_cast gives null for no modal widget or for any other kind, so the timer goes on
        // polling until a TForm6 is the active modal widget.
        if (auto* form = qobject_cast<zp::TForm6*>(QApplication::activeModalWidget())) {
            // The timer is stopped before f runs so that an event loop spun inside f cannot fire
            // it again and run f a second time. deleteLater then frees it once control is back in
            // an event loop.
            t->stop();
            t->deleteLater();
            f(form);
        }
    });
    t->start();
}

class Settings : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 400 draws ending yesterday give the main form a history to restore against.
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(fixtures::syntheticHistory(400, zp::dates::today() - 1)));
        // Both paired spinners are stored at 5 before start, so the first test can check that
        // restored positions are not clipped by each other's limits.
        p.editSettings([](zp::RegistryKey& k) {
            k.writeInteger("UpDown15", 5);
            k.writeInteger("UpDown16", 5);
        });
        // start returns the main form, which the tests reach through this pointer.
        f = &p.start();
    }
    // A row counts as present only when its first field holds text.
    bool rowPresent(int r) const { return !p.field(r, 0)->text().isEmpty(); }

    Program p;
    zp::TForm1* f = nullptr;
};

TEST_F(Settings, PairedLimitsFollowTheArrowsOnly)
{
    // restored positions are taken as they are
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 5);
    EXPECT_EQ(zpt::upDown(f, 16)->position(), 5);
    zpt::upDown(f, 16)->setPosition(4);
    // A press on UpDown15 takes its limit from UpDown16, which is at 4. UpDown15 keeps 5, and only
    // its following arrow steps are held inside the new limit: one step down gives 2, and a step
    // up stays at 2.
    press(zpt::upDown(f, 15), QEvent::MouseButtonPress);
    // the new limit leaves the position alone; the next step lands inside it
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 5);
    zpt::upDown(f, 15)->stepBy(-1);
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 2);
    zpt::upDown(f, 15)->stepBy(1);
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 2);
    zpt::upDown(f, 15)->setPosition(1);
    // The release on UpDown16 sets UpDown16's upper limit from its pair, and the expected maximum
    // there is 5.
    press(zpt::upDown(f, 16), QEvent::MouseButtonRelease);
    EXPECT_EQ(zpt::upDown(f, 16)->limitMax(), 5);

    // defaults 2 and 0: raising the fewest to 3 does not move the most
    zpt::upDown(f, 9)->setPosition(3);
    // The release on UpDown9 at 3 leaves UpDown3 at 2. UpDown3's next arrow step gives 3, and a
    // press on UpDown3 caps UpDown9 at 3. Then UpDown9 at 1 makes 1 UpDown3's lower limit.
    press(zpt::upDown(f, 9), QEvent::MouseButtonRelease);
    EXPECT_EQ(zpt::upDown(f, 3)->position(), 2);
    zpt::upDown(f, 3)->stepBy(-1);
    EXPECT_EQ(zpt::upDown(f, 3)->position(), 3);
    press(zpt::upDown(f, 3), QEvent::MouseButtonPress);
    EXPECT_EQ(zpt::upDown(f, 9)->limitMax(), 3);
    zpt::upDown(f, 9)->setPosition(1);
    press(zpt::upDown(f, 9), QEvent::MouseButtonRelease);
    EXPECT_EQ(zpt::upDown(f, 3)->limitMin(), 1);
}

TEST_F(Settings, TypedPositionsAreNotLimitedAfterAnArrowPress)
{
    zpt::upDown(f, 16)->setPosition(4);
    press(zpt::upDown(f, 15), QEvent::MouseButtonPress);
    zpt::upDown(f, 15)->stepBy(-1);
    ASSERT_EQ(zpt::upDown(f, 15)->position(), 2);
    // the buddy edit still takes what the spinner was designed for
    QLineEdit* edit = zpt::upDown(f, 15)->buddy();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5"));
    zpt::upDown(f, 15)->interpretText();
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 5);
    // the next arrow step lands inside the limit again
    zpt::upDown(f, 15)->stepBy(1);
    EXPECT_EQ(zpt::upDown(f, 15)->position(), 2);
}

TEST_F(Settings, LuckyNumberSeedsTheGenerator)
{
    zp::RandomGenerator& rng = zp::RandomGenerator::shared();
    // The three answers are used one per click: accepted 123456789, a cancel, then an accepted
    // text that is not a number.
    p.dialogs.inputAnswers = {{true, "123456789"}, {false, ""}, {true, "zwölf"}};
    auto* button = zpt::ctl<QAbstractButton>(f, "SpeedButton13");
    button->click();
    EXPECT_EQ(rng.seed(), 123456789u);
    // cancelled: the offered default becomes the seed
    zp::RandomGenerator copy;
    copy.setSeed(rng.seed());
    const int offered = copy.random(99999);
    button->click();
    EXPECT_EQ(rng.seed(), quint32(offered));
    const quint32 before = rng.seed();
    button->click();
    EXPECT_EQ(p.dialogs.messages, QStringList{"Fehler bei Eingabe der Zufallszahl"});
    // After the non-number answer, the seed is neither kept nor restored. It equals the seed
    // advanced once by drawing the offered default, which this replay from the previous seed
    // reproduces.
    zp::RandomGenerator advanced;
    advanced.setSeed(before);
    advanced.random(99999);   // the offered default still advanced it
    EXPECT_EQ(rng.seed(), advanced.seed());
}

TEST_F(Settings, WeightingDialogShowsTheListAndItsWaysOut)
{
    // With CheckBox20 ticked, BitBtn4 opens the weighting form before the run, which the three
    // scripted dialogs below rely on.
    zpt::checkBox(f, 20)->setChecked(true);
    // OK goes on with the list as built, edits in the form ignored
    whenWeightingFormShows([](zp::TForm6* form) {
        // Unticking number 2 before OK has no effect: the following check still finds 2 or 3 in
        // the calculation's last list.
        EXPECT_EQ(form->weightText(2), "1");
        form->box(2)->setChecked(false);
        form->done(QDialog::Accepted);
    });
    zpt::ctl<QAbstractButton>(f, "BitBtn4")->click();
    EXPECT_EQ(zpt::statusText(f, 1), "Tipps wurden neu berechnet");
    EXPECT_GT(f->calculation().lastList().AnzahlInListe(2) + f->calculation().lastList().AnzahlInListe(3), 0);

    // "&Rechnen" rebuilds from the form: only 10..15 remain
    whenWeightingFormShows([](zp::TForm6* form) {
        // Only 10 through 20 stay ticked, so every non-zero field afterwards must lie in that
        // range. An empty field reads as 0 and is skipped.
        for (int n = 1; n <= 59; ++n)
            form->box(n)->setChecked(n >= 10 && n <= 20);
        form->rechnenButton()->click();
    });
    zpt::checkBox(f, 9)->setChecked(false);
    zpt::checkBox(f, 28)->setChecked(false);
    zpt::checkBox(f, 34)->setChecked(false);
    zpt::ctl<QAbstractButton>(f, "BitBtn4")->click();
    for (int r = 0; r < 12; ++r)
        for (int c = 0; c < 6; ++c) {
            const int v = p.field(r, c)->text().toInt();
            if (v)
                EXPECT_TRUE(v >= 10 && v <= 20) << v;
        }
    EXPECT_EQ(f->calculation().lastList().place(0), 0);

    // abort: no row drawn, unlocked rows cleared, settings back
    zpt::upDown(f, 6)->setPosition(4);
    whenWeightingFormShows([](zp::TForm6* form) { form->abortButton()->click(); });
    zpt::ctl<QAbstractButton>(f, "BitBtn4")->click();
    for (int r = 0; r < 12; ++r)
        EXPECT_FALSE(rowPresent(r)) << r;
    EXPECT_EQ(zpt::ctl<QAbstractButton>(f, "BitBtn4")->text(), "Tipps &berechnen");
    EXPECT_EQ(zpt::upDown(f, 6)->position(), 4);
    EXPECT_TRUE(f->state().tipsValid);
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(Settings, WeightThatIsNoNumberEndsTheRunWithAMessage)
{
    // CheckBox20 again routes the run through the weighting form, where a weight that is not a
    // number is entered for 7.
    zpt::checkBox(f, 20)->setChecked(true);
    whenWeightingFormShows([](zp::TForm6* form) {
        form->setWeightText(7, "sieben");
        form->rechnenButton()->click();
    });
    zpt::ctl<QAbstractButton>(f, "BitBtn4")->click();
    // The error names both the bad text and its number, and the run leaves no row drawn, the start
    // button reset and no calculation running.
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_EQ(p.dialogs.errors[0], "Die Gewichtung \"sieben\" der Zahl 7 ist keine ganze Zahl.");
    EXPECT_FALSE(rowPresent(0));
    EXPECT_EQ(zpt::ctl<QAbstractButton>(f, "BitBtn4")->text(), "Tipps &berechnen");
    EXPECT_FALSE(f->calculation().running());
}

TEST_F(Settings, RowEditorWritesTheTickedNumbersInOrder)
{
    // Row index 2 is filled by hand, and its row button opens the weighting form as an editor
    // titled with the one-based row number.
    const int row[6] = {5, 12, 23, 34, 45, 56};
    for (int c = 0; c < 6; ++c)
        p.field(2, c)->setText(QString::number(row[c]));
    whenWeightingFormShows([](zp::TForm6* form) {
        EXPECT_EQ(form->windowTitle(), "3. Tipp");
        EXPECT_TRUE(form->isYellow(23));
        EXPECT_TRUE(form->box(23)->isChecked());
        EXPECT_FALSE(form->rechnenButton()->isVisible());
        EXPECT_TRUE(form->zufallButton()->isVisible());
        // Swapping 23 for 7 and confirming writes the ticked numbers in ascending order: 5, 7, 12,
        // 34, 45, 56.
        form->box(23)->setChecked(false);
        form->box(7)->setChecked(true);
        form->okButton()->click();
    });
    f->tipRows().rowButton(2)->click();
    QStringList texts;
    for (int c = 0; c < 6; ++c)
        texts << p.field(2, c)->text();
    EXPECT_EQ(texts, QStringList({"5", "7", "12", "34", "45", "56"}));

    // four ticked: the last two fields keep their numbers
    whenWeightingFormShows([](zp::TForm6* form) {
        // Only 1, 2, 45 and 56 stay ticked. Their four numbers fill the first four fields, and
        // fields five and six keep 45 and 56 from before, so both numbers appear twice.
        for (int n : {5, 7, 12, 34})
            form->box(n)->setChecked(false);
        for (int n : {1, 2})
            form->box(n)->setChecked(true);
        form->okButton()->click();
    });
    f->tipRows().rowButton(2)->click();
    texts.clear();
    for (int c = 0; c < 6; ++c)
        texts << p.field(2, c)->text();
    EXPECT_EQ(texts, QStringList({"1", "2", "45", "56", "45", "56"}));
    // After the row editor, the shared weighting form has its normal title back.
    EXPECT_EQ(zp::forms().form6->windowTitle(), "Zahlen für Berechnung wählen");
}

} // namespace
