#include "core/ui/runcaption.h"

#include <QAbstractButton>

namespace zp {

void RunCaption::show(const QString& text)
{
    shown_ = text;
    if (button_)
        button_->setText(text);
}

void RunCaption::begin(QAbstractButton* button, const QString& stopWord)
{
    button_ = button;
    before_ = button_ ? button_->text() : QString();
    running_ = true;
    stopAsked_ = false;
    show(stopWord);
}

void RunCaption::stopAsked()
{
    if (!running_)
        return;
    stopAsked_ = true;
    show(QString());
}

void RunCaption::reword(const QString& stopWord)
{
    if (!running_ || !button_)
        return;
    // a switch that did not reach the button (no entry, a file it could not read) leaves
    // the caption from before as it was
    if (button_->text() != shown_)
        before_ = button_->text();
    show(stopAsked_ ? QString() : stopWord);
}

void RunCaption::end()
{
    if (!running_)
        return;
    running_ = false;
    stopAsked_ = false;
    if (button_)
        button_->setText(before_);
}

} // namespace zp
