/*
 * Tests of the main form's tip calculation on a 3000-draw synthetic history. A button click or the
 * Berechnen1 action starts a run, and zero-interval timers act while the run lets events through.
 * Afterwards the tests check the twelve tip rows, the status text, the start button's text, the
 * state flags and the stored settings. Fixture helpers read the rows back from the fields, count
 * hits against draws, and lock rows by filling their fields before signalling the lock label. One
 * test starts without any history. The last test rebuilds the calculator's input from the form's
 * controls and checks that a windowless Calculator run matches the window's rows for the same
 * seed.
 */
#include "program.h"
#include "calc/ui/calculationcontroller.h"
#include "stats/statistics.h"
#include "fixtures/drawfixtures.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QStackedBarSeries>
#include <QTabWidget>
#include <QValueAxis>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

namespace {

using Row = std::array<int, 6>;

class Calculation : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history is kept in the fixture as well as in the file, so hit counts can be checked
        // against the same draws the program reads.
        history = fixtures::syntheticHistory(3000, zp::dates::today() - 1);
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(history));
        f = &p.start();
    }
    QAbstractButton* startButton() const { return zpt::ctl<QAbstractButton>(f, "BitBtn4"); }
    void calculate(quint32 seed = 4711)
    {
        // Seeding the shared generator right before the click makes a run repeatable. Tests that
        // need no particular seed use 4711.
        zp::RandomGenerator::shared().setSeed(seed);
        startButton()->click();
    }
    std::vector<Row> rows() const
    {
        std::vector<Row> out;
        // Always yields twelve rows. An empty field converts to 0, so a row never drawn reads as
        // all zeros.
        for (int r = 0; r < 12; ++r) {
            Row row{};
            for (int c = 0; c < 6; ++c)
                row[c] = p.field(r, c)->text().toInt();
            out.push_back(row);
        }
        return out;
    }
    static bool present(const Row& r) { return r[0] != 0; }
    // hits with a draw, the bonus number counted
    static int hits(const Row& row, const zp::DrawRecord& d)
    {
        // Each row number counts once for every match among the six drawn numbers, plus one if it
        // equals the bonus. For example, row 1..6 against a draw with 1, 2 and 9 and bonus 3 gives
        // 3.
        int h = 0;
        for (int x : row)
            h += int(std::count(d.numbers.begin(), d.numbers.end(), x)) + (x == d.bonus ? 1 : 0);
        return h;
    }
    int maxHits(const Row& row, double fromExcl, double to) const
    {
        // Only draws strictly after fromExcl and up to and including to are scanned, in day
        // counts. A draw exactly 35 days before end therefore falls outside the 35-day window.
        int best = 0;
        for (const auto& d : history)
            if (d.date > fromExcl && d.date <= to)
                best = std::max(best, hits(row, d));
        return best;
    }
    void lockRow(int r, const Row& numbers)
    {
        // The fields are filled before the lock label's clicked signal is emitted, so the lock
        // takes these numbers. Emitting the signal directly works even though the label is no
        // button.
        for (int c = 0; c < 6; ++c)
            p.field(r, c)->setText(QString::number(numbers[c]));
        emit f->tipRows().lockLabel(r)->clicked();
    }

    Program p;
    QList<zp::DrawRecord> history;
    zp::TForm1* f = nullptr;
};

