/*
 * Builds seven-digit ticket numbers with a fixed last digit and checks numbers against the Spiel
 * 77 and Super 6 draws read from the draws file. The generator draws a candidate and scans the
 * records in order with its level's digit test. On any hit it draws a new candidate and rescans
 * from the first record, and after 1000 redraws it lowers the level by one. The check uses the
 * level-1 test and stops at the first record that matches.
 */
#include "stats/ticketnumber.h"

#include "draws/drawsfile.h"
#include "platform/dates.h"
#include "platform/programtexts.h"

#include <QtGlobal>

namespace zp {

namespace {

// After this many redraws at one level the generator accepts one more digit.
constexpr int kRedrawsPerLevel = 1000;

// Candidate digits from..7 (1-based) against the record's digits starting at its own
// 1-based position first.
template <std::size_t N>
bool sameDigits(const TicketDigits& c, int from, const std::array<quint8, N>& digits, int first)
{
    // Candidate position i meets record position j. For example, from 3 and first 2 pair candidate
    // digits 3..7 with Super 6 digits 2..6.
    for (int i = from, j = first; i <= 7; ++i, ++j)
        if (c[std::size_t(i - 1)] != int(digits[std::size_t(j - 1)]))
            return false;
    return true;
}

TicketDigits drawCandidate(int lastDigit, RandomGenerator& rng)
{
    TicketDigits c{};
    for (int i = 0; i < 6; ++i)
        c[std::size_t(i)] = rng.random(10);
    c[6] = lastDigit;
    return c;
}

QList<DrawRecord> readDraws(const QString& folder, const QString& name, QString* error)
{
    try {
        // Only DrawsFileError becomes an error text; any other exception passes on to the caller.
        return DrawsFile(folder, name).readAll();
    } catch (const DrawsFileError& e) {
        *error = QString::fromStdString(e.what());
        return {};
    }
}

} // namespace

QString ticketNumberText(const TicketDigits& digits)
{
    QString text;
    for (int d : digits)
        text += QString::number(d);
    return text;
}

bool ticketMatchesDraw(const TicketDigits& c, const DrawRecord& r, int level)
{
    switch (level) {
    case 1:
        // Level 1 compares all seven digits with Spiel 77, and digits 2..7 with the six Super 6
        // digits. Each higher level drops one more leading digit, so level 4 compares digits 4..7
        // with both.
        return sameDigits(c, 1, r.spiel77, 1) || sameDigits(c, 2, r.super6, 1);
    case 2:
        return sameDigits(c, 2, r.spiel77, 2) || sameDigits(c, 2, r.super6, 1);
    case 3:
        return sameDigits(c, 3, r.spiel77, 3) || sameDigits(c, 3, r.super6, 2);
    case 4:
        return sameDigits(c, 4, r.spiel77, 4) || sameDigits(c, 4, r.super6, 3);
    default:
        return false;
    }
}

TicketGeneration generateTicketNumber(int level, int fixedLastDigit, const QList<DrawRecord>& records,
                                      RandomGenerator& rng)
{
    const int lastDigit = qBound(0, fixedLastDigit, 9);
    TicketGeneration g;
    g.digits = drawCandidate(lastDigit, rng);
    g.level = level;
    if (level <= 0)
        return g;
    // Counts the candidates drawn at this level, the first one included. The level drops once the
    // count reaches 1001.
    int redraws = 1;
    qsizetype i = 0;
    while (i < records.size()) {
        if (ticketMatchesDraw(g.digits, records[i], g.level)) {
            // a drawn number: start over with a fresh candidate from the first record
            g.digits = drawCandidate(lastDigit, rng);
            ++redraws;
            // The new candidate has not been tested against any record yet. A number is accepted
            // only after one full pass without a hit.
            i = 0;
        } else {
            ++i;
        }
        if (redraws > kRedrawsPerLevel) {
            // a lower level checks more digits, so a free number is easier to find
            --g.level;
            redraws = 1;
            // Level 0 has no test, so the candidate in hand is returned unchecked.
            if (g.level == 0)
                break;
        }
    }
    return g;
}

TicketGeneration generateTicketNumber(TicketNumberFields& fields, RandomGenerator& rng)
{
    // This level never needs the draws file, so no read is done and no error can arise.
    if (fields.ticketNumberLevel <= 0)
        return generateTicketNumber(fields.ticketNumberLevel, fields.fixedLastDigit, {}, rng);
    QString error;
    const QList<DrawRecord> records = readDraws(fields.dataFolder, fields.dataFileName, &error);
    if (!error.isEmpty()) {
        // the first candidate is drawn before the file is opened, so it stays in the digits
        TicketGeneration g = generateTicketNumber(0, fields.fixedLastDigit, {}, rng);
        g.level = fields.ticketNumberLevel;
        g.error = error;
        return g;
    }
    TicketGeneration g = generateTicketNumber(fields.ticketNumberLevel, fields.fixedLastDigit, records, rng);
    // Later generations start from the lowered level. After a read error the fields keep their
    // level.
    fields.ticketNumberLevel = g.level;
    return g;
}

TicketCheck checkTicketNumber(const TicketDigits& digits, const QList<DrawRecord>& records)
{
    TicketCheck check;
    for (const DrawRecord& r : records) {
        // Super 6 takes precedence only within one record. An earlier Spiel 77 hit still wins over
        // a later Super 6 hit.
        const bool super6 = sameDigits(digits, 2, r.super6, 1);
        if (!super6 && !sameDigits(digits, 1, r.spiel77, 1))
            continue;
        check.found = true;
        check.super6 = super6;
        check.drawDate = r.date;
        check.message = translate(QStringLiteral("LosNr. wurde am ")) + dates::formatDate(r.date)
                        + (super6 ? translate(QStringLiteral(" bei der Super 6 gezogen")) : translate(QStringLiteral(" im Spiel 77 gezogen")));
        return check;
    }
    check.message = translate(QStringLiteral("Losnummer noch nie als Super6 oder Spiel 77 Gewinnzahl gezogen"));
    return check;
}

TicketCheck checkTicketNumber(const TicketDigits& digits, const TicketNumberFields& fields)
{
    QString error;
    const QList<DrawRecord> records = readDraws(fields.dataFolder, fields.dataFileName, &error);
    if (!error.isEmpty()) {
        TicketCheck check;
        check.error = error;
        return check;
    }
    return checkTicketNumber(digits, records);
}

} // namespace zp
