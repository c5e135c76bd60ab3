#pragma once
// The draw update: asks the draw-results server for one draw date after the other,
// appends what it answers to the draws file and shows the newest draw at the end.
#include "draws/drawrecord.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace zp {

class TForm1;

class DrawUpdate : public QObject {
    Q_OBJECT
public:
    explicit DrawUpdate(TForm1& form);

    bool running() const { return running_; }

    // Seams for tests: the clock and the request time-out.
    std::function<double()> today;
    long timeoutMs = 30000;

public slots:
    void ZiffernpilotClick();
    void SpeedButton8Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Failure {
        QString text;
        bool isError = false;   // platform error rather than a line of the answer
    };
    std::optional<Failure> run();
    void showFetchedDraw(const DrawRecord& r);

    TForm1& form_;
    bool running_ = false;
};

} // namespace zp