TEST_F(Calculation, DefaultSettingsFillTwelveRowsThatPassEveryFilter)
{
    // The action is triggered directly, so it must reach the same run as the start button.
    zpt::ctl<QAction>(f, "Berechnen1")->trigger();   // Ctrl+R
    const std::vector<Row> result = rows();
    const zp::DrawRecord& last = history[history.size() - 1];
    const zp::DrawRecord& second = history[history.size() - 2];
    const zp::DrawRecord& third = history[history.size() - 3];
    const double end = f->controls().drawDatePicker->dayCount();
    const double start = f->controls().analysisStartPicker->dayCount();
    for (int r = 0; r < 12; ++r) {
        const Row& row = result[r];
        ASSERT_TRUE(present(row)) << "row " << r + 1;
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
        EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), 6u);
        int sum = 0;
        for (int x : row)
            sum += x;
        EXPECT_GE(sum, 50);
        EXPECT_LE(sum, 250);
        // With i from 0 to 3, every run of three neighbours is checked, so no row may hold three
        // consecutive numbers.
        for (int i = 0; i + 2 < 6; ++i)
            EXPECT_FALSE(row[i + 1] == row[i] + 1 && row[i + 2] == row[i] + 2) << "row " << r + 1;
        EXPECT_EQ(hits(row, last), 0) << "row " << r + 1;
        EXPECT_LE(hits(row, second), 1) << "row " << r + 1;
        EXPECT_LE(hits(row, third), 2) << "row " << r + 1;
        EXPECT_LT(maxHits(row, end - 35, end), 3) << "row " << r + 1;
        EXPECT_LT(maxHits(row, end - 350, end), 4) << "row " << r + 1;
        EXPECT_LT(maxHits(row, start, end), 5) << "row " << r + 1;
        // For each later row, the smallest overlap with any earlier row must be at most 2. Each
        // row needs at least one earlier row it shares no more than two numbers with.
        if (r > 0) {
            int fewest = 6;
            for (int a = 0; a < r; ++a) {
                int shared = 0;
                for (int x : row)
                    shared += int(std::count(result[a].begin(), result[a].end(), x));
                fewest = std::min(fewest, shared);
            }
            EXPECT_LE(fewest, 2) << "row " << r + 1;
        }
        // The label next to each row shows that row's sum.
        EXPECT_EQ(f->tipRows().qsLabel(r)->text(), QString::number(sum));
    }
    EXPECT_EQ(zpt::statusText(f, 1), "Tipps wurden neu berechnet");
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
    EXPECT_TRUE(f->state().tipsValid);
    EXPECT_FALSE(f->state().calculationRunning);
    EXPECT_EQ(f->state().currentDraw.index, history.size() - 1);   // the latest draw shown again
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

// A calculation leaves the last chart it ran on the chart page, whole: with the default
// settings the overdue numbers, bar for bar as "Ausstehende" draws them, also when its page
// opens only afterwards; the draws-file filters, which ran after it, take nothing away.
TEST_F(Calculation, ChartPageShowsTheLastChartTheCalculationRan)
{
    // The chart is read through its first series as a stacked bar series. shown gathers every bar
    // value together with the horizontal axis title, and valueRange gathers the vertical axis
    // bounds. Comparing all three proves the chart is unchanged.
    QChart* chart = zpt::ctl<QChartView>(f, "Chart1")->chart();
    auto* series = qobject_cast<QStackedBarSeries*>(chart->series().first());
    ASSERT_NE(series, nullptr);
    struct Shown {
        QList<QList<qreal>> bars;
        QString title;
        bool operator==(const Shown&) const = default;
    };
    auto shown = [&] {
        Shown s;
        for (QBarSet* set : series->barSets()) {
            QList<qreal> values;
            for (int i = 0; i < set->count(); ++i)
                values << set->at(i);
            s.bars << values;
        }
        s.title = chart->axes(Qt::Horizontal).first()->titleText();
        return s;
    };
    auto valueRange = [&] {
        auto* axis = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
        return std::make_pair(axis->min(), axis->max());
    };
    // the start-up chart, drawn when its page opens
    f->controls().pages->setCurrentWidget(f->controls().diagramPage);
    ASSERT_FALSE(shown().bars.isEmpty());
    f->controls().pages->setCurrentWidget(f->controls().tipPage);

    zpt::ctl<QAction>(f, "Berechnen1")->trigger();   // Ctrl+R
    ASSERT_EQ(zpt::statusText(f, 1), "Tipps wurden neu berechnet");
    f->controls().pages->setCurrentWidget(f->controls().diagramPage);
    const Shown afterCalculation = shown();
    const auto rangeAfterCalculation = valueRange();
    // The state's series has 59 entries after the run, one for each value on the chart's category
    // axis.
    ASSERT_EQ(f->state().series.count(), 59);
    EXPECT_TRUE(afterCalculation.title.startsWith("Welche&nbsp;Zahl")) << afterCalculation.title.toStdString();

    f->controls().pages->setCurrentWidget(f->controls().tipPage);
    zpt::ctl<QAbstractButton>(f, "SpeedButton9")->click();   // "Ausstehende"
    // The SpeedButton9 click switches to the diagram page by itself, and the chart it shows must
    // equal the one the calculation left, bars, title and range alike.
    EXPECT_EQ(f->controls().pages->currentWidget(), f->controls().diagramPage);
    EXPECT_TRUE(afterCalculation == shown());
    EXPECT_EQ(rangeAfterCalculation, valueRange());

    // a chart drawn later is not undone by a postponed one
    f->controls().pages->setCurrentWidget(f->controls().tipPage);
    zpt::ctl<QAbstractButton>(f, "SpeedButton200")->click();
    f->controls().pages->setCurrentWidget(f->controls().diagramPage);
    EXPECT_TRUE(shown().title.startsWith("Zahlenverteilung"));
}

