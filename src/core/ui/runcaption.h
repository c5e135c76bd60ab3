#pragma once
// The start button's caption while a calculation or back-test runs: the stop word, empty
// once a stop is asked, and the caption from before put back at the end. A language switch
// meanwhile writes the new language's caption onto the button; that one is put back at the
// end, and until then the button reads the new stop word.
#include <QAbstractButton>
#include <QPointer>
#include <QString>

namespace zp {

class RunCaption {
public:
    void begin(QAbstractButton* button, const QString& stopWord);
    void stopAsked();
    // After a language switch, with the stop word of the language now in force.
    void reword(const QString& stopWord);
    void end();
    bool running() const { return running_; }

private:
    void show(const QString& text);

    QPointer<QAbstractButton> button_;
    QString before_;
    QString shown_;
    bool running_ = false;
    bool stopAsked_ = false;
};

} // namespace zp
