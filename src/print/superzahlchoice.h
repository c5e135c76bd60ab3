#pragma once
// The Superzahl of a slip or an online hand-in: a random digit, the rarest digit or the one
// pending longest, optionally skipping the digits of the latest draws. No widgets: the
// caller passes the stored settings and the draws and writes the result into the dialog.
#include "draws/drawrecord.h"
#include "draws/navigation.h"
#include "platform/random.h"
#include "stats/statistics.h"
#include "stats/ticketnumber.h"

#include <QList>
#include <QString>
#include <array>

namespace zp {

// The settings on the hidden "Superzahl" page as the settings store loaded them.
struct SuperzahlSettings {
    int option = 0;              // RadioGroup1 item index; anything but 0 and 1 is option 2
    bool excludeRecent = false;  // CheckBox33
    int recentDraws = 1;         // UpDown19: x, kept to 1..8
    int ticketNumberLevel = 3;   // RadioGroup2 item index, copied for the generator
};

// What the two Superzahl charts read from the window's controls.
using SuperzahlWindow = ChartInput;

enum class SuperzahlChart { Frequency, Pending };

struct SuperzahlChoice {
    int superzahl = 0;               // 0..9
    int superzahlOption = 0;         // the option as stored (the dialog's SuperzahlOption)
    QList<SuperzahlChart> chartsRun; // in order; the last one is what the chart page shows
    bool noCandidate = false;        // the exclusion left nothing; superzahl is the fallback
};

// The choice itself. Option 0 draws with rng.random(10); options 1 and 2 draw nothing.
// When the exclusion leaves no candidate the exclusion is dropped: option 0 keeps its first
// random digit, option 1 the rarest digit (lowest-numbered of the smallest frequency).
SuperzahlChoice chooseSuperzahl(const SuperzahlSettings& settings, const QList<DrawRecord>& records,
                                const SuperzahlWindow& window, RandomGenerator& rng);

// The print dialog's fields after the choice; the dialog then sets UpDown9 to superzahl.
struct SuperzahlHandover {
    int superzahlOption = 0;
    TicketNumberFields ticket;   // level from RadioGroup2, last digit = superzahl, draws file
    int upDown9Position = 0;
};

SuperzahlHandover superzahlHandover(const SuperzahlChoice& choice, const SuperzahlSettings& settings,
                                    const QString& programFolder, const QString& drawsFileName);

} // namespace zp
