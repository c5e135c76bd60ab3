#pragma once
// The hidden tools of the "Datenbank" page: rebuild the draws file from "Pilot59.csv" or
// from the statistics pages of the web, send every draw to the maker's draw-entry page,
// and the per-day export. Their buttons stay hidden; the tools work all the same.
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawhistory.h"

#include <QObject>

namespace zp {

class DrawsFileTools : public QObject {
    Q_OBJECT
public:
    DrawsFileTools(MainState& state, DrawHistory& history, const MainControls& controls);

    // Seam for tests: the request time-out.
    long timeoutMs = 30000;

public slots:
    void rebuildFromCsv();
    void rebuildFromWeb();
    void uploadAll();
    void exportDays();

private:
    bool proxyOf(QString* host, int* port) const;

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    bool running_ = false;
};

} // namespace zp
