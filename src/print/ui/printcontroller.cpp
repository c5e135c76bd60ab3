/*
 * PrintController drives the main window's print flow. superzahlWahl reads the draw history,
 * chooses a Superzahl, runs the charts that choice used and hands the result to form5. printRun
 * fills form5 from MainState and the main controls and runs it modally. It then writes the user's
 * choices back into MainState, and on the print result builds a slip job for form4's preview. The
 * forms are fetched through forms_ on each call. commandLinePrint chains textladen and printRun,
 * and the other methods open form8 or the printer chooser.
 */
#include "print/ui/printcontroller.h"

#include "calc/tipevaluation.h"
#include "calc/ui/tiprows.h"
#include "core/ui/busyguard.h"
#include "draws/ui/drawnavigator.h"
#include "platform/dates.h"
#include "platform/random.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "print/printcost.h"
#include "print/slippainter.h"
#include "print/superzahlchoice.h"
#include "print/ticketsettings.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slippositionform.h"
#include "print/ui/slipreportform.h"
#include "stats/ui/chartcontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace zp {

PrintController::PrintController(MainState& state, DrawHistory& history, const MainControls& controls, TipRows& rows,
                                 ChartController& charts, DrawNavigator& navigator,
                                 std::function<PrintForms()> forms, const QString& settingsKey)
    : state_(state), history_(history), c_(controls), rows_(rows), charts_(charts), navigator_(navigator),
      forms_(std::move(forms)), settingsKey_(settingsKey)
{
}

// The four values are copied from the controls as they stand, with no range check.
SuperzahlSettings superzahlSettingsOf(const MainControls& c)
{
    SuperzahlSettings settings;
    settings.option = c.superzahlOption->itemIndex();
    settings.excludeRecent = c.box(&CalcParams::superzahlExcludeOn)->isChecked();
    settings.recentDraws = c.spinner(&CalcParams::superzahlExcludeDraws)->position();
    settings.ticketNumberLevel = c.ticketOption->itemIndex();
    return settings;
}

int PrintController::superzahlWahl()
{
    const SuperzahlSettings settings = superzahlSettingsOf(c_);
    const SuperzahlWindow window = chartInput(c_);
    QList<DrawRecord> records;
    // A failed history read or chart run returns -1 before form5 is touched, so the dialog keeps
    // its previous Superzahl values.
    if (!readHistory(history_, records))
        return -1;
    const SuperzahlChoice choice = chooseSuperzahl(settings, records, window, RandomGenerator::shared());
    // the window shows the charts the choice read, the last one stays on the chart page
    for (SuperzahlChart chart : choice.chartsRun)
        if (!charts_.run(chart == SuperzahlChart::Frequency ? ChartKind::SuperzahlFrequency
                                                            : ChartKind::SuperzahlPending))
            return -1;

    // The handover turns the choice into form5's option, its ticket and the position of its
    // spinner 9.
    const SuperzahlHandover h = superzahlHandover(choice, settings, state_.programFolder, state_.drawsFileName);
    TForm5* f5 = forms_().form5;
    f5->SuperzahlOption = h.superzahlOption;
    f5->ticket = h.ticket;
    f5->upDown(9)->setPosition(h.upDown9Position);
    return choice.superzahl;
}

