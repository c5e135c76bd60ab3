#pragma once
// Ends every window of the program but one as a refusal, and keeps doing so for every window
// that shows afterwards, so a close request never waits on a box that nobody answers. A
// message box ends with its escape button ("Nein", OK), any other dialog as cancelled
// (result 0, not through its own reject(), which may mean more than a refusal; a form that
// cannot end yet refuses in its done()).
#include <QObject>
#include <QPointer>

class QWidget;

namespace zp {

class WindowSweep : public QObject {
public:
    // keep: the window that ends itself last (the main window)
    explicit WindowSweep(QWidget* keep, QObject* parent = nullptr);
    ~WindowSweep() override;

    // From here on every other window that is open or shows is ended.
    void start();
    bool active() const { return active_; }
    // Ends what is open now, the innermost modal box first.
    void endOthers();
    // A window that is still open: one that refused to end (a send under way).
    bool othersOpen() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static void end(QWidget* w);
    QPointer<QWidget> keep_;
    bool active_ = false;
};

} // namespace zp
