/*
 * Checks the run flags before a long action starts and, when another is under way, tells the user
 * which one through the current dialogs. The draw update is checked first, then a calculation,
 * then a hand-in.
 */
#include "core/ui/busyguard.h"
#include "platform/programtexts.h"

#include "platform/ui/dialogs.h"

namespace zp {

QString handInBusyText()
{
    return translate(QStringLiteral("Die Tipps werden gerade abgegeben. Bitte warten Sie, bis die Abgabe beendet ist."));
}

bool refuseWhileUpdating(const RunFlags& flags)
{
    if (!flags.drawUpdateRunning)
        return false;
    Dialogs::current().showMessage(translate(QStringLiteral("Die Ziehungen werden gerade aktualisiert. "
                                                  "Bitte warten Sie, bis die Aktualisierung beendet ist.")));
    return true;
}

bool refuseWhileBusy(const RunFlags& flags)
{
    // With several flags set, only the first in this order is reported, so the user sees one
    // message.
    if (refuseWhileUpdating(flags))
        return true;
    if (flags.calculationRunning) {
        Dialogs::current().showMessage(translate(QStringLiteral("Die Tipps werden gerade berechnet. Bitte warten Sie, bis die "
                                                      "Berechnung beendet ist, oder stoppen Sie sie.")));
        return true;
    }
    if (flags.handInRunning) {
        Dialogs::current().showMessage(handInBusyText());
        return true;
    }
    return false;
}

} // namespace zp
