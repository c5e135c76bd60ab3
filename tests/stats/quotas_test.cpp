/*
 * Checks reading a quota page for one draw date, turning win counts and quotas into prizes and a
 * total, the money text format, and the quota page address. parseQuotaPage gives dateFound and an
 * optional array of eight quota texts; computePrizes gives optional per-class results plus an
 * error text; formatMoney and readMoney write and read amounts with a decimal comma.
 */
#include "fixtures/drawfixtures.h"
#include "stats/quotas.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using fixtures::day;
using Texts = std::array<QString, zp::PrizeClassCount>;

QByteArray fixturePage()
{
    // ZP_FIXTURES is a macro naming the fixture directory; with EXPECT rather than ASSERT, a
    // failed open goes on with an empty page that then fails the later checks.
    QFile f(QStringLiteral(ZP_FIXTURES "/quoten.html"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

TEST(QuotaPage, ReadsTheQuotasOfTheDrawDate)
{
    // The page writes dates as day, month and two-digit year, so 03.01.24 marks the draw of 3
    // January 2024.
    const zp::QuotaPage p = zp::parseQuotaPage(fixturePage(), day(2024, 1, 3));
    EXPECT_TRUE(p.dateFound);
    ASSERT_TRUE(p.quotas);
    EXPECT_EQ(*p.quotas, (Texts{"10,40", "21,50", "41,20", "190,30", "3456,70", "12345,60", "1234567,80", "0"}));
}

TEST(QuotaPage, AnotherLayoutGivesNoQuotas)
{
    struct Case {
        const char* name;
        QByteArray page;
        bool dateFound;
    };
    QByteArray oneMissing = fixturePage();
    oneMissing.replace(">VII<", ">7<");
    QByteArray noNumber = fixturePage();
    noNumber.replace("<b>41,20 EUR</b>", "<b>siehe unten</b>");
    // Every variant must give no quotas; dateFound tells whether the date was still seen. Renaming
    // class VII or putting words in place of a quota breaks the layout after the date.
    const Case cases[] = {
        {"no date", fixturePage().replace("03.01.24", "04.01.24"), false},
        {"json", R"({"date":"03.01.24","classes":[{"class":"I","quota":1000000}]})", true},
        {"class missing", oneMissing, true},
        {"not a number", noNumber, true},
        {"marker on the last lines", "03.01.24\n>VIII<\n", true},
        {"empty", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const zp::QuotaPage p = zp::parseQuotaPage(c.page, day(2024, 1, 3));
        EXPECT_EQ(p.dateFound, c.dateFound) << c.name;
        EXPECT_FALSE(p.quotas) << c.name;
    }
}

TEST(Prizes, CountTimesQuotaAndTheTotal)
{
    const Texts counts{"1", "0", "2", "0", "0", "0", "0", "1"};
    const Texts quotas{"10", "20", "40,5", "200", "2000", "35000", "500000", "1000000"};
    // Class 2 has a count of 0, so its quota is disabled and its prize reads 0,00. Class 3 is 2 ×
    // 40,5 = 81, and the total is 10 + 81 + 1000000.
    const zp::PrizeComputation c = zp::computePrizes(counts, quotas, Texts{});
    EXPECT_TRUE(c.error.isEmpty());
    EXPECT_EQ(*c.quotaEnabled[0], true);
    EXPECT_EQ(*c.quotaEnabled[1], false);
    EXPECT_EQ(*c.prizes[0], QStringLiteral("10,00"));
    EXPECT_EQ(*c.prizes[1], QStringLiteral("0,00"));
    EXPECT_EQ(*c.prizes[2], QStringLiteral("81,00"));
    EXPECT_EQ(*c.prizes[7], QStringLiteral("1000000,00"));
    EXPECT_EQ(*c.total, QStringLiteral("1000091,00"));
}

// A jackpot of ten million or more is written in the general form and counts in the total
// as it reads.
TEST(Prizes, AJackpotCountsInTheTotal)
{
    const Texts counts{"1", "1", "1", "1", "1", "1", "1", "1"};
    const Texts quotas{"10", "20", "40", "20", "10", "6,80", "6,80", "12345678,90"};
    // The first seven prizes add up to 113,60; the jackpot enters as its written 12345680, not
    // 12345678,90, which gives 12345793,60.
    const zp::PrizeComputation c = zp::computePrizes(counts, quotas, Texts{});
    EXPECT_EQ(*c.prizes[7], QStringLiteral("1,234568E07"));
    EXPECT_EQ(*c.total, QStringLiteral("12345793,60"));
}

TEST(Prizes, ANonNumberEndsTheComputationWhereItStands)
{
    const Texts counts{"1", "1", "1", "1", "1", "1", "1", "1"};
    Texts quotas{"10", "20", "x", "200", "2000", "35000", "500000", "1000000"};
    // The bad quota of class 3 stops the run there: class 2's prize is kept, and the later prizes
    // and the total stay empty.
    const zp::PrizeComputation c = zp::computePrizes(counts, quotas, Texts{});
    EXPECT_EQ(*c.prizes[1], QStringLiteral("20,00"));
    EXPECT_FALSE(c.prizes[2]);
    EXPECT_FALSE(c.total);
    EXPECT_FALSE(c.error.isEmpty());

    Texts badCount = counts;
    badCount[3] = QString();
    // An empty count in class 4 stops the check of the counts before any prize is computed, so
    // even the first prize is left empty.
    const zp::PrizeComputation d = zp::computePrizes(badCount, quotas, Texts{});
    EXPECT_TRUE(d.quotaEnabled[2]);
    EXPECT_FALSE(d.quotaEnabled[3]);
    EXPECT_FALSE(d.prizes[0]);
}

// The platform's fixed format: two decimals after rounding to the significant digits, no
// thousands, and the general form beyond them; whatever it writes reads back as written.
TEST(Prizes, MoneyAsTheFixedFormatWritesIt)
{
    // precision is the number of significant digits. 9999999.6 rounds to 10000000 at seven digits,
    // one digit too many, so it takes the general form 1E07, while nine digits keep 21500020,00
    // fixed. -0.001 rounds to 0,00 without a sign.
    const struct {
        double value;
        int precision;
        const char* text;
    } cases[] = {
        {0, 7, "0,00"},
        {12.346, 7, "12,35"},
        {1000, 7, "1000,00"},
        {123456.789, 7, "123456,80"},
        {3703703.4, 7, "3703703,00"},
        {9999999, 7, "9999999,00"},
        {9999999.6, 7, "1E07"},
        {12345678.9, 7, "1,234568E07"},
        {20000000, 7, "2E07"},
        {21500020, 9, "21500020,00"},
        {12345793.6, 9, "12345793,60"},
        {1234567890, 9, "1,23456789E09"},
        {-1234.5, 7, "-1234,50"},
        {-0.001, 7, "0,00"},
    };
    // Each case must also survive a read and rewrite unchanged, so the general form has to be
    // readable too.
    for (const auto& c : cases) {
        const QString text = zp::formatMoney(c.value, c.precision);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << c.value;
        const std::optional<double> back = zp::readMoney(text);
        ASSERT_TRUE(back) << c.text;
        EXPECT_EQ(zp::formatMoney(*back, c.precision), text);
    }
    // Reading the general form gives the rounded value it shows.
    EXPECT_EQ(zp::readMoney(QStringLiteral("1,234568E07")), 12345680.0);
    // Dots used as thousands separators are rejected.
    EXPECT_FALSE(zp::readMoney(QStringLiteral("1.234.568,00")));
}

TEST(QuotaAddress, PathAppendedToAServerAddress)
{
    // An empty address stays empty, a server root ending in a slash gets the page path appended,
    // and an address that already names a page is kept as it is.
    EXPECT_EQ(zp::quotaPageAddress(QString()), QString());
    EXPECT_EQ(zp::quotaPageAddress(QStringLiteral("http://127.0.0.1:8080/")),
              QStringLiteral("http://127.0.0.1:8080/content/d/quoten_und_gewinnzahlen/main_frame.html"));
    EXPECT_EQ(zp::quotaPageAddress(QStringLiteral("https://example.org/quoten.html")),
              QStringLiteral("https://example.org/quoten.html"));
}

} // namespace
