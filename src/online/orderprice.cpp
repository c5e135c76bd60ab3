/*
 * Supplies the fixed contents of the order form's lists and computes its prices, formatting
 * amounts in one German style whatever the system locale is. priceLabelText chains orderPrice into
 * formatCurrency.
 */
#include "online/orderprice.h"

#include "online/portaladdress.h"
#include "platform/strconv.h"

#include <QLocale>

#include <cmath>

namespace zp::order {

QStringList drawCountItems()
{
    QStringList items;
    for (int i = 1; i <= 10; ++i)
        items << QString::number(i);
    items << QStringLiteral("100");
    return items;
}

QStringList portalItems(const QString& portalUrl)
{
    return {portal::portalItemText(portalUrl, QStringLiteral("Tipp24")), QStringLiteral("Click-Script")};
}

std::optional<double> orderPrice(int tipCount, const QString& drawCountText)
{
    const std::optional<int> draws = strToInt(drawCountText);
    // Text that is not a number, or fewer than one draw, gives no price. Example: 3 tips and "2"
    // draws give 3×0.85×2 + 2×0.5 = 6.1.
    if (!draws || *draws < 1)
        return std::nullopt;
    return tipCount * 0.85 * *draws + *draws * 0.5;
}

double extraPrice(int tipCount, double feeOneDraw)
{
    // Example: 4 tips with a fee of 1.5 give 4×2.25 + 1.5 = 10.5.
    return tipCount * 2.25 + feeOneDraw;
}

QString formatCurrency(double amount, const QString& symbol)
{
    // the program's forced format: decimal comma, "." between thousands, whatever the locale
    static const QLocale fixed(QLocale::German, QLocale::Germany);
    QString s = fixed.toString(amount, 'f', 2);
    // Small negative amounts round to "-0,00"; the sign is dropped so that zero shows as "0,00".
    if (s.startsWith(QLatin1Char('-')) && std::abs(amount) < 0.005)
        s.remove(0, 1);
    if (!symbol.isEmpty())
        s += QLatin1Char(' ') + symbol;
    return s;
}

QString localeCurrencySymbol()
{
    return QLocale::system().currencySymbol(QLocale::CurrencySymbol);
}

QString priceLabelText(int tipCount, const QString& drawCountText, const QString& symbol)
{
    const std::optional<double> price = orderPrice(tipCount, drawCountText);
    return price ? formatCurrency(*price, symbol) : QString();
}

} // namespace zp::order
