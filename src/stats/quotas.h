#pragma once
// The prize evaluation: winnings per prize class from the count of winning rows and the
// quota, the average quotas, and the reading of the state lottery's quota page.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace zp {

constexpr int PrizeClassCount = 8;   // "3", "3 + Zusatz", ... "6 + Superzahl"

struct PrizeComputation {
    // unset: the computation ended before this class
    std::array<std::optional<bool>, PrizeClassCount> quotaEnabled;
    std::array<std::optional<QString>, PrizeClassCount> prizes;
    std::optional<QString> total;
    QString error;   // German text of the first conversion that failed; empty when none
};

// Edit9Change: counts and quotas as typed; previousPrizes are the labels' texts, read back
// for the total where a class was not computed.
PrizeComputation computePrizes(const std::array<QString, PrizeClassCount>& counts,
                               const std::array<QString, PrizeClassCount>& quotas,
                               const std::array<QString, PrizeClassCount>& previousPrizes);

// The platform's fixed format with two decimals: rounded to `precision` significant digits,
// no thousands ("3703703,00" for 3703703.40 at 7 digits); a value with more whole digits
// than that in the general form ("1,234568E07").
QString formatMoney(double value, int precision);
// A text as formatMoney writes it read back as a number, the general form included.
std::optional<double> readMoney(const QString& text);

// The average quotas in class order.
std::array<QString, PrizeClassCount> averageQuotas();

// The page path the quota server is asked for.
QString quotaPagePath();
// QuotaPageURL with the page path appended; an address with a path of its own is used as
// it is. Empty when the setting is empty.
QString quotaPageAddress(const QString& setting);

struct QuotaPage {
    bool dateFound = false;
    // in class order ("3" first); set only when every class was read as a number
    std::optional<std::array<QString, PrizeClassCount>> quotas;
};

// Reads the quotas of the draw date (dd.mm.yy) from the page's lines. The quotas are taken
// only when all eight classes were found and each is a number.
QuotaPage parseQuotaPage(const QByteArray& page, double drawDate);

} // namespace zp