TEST_F(Calculation, SameLuckyNumberGivesTheSameRows)
{
    // Both clicks on SpeedButton13 get the same answer, and each seeds the generator right before
    // its own run, so the two runs must match row for row. prompts.value(0) yields an empty string
    // rather than failing when nothing was asked.
    p.dialogs.inputAnswers = {{true, "12345"}, {true, "12345"}};
    zpt::ctl<QAbstractButton>(f, "SpeedButton13")->click();
    startButton()->click();
    const auto first = rows();
    zpt::ctl<QAbstractButton>(f, "SpeedButton13")->click();
    startButton()->click();
    EXPECT_EQ(rows(), first);
    EXPECT_EQ(p.dialogs.prompts.value(0), "Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!");
}

TEST_F(Calculation, LockedRowsStayAndCountTowardsTheNumberOfTips)
{
    // Row index 1 is locked, and UpDown8 at 3 asks for three tips. The locked row counts as one of
    // them, so only rows 0 and 2 are drawn and rows 3 onward stay empty.
    lockRow(1, {40, 3, 17, 22, 9, 31});
    zpt::upDown(f, 8)->setPosition(3);
    calculate();
    const auto result = rows();
    EXPECT_TRUE(present(result[0]));
    EXPECT_EQ(result[1], (Row{3, 9, 17, 22, 31, 40}));   // sorted by the evaluation afterwards
    EXPECT_TRUE(present(result[2]));
    for (int r = 3; r < 12; ++r)
        EXPECT_FALSE(present(result[r])) << r;
}

TEST_F(Calculation, LockedRowThatIsNoTipEndsTheRunAndRestoresTheSettings)
{
    // Clicking the lock on an empty row index 2 makes it a locked row with no tip. The run stops
    // when it reaches that row, so the error names the one-based "3. Tipp" and rows 0 and 1 are
    // already drawn.
    emit f->tipRows().lockLabel(2)->clicked();   // locked and empty
    calculate();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors[0].contains("3. Tipp"));
    const auto result = rows();
    EXPECT_TRUE(present(result[0]));
    EXPECT_TRUE(present(result[1]));
    for (int r = 2; r < 12; ++r)
        EXPECT_FALSE(present(result[r])) << r;
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
    EXPECT_TRUE(f->state().tipsValid);
    EXPECT_FALSE(f->calculation().running());
}

TEST_F(Calculation, DrawsFileLostDuringTheRunEndsItWithTheError)
{
    zpt::checkBox(f, 8)->setChecked(true);
    zpt::upDown(f, 6)->setPosition(4);
    QTimer watcher;
    watcher.setInterval(0);
    // The draws file is removed as soon as row index 1 has its first number. The run fails on the
    // next read, leaving exactly two rows, and the changed settings (CheckBox8 and UpDown6 at 4)
    // must come back.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!p.field(1, 0)->text().isEmpty()) {
            QFile::remove(p.home.path("ZahlenUK.dat"));
            watcher.stop();
        }
    });
    watcher.start();
    calculate();
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    const auto result = rows();
    EXPECT_TRUE(present(result[0]));
    EXPECT_TRUE(present(result[1]));
    for (int r = 2; r < 12; ++r)
        EXPECT_FALSE(present(result[r])) << r;
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
    EXPECT_TRUE(zpt::checkBox(f, 8)->isChecked());
    EXPECT_EQ(zpt::upDown(f, 6)->position(), 4);
    EXPECT_TRUE(f->state().tipsValid);
    EXPECT_FALSE(f->state().calculationRunning);
}

TEST_F(Calculation, StopRequestEndsTheRunLeavingLaterRowsEmpty)
{
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        // row 4 written: the next candidate belongs to row 5
        if (!p.field(3, 0)->text().isEmpty() && startButton()->text() == "Stoppen") {
            startButton()->click();
            startButton()->click();   // a second click before the run has stopped
            zpt::ctl<QAction>(f, "Berechnen1")->trigger();
            watcher.stop();
        }
    });
    watcher.start();
    calculate();
    const auto result = rows();
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(present(result[r])) << r;
    for (int r = 5; r < 12; ++r)
        EXPECT_FALSE(present(result[r])) << r;
    EXPECT_EQ(zpt::statusText(f, 1), "Tipps wurden neu berechnet");
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
}

