#pragma once
// The row editor of the "Lottotipp" page: the weighting form shows one tip row ticked in
// yellow and OK writes the ticked numbers back.
#include "core/messagetexts.h"

namespace zp {

class TForm6;
class TipRows;

// TippEdit for row 0..11; the caption is set by the row button's handler.
void TippEdit(TForm6& form6, TipRows& rows, int row, const MessageTexts& m);

} // namespace zp
