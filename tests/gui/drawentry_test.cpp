// Manual draw entry through the entry form and deletion of the shown draw.
#include "program.h"

#include "draws/ui/drawentry.h"
#include "draws/ui/drawentryform.h"
#include "draws/navigation.h"
#include "fixtures/drawfixtures.h"

#include <QAbstractButton>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

using fixtures::day;

// Each test starts from a draws file of four records and a started main form; records stays as the
// baseline the file is compared against.
class DrawEntryTest : public ::testing::Test {
protected:
    // The file must be written before p.start(), so the started form reads these four records.
    void SetUp() override
    {
        // Sat, Wed, Sat, Wed; the 08.01. draw as fetched: unsorted, with digits
        records = {fixtures::draw(day(2020, 1, 4), {5, 12, 23, 34, 45, 56}, 7),
                   fixtures::draw(day(2020, 1, 8), {40, 2, 33, 7, 21, 12}, 41),
                   fixtures::draw(day(2020, 1, 11), {10, 20, 30, 40, 50, 59}, 9),
                   fixtures::draw(day(2020, 1, 15), {1, 2, 3, 4, 5, 6}, 8)};
        // Record 1 gets digits, a Superzahl and reserved bytes, so a rewrite can be checked to
        // keep fields the entry form does not edit.
        records[1].spiel77 = {1, 2, 3, 4, 5, 6, 7};
        records[1].super6 = {9, 8, 7, 6, 5, 4};
        records[1].superzahl = 3;
        records[1].reserved = {0xA1, 0xB2, 0xC3};
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        f = &p.start();
    }
    // Reads the draws file back as 32-byte records; an empty byte array gives an empty list.
    QList<zp::DrawRecord> stored() const
    {
        const QByteArray bytes = p.home.readFile("ZahlenUK.dat");
        QList<zp::DrawRecord> list;
        // A trailing piece shorter than 32 bytes is skipped, e.g. 130 bytes give four records and
        // two leftover bytes.
        for (qsizetype k = 0; k + 32 <= bytes.size(); k += 32)
            list << zp::DrawRecord::fromBytes(bytes.constData() + k);
        return list;
    }
    // Enters a draw: the form is answered by change() and result instead of a user.
    void enter(const QDate& pickerDate, std::function<void(zp::TForm3&)> change, int result)
    {
        // The picker date chooses which stored draw the form opens with.
        f->controls().drawDatePicker->setDate(pickerDate);
        // Replaces the modal run of the form, so no dialog blocks the test.
        f->drawEntry().execForm = [this, change, result](zp::TForm3& form) {
            // The form is read before change() alters it; the reset leaves digits and reserved
            // bytes zero because the form does not show them.
            opened = zp::DrawRecord{};
            opened.date = form.dateTimePicker1()->dayCount();
            for (int n = 1; n <= 6; ++n)
                opened.numbers[std::size_t(n - 1)] = quint8(form.upDown(n)->position());
            opened.bonus = quint8(form.upDown(7)->position());
            formShown = true;
            if (change)
                change(form);
            return result;
        };
        // Cleared before the click, so a test can tell that the form was never executed.
        formShown = false;
        // Clicks the button by object name, running the same handler a user's click runs.
        zpt::ctl<QAbstractButton>(f, "BitBtn8")->click();
    }

    Program p;
    QList<zp::DrawRecord> records;
    zp::TForm1* f = nullptr;
    zp::DrawRecord opened;   // what the form showed when it opened
    bool formShown = false;
};

// Builds the record expected after a save: the six numbers ascending and the date replaced, other
// fields as in r, e.g. {40, 2, 33, 7, 21, 12} becomes {2, 7, 12, 21, 33, 40}.
zp::DrawRecord sortedCopy(zp::DrawRecord r, double date)
{
    std::sort(r.numbers.begin(), r.numbers.end());
    r.date = date;
    return r;
}