TEST_F(Calculation, ClosingTheWindowDuringARunWaitsForItsEnd)
{
    zpt::upDown(f, 7)->setPosition(21);   // UpDown6 relaxed at candidate 1000
    // impossible: at least five primes and five even numbers, so the relaxation sets UpDown6
    zpt::checkBox(f, 22)->setChecked(true);
    zpt::upDown(f, 10)->setPosition(5);
    zpt::checkBox(f, 25)->setChecked(true);
    zpt::upDown(f, 15)->setPosition(5);
    lockRow(0, {1, 12, 23, 34, 45, 56});
    lockRow(1, {2, 13, 24, 35, 46, 57});
    QTimer closer;
    closer.setInterval(0);
    // The window is closed once the relaxation has moved UpDown6 to 6. The stored settings must
    // then hold UpDown6 at 5, so the close waited for the run to finish and put the limit back
    // before saving.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (zpt::upDown(f, 6)->position() == 6) {
            f->close();
            closer.stop();
        }
    });
    closer.start();
    calculate();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(p.settings().readInteger("UpDown6"), 5);
    EXPECT_EQ(p.settings().readString("Edit1"), "1");
}

TEST_F(Calculation, ExhaustedBudgetRelaxesLimitsAndPutsThemBack)
{
    // six primes and two even numbers cannot both hold: only 2 is an even prime
    zpt::checkBox(f, 22)->setChecked(true);
    zpt::upDown(f, 10)->setPosition(6);
    zpt::checkBox(f, 25)->setChecked(true);
    zpt::upDown(f, 15)->setPosition(2);
    zpt::checkBox(f, 8)->setChecked(true);
    zpt::upDown(f, 7)->setPosition(20);
    lockRow(0, {1, 12, 23, 34, 45, 56});
    lockRow(1, {2, 13, 24, 35, 46, 57});
    // seen records each relaxation step on UpDown4, UpDown5 and CheckBox8 in order. The expected
    // list shows those limits first loosened and then restored, with CheckBox8 switched off and on
    // again.
    QStringList seen;
    for (int n : {4, 5, 6})
        QObject::connect(zpt::upDown(f, n), &QSpinBox::valueChanged, [&seen, n](int v) {
            seen << QStringLiteral("UpDown%1=%2").arg(n).arg(v);
        });
    QObject::connect(zpt::checkBox(f, 8), &QCheckBox::toggled, [&seen](bool on) { seen << QStringLiteral("CheckBox8=%1").arg(on); });
    calculate();
    EXPECT_EQ(seen, QStringList({"CheckBox8=0", "UpDown5=2", "UpDown4=1", "UpDown5=3", "UpDown4=2",
                                 "CheckBox8=1", "UpDown4=0", "UpDown5=1"}));
    // After the exhausted run, UpDown6 is back at 5, ten rows stay empty, and the status asks for
    // other parameters. maxRuns reaches 20000, which matches UpDown7's 20 times 1000.
    EXPECT_EQ(zpt::upDown(f, 6)->position(), 5);
    EXPECT_EQ(zpt::statusText(f, 1), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    const auto result = rows();
    for (int r = 2; r < 12; ++r)
        EXPECT_FALSE(present(result[r])) << r;
    EXPECT_EQ(f->state().maxRuns, 20000);
}

TEST_F(Calculation, ListWithFewerThanSixNumbersEndsAsExhausted)
{
    // only preferred numbers, and no block prefers any
    zpt::checkBox(f, 15)->setChecked(true);
    zpt::checkBox(f, 14)->setChecked(false);
    zpt::checkBox(f, 10)->setChecked(false);
    calculate();
    EXPECT_EQ(f->calculation().lastList().end(), -1);
    EXPECT_EQ(zpt::statusText(f, 1), "Ändern Sie die Parameter um 12 Tipps zuberechnen");
    for (const Row& r : rows())
        EXPECT_FALSE(present(r));
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
}

} // namespace

namespace {

TEST(CalculationWithoutHistory, NewUserGetsTwelveRows)
{
    Program p;
    zp::TForm1& f = p.start();
    // Without a draws file, the start shows one message, and a run still fills every row's sixth
    // field. After stop, Edit79 is stored non-empty.
    EXPECT_EQ(p.dialogs.messages.size(), 1);   // asked to read the draws first
    zpt::ctl<QAction>(&f, "Berechnen1")->trigger();
    for (int r = 0; r < 12; ++r)
        EXPECT_FALSE(p.field(r, 5)->text().isEmpty()) << r;
    EXPECT_EQ(zpt::statusText(&f, 1), "Tipps wurden neu berechnet");
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
    p.stop();
    EXPECT_FALSE(p.settings().readString("Edit79").isEmpty());
}

} // namespace

