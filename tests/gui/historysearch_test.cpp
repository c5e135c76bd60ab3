// The history search of the tip rows, with scripted answers on a small draws file.
#include "program.h"
#include "draws/navigation.h"
#include "fixtures/drawfixtures.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace {

using fixtures::day;

class HistorySearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        records = {
            fixtures::draw(day(2020, 1, 1), {1, 2, 3, 4, 5, 6}, 7),         // Wed, before the window
            fixtures::draw(day(2020, 1, 4), {5, 12, 23, 34, 45, 56}, 7),    // Sat, first day of the window
            fixtures::draw(day(2020, 1, 5), {1, 2, 3, 10, 11, 12}, 13),     // Sun
            fixtures::draw(day(2020, 1, 8), {2, 7, 12, 21, 33, 40}, 41),    // Wed
            fixtures::draw(day(2020, 1, 10), {2, 7, 12, 21, 33, 40}, 41),   // Fri: never examined
            fixtures::draw(day(2020, 1, 11), {10, 20, 30, 40, 50, 59}, 9),  // Sat, last day of the window
            fixtures::draw(day(2020, 1, 15), {10, 20, 30, 40, 50, 59}, 9),  // Wed, after the window
        };
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        f = &p.start();
        f->controls().analysisStartPicker->setDate(QDate(2020, 1, 4));
        f->controls().drawDatePicker->setDate(QDate(2020, 1, 11));
        f->SpeedButton5Click();  // shows the Saturday draw of 11.01.
        shownIndex = f->state().currentDraw.index;
        p.dialogs.messages.clear();
    }
    void setRow(int row, std::array<int, 6> numbers)
    {
        for (int i = 0; i < 6; ++i)
            p.field(row, i)->setText(QString::number(numbers[std::size_t(i)]));
    }
    void search(const QString& threshold)
    {
        p.dialogs.inputAnswers = {{true, threshold}};
        zpt::ctl<QAbstractButton>(f, "SpeedButton4")->click();
    }
    QString hits(int row) const { return f->tipRows().hitsLabel(row)->text(); }
    static QString question(int y, int m, int d)
    {
        return QStringLiteral("Ein Treffer gefunden am :%1   Weiter?").arg(QDate(y, m, d).toString("dd.MM.yyyy"));
    }
    // the dates of the questions, once each, in order
    QStringList askedDates() const
    {
        QStringList dates;
        for (const QString& q : p.dialogs.questions)
            if (!dates.contains(q))
                dates << q;
        return dates;
    }

    Program p;
    QList<zp::DrawRecord> records;
    zp::TForm1* f = nullptr;
    int shownIndex = -1;
};

TEST_F(HistorySearchTest, StopsAtTheDrawThatARowMatchesAndLeavesItOnDisplay)
{
    setRow(0, {1, 2, 3, 4, 5, 6});
    setRow(2, {21, 33, 40, 2, 7, 12});   // the Wednesday 08.01. draw
    setRow(3, {41, 2, 7, 50, 51, 52});   // two hits and the bonus of 08.01.
    p.dialogs.yesNoAnswers = {false};
    search("6");

    EXPECT_EQ(p.dialogs.prompts, QStringList{"Tipp-Test"});
    EXPECT_EQ(p.dialogs.questions, QStringList{question(2020, 1, 8)});
    const zp::MainState& s = f->state();
    EXPECT_EQ(s.currentDraw.date, day(2020, 1, 8));
    EXPECT_EQ(s.currentDraw.values[7], 41);
    EXPECT_EQ(zpt::ctl<QLabel>(f, "Label29")->text(), zp::drawLine(records[3], false));
    EXPECT_EQ(zpt::ctl<QLabel>(f, "Label35")->text(), zp::drawLine(records[3], false));
    EXPECT_EQ(zpt::ctl<QLabel>(f, "Label13")->text(), "QS: 115");
    EXPECT_EQ(hits(0), "1");
    EXPECT_EQ(hits(1), "0");        // an empty row shows 0
    EXPECT_EQ(hits(2), "6");
    EXPECT_EQ(zp::fontColour(f->tipRows().hitsLabel(2)), QColor(255, 0, 0));
    // rows after the one asked about keep their count against the draw before (05.01.)
    EXPECT_EQ(hits(3), "1");
    // the index and the picker still belong to the draw shown before
    EXPECT_EQ(s.currentDraw.index, shownIndex);
    EXPECT_EQ(f->controls().drawDatePicker->date(), QDate(2020, 1, 11));
    EXPECT_EQ(s.analysisStart, day(2020, 1, 4));
    EXPECT_EQ(s.analysisEnd, day(2020, 1, 11));
    // the draws file is only read
    EXPECT_EQ(p.home.readFile("ZahlenUK.dat"), fixtures::bytesOf(records));
}