TEST_F(DrawEntryTest, OkWithoutChangesWritesTheDrawBackSorted)
{
    enter(QDate(2020, 1, 8), nullptr, QDialog::Accepted);

    ASSERT_TRUE(formShown);
    // The form shows the numbers unsorted, as stored; only saving sorts them.
    EXPECT_EQ(opened.numbers, records[1].numbers);   // in stored order
    EXPECT_EQ(opened.bonus, 41);
    QList<zp::DrawRecord> expected = records;
    // Only index 1 changes; the other three records keep their bytes.
    expected[1] = sortedCopy(records[1], records[1].date);  // digits, Superzahl and reserved bytes kept
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 8));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(DrawEntryTest, PickerWithoutADrawOpensTheLatestAndAbortChangesNothing)
{
    // 09.01. has no draw, so the latest draw opens; the change to 59 is then dropped by Rejected.
    enter(QDate(2020, 1, 9), [](zp::TForm3& form) { form.upDown(1)->setPosition(59); }, QDialog::Rejected);

    ASSERT_TRUE(formShown);
    EXPECT_EQ(opened.date, day(2020, 1, 15));
    EXPECT_EQ(stored(), records);
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 15));
    // The main picker moves to the draw that was opened.
    EXPECT_EQ(f->controls().drawDatePicker->date(), QDate(2020, 1, 15));
}

// Changing the date writes the entered draw under the new date and keeps the opened 08.01. record,
// so the file grows unless another draw already has that date.
TEST_F(DrawEntryTest, ChangedDateAddsOrReplacesByDate)
{
    const struct {
        const char* what;
        QDate newDate;
        QList<int> keptOld;     // indexes of the old records, in file order
        int newAt;              // position of the new record
    } cases[] = {
        {"later than every draw: appended", QDate(2020, 1, 18), {0, 1, 2, 3}, 4},
        {"earlier date without a draw: inserted", QDate(2020, 1, 1), {0, 1, 2, 3}, 0},
        {"date of another draw: replaced", QDate(2020, 1, 11), {0, 1, 3}, 2},
    };
    for (const auto& c : cases) {
        // Rewritten for each case because the previous case changed the file.
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        enter(QDate(2020, 1, 8),
              [&c](zp::TForm3& form) {
                  form.dateTimePicker1()->setDate(c.newDate);
                  form.upDown(1)->setPosition(59);   // numbers and bonus up to 59 are taken
                  form.upDown(7)->setPosition(50);
              },
              QDialog::Accepted);

        // Built from records[1] because the form opened on 08.01., so its digits and reserved
        // bytes are expected to carry over.
        zp::DrawRecord entered = records[1];
        entered.numbers[0] = 59;
        entered.bonus = 50;
        entered = sortedCopy(entered, fixtures::day(c.newDate.year(), c.newDate.month(), c.newDate.day()));
        QList<zp::DrawRecord> expected;
        for (int i : c.keptOld)
            expected << records[i];
        // E.g. the replace case keeps 0, 1, 3 and inserts at 2: 04.01., 08.01., new 11.01., 15.01.
        expected.insert(c.newAt, entered);
        EXPECT_EQ(stored(), expected) << c.what;
        // afterwards the opened draw is shown again
        EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 8)) << c.what;
    }
}

TEST_F(DrawEntryTest, NothingToOpen)
{
    const struct {
        const char* what;
        bool exists;
        const char* error;
    } cases[] = {{"empty file", true, "enthält noch keine Ziehung"}, {"missing file", false, "fehlt"}};
    for (const auto& c : cases) {
        p.dialogs.errors.clear();
        // Removed first, so the missing-file case really has no file and the empty-file case
        // starts fresh.
        QFile::remove(p.home.path("ZahlenUK.dat"));
        if (c.exists)
            p.home.writeFile("ZahlenUK.dat", {});
        enter(QDate(2020, 1, 8), nullptr, QDialog::Accepted);
        EXPECT_FALSE(formShown) << c.what;
        ASSERT_EQ(p.dialogs.errors.size(), 1) << c.what;
        EXPECT_TRUE(p.dialogs.errors[0].contains(c.error)) << c.what;
        // The failed attempt creates no file.
        EXPECT_EQ(QFile::exists(p.home.path("ZahlenUK.dat")), c.exists) << c.what;
    }
}

