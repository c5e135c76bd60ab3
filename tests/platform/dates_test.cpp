/*
 * Tests the zp::dates helpers, which map a day count to and from QDate. Day 0 is 30.12.1899, and
 * fractions are time of day. They also give weekday numbers, fixed text formats and parsing. Each
 * table row is checked in both directions, so a wrong row shows up as a failed round trip.
 */
#include "platform/dates.h"

#include <QLocale>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace dates = zp::dates;

TEST(Dates, DayCountsAndWeekdays)
{
    struct Case {
        QDate date;
        double count;
        // Day 0, a Saturday, gives 7, and day 1 gives Sunday = 1.
        int dayOfWeek;  // 1 = Sunday
    };
    const Case cases[] = {
        {QDate(1899, 12, 30), 0, 7},
        {QDate(1899, 12, 31), 1, 1},
        {QDate(1900, 1, 1), 2, 2},
        {QDate(1900, 3, 1), 61, 5},
        {QDate(1994, 11, 19), 34657, 7},
        {QDate(2000, 2, 29), 36585, 3},
        {QDate(2015, 10, 7), 42284, 4},
        {QDate(1899, 12, 29), -1, 6},
        {QDate(1899, 12, 23), -7, 7},
        {QDate(1800, 1, 1), -36522, 4},
        {QDate(1, 1, 1), -693593, 2},
        {QDate(9999, 12, 31), 2958465, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(dates::fromQDate(c.date), c.count);
        EXPECT_EQ(dates::toQDate(c.count), c.date);
        EXPECT_EQ(dates::dayOfWeek(c.count), c.dayOfWeek);
    }
    // The picker's earliest date is 19.11.1994, day 34657.
    EXPECT_EQ(dates::fromQDate(dates::pickerMinimum()), 34657);
}

// Counts are floored, not truncated. −0.5 is day −1, which is 29.12.1899 and a Friday (6), while
// 0.75 stays on Saturday, day 0.
TEST(Dates, FractionsRoundDownToTheDay)
{
    EXPECT_EQ(dates::toQDate(42284.999), QDate(2015, 10, 7));
    EXPECT_EQ(dates::toQDate(-0.5), QDate(1899, 12, 29));
    EXPECT_EQ(dates::dayOfWeek(-0.5), 6);
    EXPECT_EQ(dates::dayOfWeek(0.75), 7);
}

// Counts outside −693593 (1.1.0001) to 2958465 (31.12.9999), or not finite, give no date and an
// empty text, but dayOfWeek still returns a value in 1..7.
TEST(Dates, AbsurdCountsGiveNoDate)
{
    for (double v : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                     1e300, -1e300, 2958466.0, -693594.0}) {
        SCOPED_TRACE(v);
        EXPECT_FALSE(dates::toQDate(v).isValid());
        EXPECT_EQ(dates::formatDate(v), QString());
        const int dow = dates::dayOfWeek(v);
        EXPECT_TRUE(dow >= 1 && dow <= 7);
    }
}

TEST(Dates, FixedFormats)
{
    EXPECT_EQ(dates::formatDate(42284), "07.10.2015");
    EXPECT_EQ(dates::formatYmd(42284), "20151007");
    EXPECT_EQ(dates::formatShortDate(42284), "07.10.15");
    const double early = dates::fromQDate(QDate(2003, 2, 1));
    EXPECT_EQ(dates::formatDate(early), "01.02.2003");
    EXPECT_EQ(dates::formatShortDate(early), "01.02.03");
}

// The tests change the process-wide default locale, so the fixture captures the default at
// construction and restores it in its destructor.
class DrawLabelDate : public ::testing::Test {
protected:
    ~DrawLabelDate() override { QLocale::setDefault(saved_); }
    QLocale saved_;
};

TEST_F(DrawLabelDate, UsesDayNameOfUserLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(dates::formatDrawLabelDate(42284), QStringLiteral("Mi 07.10.15"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(dates::formatDrawLabelDate(42284), QStringLiteral("Wed 07.10.15"));
    // Day 0 shows its year 1899 as the two digits 99.
    EXPECT_EQ(dates::formatDrawLabelDate(0), QStringLiteral("Sat 30.12.99"));
}

// Only d.m.yyyy with a four-digit year and a real calendar day parses. On failure the output
// argument keeps its old value, here −123.
TEST(Dates, ParseDate)
{
    struct Case {
        const char* text;
        bool ok;
        double count;
    };
    const Case cases[] = {
        {"07.10.2015", true, 42284},
        {"7.10.2015", true, 42284},
        {"19.11.1994", true, 34657},
        {"29.02.2000", true, 36585},
        {"29.02.2015", false, 0},
        {"31.04.2015", false, 0},
        {"07.10.15", false, 0},
        {"07-10-2015", false, 0},
        {"07.10.2015x", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = -123;
        EXPECT_EQ(dates::parseDate(c.text, &v), c.ok);
        EXPECT_EQ(v, c.ok ? c.count : -123);
    }
}
