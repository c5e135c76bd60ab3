/*
 * Asks for the fewest hits, reads the draw history, stores the analysis span in the shared state
 * and hands searchHistory three callbacks. One shows each examined draw, one writes a row's hit
 * count into its label, and one asks whether to go on. Nothing runs while the state is busy, when
 * the threshold is not a number or when the history cannot be read.
 */
#include "stats/ui/historysearchcontroller.h"
#include "platform/programtexts.h"

#include "calc/ui/tiprows.h"
#include "core/ui/busyguard.h"
#include "draws/ui/drawnavigator.h"
#include "platform/dates.h"
#include "platform/strconv.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "stats/historysearch.h"

namespace zp {

HistorySearchController::HistorySearchController(MainState& state, DrawHistory& history,
                                                 const MainControls& controls, TipRows& rows,
                                                 const DrawNavigator& navigator)
    : state_(state), history_(history), c_(controls), rows_(rows), navigator_(navigator)
{
}

std::optional<int> askHitThreshold(const QString& caption, const QString& prompt)
{
    QString answer = QStringLiteral("6");
    Dialogs::current().inputQuery(caption, prompt, answer);
    const std::optional<int> threshold = strToInt(answer);
    if (!threshold)
        Dialogs::current().showError(notAWholeNumberMessage(answer));
    return threshold;
}

void HistorySearchController::search()
{
    if (refuseWhileBusy(state_))
        return;
    MainState& s = state_;
    const MessageTexts& m = s.messages;
    const std::optional<int> threshold =
        askHitThreshold(m[4], m[5]);
    if (!threshold)
        return;

    QList<DrawRecord> records;
    if (!readHistory(history_, records))
        return;
    // The search works on the span in the shared state, so the span is stored before searchHistory
    // runs, with hitCount starting at 0.
    s.analysisStart = c_.analysisStartPicker->dayCount();
    s.hitCount = 0;
    s.analysisEnd = c_.drawDatePicker->dayCount();

    HistorySearchSteps steps;
    steps.showDraw = [this](const DrawRecord& r) { showDrawLabels(state_, c_, r, false); };
    // For example, 3 hits with the bonus hit show "3 + B" in red, and 2 hits show "2" in black.
    steps.showRowHits = [this, &s](int row) {
        QLabel* hits = rows_.hitsLabel(row);
        QString text = QString::number(s.hitCount);
        if (s.bonusHit)
            text += QStringLiteral(" + B");
        hits->setText(text);
        setFontColour(hits, s.hitCount >= 3 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    };
    // These callbacks capture s and m by reference, so searchHistory must not keep them past this
    // call.
    steps.goOn = [&m](double date) {
        return Dialogs::current().askYesNo(m[6] + dates::formatDate(date) + QStringLiteral("   ") + m[7], m[8]);
    };
    searchHistory(s, records, rows_.texts(), *threshold, s.analysisStart, s.analysisEnd, navigator_.dayFilter(),
                  steps);
}

} // namespace zp