TEST_F(HistorySearchTest, BonusIsShownButNeverCounts)
{
    setRow(0, {41, 2, 7, 12, 50, 51});   // three numbers and the bonus of 08.01.
    search("4");

    EXPECT_TRUE(p.dialogs.questions.isEmpty());
    // the last examined draw stays on display: Saturday 11.01.
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 11));
    EXPECT_EQ(hits(0), "1");
    p.dialogs.yesNoAnswers = {false};
    f->controls().drawDatePicker->setDate(QDate(2020, 1, 8));
    search("3");
    EXPECT_EQ(p.dialogs.questions, QStringList{question(2020, 1, 8)});
    EXPECT_EQ(hits(0), "3 + B");
}

TEST_F(HistorySearchTest, WindowAndStrictDrawDayFilter)
{
    setRow(0, {1, 2, 3, 4, 5, 6});
    const struct {
        bool saturday;
        bool wednesday;
        QStringList dates;
    } cases[] = {
        {true, true, {question(2020, 1, 4), question(2020, 1, 5), question(2020, 1, 8), question(2020, 1, 11)}},
        {true, false, {question(2020, 1, 4), question(2020, 1, 5), question(2020, 1, 11)}},
        {false, true, {question(2020, 1, 8)}},
        {false, false, {}},
    };
    for (const auto& c : cases) {
        zpt::checkBox(f, 16)->setChecked(c.saturday);
        zpt::checkBox(f, 17)->setChecked(c.wednesday);
        p.dialogs.questions.clear();
        // threshold 0: every row matches every examined draw, so each is asked about
        search("0");
        EXPECT_EQ(askedDates(), c.dates) << c.saturday << c.wednesday;
        EXPECT_EQ(p.dialogs.questions.size(), c.dates.size() * 12);
    }
}

TEST_F(HistorySearchTest, AWindowWithoutDrawsChangesNothing)
{
    const QString before = zpt::ctl<QLabel>(f, "Label29")->text();
    f->controls().analysisStartPicker->setDate(QDate(2020, 2, 1));
    f->controls().drawDatePicker->setDate(QDate(2020, 2, 10));
    search("0");
    EXPECT_TRUE(p.dialogs.questions.isEmpty());
    EXPECT_EQ(f->state().currentDraw.date, day(2020, 1, 11));
    EXPECT_EQ(zpt::ctl<QLabel>(f, "Label29")->text(), before);
}

TEST_F(HistorySearchTest, ThresholdAnswers)
{
    setRow(0, {10, 20, 30, 40, 50, 59});
    // a cancelled box keeps the default 6
    p.dialogs.inputAnswers = {{false, "2"}};
    p.dialogs.yesNoAnswers = {false};
    f->SpeedButton4Click();
    EXPECT_EQ(p.dialogs.questions, QStringList{question(2020, 1, 11)});

    // no whole number: an error box, and the search does not start
    p.dialogs.questions.clear();
    f->tipRows().hitsLabel(0)->setText("vorher");
    search("sechs");
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains("sechs"));
    EXPECT_TRUE(p.dialogs.questions.isEmpty());
    EXPECT_EQ(hits(0), "vorher");
}

TEST_F(HistorySearchTest, MissingDrawsFileIsReported)
{
    QFile::remove(p.home.path("ZahlenUK.dat"));
    search("6");
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains("ZahlenUK.dat"));
    EXPECT_FALSE(QFile::exists(p.home.path("ZahlenUK.dat")));
}

} // namespace
