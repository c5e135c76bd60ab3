/*
 * Tests moving through date-sorted draw records. DrawDayFilter sorts a day into Wednesday,
 * Saturday or neither and, with the two day boxes, decides whether it is skipped or counted.
 * findDrawOnOrAfter and stepDraw pick indexes in the list, and drawLine and digitLine format the
 * display lines.
 */
#include "draws/navigation.h"
#include "fixtures/drawfixtures.h"

#include <QLocale>
#include <gtest/gtest.h>

using fixtures::day;
using fixtures::draw;
using fixtures::drawsOn;
using zp::DrawDayFilter;

namespace {

const double Wed = day(2020, 1, 1);
const double Fri = day(2020, 1, 3);
const double Sat = day(2020, 1, 4);
const double Sun = day(2020, 1, 5);

// The aggregate order is the Saturday box first, then the Wednesday box.
DrawDayFilter boxes(bool saturday, bool wednesday) { return {saturday, wednesday}; }

} // namespace

TEST(DrawDayFilter, ClassesOfDays)
{
    using C = DrawDayFilter::DayClass;
    EXPECT_EQ(DrawDayFilter::classOf(Wed), C::Wednesday);
    EXPECT_EQ(DrawDayFilter::classOf(Fri), C::None);
    EXPECT_EQ(DrawDayFilter::classOf(Sat), C::Saturday);
    // Sunday is classed with Saturday and Friday with neither. The classification also holds for
    // negative day counts.
    EXPECT_EQ(DrawDayFilter::classOf(Sun), C::Saturday);
    // before 30.12.1899 the day count is negative
    EXPECT_EQ(DrawDayFilter::classOf(day(1899, 12, 27)), C::Wednesday);
    EXPECT_EQ(DrawDayFilter::classOf(day(1899, 12, 23)), C::Saturday);
}

TEST(DrawDayFilter, ThreeFormsForEveryDayAndBoxState)
{
    struct Case {
        const char* name;
        double date;
        bool saturday, wednesday;
        bool skipped, counts, strict;
    };
    // A day of class None is never skipped when stepping. It counts in the statistics only with
    // both boxes ticked, and never in the strict count.
    const Case cases[] = {
        {"Wed both", Wed, true, true, false, true, true},
        {"Wed sat only", Wed, true, false, true, false, false},
        {"Wed wed only", Wed, false, true, false, true, true},
        {"Wed none", Wed, false, false, true, false, false},
        {"Sat both", Sat, true, true, false, true, true},
        {"Sat sat only", Sat, true, false, false, true, true},
        {"Sat wed only", Sat, false, true, true, false, false},
        {"Sat none", Sat, false, false, true, false, false},
        {"Sun both", Sun, true, true, false, true, true},
        {"Sun wed only", Sun, false, true, true, false, false},
        {"Fri both", Fri, true, true, false, true, false},
        {"Fri sat only", Fri, true, false, false, false, false},
        {"Fri wed only", Fri, false, true, false, false, false},
        {"Fri none", Fri, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawDayFilter f = boxes(c.saturday, c.wednesday);
        EXPECT_EQ(f.skippedWhenStepping(c.date), c.skipped);
        EXPECT_EQ(f.countsInStatistics(c.date), c.counts);
        EXPECT_EQ(f.countsStrict(c.date), c.strict);
    }
}

TEST(Navigation, FindDrawOnOrAfter)
{
    const auto records = drawsOn({day(2020, 1, 1), day(2020, 1, 4), day(2020, 1, 8)});
    // An empty list gives -1. A date after the last record gives the last index (2) rather than
    // -1, and 05.01 gives the next record, index 2.
    EXPECT_EQ(zp::findDrawOnOrAfter({}, Wed), -1);
    EXPECT_EQ(zp::findDrawOnOrAfter(records, day(2019, 1, 1)), 0);
    EXPECT_EQ(zp::findDrawOnOrAfter(records, day(2020, 1, 4)), 1);
    EXPECT_EQ(zp::findDrawOnOrAfter(records, day(2020, 1, 5)), 2);
    EXPECT_EQ(zp::findDrawOnOrAfter(records, day(2021, 1, 1)), 2);
}

TEST(Navigation, StepDraw)
{
    // Sat, Wed, Sat, Wed
    const auto satFirst = drawsOn({day(2020, 1, 4), day(2020, 1, 8), day(2020, 1, 11), day(2020, 1, 15)});
    // Sat, Sat, Wed, Sat
    const auto wedLate = drawsOn({day(2020, 1, 4), day(2020, 1, 11), day(2020, 1, 15), day(2020, 1, 18)});
    // Sat, Fri, Sat
    const auto withFriday = drawsOn({day(2020, 1, 4), day(2020, 1, 10), day(2020, 1, 11)});

    struct Case {
        const char* name;
        const QList<zp::DrawRecord>* records;
        DrawDayFilter filter;
        int current, direction, expected;
    };
    // With nothing allowed in the chosen direction, the current index is kept. With both boxes off
    // in satFirst every record is skipped and the result is -1, while a Friday is still reached.
    const Case cases[] = {
        {"back to the first", &satFirst, boxes(true, true), 1, -1, 0},
        {"back at the first stays", &satFirst, boxes(true, true), 0, -1, 0},
        {"forward at the last stays", &satFirst, boxes(true, true), 3, +1, 3},
        {"no Wednesdays: next Saturday", &satFirst, boxes(true, false), 0, +1, 2},
        {"no Wednesdays: latest is a Wednesday", &satFirst, boxes(true, false), 2, +1, 2},
        {"no Wednesdays: backwards", &satFirst, boxes(true, false), 2, -1, 0},
        {"no Saturdays: earliest Wednesday stays", &wedLate, boxes(false, true), 2, -1, 2},
        {"no Saturdays: forward past the end", &wedLate, boxes(false, true), 2, +1, 2},
        {"no Saturdays: from a Saturday before", &wedLate, boxes(false, true), 0, +1, 2},
        {"both off", &satFirst, boxes(false, false), 1, +1, -1},
        {"Friday never skipped", &withFriday, boxes(false, false), 0, +1, 1},
        {"Friday never skipped backwards", &withFriday, boxes(false, false), 2, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zp::stepDraw(*c.records, c.current, c.direction, c.filter), c.expected);
    }
    // An empty list gives -1 whatever the start and direction.
    EXPECT_EQ(zp::stepDraw({}, 0, +1, boxes(true, true)), -1);
}

TEST(Navigation, DrawAndDigitLines)
{
    // Qt counts 3 = Wednesday
    const QString wed = QLocale().dayName(3, QLocale::ShortFormat) + " 01.01.20";
    const zp::DrawRecord r = draw(Wed, {5, 12, 19, 23, 40, 59}, 7);
    // The short weekday name and dd.MM.yy come first, then two blanks, or three with the flag set.
    // Then each number right-aligned in three columns in stored order, then "B:" and the bonus.
    EXPECT_EQ(zp::drawLine(r, false), wed + "  " + "  5  12  19  23  40  59 B:7");
    EXPECT_EQ(zp::drawLine(r, true), wed + "   " + "  5  12  19  23  40  59 B:7");
    // Without the flag each digit is followed by one blank; with it each digit is right-aligned in
    // three columns.
    EXPECT_EQ(zp::digitLine(Wed, "0123", false), wed + "   0 1 2 3 ");
    EXPECT_EQ(zp::digitLine(Wed, "0123", true), wed + "    0  1  2  3");
}
