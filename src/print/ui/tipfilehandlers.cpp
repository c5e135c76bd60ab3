// The tip files and the tip text of the main window. Apart from the slip code, whose tip
// texts are a different type of the same name.
#include "print/ui/printcontroller.h"

#include "calc/ui/tiprows.h"
#include "core/ui/busyguard.h"
#include "draws/ui/drawnavigator.h"
#include "platform/dates.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/sharedfiledialog.h"
#include "platform/ui/shell.h"
#include "print/tipfile.h"
#include "print/tiptext.h"

#include <QCheckBox>
#include <QLineEdit>

namespace zp {

QString PrintController::executeTipFileDialog(SharedFileDialog& dialog)
{
    // Both tip-file dialogs open where a tip file was last saved or opened in this
    // session, at first in the program folder.
    dialog.folder = tipFolder_.isEmpty() ? state_.programFolder : tipFolder_;
    const QString path = dialog.execute();
    if (!path.isEmpty())
        tipFolder_ = dialog.folder;
    return path;
}

void PrintController::saveTips()
{
    SharedFileDialog& dialog = *c_.saveDialog1;
    const SharedFileDialog::Use use(dialog, QString::fromLatin1(tipfile::Extension), QString::fromLatin1(tipfile::Filter));
    dialog.fileName = tipfile::defaultFileName(c_.drawDatePicker->dayCount(), dates::today());
    const QString path = executeTipFileDialog(dialog);
    if (path.isEmpty())
        return;
    const QString error = tipfile::saveFull(path, rows_.texts(), state_.losnummer);
    if (!error.isEmpty())
        Dialogs::current().showError(error);
}

void PrintController::loadTips()
{
    // the load ends on the picker's draw, which must wait for the draw update
    if (refuseWhileUpdating(state_))
        return;
    {
        SharedFileDialog& dialog = *c_.openDialog1;
        const SharedFileDialog::Use use(dialog, QString::fromLatin1(tipfile::Extension),
                                        QString::fromLatin1(tipfile::Filter));
        const QString path = executeTipFileDialog(dialog);
        if (!path.isEmpty())
            textladen(path);
    }
    // also after a cancel the rows are evaluated against the picker's draw
    navigator_.showPickedDraw();
}

bool PrintController::textladen(const QString& path)
{
    rows_.SpeedButton11Click();
    const tipfile::TipFileContent content = tipfile::readTipFile(path);
    for (int r = 0; r < content.rows.size() && r < TipRowCount; ++r)
        for (int p = 0; p < 6; ++p)
            rows_.field(r, p)->setText(content.rows[r][std::size_t(p)]);
    if (content.losnummer)
        state_.losnummer = *content.losnummer;
    else if (content.ignoredTicketLine)
        Dialogs::current().showMessage(tipfile::ignoredTicketLineNote(path));
    if (!content.ok()) {
        Dialogs::current().showError(content.error);
        return false;
    }
    return true;
}

void PrintController::writeTipText()
{
    const tiptext::TipText text = tiptext::build(rows_.texts(), state_.currentDraw.date,
                                                 c_.box(&CalcParams::saturdayDraws)->isChecked(),
                                                 c_.box(&CalcParams::wednesdayDraws)->isChecked(), state_.messages[24]);
    if (!text.ok()) {
        Dialogs::current().showError(text.error);
        return;
    }
    const QString error = tiptext::write(state_.programFolder, text.bytes);
    if (!error.isEmpty()) {
        Dialogs::current().showError(error);
        return;
    }
    // a system without a text viewer simply shows nothing
    shell::openDocument(tiptext::path(state_.programFolder));
}

} // namespace zp
