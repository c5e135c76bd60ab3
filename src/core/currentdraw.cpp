/*
 * Copies one stored draw record into the shown draw, numbers into slots 1..6, leaving slot 0
 * untouched.
 */
#include "core/currentdraw.h"

namespace zp {

void CurrentDraw::setFrom(const DrawRecord& r, int position)
{
    date = r.date;
    for (int i = 0; i < 6; ++i)
        values[i + 1] = r.numbers[i];
    values[7] = r.bonus;
    values[8] = r.superzahl;
    index = position;
    super6Digits = r.super6Text();
    spiel77Digits = r.spiel77Text();
}

} // namespace zp
