/*
 * Drives the tip calculation from the main window. Label28Click saves the controls a run may
 * loosen, calls run() under a wait cursor, shows a conversion or draws-file error and puts the
 * controls back. run() gathers the last three draws and builds the candidate list with this object
 * as the ListBuildHost. It optionally lets the user reweight the list, then fills the twelve row
 * fields, reading the settings from the controls again for every check. BitBtn4's caption carries
 * the run's state: the loop continues while it shows the running text, and clearing it asks the
 * run to stop.
 */
#include "calc/tipcalculation.h"

#include "app/forms.h"
#include "app/mainform.h"
#include "calc/calcsettings.h"
#include "calc/tiprows.h"
#include "calc/zahlenwahl.h"
#include "draws/drawsfile.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/strconv.h"
#include "stats/charts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QStatusBar>
#include <algorithm>

namespace zp {

namespace {

// The draws-file filters read the file afresh on every call.
class FileScans : public DrawScans {
public:
    explicit FileScans(TForm1& form) : form_(form) {}
    bool Secheroderfuenfer(const Tip& t, int h, bool withBonus) override
    {
        return zp::Secheroderfuenfer(form_.state(), records(), t, h, withBonus, input());
    }
    bool dreierodervierer(const Tip& t, int h, int n, bool withBonus) override
    {
        return zp::dreierodervierer(form_.state(), records(), t, h, n, withBonus, input());
    }

private:
    QList<DrawRecord> records() const
    {
        return DrawsFile(form_.state().programFolder, form_.state().drawsFileName).readAll();
    }
    // Read from the window at every call, so moving the pickers or the weekday boxes during a run
    // affects the next check.
    ScanInput input() const
    {
        ScanInput in;
        in.pickerStart = form_.picker2()->dayCount();
        in.pickerEnd = form_.picker1()->dayCount();
        in.filter.saturday = form_.checkBox(16)->isChecked();
        in.filter.wednesday = form_.checkBox(17)->isChecked();
        return in;
    }
    TForm1& form_;
};

QString progressText(int row, const Tip& t, int sum, const MessageTexts& m)
{
    // Blanks before "QS:": rows 2 and 4 get three, row 3 gets four and every other row gets two.
    const int blanks = row == 3 ? 4 : (row == 2 || row == 4) ? 3 : 2;
    return QString::number(row) + QStringLiteral(".") + m[24] + QStringLiteral(":  ") + QString::number(t[0])
           + QStringLiteral(" ") + QString::number(t[1]) + QStringLiteral("  ") + QString::number(t[2])
           + QStringLiteral("  ") + QString::number(t[3]) + QStringLiteral("  ") + QString::number(t[4])
           + QStringLiteral("  ") + QString::number(t[5]) + QString(blanks, QLatin1Char(' ')) + QStringLiteral("QS: ")
           + QString::number(sum);
}

int sumOf(const Tip& t)
{
    int s = 0;
    for (int x : t)
        s += x;
    return s;
}

} // namespace

TipCalculation::TipCalculation(TForm1& form) : form_(form) {}

// During a run the close is remembered and the caption cleared, which is the stop request;
// Label28Click closes the window once the run returns.
bool TipCalculation::deferClose()
{
    if (!running_)
        return false;
    closeAfterRun_ = true;
    form_.ctl<QAbstractButton>("BitBtn4")->setText(QString());
    return true;
}

void TipCalculation::status(const QString& text)
{
    form_.setStatusText(1, text);
    // Repainted at once because list building sends status texts without returning to the event
    // loop.
    form_.statusBar()->repaint();
}

bool TipCalculation::runChart(ListChart chart)
{
    // Indexed by ListChart's value, so this order must match the enum's.
    static const ChartKind kinds[] = {ChartKind::Pairs, ChartKind::Triples, ChartKind::Quadruples,
                                      ChartKind::NumberDistribution, ChartKind::Overdue};
    if (!form_.charts().run(kinds[int(chart)]))
        return false;
    if (chart != ListChart::Quadruples)
        form_.charts().showDiagramPage();
    // the user sees each chart while the list is built
    form_.repaint();
    return true;
}

const StatisticSeries& TipCalculation::series() const { return form_.state().series; }

void TipCalculation::Label28Click()
{
    MainState& s = form_.state();
    auto* button = form_.ctl<QAbstractButton>("BitBtn4");
    // While a run is under way a click only asks it to stop; a second click before the
    // run has noticed the first must not start a run inside the running one.
    if (running_ || button->text() == s.messages[16]) {
        button->setText(QString());   // the stop request
        return;
    }
    // The caption is kept for restore; the running text then keeps run()'s candidate loop going.
    caption_ = button->text();
    button->setText(s.messages[16]);
    running_ = true;
    s.tipsValid = false;
    // The budget is the spinner's position in thousands, so 50 gives 50000 runs.
    s.maxRuns = form_.upDown(7)->position() * 1000;
    // The forced-pair box and these three spinners are what relaxations change; restore sets them
    // back to these values.
    pairForced_ = form_.checkBox(8)->isChecked();
    upDown4_ = form_.upDown(4)->position();
    upDown5_ = form_.upDown(5)->position();
    upDown6_ = form_.upDown(6)->position();
    QApplication::setOverrideCursor(Qt::WaitCursor);

    Outcome outcome = Outcome::Failed;
    QString error;
    try {
        // Only DrawsFileError and ConversionError are caught here; either one leaves the outcome
        // at Failed.
        outcome = run();
    } catch (const DrawsFileError& e) {
        error = QString::fromUtf8(e.what());
    } catch (const ConversionError& e) {
        error = QString::fromUtf8(e.what());
    }
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty())
        Dialogs::current().showError(error);
    // the draws-file filters may have emptied the chart's series
    form_.charts().render();
    // A failed or abandoned run gets its controls back here and the shown tips count as valid
    // again; a finished run restores inside run().
    if (outcome != Outcome::Done) {
        restore();
        s.tipsValid = true;
    }
    s.calculationRunning = false;
    running_ = false;
    // A close requested during the run happens only after the run's flags are reset.
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        form_.close();
    }
}

