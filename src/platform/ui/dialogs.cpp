/*
 * Routes modal message, question and input boxes through a replaceable Dialogs object: current()
 * returns the one given to setCurrent, or a static QtDialogs when none is set. The Qt message
 * boxes all go through plainBox, which shows the text as plain text over the active window. Once a
 * program end is requested, plainBox returns No at once without showing anything, and inputQuery
 * returns false.
 */
#include "platform/ui/dialogs.h"

#include "platform/programend.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace zp {

namespace {
// Not owned: setCurrent only stores the pointer, so the object set must outlive its use or be
// reset with nullptr.
Dialogs* g_current = nullptr;
} // namespace

Dialogs& Dialogs::current()
{
    if (g_current)
        return *g_current;
    // Built on first use, only when no replacement is set, and kept until program exit.
    static QtDialogs qtDialogs;
    return qtDialogs;
}

void Dialogs::setCurrent(Dialogs* d)
{
    g_current = d;
}

namespace {
// Texts may come from outside (a server's notice); they are never read as rich text.
// Once the program is ending no box waits for an answer: it counts as refused at once.
int plainBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
             QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset = QMessageBox::NoButton)
{
    // showMessage and showError then return before any box, and askYesNo gets false, since No is
    // not Yes.
    if (programEnd::requested())
        return QMessageBox::No;
    QMessageBox box(icon, caption, text, buttons, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (preset != QMessageBox::NoButton)
        box.setDefaultButton(preset);
    return box.exec();
}
} // namespace

void QtDialogs::showMessage(const QString& text)
{
    plainBox(QMessageBox::Information, QApplication::applicationName(), text, QMessageBox::Ok);
}

void QtDialogs::showError(const QString& text)
{
    plainBox(QMessageBox::Critical, QApplication::applicationName(), text, QMessageBox::Ok);
}

bool QtDialogs::askYesNo(const QString& text, const QString& caption, Preset preset)
{
    // Preset only chooses the default button; any result other than Yes is false, including the No
    // returned while the program ends.
    return plainBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    preset == Preset::No ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (programEnd::requested())
        return false;
    bool ok = false;
    // value is passed in as the starting text, so a cancel leaves the caller's default untouched.
    const QString result = QInputDialog::getText(QApplication::activeWindow(), caption, prompt,
                                                 QLineEdit::Normal, value, &ok);
    if (ok)
        value = result;
    return ok;
}

} // namespace zp
