#pragma once
// Whole-number conversion with the classic rules: leading blanks and one sign are taken,
// "$" or "0x" introduce hex digits, anything after the digits makes it fail.
#include <QString>
#include <optional>

namespace zp {

std::optional<int> strToInt(const QString& text);
// The one message for a text that is no whole number, wherever a box asks for one.
QString notAWholeNumberMessage(const QString& text);

// Decimal comma, no thousands separator: 0,5 -> "0,50" with decimals = 2
QString formatFixed(double value, int decimals);
// Accepts "," or "." as decimal separator; blanks around are allowed.
std::optional<double> strToFloat(const QString& text);

} // namespace zp
