// The order form's price and the Extra price of the online dialog.
#include "online/orderprice.h"

#include <gtest/gtest.h>

namespace {

// One row of the parameterized table. drawCount is text because priceLabelText takes the
// draw-count field as typed, and shown is the expected label, empty where the input is refused.
struct PriceCase {
    int tipCount;
    const char* drawCount;
    const char* shown;   // empty: no price
};

// Lets gtest name a failing parameter by its rows and draw text.
void PrintTo(const PriceCase& c, std::ostream* os)
{
    *os << c.tipCount << " rows, draws \"" << c.drawCount << "\"";
}

class OrderPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(OrderPrice, IsShownWithTwoDecimalsAndTheCurrency)
{
    const PriceCase& c = GetParam();
    // The expected labels fit a 0,50 base plus 0,85 per row, multiplied by the draws. For example,
    // 5 rows cost 4,75, and with "10" draws that makes 47,50. The " 2" case shows that a leading
    // blank is accepted.
    EXPECT_EQ(zp::order::priceLabelText(c.tipCount, QString::fromLatin1(c.drawCount), QStringLiteral("€")),
              QString::fromUtf8(c.shown));
}

// An empty, non-numeric, decimal, zero or negative draw count each expects an empty label.
INSTANTIATE_TEST_SUITE_P(Cases, OrderPrice,
                         ::testing::Values(PriceCase{12, "1", "10,70 €"},      // what the form always shows
                                           PriceCase{3, "1", "3,05 €"},
                                           PriceCase{0, "1", "0,50 €"},
                                           PriceCase{5, "10", "47,50 €"},
                                           PriceCase{12, "100", "1.070,00 €"},  // thousands separated
                                           PriceCase{1, " 2", "2,70 €"},
                                           PriceCase{3, "", ""},
                                           PriceCase{3, "zwei", ""},
                                           PriceCase{3, "1,5", ""},
                                           PriceCase{3, "0", ""},
                                           PriceCase{3, "-1", ""}));

TEST(OrderPrice, TheDrawCountListEndsWithAHundred)
{
    // Eleven entries: the default first, "10" at index 9 and "100" last.
    const QStringList items = zp::order::drawCountItems();
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items.first(), QString::fromLatin1(zp::order::kDefaultDrawCount));
    EXPECT_EQ(items.at(9), QStringLiteral("10"));
    EXPECT_EQ(items.last(), QStringLiteral("100"));
}

TEST(OrderPrice, PortalItemShowsTheHostOfTheSetting)
{
    // Only the host of the setting is kept, without scheme, port or path. An empty setting expects
    // "Tipp24" instead.
    EXPECT_EQ(zp::order::portalItems(QStringLiteral("https://www.portal.example:8443/")),
              (QStringList{"www.portal.example", "Click-Script"}));
    EXPECT_EQ(zp::order::portalItems(QString()), (QStringList{"Tipp24", "Click-Script"}));
}

TEST(ExtraPrice, ThreeRowsAndAFeeOfFiftyCents)
{
    // Three rows with a fee of 0.5 are expected as 7,25. An empty currency drops the symbol
    // together with its space.
    EXPECT_EQ(zp::order::formatCurrency(zp::order::extraPrice(3, 0.5), QStringLiteral("€")), QStringLiteral("7,25 €"));
    EXPECT_EQ(zp::order::formatCurrency(zp::order::extraPrice(3, 0.5), QString()), QStringLiteral("7,25"));
}

} // namespace
