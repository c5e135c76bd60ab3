#include "core/ui/busyguard.h"
#include "platform/programtexts.h"

#include "platform/ui/dialogs.h"

namespace zp {

bool refuseWhileBusy(const RunFlags& flags)
{
    if (flags.drawUpdateRunning) {
        Dialogs::current().showMessage(translate(QStringLiteral("Die Ziehungen werden gerade aktualisiert. "
                                                      "Bitte warten Sie, bis die Aktualisierung beendet ist.")));
        return true;
    }
    if (flags.calculationRunning) {
        Dialogs::current().showMessage(translate(QStringLiteral("Die Tipps werden gerade berechnet. Bitte warten Sie, bis die "
                                                      "Berechnung beendet ist, oder stoppen Sie sie.")));
        return true;
    }
    if (flags.handInRunning) {
        Dialogs::current().showMessage(QString::fromUtf8(kHandInBusyText));
        return true;
    }
    return false;
}

} // namespace zp
