#pragma once
// The texts of the tip fields as the window holds them: six fields a row, twelve rows.
#include <QString>
#include <array>

namespace zp {

using TipRowTexts = std::array<QString, 6>;
using TipFieldTexts = std::array<TipRowTexts, 12>;

} // namespace zp
