#pragma once
// The calculation settings as the controls held them at one moment: the check boxes and
// spinner positions are addressed by their control numbers.
#include <array>

namespace zp {

struct CalcParams {
    std::array<bool, 36> checked{};   // CheckBox1..35
    std::array<int, 22> position{};   // UpDown1..21

    bool box(int n) const { return checked.at(std::size_t(n)); }
    int pos(int n) const { return position.at(std::size_t(n)); }

    // The designed defaults of the window.
    static CalcParams defaults()
    {
        CalcParams p;
        for (int n : {3, 4, 5, 9, 10, 14, 16, 17, 18, 23, 24, 28, 34, 35})
            p.checked[std::size_t(n)] = true;
        const int pos[22] = {0, 50, 250, 2, 0, 1, 5, 50, 12, 0, 2, 2, 30, 30, 20, 2, 2, 3, 10, 1, 4, 100};
        for (int i = 0; i < 22; ++i)
            p.position[std::size_t(i)] = pos[i];
        return p;
    }
};

} // namespace zp