void TipCalculation::restore()
{
    form_.checkBox(8)->setChecked(pairForced_);
    form_.upDown(4)->setPosition(upDown4_);
    form_.upDown(5)->setPosition(upDown5_);
    form_.upDown(6)->setPosition(upDown6_);
    form_.ctl<QAbstractButton>("BitBtn4")->setText(caption_);
}

bool TipCalculation::weightingDialog(Outcome& outcome)
{
    form_.pageControl()->setCurrentWidget(form_.ctl<QWidget>("TabSheet1"));
    // a new form each time; the row editor uses it from now on
    auto* form6 = new TForm6(&form_);
    forms().form6 = form6;
    // The dialog shows each number's current place count as its weight and ticks every number that
    // has places.
    for (int n = 1; n <= 59; ++n) {
        const int w = list_.AnzahlInListe(n);
        form6->box(n)->setChecked(w > 0);
        form6->setWeightText(n, QString::number(w));
    }
    // The wait cursor is lifted while the dialog waits for the user and set again afterwards.
    QApplication::restoreOverrideCursor();
    const int result = form6->exec();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Accepted keeps the list as built. Retry rebuilds it from the dialog, where
    // listeAusZahlenwahl may throw ConversionError. Any other result abandons the run.
    if (result == QDialog::Accepted)
        return true;
    if (result == TForm6::Retry) {
        std::array<bool, 60> ticked{};
        std::array<QString, 60> weights;
        for (int n = 1; n <= 59; ++n) {
            ticked[std::size_t(n)] = form6->box(n)->isChecked();
            weights[std::size_t(n)] = form6->weightText(n);
        }
        listeAusZahlenwahl(list_, ticked, weights);
        return true;
    }
    outcome = Outcome::Abandoned;
    return false;
}