TEST_F(DrawEntryTest, TheProgramsEntryFormStaysValidAfterwards)
{
    // The program-wide pointer points to the passed form while it runs and is set back to the
    // earlier form afterwards.
    zp::TForm3* before = zp::forms().form3;
    zp::TForm3* during = nullptr;
    f->drawEntry().execForm = [&](zp::TForm3& form) {
        during = zp::forms().form3;
        EXPECT_EQ(during, &form);
        return int(QDialog::Rejected);
    };
    f->BitBtn8Click();
    EXPECT_NE(during, nullptr);
    EXPECT_EQ(zp::forms().form3, before);
    EXPECT_EQ(zp::forms().form3->windowTitle(), "Zahlen der Ziehung eingeben");
}

TEST_F(DrawEntryTest, DeletionRemovesEveryRecordOfTheShownDate)
{
    // the latest draw: the one before becomes the latest and is shown
    zpt::ctl<QAbstractButton>(f, "BitBtn6")->click();
    // The first deletion goes through the button named BitBtn6; only the 15.01. record goes.
    EXPECT_EQ(stored(), records.mid(0, 3));
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 11));

    // a date that occurs twice: both go, the next later draw is shown
    QList<zp::DrawRecord> twice = records;
    // Inserted right after the stored 08.01. draw, so that date occurs twice.
    twice.insert(2, fixtures::draw(day(2020, 1, 8), {9, 10, 11, 12, 13, 14}, 15));
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(twice));
    f->controls().drawDatePicker->setDate(QDate(2020, 1, 8));
    // Shows the picker's draw before deleting, since deletion works on the shown date.
    f->SpeedButton5Click();
    f->BitBtn4Click();
    EXPECT_EQ(stored(), (QList<zp::DrawRecord>{records[0], records[2], records[3]}));
    // Both 08.01. records go and the next later draw, 11.01., is shown.
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 11));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());

    QFile::remove(p.home.path("ZahlenUK.dat"));
    // With no file there is one error and no file is created.
    f->BitBtn4Click();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_FALSE(QFile::exists(p.home.path("ZahlenUK.dat")));
}

TEST_F(DrawEntryTest, NoChangesWhileTheUpdateRuns)
{
    f->state().drawUpdateRunning = true;
    enter(QDate(2020, 1, 8), nullptr, QDialog::Accepted);
    f->BitBtn4Click();
    // Reset right after the two attempts, before the checks.
    f->state().drawUpdateRunning = false;
    EXPECT_FALSE(formShown);
    EXPECT_EQ(stored(), records);
    // One message per refused action: the entry and the deletion.
    EXPECT_EQ(p.dialogs.messages.size(), 2);
}

TEST_F(DrawEntryTest, ADrawOlderThanTheMainPickerKeepsItsDate)
{
    // the main window's picker cannot show dates before 19.11.1994; the entry form can
    const QList<zp::DrawRecord> old = {fixtures::draw(day(1990, 6, 2), {9, 3, 1, 4, 5, 6}, 7)};
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(old));
    // No draw exists on the picker date, so the only, and so latest, draw opens.
    enter(QDate(2020, 1, 8), nullptr, QDialog::Accepted);

    ASSERT_TRUE(formShown);
    EXPECT_EQ(opened.date, day(1990, 6, 2));
    // The saved date is still 02.06.1990, not moved into the main picker's range.
    EXPECT_EQ(stored(), (QList<zp::DrawRecord>{sortedCopy(old[0], day(1990, 6, 2))}));
}

} // namespace
