#pragma once
// The 32-byte record of the draws file (little-endian, no padding):
//  0  8  date, IEEE double day count     15  1  Superzahl 0..9
//  8  6  main numbers 1..59              16  7  Spiel 77 digits
// 14  1  bonus number                    23  6  Super 6 digits
//                                        29  3  reserved, never read
#include <QByteArray>
#include <QString>
#include <array>

namespace zp {

struct DrawRecord {
    static constexpr int Size = 32;
    static constexpr int LegacySize = 16;

    double date = 0;
    std::array<quint8, 6> numbers{};
    quint8 bonus = 0;
    quint8 superzahl = 0;
    std::array<quint8, 7> spiel77{};
    std::array<quint8, 6> super6{};
    std::array<quint8, 3> reserved{};

    QByteArray toBytes() const;                     // exactly 32 bytes
    static DrawRecord fromBytes(const char* bytes); // reads 32 bytes
    // A 16-byte legacy record: bytes 16..31 are zero.
    static DrawRecord fromLegacyBytes(const char* bytes);

    QString spiel77Text() const;  // seven decimal digits, no separators
    QString super6Text() const;   // six decimal digits
    int sumOfNumbers() const;

    bool operator==(const DrawRecord& o) const = default;
};

} // namespace zp