TipCalculation::Outcome TipCalculation::run()
{
    MainState& s = form_.state();
    const MessageTexts& m = s.messages;
    auto* button = form_.ctl<QAbstractButton>("BitBtn4");

    // the three latest draws up to the end date, through the draw display
    std::array<DrawValues, 3> last{};
    // picker1's day count is saved and written back after stepping through the draws, and the
    // latest draw is shown again before the calculation starts.
    const double end = form_.picker1()->dayCount();
    form_.SpeedButton5Click();
    last[0] = s.currentDraw.values;
    form_.SpeedButton6Click();
    last[1] = s.currentDraw.values;
    form_.SpeedButton6Click();
    last[2] = s.currentDraw.values;
    form_.picker1()->setDayCount(end);
    form_.SpeedButton5Click();
    form_.tipRows().SpeedButton11Click();

    // The list uses the settings as they stand now; the checks below read them again for each
    // candidate.
    if (!buildZahlenliste(list_, form_.calcSettings().read(), last, m, *this))
        return Outcome::Failed;
    if (form_.checkBox(20)->isChecked()) {
        Outcome outcome = Outcome::Done;
        if (!weightingDialog(outcome))
            return outcome;
    }

    status(m[23]);
    form_.pageControl()->setCurrentWidget(form_.ctl<QWidget>("TabSheet1"));
    // Six different numbers cannot come from fewer; such a list ends the run as if the
    // budget were used up instead of drawing for ever.
    const bool listUsable = list_.distinctNumbers() >= 6;
    s.calculationRunning = true;
    qint64 runs = 0;
    std::vector<Tip> accepted;
    FileScans scans(form_);
    RandomGenerator& rng = RandomGenerator::shared();
    TipRows& rows = form_.tipRows();
    QElapsedTimer paintClock;
    paintClock.start();
    int shownRow = 0;

    for (int r = 1; r <= 12; ++r) {
        Tip t{};
        if (rows.isLocked(r - 1)) {
            for (int p = 0; p < 6; ++p) {
                const QString text = rows.field(r - 1, p)->text();
                const std::optional<int> v = strToInt(text);
                if (!v)
                    throw ConversionError(QStringLiteral("Der gesperrte %1. Tipp enthält keine sechs ganzen Zahlen.")
                                              .arg(r)
                                              .toStdString());
                t[std::size_t(p)] = *v;
            }
        } else {
            // Spinner 8's position is the number of requested rows; row 1 is never skipped.
            const bool skipped = r >= 2 && (runs >= s.maxRuns || r > form_.upDown(8)->position());
            int k = 1;
            if (!skipped && listUsable) {
                // processEvents lets a button click or a deferred close clear the caption, which
                // ends the loop between candidates.
                while (k < 7 && runs < s.maxRuns && button->text() == m[16]) {
                    QCoreApplication::processEvents();
                    ++runs;
                    // Relaxations move the window's controls, so they appear on screen and reach
                    // Tippcheck through read(); restore sets them back later.
                    const Relaxation relax = relaxationAt(runs, s.maxRuns, r);
                    if (relax.untickForcedPair)
                        form_.checkBox(8)->setChecked(false);
                    if (relax.upDown6)
                        form_.upDown(6)->setPosition(*relax.upDown6);
                    if (relax.upDown5)
                        form_.upDown(5)->setPosition(*relax.upDown5);
                    if (relax.upDown4)
                        form_.upDown(4)->setPosition(*relax.upDown4);

                    // As in Calculator::run, an empty place or a duplicate gives 0 and is drawn
                    // again into the same slot.
                    while (t[5] == 0) {
                        int n = list_.drawNumber(rng);
                        for (int j = 0; j < k - 1; ++j)
                            if (t[std::size_t(j)] == n)
                                n = 0;
                        t[std::size_t(k - 1)] = n;
                        if (n > 0)
                            ++k;
                    }
                    std::sort(t.begin(), t.end());
                    // Painting the status bar costs more than a candidate; the first
                    // candidate of a row shows at once, the others a few times a second.
                    if (r != shownRow || paintClock.elapsed() >= 40) {
                        shownRow = r;
                        paintClock.restart();
                        form_.setStatusText(1, progressText(r, t, sumOf(t), m));
                    }
                    // Settings are read anew for each check, so a control changed during the run
                    // applies to the very next candidate.
                    if (!Tippcheck(t, form_.calcSettings().read(), accepted, last, scans)) {
                        t = Tip{};
                        k = 1;
                    }
                }
            }
            // Once runs reaches the budget, every unlocked row from here on ends as zeros; so does
            // every row when the list holds fewer than six numbers.
            if (runs >= s.maxRuns || !listUsable)
                t = Tip{};
            std::sort(t.begin(), t.end());
            rows.qsLabel(r - 1)->setText(QString::number(sumOf(t)));
        }
        for (int p = 0; p < 6; ++p)
            rows.field(r - 1, p)->setText(QString::number(t[std::size_t(p)]));
        // Locked and empty rows also join accepted, so later rows are checked against them.
        accepted.push_back(t);
        form_.update();
    }

    s.tipsValid = true;
    QApplication::restoreOverrideCursor();
    // One text when the budget was spent or the list was unusable, another otherwise.
    status(runs >= s.maxRuns || !listUsable ? m[25] : m[26]);
    // A finished run restores the loosened controls here, because Label28Click restores them only
    // for other outcomes.
    restore();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    form_.SpeedButton5Click();
    form_.Komplettcheck();
    return Outcome::Done;
}

} // namespace zp
