#pragma once
// Tip orders for the portal tests.
#include "online/portaladdress.h"

namespace orders {

// Every field of every row a two-digit number, 7-digit ticket: the longest regular query
// when only Wednesday is chosen and both games are off.
inline zp::portal::PortalOrder full()
{
    zp::portal::PortalOrder o;
    for (int k = 0; k < 12; ++k)
        for (int i = 0; i < 6; ++i)
            o.tips[k][i] = QString::number(10 + (k * 6 + i) % 50);
    o.rowCount = 12;
    o.wednesday = true;
    o.ticketNumber = QStringLiteral("1234567");
    return o;
}

// Row 1 "3 14 15 26 35 59", row 2 "1 2 3 4 5 6", the rest empty.
inline zp::portal::PortalOrder small(int rowCount)
{
    zp::portal::PortalOrder o;
    const char* row1[6] = {"3", "14", "15", "26", "35", "59"};
    for (int i = 0; i < 6; ++i) {
        o.tips[0][i] = QString::fromLatin1(row1[i]);
        o.tips[1][i] = QString::number(i + 1);
    }
    o.rowCount = rowCount;
    o.ticketNumber = QStringLiteral("0815007");
    return o;
}

} // namespace orders
