#pragma once
// The order form's price and the fixed contents of its elements, and the Extra price of
// the online dialog: plain numbers and texts, no widgets.
#include <QString>
#include <QStringList>

#include <optional>

namespace zp::order {

// "Anzahl der Ziehungen:": the list and the text it starts with.
QStringList drawCountItems();                  // "1" .. "10", "100"
inline constexpr char kDefaultDrawCount[] = "1";

// Superzahl carrier: range of the hidden spinner and the text of its edit.
inline constexpr int kSuperzahlMin = 0;
inline constexpr int kSuperzahlMax = 100;
inline constexpr char kSuperzahlEditText[] = "0";

// "Web Portal / Internet Site": item 0 the portal (its host, from portalUrl, "Tipp24" when
// the setting is empty), item 1 "Click-Script"; item 1 is selected.
QStringList portalItems(const QString& portalUrl);
inline constexpr int kSelectedPortalItem = 1;

// Price of tipCount rows over the draws in drawCountText (ComboBox1Change):
// tipCount x 0.85 x draws + draws x 0.5. nullopt when the text is no whole number of at
// least one draw.
std::optional<double> orderPrice(int tipCount, const QString& drawCountText);

// The Extra price of the online dialog: tipCount x 2.25 + feeOneDraw.
double extraPrice(int tipCount, double feeOneDraw);

// An amount in the program's fixed format with two decimals, a blank and the currency
// symbol: 1070 -> "1.070,00 €". No blank and symbol when symbol is empty.
QString formatCurrency(double amount, const QString& symbol);
// The currency symbol of the user's locale.
QString localeCurrencySymbol();

// What Label3 shows; empty when orderPrice has no price.
QString priceLabelText(int tipCount, const QString& drawCountText, const QString& symbol);

} // namespace zp::order
