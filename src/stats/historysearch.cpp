#include "stats/historysearch.h"

#include "app/controls.h"
#include "app/mainform.h"
#include "calc/tiprows.h"
#include "draws/drawnavigator.h"
#include "draws/drawsfile.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/strconv.h"

namespace zp {

bool searchHistory(MainState& state, const QList<DrawRecord>& records,
                   const std::array<std::array<QString, 6>, TipRowCount>& rows, int threshold,
                   double start, double end, const DrawDayFilter& filter, const HistorySearchSteps& steps)
{
    for (const DrawRecord& r : records) {
        if (r.date < start || r.date > end || !filter.countsStrict(r.date))
            continue;
        CurrentDraw& d = state.currentDraw;
        d.date = r.date;
        for (int i = 0; i < 6; ++i)
            d.values[std::size_t(i + 1)] = r.numbers[std::size_t(i)];
        d.values[7] = r.bonus;
        d.values[8] = r.superzahl;
        steps.showDraw(r);
        for (int row = 0; row < TipRowCount; ++row) {
            zettelcheck(state, rows[std::size_t(row)]);
            steps.showRowHits(row);
            if (state.hitCount >= threshold && !steps.goOn(r.date))
                return false;
        }
    }
    return true;
}

HistorySearch::HistorySearch(TForm1& form) : form_(form) {}

void HistorySearch::SpeedButton4Click()
{
    MainState& s = form_.state();
    const MessageTexts& m = s.messages;
    QString answer = QStringLiteral("6");
    // a cancelled box keeps the default
    Dialogs::current().inputQuery(m[4], m[5], answer);
    const std::optional<int> threshold = strToInt(answer);
    if (!threshold) {
        Dialogs::current().showError(QStringLiteral("„%1“ ist keine gültige ganze Zahl.").arg(answer));
        return;
    }

    QList<DrawRecord> records;
    try {
        records = DrawsFile(s.programFolder, s.drawsFileName).readAll();
    } catch (const DrawsFileError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    s.analysisStart = form_.picker2()->dayCount();
    s.hitCount = 0;
    s.analysisEnd = form_.picker1()->dayCount();

    TipRows& tips = form_.tipRows();
    HistorySearchSteps steps;
    steps.showDraw = [this](const DrawRecord& r) {
        const QString line = drawLine(r, false);
        form_.ctl<QLabel>("Label29")->setText(line);
        form_.ctl<QLabel>("Label13")->setText(QStringLiteral("QS: %1").arg(r.sumOfNumbers()));
        form_.ctl<QLabel>("Label35")->setText(line);
    };
    steps.showRowHits = [&tips, &s](int row) {
        QLabel* hits = tips.hitsLabel(row);
        QString text = QString::number(s.hitCount);
        if (s.bonusHit)
            text += QStringLiteral(" + B");
        hits->setText(text);
        setFontColour(hits, s.hitCount >= 3 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    };
    steps.goOn = [&m](double date) {
        return Dialogs::current().askYesNo(m[6] + dates::formatDate(date) + QStringLiteral("   ") + m[7], m[8]);
    };
    searchHistory(s, records, tips.texts(), *threshold, s.analysisStart, s.analysisEnd,
                  form_.navigator().dayFilter(), steps);
}

} // namespace zp
