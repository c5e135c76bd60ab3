#pragma once
#include <QtGlobal>

#include <QString>
#include <array>

namespace zp {

// The draw the main window shows and evaluates.
struct CurrentDraw {
    double date = 0;
    std::array<qint32, 9> values{};  // 1..6 numbers in stored order, 7 bonus, 8 Superzahl
    qint32 index = 0;                // record position, from 0
    QString super6Digits;
    QString spiel77Digits;

};

} // namespace zp
