#pragma once
// The ticket number and the three game choices, kept in the settings for the next start.
// The print run, the online road and the click-script hand-in all store them the same way.
#include <QString>

namespace zp {

struct TicketAndGames {
    QString ticketNumber;   // "Losnummer"
    int spiel77Ja = 0;
    int super6Ja = 0;
    int glueckJa = 0;
};

// Writes "Losnummer", "Spiel77Ja", "Super6Ja", "GlueckJa" in this order under settingsKey;
// every other value stays. A settings file that cannot be read is never overwritten.
// False when it could not be read or written.
bool saveTicketAndGames(const QString& settingsKey, const TicketAndGames& values);

} // namespace zp
