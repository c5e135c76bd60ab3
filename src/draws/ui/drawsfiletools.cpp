#include "draws/ui/drawsfiletools.h"
#include "platform/programtexts.h"

#include "core/ui/busyguard.h"
#include "draws/drawstools.h"
#include "draws/ui/drawnavigator.h"
#include "platform/dates.h"
#include "platform/eventwait.h"
#include "platform/programend.h"
#include "platform/httpclient.h"
#include "platform/savefile.h"
#include "platform/textfile.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"

#include <QHash>
#include <algorithm>
#include <QLineEdit>
#include <QPushButton>

namespace zp {

namespace {

QString askCaption() { return translate(QStringLiteral("Ziehungsdaten löschen?")); }
// Every failed rebuild ends with this: the history is only replaced by a complete one. The
// reason may end without a full stop (a server's status line), so the sentences stay apart.
QString withHistoryKept(QString reason)
{
    reason = reason.trimmed();
    if (!reason.isEmpty() && !QStringLiteral(".!?").contains(reason.back()))
        reason += u'.';
    return reason + u' ' + translate(QStringLiteral("Die gespeicherten Ziehungen bleiben unverändert."));
}
QString csvLineFailed() { return translate(QStringLiteral("Zeile %1 der Datei „%2“: %3")); }
QString pageFailed() { return translate(QStringLiteral("Seite %1 (%2): %3")); }
QString firstPageWithoutDraws() { return translate(QStringLiteral("Die erste Seite (%1) enthält keine Ausspielung.")); }
QString pageRepeated() { return translate(QStringLiteral("Seite %1 wiederholt die Ausspielung vom %2 von Seite %3.")); }
QString fewerDrawsRead()
{
    return translate(QStringLiteral("Die Seiten ergaben weniger Ziehungen, als gespeichert sind (gelesen: %1, "
                                    "gespeichert: %2). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?"));
}
QString fewerDrawsInFile()
{
    return translate(QStringLiteral("Die Datei „%1“ enthält weniger Ziehungen, als gespeichert sind (gelesen: %2, "
                                    "gespeichert: %3). Sollen die gespeicherten Ziehungen trotzdem ersetzt werden?"));
}
// Fewer draws than stored replace the history only on a clear Yes: Return and Esc keep it.
bool replaceWithFewer(const QString& question)
{
    return Dialogs::current().askYesNo(question, askCaption(), Dialogs::Preset::No);
}
QString tooManyPages()
{
    return translate(QStringLiteral("Nach %1 Seiten kam noch keine Seite ohne Ausspielung; "
                                    "der Neuaufbau wurde abgebrochen."));
}

} // namespace

DrawsFileTools::DrawsFileTools(MainState& state, DrawHistory& history, const MainControls& controls)
    : state_(state), history_(history), c_(controls)
{
}

bool DrawsFileTools::proxyOf(QString* host, int* port) const
{
    *host = c_.proxyHost->text();
    QString error;
    const std::optional<int> p = proxyPortFor(*host, c_.proxyPort->text(), &error);
    if (!p) {
        Dialogs::current().showError(error);
        return false;
    }
    *port = *p;
    return true;
}

void DrawsFileTools::rebuildFromCsv()
{
    if (running_ || refuseWhileBusy(state_))
        return;
    const QString question = translate(QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies ab dem "
                                                      "%1 aus dem Internet neu aufbauen??"))
                                 .arg(dates::formatDate(c_.drawDatePicker->dayCount()));
    if (!Dialogs::current().askYesNo(question, askCaption()))
        return;
    const QString path = state_.programFolder + QString::fromLatin1(drawstools::CsvName);
    const text::FileContent content = text::readFile(path);
    if (content.openError != 0) {
        // the draws file is not touched
        Dialogs::current().showError(translate(QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden.")).arg(path));
        return;
    }
    if (content.readError != 0) {
        Dialogs::current().showError(withHistoryKept(translate(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2"))
                                                         .arg(path, systemErrorText(content.readError))));
        return;
    }
    drawstools::CsvContent csv = drawstools::parseCsv(content.bytes);
    if (!csv.error.isEmpty()) {
        // a header line or a damaged line must not cost the history
        Dialogs::current().showError(withHistoryKept(csvLineFailed().arg(QString::number(csv.errorLine), path, csv.error)));
        return;
    }
    if (csv.records.isEmpty()) {
        Dialogs::current().showError(withHistoryKept(translate(QStringLiteral("Die Datei „%1“ enthält keine Ziehung.")).arg(path)));
        return;
    }
    if (const int stored = storedDrawCount();
        csv.records.size() < stored
        && !replaceWithFewer(fewerDrawsInFile().arg(path, QString::number(csv.records.size()), QString::number(stored))))
        return;
    const QString failure = replaceHistory(csv.records);
    if (!failure.isEmpty()) {
        Dialogs::current().showError(withHistoryKept(failure));
        return;
    }
    showLatest(csv.records);
}

void DrawsFileTools::rebuildFromWeb()
{
    if (running_ || refuseWhileBusy(state_))
        return;
    if (!Dialogs::current().askYesNo(translate(QStringLiteral("Wollen Sie wirklich alle Ziehungsdaten löschen und dies komplett "
                                                    "aus dem Internet neu aufbauen??")),
                                     askCaption()))
        return;
    const QString base = state_.addresses.statisticsSiteUrl.trimmed();
    if (base.isEmpty()) {
        Dialogs::current().showError(translate(QStringLiteral("Die Adresse der Statistikseiten ist nicht eingestellt "
                                                    "(Wert „StatisticsSiteURL“ der Einstellungen).")));
        return;
    }
    QString host;
    int port = 0;
    if (!proxyOf(&host, &port))
        return;

    running_ = true;
    state_.drawUpdateRunning = true;
    QPushButton* buttons[] = {c_.updateDatabase, c_.rebuildFromStart, c_.rebuildComplete};
    for (QPushButton* b : buttons)
        b->setEnabled(false);

    // The new history grows beside the old one, which stays unless every page was read.
    // The labels show each draw read; what they showed before comes back unless the
    // history is replaced, so "Löschen" still removes the draw the user picked.
    const DrawLabels shownBefore = drawLabelsOf(state_, c_);
    QList<DrawRecord> rebuilt;
    QHash<double, int> pageOfDate;   // a site that serves one page again never ends otherwise
    QString failure;
    stopRequested_ = false;
    HttpClient client;
    client.setTimeoutMs(timeoutMs);
    client.setProxy(host, port);
    for (int page = 1;; ++page) {
        if (stopRequested_)
            break;
        if (page > maxPages) {
            failure = tooManyPages().arg(maxPages);
            break;
        }
        HttpResponse response;
        const QString url = drawstools::statisticsPageUrl(base, page);
        runKeepingEventsAlive([&] { response = client.get(url); });
        if (!response.transportOk) {
            failure = pageFailed().arg(QString::number(page), url, response.error);
            break;
        }
        if (response.status < 200 || response.status > 299) {
            failure = pageFailed().arg(QString::number(page), url, response.statusLine);
            break;
        }
        const QString html = QString::fromLatin1(response.body);
        if (!drawstools::isDrawPage(html)) {
            if (page == 1)
                failure = firstPageWithoutDraws().arg(url);
            break;
        }
        QString error;
        const std::optional<QList<DrawRecord>> draws = drawstools::drawsOfPage(html, &error);
        if (!draws) {
            failure = pageFailed().arg(QString::number(page), url, error);
            break;
        }
        // the draws of one page share their date
        const double date = draws->first().date;
        if (const auto seen = pageOfDate.constFind(date); seen != pageOfDate.constEnd()) {
            failure = pageRepeated().arg(QString::number(page), dates::formatDate(date), QString::number(*seen));
            break;
        }
        pageOfDate.insert(date, page);
        for (const DrawRecord& r : *draws) {
            showDrawLabels(state_, c_, r, false);
            rebuilt.append(r);
        }
    }

    bool replaced = false;
    // nothing is replaced once the program is ending, even where the stop has not come yet
    if (!stopRequested_ && !programEnd::requested() && failure.isEmpty()) {
        // A page without draws ends the rebuild as its regular end, and a site under
        // maintenance sends one early: fewer draws than stored are only taken when confirmed.
        const int stored = storedDrawCount();
        if (rebuilt.size() >= stored || replaceWithFewer(fewerDrawsRead().arg(rebuilt.size()).arg(stored))) {
            failure = replaceHistory(rebuilt);
            replaced = failure.isEmpty();
        }
    }
    if (!failure.isEmpty())
        failure = withHistoryKept(failure);
    if (!replaced)
        restoreDrawLabels(state_, c_, shownBefore);
    for (QPushButton* b : buttons)
        b->setEnabled(true);
    state_.drawUpdateRunning = false;
    running_ = false;
    // a rebuild ended by closing the window needs no message
    if (!failure.isEmpty() && !stopRequested_)
        Dialogs::current().showError(failure);
    if (replaced)
        showLatest(rebuilt);
    emit finished();
}

int DrawsFileTools::storedDrawCount() const
{
    // an unreadable history has nothing to weigh against the rebuilt one
    try {
        return history_.exists() ? history_.file().count() : 0;
    } catch (const DrawsFileError&) {
        return 0;
    }
}

QString DrawsFileTools::replaceHistory(QList<DrawRecord>& records)
{
    // the draws file is kept in date order, whatever order the source gives
    std::stable_sort(records.begin(), records.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.date < b.date; });
    try {
        history_.replaceAll(records);
    } catch (const DrawsFileError& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

void DrawsFileTools::showLatest(const QList<DrawRecord>& records)
{
    // the picker's latest date shows the latest draw when the picker refuses the draw's own
    DatePicker* picker = c_.drawDatePicker;
    if (!picker->setDayCount(records.last().date))
        picker->setDate(picker->maximumDate());
    emit showRequested();
}

void DrawsFileTools::uploadAll()
{
    if (running_ || refuseWhileBusy(state_))
        return;
    const QString base = state_.addresses.drawUploadUrl.trimmed();
    if (base.isEmpty()) {
        Dialogs::current().showError(translate(QStringLiteral("Die Adresse für das Eintragen der Ziehungen ist nicht eingestellt "
                                                    "(Wert „DrawUploadURL“ der Einstellungen).")));
        return;
    }
    QList<DrawRecord> records;
    if (!readHistory(history_, records))
        return;
    QString host;
    int port = 0;
    if (!proxyOf(&host, &port))
        return;
    running_ = true;
    state_.drawUpdateRunning = true;
    HttpClient client;
    client.setTimeoutMs(timeoutMs);
    client.setProxy(host, port);
    // the answers are of no interest and a failed request is passed over
    stopRequested_ = false;
    runKeepingEventsAlive([&] {
        for (const DrawRecord& r : records) {
            if (stopRequested_)
                break;
            client.get(drawstools::uploadUrl(base, r));
        }
    });
    state_.drawUpdateRunning = false;
    running_ = false;
    emit finished();
}

void DrawsFileTools::requestStop() { stopRequested_ = true; }

void DrawsFileTools::exportDays()
{
    QList<DrawRecord> records;
    if (!readHistory(history_, records))
        return;
    // after the picker date and not after it: the window is empty
    const double day = c_.drawDatePicker->dayCount();
    for (const DrawRecord& r : drawstools::dayExportDraws(records, day, day)) {
        QString error;
        if (!writeFileAtomically(state_.programFolder + drawstools::dayExportFileName(r.date), drawstools::dayExportText(r),
                                 &error)) {
            Dialogs::current().showError(error);
            return;
        }
    }
}

} // namespace zp
