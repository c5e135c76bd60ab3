#include "platform/dates.h"
#include "print/tipfile.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

double day(int y, int m, int d) { return zp::dates::fromQDate(QDate(y, m, d)); }

} // namespace

TEST(HandInDate, FollowsThePickerOnDrawDaysAndTodayOtherwise)
{
    const double today = day(2024, 3, 14); // a Thursday, far from the picker dates
    struct Case {
        double picker;
        double expected;
    } const cases[] = {
        {day(2024, 3, 3), day(2024, 3, 6)},    // Sunday -> Wednesday
        {day(2024, 3, 6), day(2024, 3, 9)},    // Wednesday -> Saturday
        {day(2024, 3, 9), day(2024, 3, 13)},   // Saturday -> Wednesday
        {day(2024, 3, 4), today},              // Monday -> today
        {day(2024, 3, 5), today},              // Tuesday
        {day(2024, 3, 7), today},              // Thursday
        {day(2024, 3, 8), today},              // Friday
        {day(2024, 12, 29), day(2025, 1, 1)},  // Sunday across the year end
        {day(2024, 3, 3) + 0.75, day(2024, 3, 6)}, // the time of day does not count
    };
    for (const Case& c : cases) {
        EXPECT_EQ(zp::tipfile::handInDate(c.picker, today), c.expected) << zp::dates::formatDate(c.picker).toStdString();
        EXPECT_EQ(zp::tipfile::defaultFileName(c.picker, today), zp::dates::formatYmd(c.expected) + ".zpt");
    }
    EXPECT_EQ(zp::tipfile::presentRowsPath("/p/", zp::tipfile::handInDate(day(2024, 3, 3), today)),
              QStringLiteral("/p/Tipps/20240306.zpt"));
}