PrintController::RunOutcome PrintController::printRun()
{
    // When refuseWhileBusy returns true, the run ends as Failed before any form is shown.
    if (refuseWhileBusy(state_))
        return RunOutcome::Failed;
    const PrintForms forms = forms_();
    TForm5* f5 = forms.form5;
    f5->showTicketControls();
    if (superzahlWahl() < 0)
        return RunOutcome::Failed;

    // Any nonzero stored flag ticks its box.
    f5->super6()->setCheckState(state_.super6Ja != 0 ? Qt::Checked : Qt::Unchecked);
    f5->spiel77()->setCheckState(state_.spiel77Ja != 0 ? Qt::Checked : Qt::Unchecked);
    f5->glueck()->setCheckState(state_.glueckJa != 0 ? Qt::Checked : Qt::Unchecked);

    f5->fees = feesFromTexts(c_.feeOneDraw->text(), c_.feeTwoDraws->text());

    // the stored offsets win over the lottery's preset
    f5->radioGroup1()->setItemIndex(clampLotteryItem(state_.neuerSchein));
    f5->upDown(1)->setPosition(state_.tippTop);
    f5->upDown(2)->setPosition(state_.tippLeft);

    const DrawDays days = presetDrawDays(c_.box(&CalcParams::saturdayOnly)->isChecked(),
                                         dates::dayOfWeek(dates::today()));
    f5->saturday()->setChecked(days.saturday);
    f5->wednesday()->setChecked(days.wednesday);

    int present = 0;
    for (int r = 0; r < TipRowCount; ++r)
        present += rows_.isPresent(r) ? 1 : 0;
    f5->TipCount = present;
    f5->CheckBox1Click();
    c_.pages->setCurrentWidget(c_.tipPage);

    // The games' check states go back into state_ whatever the dialog's result, so a cancel or the
    // online route also keeps them.
    const int result = f5->exec();
    state_.super6Ja = f5->super6()->checkState() == Qt::Checked ? 1 : 0;
    state_.spiel77Ja = f5->spiel77()->checkState() == Qt::Checked ? 1 : 0;
    state_.glueckJa = f5->glueck()->checkState() == Qt::Checked ? 1 : 0;
    // The online route returns before the ticket number, paper, printer or offsets are stored.
    if (result == TForm5::OnlineResult) {
        emit onlineHandOverRequested();
        return RunOutcome::Online;
    }
    if (result != TForm5::PrintResult)
        return RunOutcome::Aborted;

    // The ticket number and the games are kept at once; a settings file that cannot be
    // opened or written only skips this.
    if (saveTicketAndGames(settingsKey_,
                           {f5->TicketNumberResult, state_.spiel77Ja, state_.super6Ja, state_.glueckJa})) {
        // The ticket number and its label change only when the settings were written.
        state_.losnummer = f5->TicketNumberResult;
        c_.ticketLabel->setText(ticketCaption(state_));
    }

    TForm4* f4 = forms.form4;
    // The paper comes from the dialog's combo index and form4's current paper; a printer and tray
    // are set only when the chooser exists and holds a choice.
    f4->setPaper(slipPaper(f5->comboBox1()->currentIndex(), f4->paper()));
    if (forms.druckerwahl && forms.druckerwahl->hasChoice())
        f4->setPrinterAndTray(forms.druckerwahl->chosenPrinter(), forms.druckerwahl->chosenTray());

    // The layout choices are stored before the slip job is built, so they persist even when that
    // job fails.
    state_.neuerSchein = f5->radioGroup1()->itemIndex();
    state_.tippTop = f5->upDown(1)->position();
    state_.tippLeft = f5->upDown(2)->position();

    SlipChoices choices;
    choices.item = state_.neuerSchein;
    choices.top = state_.tippTop;
    choices.left = state_.tippLeft;
    choices.saturday = f5->saturday()->isChecked();
    choices.wednesday = f5->wednesday()->isChecked();
    choices.spiel77 = f5->spiel77()->checkState();
    choices.super6 = f5->super6()->checkState();
    choices.glueck = f5->glueck()->checkState();
    choices.showPicture = f5->showPicture()->isChecked();

    TForm8* f8 = forms.form8;
    SlipPositionEdits edits = f8->positions();
    const SlipResult<SlipJob> job = buildSlipJob(choices, rows_.texts(), edits, state_.programFolder,
                                                 f5->speedButton1()->font(), f5->printFontColour);
    // the write-back has taken effect even when a later step failed
    f8->setPositions(edits);
    // On failure the error is shown and no preview opens.
    if (!job.ok()) {
        Dialogs::current().showError(job.error);
        return RunOutcome::Failed;
    }
    f4->preview(job.value);
    return RunOutcome::Printed;
}

bool PrintController::commandLinePrint(const QString& tipFile)
{
    // A load failure keeps the window open; Aborted and Online count as success, because only
    // Failed keeps it.
    if (!textladen(tipFile))
        return false;
    return printRun() != RunOutcome::Failed;
}

void PrintController::showSlipPositions()
{
    // A null form from forms_ makes this a no-op, here and in the next two methods.
    if (TForm8* f8 = forms_().form8)
        f8->exec();
}

void PrintController::resetSlipLayoutMode()
{
    if (TForm8* f8 = forms_().form8)
        f8->radioGroup1()->setItemIndex(0);
}

void PrintController::showPrinterChoice()
{
    if (TDruckerwahl* chooser = forms_().druckerwahl) {
        // The tree is rebuilt before each showing, so printers added or removed since the last
        // call appear.
        chooser->Button1Click();
        chooser->exec();
    }
}

} // namespace zp
