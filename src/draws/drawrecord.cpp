/*
 * Converts a DrawRecord to and from the fixed 32-byte little-endian record of the draws file, and
 * reads the 16-byte legacy record. The legacy record's fields are the first four of the new
 * layout. fromBytes reads that shared part through fromLegacyBytes, then adds the digit blocks and
 * the reserved bytes.
 */
#include "draws/drawrecord.h"

#include <QtEndian>
#include <cstring>

namespace zp {

namespace {

// Byte offsets in a record: each field starts where the one before it ends, and the reserved bytes
// end at 29 + 3 = 32.
constexpr int DateOffset = 0;
constexpr int NumbersOffset = 8;
constexpr int BonusOffset = 14;
constexpr int SuperzahlOffset = 15;
constexpr int Spiel77Offset = 16;
constexpr int Super6Offset = 23;
constexpr int ReservedOffset = 29;

template <std::size_t N>
void copyIn(std::array<quint8, N>& to, const char* from)
{
    std::memcpy(to.data(), from, N);
}

template <std::size_t N>
QString digitsText(const std::array<quint8, N>& digits)
{
    QString text;
    // Each byte is added as its decimal number, so a byte above 9 adds more than one character;
    // for example {1, 12, 3} gives "1123".
    for (quint8 d : digits)
        text += QString::number(d);
    return text;
}

} // namespace

QByteArray DrawRecord::toBytes() const
{
    QByteArray bytes(Size, '\0');
    char* b = bytes.data();
    quint64 bits;
    static_assert(sizeof bits == sizeof date);
    // The double is copied bit for bit into an integer, so its bytes can be stored little-endian
    // whatever the host's byte order.
    std::memcpy(&bits, &date, sizeof bits);
    qToLittleEndian(bits, b + DateOffset);
    std::memcpy(b + NumbersOffset, numbers.data(), numbers.size());
    b[BonusOffset] = static_cast<char>(bonus);
    b[SuperzahlOffset] = static_cast<char>(superzahl);
    std::memcpy(b + Spiel77Offset, spiel77.data(), spiel77.size());
    std::memcpy(b + Super6Offset, super6.data(), super6.size());
    std::memcpy(b + ReservedOffset, reserved.data(), reserved.size());
    return bytes;
}

DrawRecord DrawRecord::fromBytes(const char* bytes)
{
    DrawRecord r = fromLegacyBytes(bytes);
    copyIn(r.spiel77, bytes + Spiel77Offset);
    copyIn(r.super6, bytes + Super6Offset);
    copyIn(r.reserved, bytes + ReservedOffset);
    return r;
}

DrawRecord DrawRecord::fromLegacyBytes(const char* bytes)
{
    DrawRecord r;
    const quint64 bits = qFromLittleEndian<quint64>(bytes + DateOffset);
    std::memcpy(&r.date, &bits, sizeof r.date);
    copyIn(r.numbers, bytes + NumbersOffset);
    r.bonus = static_cast<quint8>(bytes[BonusOffset]);
    r.superzahl = static_cast<quint8>(bytes[SuperzahlOffset]);
    return r;
}

QString DrawRecord::spiel77Text() const { return digitsText(spiel77); }

QString DrawRecord::super6Text() const { return digitsText(super6); }

int DrawRecord::sumOfNumbers() const
{
    // For example, 3 + 17 + 22 + 31 + 42 + 49 gives 164.
    int sum = 0;
    for (quint8 n : numbers)
        sum += n;
    return sum;
}

} // namespace zp
