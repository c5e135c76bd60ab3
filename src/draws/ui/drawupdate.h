#pragma once
// The draw update: asks the draw-results server for one draw date after the other,
// appends what it answers to the draws file and shows the newest draw at the end.
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawrecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zp {

class DrawUpdate : public QObject {
    Q_OBJECT
public:
    DrawUpdate(MainState& state, DrawHistory& history, const MainControls& controls);

    bool running() const { return running_; }

    // Seams for tests: the clock and the request time-out.
    std::function<double()> today;
    long timeoutMs = 30000;

public slots:
    void start();
    void stop();

signals:
    // the update has ended; the window shows the draw of the picker date
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Failure {
        QString text;
        bool isError = false;   // platform error rather than a line of the answer
    };
    std::optional<Failure> run();
    void showFetchedDraw(const DrawRecord& r);

    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
    bool running_ = false;
};

} // namespace zp