namespace {

// While the calculation lets events through, the long actions that would move the shown
// draw or the history under it are refused, and the run goes on to its end.
TEST_F(Calculation, LongActionsAreRefusedWhileItRuns)
{
    // The draws file is read first so that, after the refused actions, the check can prove it is
    // byte for byte unchanged.
    const QByteArray before = p.home.readFile("ZahlenUK.dat");
    QStringList tried;
    QTimer poke;
    poke.setInterval(0);
    QObject::connect(&poke, &QTimer::timeout, [&] {
        // The guard lets the poke act only once and only while a run is going. Each of the five
        // clicks must be refused with a message containing "berechnet", and none may open the
        // search's threshold prompt.
        if (!f->state().calculationRunning || !tried.isEmpty())
            return;
        tried << "delete";
        zpt::ctl<QAbstractButton>(f, "BitBtn6")->click();
        tried << "enter";
        zpt::ctl<QAbstractButton>(f, "BitBtn8")->click();
        tried << "search";
        zpt::ctl<QAbstractButton>(f, "SpeedButton4")->click();
        tried << "update";
        zpt::ctl<QAbstractButton>(f, "BitBtn1")->click();
        tried << "chart";
        zpt::ctl<QAbstractButton>(f, "SpeedButton1")->click();
    });
    poke.start();
    calculate();
    poke.stop();
    ASSERT_EQ(tried.size(), 5);
    EXPECT_EQ(p.dialogs.messages.size(), 5);
    for (const QString& m : p.dialogs.messages)
        EXPECT_TRUE(m.contains("berechnet")) << m.toStdString();
    EXPECT_TRUE(p.dialogs.prompts.isEmpty());   // the search never asked for its threshold
    EXPECT_EQ(p.home.readFile("ZahlenUK.dat"), before);
    for (int r = 0; r < 12; ++r)
        EXPECT_TRUE(present(rows()[r])) << r;
    EXPECT_EQ(startButton()->text(), "Tipps &berechnen");
}

// The calculator without a window draws the same rows as the window's run: the window
// only shows what the calculator does.
TEST_F(Calculation, WindowRunAndCalculatorAloneDrawTheSameRows)
{
    // The window run is seeded with 99, and the separate generator below gets the same seed, so
    // any difference in rows comes from the calculator and not from randomness.
    calculate(99);
    const std::vector<Row> shown = rows();

    zp::MainState s;
    s.messages = f->state().messages;
    zp::CalculationInput in;
    in.params = f->controls().snapshot();
    // The control holds thousands of runs: for example, 20 gives 20000.
    in.maxRuns = qint64(in.params.maxRunsThousands) * 1000;
    in.scan.pickerStart = f->controls().analysisStartPicker->dayCount();
    in.scan.pickerEnd = f->controls().drawDatePicker->dayCount();
    // Slot d holds the d-th latest draw: the six numbers go to indices 1 to 6, the bonus to 7 and
    // the superzahl to 8, and index 0 is left as initialised.
    for (int d = 0; d < 3; ++d) {
        const zp::DrawRecord& r = history[history.size() - 1 - d];
        for (int i = 0; i < 6; ++i)
            in.lastDraws[std::size_t(d)][std::size_t(i + 1)] = r.numbers[std::size_t(i)];
        in.lastDraws[std::size_t(d)][7] = r.bonus;
        in.lastDraws[std::size_t(d)][8] = r.superzahl;
    }
    zp::ChartInput chartIn{in.scan.pickerStart, in.scan.pickerEnd, in.scan.filter};
    // The host is built from the same history and picker range as the scan, so the windowless run
    // sees the same draws and chart input as the window's run.
    zp::StatisticsListHost host(s, history, chartIn);
    zp::RandomGenerator rng;
    rng.setSeed(99);
    zp::Calculator calc(s, history, rng);
    const zp::CalculationResult r = calc.run(in, host);
    // Outcome must be Done before comparing, and then every one of the twelve rows must equal the
    // row the window showed.
    ASSERT_EQ(r.outcome, zp::CalculationResult::Outcome::Done);
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(r.rows[std::size_t(row)], shown[std::size_t(row)]) << row;
}

} // namespace
