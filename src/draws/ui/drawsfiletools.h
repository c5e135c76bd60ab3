#pragma once
// The hidden tools of the "Datenbank" page: rebuild the draws file from "Pilot59.csv" or
// from the statistics pages of the web, send every draw to the maker's draw-entry page,
// and the per-day export. Their buttons stay hidden; the tools work all the same.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawhistory.h"
#include "draws/drawstools.h"

#include <QObject>

#include <atomic>

namespace zp {

class DrawsFileTools : public QObject {
    Q_OBJECT
public:
    DrawsFileTools(MainState& state, DrawHistory& history, const MainControls& controls);

    // Seams for tests: the request time-out and the web rebuild's page limit.
    long timeoutMs = 30000;
    int maxPages = drawstools::MaxStatisticsPages;

    // A rebuild or upload is under way; a stop request ends it after the current request,
    // and an ended rebuild keeps the old history.
    bool running() const { return running_; }
    void requestStop();

signals:
    void finished();
    // A rebuild replaced the history and set the picker to its latest draw.
    void showRequested();

public slots:
    void rebuildFromCsv();
    void rebuildFromWeb();
    void uploadAll();
    void exportDays();

private:
    bool proxyOf(QString* host, int* port) const;
    int storedDrawCount() const;
    // Sorts records by date and puts them in place of the history; a German error or empty.
    QString replaceHistory(QList<DrawRecord>& records);
    void showLatest(const QList<DrawRecord>& records);

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    bool running_ = false;
    std::atomic<bool> stopRequested_{false};
};

} // namespace zp
