/*
 * Writes the ticket number and the three game choices as named values under settingsKey; returns
 * false when the key cannot be opened, otherwise what save reports.
 */
#include "print/ticketsettings.h"

#include "platform/registry.h"

namespace zp {

bool saveTicketAndGames(const QString& settingsKey, const TicketAndGames& values)
{
    RegistryKey key(settingsKey);
    if (!key.open())
        return false;
    key.writeString(QStringLiteral("Losnummer"), values.ticketNumber);
    key.writeInteger(QStringLiteral("Spiel77Ja"), values.spiel77Ja);
    key.writeInteger(QStringLiteral("Super6Ja"), values.super6Ja);
    key.writeInteger(QStringLiteral("GlueckJa"), values.glueckJa);
    return key.save();
}

} // namespace zp
