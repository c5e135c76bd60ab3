#pragma once
// The seven-digit ticket number of the print dialog: a generator that keeps a given last
// digit and avoids numbers already drawn in Spiel 77 or Super 6, and the check of a number
// against the draws file. No widgets: the dialog passes its fields in and shows the results.
#include "draws/drawrecord.h"
#include "platform/random.h"

#include <QList>
#include <QString>
#include <array>

namespace zp {

// Digit 1 first; each 0..9. Digit 7 is the ticket's Superzahl.
using TicketDigits = std::array<int, 7>;

// The dialog fields the generator and the check work with.
struct TicketNumberFields {
    // 0 random, 1 whole number never drawn, 2 last six, 3 last five, 4 last four digits
    int ticketNumberLevel = 0;
    int fixedLastDigit = 0;      // digit 7 of every generated number
    QString dataFolder;          // with trailing '/'
    QString dataFileName;

    QString drawsPath() const { return dataFolder + dataFileName; }
};

// The seven digits as the text Losnummer holds ("0123456").
QString ticketNumberText(const TicketDigits& digits);

// Whether a record holds the candidate at the given level (Spiel 77 or Super 6 test).
// Levels outside 1..4 have no test and never match.
bool ticketMatchesDraw(const TicketDigits& candidate, const DrawRecord& record, int level);

struct TicketGeneration {
    TicketDigits digits{};   // the new number; the first candidate when error is set
    int level = 0;           // the level in force at the end (lowered after 1000 redraws)
    QString error;           // German message: the draws file could not be read
    bool ok() const { return error.isEmpty(); }
};

// The generator on records already read (file order). Draws digits 1..6 with
// rng.random(10), digit 7 is fixedLastDigit (kept to 0..9).
TicketGeneration generateTicketNumber(int level, int fixedLastDigit, const QList<DrawRecord>& records,
                                      RandomGenerator& rng);

// The dialog's generator: reads the draws file only when the level asks for a check and
// writes a lowered level back into fields.ticketNumberLevel (it stays lowered).
TicketGeneration generateTicketNumber(TicketNumberFields& fields, RandomGenerator& rng);

struct TicketCheck {
    bool found = false;
    bool super6 = false;     // found as Super 6 number (takes precedence over Spiel 77)
    double drawDate = 0;     // date of the earliest record holding the number
    QString message;         // the text to show; empty when error is set
    QString error;           // German message: the draws file could not be read
    bool ok() const { return error.isEmpty(); }
};

// The check: level-1 tests whatever the dialog's level, earliest record in file order.
TicketCheck checkTicketNumber(const TicketDigits& digits, const QList<DrawRecord>& records);
TicketCheck checkTicketNumber(const TicketDigits& digits, const TicketNumberFields& fields);

// Every change of the last digit's edit: the generator keeps that digit from now on.
inline void applyLastDigitChange(TicketNumberFields& fields, int upDown9Position)
{
    fields.fixedLastDigit = upDown9Position;
}

} // namespace zp
