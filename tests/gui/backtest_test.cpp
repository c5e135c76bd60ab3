#include "program.h"
#include "drawserver.h"
#include "fixtures/drawfixtures.h"
#include "platform/random.h"
#include "stats/backtest.h"
#include "stats/drawcomparison.h"
#include "stats/ui/backtestcontroller.h"
#include "stats/ui/perdrawchartcontroller.h"
#include "stats/ui/prizeform.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QChart>
#include <QChartView>
#include <QValueAxis>
#include <atomic>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

using fixtures::day;
using fixtures::draw;

// Records what the desktop was asked to open instead of opening it.
class OpenedDocuments : public QObject {
    Q_OBJECT
public:
    OpenedDocuments() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedDocuments() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class BackTests : public ::testing::Test {
protected:
    void start(const QList<zp::DrawRecord>& records, double analysisStart)
    {
        p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        p.editSettings([analysisStart](zp::RegistryKey& k) { k.writeDate("DateTimePicker2", analysisStart); });
        f = &p.start();
        oldCurrent = QDir::currentPath();
        // "Test.txt" goes to the current folder
        QDir::setCurrent(p.home.programFolder());
    }
    void TearDown() override
    {
        if (!oldCurrent.isEmpty())
            QDir::setCurrent(oldCurrent);
    }
    const zp::MainControls& c() const { return f->controls(); }

    Program p;
    OpenedDocuments opened;
    zp::TForm1* f = nullptr;
    QString oldCurrent;
};

// The program on a history with the analysis from 01.01.2023 and a small trial budget;
// "Test.txt" goes to its program folder, the current folder while it lives.
class BackTestProgram : public Program {
public:
    explicit BackTestProgram(const QList<zp::DrawRecord>& records)
    {
        home.writeFile("ZahlenUK.dat", fixtures::bytesOf(records));
        editSettings([](zp::RegistryKey& key) { key.writeDate("DateTimePicker2", day(2023, 1, 1)); });
        start();
        oldCurrent_ = QDir::currentPath();
        QDir::setCurrent(home.programFolder());
        c().spinner(&zp::CalcParams::maxRunsThousands)->setPosition(20);
    }
    ~BackTestProgram() { QDir::setCurrent(oldCurrent_); }
    const zp::MainControls& c() const { return main->controls(); }

private:
    QString oldCurrent_;
};

// The same parameter back-test without a window, on the window's settings.
template <class Driver = zp::DirectBackTestDriver>
struct WindowlessRun {
    WindowlessRun(const QList<zp::DrawRecord>& records, const zp::CalcParams& settings, double picked,
                  const std::array<QString, 6>& locked3 = {}, const std::function<void(Driver&)>& prepare = {})
        : driver(state, records, rng, setupOf(settings, locked3))
    {
        zp::ParameterBackTestInput in;
        in.pickedDate = picked;
        in.today = zp::dates::today();
        in.seed = 815;
        if (prepare)
            prepare(driver);
        zp::runParameterBackTest(driver, rng, in, tally);
    }
    static zp::DirectBackTestDriver::Setup setupOf(const zp::CalcParams& settings, const std::array<QString, 6>& locked3)
    {
        zp::DirectBackTestDriver::Setup setup;
        setup.params = settings;
        setup.params.showWeightingForm = false;
        setup.maxRuns = 20000;
        setup.analysisStart = day(2023, 1, 1);
        if (!locked3[0].isEmpty())
            setup.locked[2] = locked3;
        return setup;
    }
    QByteArray report() const { return zp::parameterReport(tally, state.messages); }

    zp::MainState state;
    zp::RandomGenerator rng;
    Driver driver;
    zp::BackTestTally tally;
};

// The report of the run from the window is byte for byte the report of the same run
// without a window, whatever the settings and locked rows; the window ends with the last
// cycle's rows.
TEST(ParameterBackTestFromTheWindow, MatchesTheDirectRun)
{
    const QList<zp::DrawRecord> records = fixtures::syntheticHistory(120, day(2024, 6, 29));
    const struct {
        const char* name;
        bool wednesdays;
        bool onlyAfterThree;
        std::array<QString, 6> locked3;   // row 3, locked; empty: no locked row
    } cases[] = {
        {"recalculation only after a three", true, true, {}},
        {"recalculation after every draw", true, false, {}},
        {"Saturdays only: six-day steps", false, false, {}},
        {"a locked row typed out of order", true, false, {"40", "7", "33", "2", "18", "25"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BackTestProgram p(records);
        OpenedDocuments opened;
        zp::TForm1* f = p.main;
        const zp::MainControls& c = p.c();
        c.box(&zp::CalcParams::showWeightingForm)->setChecked(true);
        c.box(&zp::CalcParams::wednesdayDraws)->setChecked(k.wednesdays);
        c.box(&zp::CalcParams::recalcOnlyAfterThree)->setChecked(k.onlyAfterThree);
        if (!k.locked3[0].isEmpty()) {
            for (int q = 0; q < 6; ++q)
                p.field(2, q)->setText(k.locked3[std::size_t(q)]);
            f->tipRows().Label30Click(f->tipRows().lockLabel(2));
        }
        c.drawDatePicker->setDayCount(day(2024, 3, 1));
        p.dialogs.messages.clear();
        p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("815"));
        const zp::CalcParams settings = c.snapshot();
        c.parameterBackTest->click();

        ASSERT_TRUE(p.dialogs.messages.isEmpty()) << p.dialogs.messages.join('|').toStdString();
        const QByteArray report = p.home.readFile("Test.txt");
        ASSERT_FALSE(report.isEmpty());
        EXPECT_EQ(opened.paths, QStringList{p.home.path("Test.txt")});
        EXPECT_EQ(p.dialogs.prompts, QStringList{"Geben Sie Ihre Glückszahl für den Zufallsgenerator ein!"});
        // the number-list dialog stayed away and the box is back
        EXPECT_TRUE(c.box(&zp::CalcParams::showWeightingForm)->isChecked());
        // the display ends on the last draw
        EXPECT_EQ(c.drawDatePicker->dayCount(), records.last().date);

        const WindowlessRun direct(records, settings, day(2024, 3, 1), k.locked3);
        EXPECT_EQ(report, direct.report()) << report.toStdString();
        EXPECT_GT(direct.tally.cycles, 5);
        // the rows the window ends with are the direct run's rows, evaluated
        for (int r = 0; r < 12; ++r)
            EXPECT_EQ(f->tipRows().texts()[std::size_t(r)], direct.driver.rows()[std::size_t(r)]) << "row " << r + 1;
        EXPECT_FALSE(f->tipRows().hitsLabel(0)->text().isEmpty());
    }
}

// The direct run with a setting changed as the user changes it in the window: once a cycle
// has shown the given date or a later one.
class ChangingDriver : public zp::DirectBackTestDriver {
public:
    using DirectBackTestDriver::DirectBackTestDriver;
    double changeAt = 0;
    std::optional<Setup> changed;
    QList<double> cycleDates;
    bool cycleDone() override
    {
        cycleDates << picker();
        if (changed && picker() >= changeAt) {
            setSetup(*changed);
            changed.reset();
        }
        return true;
    }
};

// A day box or "Neuberechnung nur wenn ein 3er erzielt wurde" changed while the parameter
// back-test runs applies from the next cycle, to its step and its rule as to its
// calculation: the window's report is the direct run's with the same change.
TEST(ParameterBackTestFromTheWindow, ASettingChangedMidRunCountsFromTheNextCycle)
{
    const QList<zp::DrawRecord> records = fixtures::syntheticHistory(120, day(2024, 6, 29));
    const double picked = day(2024, 3, 1), changeAt = day(2024, 3, 20);
    const struct {
        const char* name;
        bool zp::CalcParams::*box;
        bool checked;
    } cases[] = {
        {"Mittwoch Ziehungen unticked", &zp::CalcParams::wednesdayDraws, false},
        {"only after a three ticked", &zp::CalcParams::recalcOnlyAfterThree, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BackTestProgram p(records);
        OpenedDocuments opened;
        const zp::MainControls& c = p.c();
        c.drawDatePicker->setDayCount(picked);
        p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("815"));
        const zp::CalcParams settings = c.snapshot();
        zp::CalcParams changedSettings = settings;
        changedSettings.*k.box = k.checked;

        // the window lets events through at every candidate and after every cycle
        zp::BackTestController::setShowInterval(0);
        QTimer user;
        user.setInterval(0);
        QObject::connect(&user, &QTimer::timeout, [&] {
            if (p.main->state().calculationRunning && c.drawDatePicker->dayCount() >= changeAt) {
                user.stop();
                c.box(k.box)->setChecked(k.checked);
            }
        });
        user.start();
        c.parameterBackTest->click();
        zp::BackTestController::setShowInterval(100);
        ASSERT_FALSE(user.isActive());
        ASSERT_TRUE(p.dialogs.messages.isEmpty()) << p.dialogs.messages.join('|').toStdString();

        const WindowlessRun<ChangingDriver> direct(records, settings, picked, {}, [&](ChangingDriver& d) {
            d.changeAt = changeAt;
            d.changed = WindowlessRun<ChangingDriver>::setupOf(changedSettings, {});
        });
        const WindowlessRun<> unchanged(records, settings, picked);
        EXPECT_EQ(p.home.readFile("Test.txt"), direct.report());
        // the change made a difference to the run
        EXPECT_NE(direct.report(), unchanged.report());
        for (int r = 0; r < 12; ++r)
            EXPECT_EQ(p.main->tipRows().texts()[std::size_t(r)], direct.driver.rows()[std::size_t(r)]) << "row " << r + 1;
        if (k.box == &zp::CalcParams::wednesdayDraws) {
            // six-day steps from the cycle after the change keep the weekday, up to the step
            // past the last draw
            const QList<double>& dates = direct.driver.cycleDates;
            const qsizetype first = std::find_if(dates.begin(), dates.end(), [&](double d) { return d >= changeAt; }) - dates.begin();
            ASSERT_LT(first + 3, dates.size());
            for (qsizetype i = first + 1; i < dates.size() && dates[i] < records.last().date; ++i)
                EXPECT_EQ(zp::dates::dayOfWeek(dates[i]), zp::dates::dayOfWeek(dates[first])) << zp::dates::formatDate(dates[i]).toStdString();
        }
    }
}

// What the tip area and the draw display show of one cycle.
struct ShownCycle {
    double date = 0;
    std::array<std::array<QString, 6>, 12> rows;
    std::array<QString, 12> hits, sums;
    QString drawLine;
    QString status;   // the first panel of the status bar
    bool operator==(const ShownCycle&) const = default;
};

// The direct run's cycles as the window would show each of them.
class RecordingDriver : public zp::DirectBackTestDriver {
public:
    using DirectBackTestDriver::DirectBackTestDriver;
    QList<ShownCycle> cycles;
    bool cycleDone() override
    {
        ShownCycle c;
        c.date = picker();
        c.rows = rows();
        for (int r = 0; r < 12; ++r) {
            c.hits[std::size_t(r)] = evaluation().rows[std::size_t(r)].hitsText;
            c.sums[std::size_t(r)] = evaluation().rows[std::size_t(r)].qsText;
        }
        cycles << c;
        return true;
    }
};

// While the parameter back-test runs, the window shows its cycles: each time it lets events
// through, the tip area holds the rows of a cycle of the same run without a window,
// evaluated against that cycle's draw, and the draw display and the status bar show the
// draw; the start button stops the run and other long actions wait.
TEST(ParameterBackTestFromTheWindow, ShowsEachCycleWhileItRuns)
{
    const QList<zp::DrawRecord> records = fixtures::syntheticHistory(120, day(2024, 6, 29));
    BackTestProgram p(records);
    OpenedDocuments opened;
    zp::TForm1* f = p.main;
    const zp::MainControls& c = p.c();
    c.drawDatePicker->setDayCount(day(2024, 4, 1));
    c.pages->setCurrentWidget(zpt::ctl(f, "TabSheet9"));   // "Datenbank", where the button is
    p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("815"));
    const zp::CalcParams settings = c.snapshot();

    // every cycle is shown
    zp::BackTestController::setShowInterval(0);
    QList<ShownCycle> seen;
    int notShowing = 0, notBusy = 0;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!f->state().calculationRunning)
            return;
        QWidget* area = f->tipRows().field(0, 0)->parentWidget();
        notShowing += !area->isVisible() || !area->updatesEnabled() || c.pages->currentWidget() != c.tipPage;
        notBusy += c.calculate->text() != "Stoppen";
        ShownCycle s;
        s.date = c.drawDatePicker->dayCount();
        s.rows = f->tipRows().texts();
        for (int r = 0; r < 12; ++r) {
            s.hits[std::size_t(r)] = f->tipRows().hitsLabel(r)->text();
            s.sums[std::size_t(r)] = f->tipRows().qsLabel(r)->text();
        }
        s.drawLine = c.drawLine->text();
        s.status = zpt::statusText(f, 0);
        if (seen.isEmpty() || !(seen.last() == s))
            seen << s;
    });
    watcher.start();
    c.parameterBackTest->click();
    watcher.stop();
    zp::BackTestController::setShowInterval(100);
    ASSERT_TRUE(p.dialogs.messages.isEmpty()) << p.dialogs.messages.join('|').toStdString();

    const WindowlessRun<RecordingDriver> direct(records, settings, day(2024, 4, 1));
    const QList<ShownCycle>& cycles = direct.driver.cycles;
    ASSERT_GT(cycles.size(), 20);

    // the first thing shown may be the window before the first cycle ended
    if (!seen.isEmpty() && seen.first().date < cycles.first().date)
        seen.removeFirst();
    QList<ShownCycle> expected;
    for (ShownCycle e : cycles) {
        const int i = zp::findDrawOnOrAfter(records, e.date);
        e.drawLine = zp::drawLine(records[i], false);
        e.status = zp::dates::formatDate(e.date);
        if (expected.isEmpty() || !(expected.last() == e))
            expected << e;
    }
    ASSERT_EQ(seen.size(), expected.size());
    for (int i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(zp::dates::formatDate(expected[i].date).toStdString());
        EXPECT_EQ(seen[i].date, expected[i].date);
        EXPECT_EQ(seen[i].drawLine, expected[i].drawLine);
        EXPECT_EQ(seen[i].status, expected[i].status);
        EXPECT_EQ(seen[i].hits, expected[i].hits);
        EXPECT_EQ(seen[i].sums, expected[i].sums);
        EXPECT_TRUE(seen[i].rows == expected[i].rows);
    }
    EXPECT_EQ(notShowing, 0);
    EXPECT_EQ(notBusy, 0);
    // and the report is the run's
    EXPECT_EQ(p.home.readFile("Test.txt"), direct.report());
}

TEST_F(BackTests, ASeedThatIsNoNumberEndsWithTheOneMessage)
{
    start(fixtures::syntheticHistory(20, day(2024, 6, 29)), day(2023, 1, 1));
    c().box(&zp::CalcParams::showWeightingForm)->setChecked(true);
    c().drawDatePicker->setDayCount(day(2024, 6, 1));
    p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("zwölf"));
    c().parameterBackTest->click();
    EXPECT_EQ(p.dialogs.messages, QStringList{"Fehler bei Eingabe der Zufallszahl"});
    EXPECT_FALSE(QFile::exists(p.home.path("Test.txt")));
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_TRUE(c().box(&zp::CalcParams::showWeightingForm)->isChecked());
}

// Every way out of the parameter back-test: the click returns, the number-list box is
// back, and a report is written and opened only for a run that reached its end. A stop
// or a close puts back the rows the user saw before the run; a close then stores them.
TEST(ParameterBackTestWaysOut, EndsWritesAndStores)
{
    // Stop: at the first cycle shown; StopInCalculation: while a later cycle calculates
    enum class Interrupt { None, Stop, StopInCalculation, Close, CloseAtSeed };
    const QList<zp::DrawRecord> history = fixtures::syntheticHistory(120, day(2024, 6, 29));
    const struct {
        const char* name;
        QList<zp::DrawRecord> records;
        double picked;        // 0: today
        QString seed;
        Interrupt interrupt;
        const char* reportEnd;   // nullptr: no report
        QStringList messages;
    } cases[] = {
        {"empty history", {}, day(2024, 6, 1), "815", Interrupt::None, "\r\n\r\n0 Ziehungen", {}},
        {"picked after the last draw", history, day(2024, 7, 20), "815", Interrupt::None, "\r\n\r\n1 Ziehungen", {}},
        {"picked today", history, 0, "815", Interrupt::None, "\r\n\r\n0 Ziehungen", {}},
        {"stopped in the second cycle", history, day(2024, 5, 1), "815", Interrupt::Stop, nullptr, {}},
        {"stopped inside a calculation", history, day(2024, 5, 1), "815", Interrupt::StopInCalculation, nullptr, {}},
        {"closed in the second cycle", history, day(2024, 5, 1), "815", Interrupt::Close, nullptr, {}},
        {"closed while the seed is asked", history, day(2024, 5, 1), "815", Interrupt::CloseAtSeed, nullptr, {}},
        {"seed no number", history, day(2024, 6, 1), "zwölf", Interrupt::None, nullptr,
         {"Fehler bei Eingabe der Zufallszahl"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BackTestProgram p(k.records);
        OpenedDocuments opened;
        zp::TForm1* f = p.main;
        const zp::MainControls& c = p.c();
        c.box(&zp::CalcParams::showWeightingForm)->setChecked(true);
        const std::array<QString, 6> row1{"1", "2", "3", "4", "5", "6"}, row2{"7", "8", "9", "10", "11", "12"};
        for (int q = 0; q < 6; ++q) {
            p.field(0, q)->setText(row1[std::size_t(q)]);
            p.field(1, q)->setText(row2[std::size_t(q)]);
        }
        const double picked = k.picked ? k.picked : zp::dates::today();
        c.drawDatePicker->setDayCount(picked);
        QWidget* databasePage = zpt::ctl(f, "TabSheet9");
        c.pages->setCurrentWidget(databasePage);
        p.dialogs.messages.clear();
        p.dialogs.inputAnswers << std::make_pair(true, k.seed);

        // in the second cycle the picker has moved past the first draw shown
        double stoppedAt = 0;
        QString captionAfterStop = "unset";
        const bool stops = k.interrupt == Interrupt::Stop || k.interrupt == Interrupt::StopInCalculation;
        // the window lets events through at every candidate
        zp::BackTestController::setShowInterval(k.interrupt == Interrupt::StopInCalculation ? 0 : 100);
        int passesAfterTheCycle = 0;
        QTimer interrupter;
        interrupter.setInterval(0);
        QObject::connect(&interrupter, &QTimer::timeout, [&] {
            if (!f->state().calculationRunning || c.drawDatePicker->dayCount() < day(2024, 5, 1) + 3)
                return;
            if (k.interrupt == Interrupt::StopInCalculation && ++passesAfterTheCycle < 3)
                return;
            interrupter.stop();
            stoppedAt = c.drawDatePicker->dayCount();
            if (stops) {
                c.calculate->click();
                captionAfterStop = c.calculate->text();
            } else {
                f->close();
            }
        });
        if (stops || k.interrupt == Interrupt::Close)
            interrupter.start();
        if (k.interrupt == Interrupt::CloseAtSeed)
            p.dialogs.whileInput = [f] { f->close(); };
        c.parameterBackTest->click();
        zp::BackTestController::setShowInterval(100);

        EXPECT_EQ(p.dialogs.messages, k.messages);
        EXPECT_FALSE(f->state().calculationRunning);
        if (k.reportEnd) {
            EXPECT_TRUE(p.home.readFile("Test.txt").endsWith(k.reportEnd)) << p.home.readFile("Test.txt").right(20).toStdString();
            EXPECT_EQ(opened.paths, QStringList{p.home.path("Test.txt")});
        } else {
            EXPECT_FALSE(QFile::exists(p.home.path("Test.txt")));
            EXPECT_TRUE(opened.paths.isEmpty());
        }
        // the seed entered is in force also when no cycle ran, and the page stays
        if (k.reportEnd && QByteArray(k.reportEnd).endsWith("\n0 Ziehungen")) {
            EXPECT_EQ(zp::RandomGenerator::shared().seed(), 815u);
            EXPECT_EQ(c.pages->currentWidget(), databasePage);
        }
        if (stops || k.interrupt == Interrupt::Close) {
            EXPECT_NE(stoppedAt, 0);
            // no cycle after the stop: the display stays where the stop found it
            EXPECT_EQ(c.drawDatePicker->dayCount(), stoppedAt);
            EXPECT_EQ(f->tipRows().texts()[0], row1);
            EXPECT_EQ(f->tipRows().texts()[1], row2);
            EXPECT_TRUE(f->tipRows().texts()[2][0].isEmpty());
        }
        if (stops) {
            EXPECT_EQ(captionAfterStop, "");
            EXPECT_EQ(c.calculate->text(), "Tipps &berechnen");
        }
        if (k.interrupt == Interrupt::Close || k.interrupt == Interrupt::CloseAtSeed) {
            EXPECT_FALSE(f->isVisible());
            EXPECT_TRUE(p.settings().readBool("Chekcbox20"));
            EXPECT_EQ(p.settings().readString("Edit1"), "1");
            EXPECT_EQ(p.settings().readString("Edit12"), "12");
            EXPECT_EQ(p.settings().readString("Edit13"), "");
        } else {
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(c.box(&zp::CalcParams::showWeightingForm)->isChecked());
        }
    }
}

// A language switch while a calculation or the parameter back-test runs: the start button
// reads the new language's stop word as long as the run lasts (empty once a stop was
// asked), and the new language's caption when it has ended.
TEST(StartButtonCaption, ALanguageSwitchDuringARunGivesTheNewLanguagesWords)
{
    enum class Run { Calculation, BackTest };
    const struct {
        const char* name;
        Run run;
        bool stopFirst;
        const char* during;
    } cases[] = {
        {"calculation", Run::Calculation, false, "Stop"},
        {"calculation stopped", Run::Calculation, true, ""},
        {"back-test", Run::BackTest, false, "Stop"},
        {"back-test stopped", Run::BackTest, true, ""},
    };
    const QList<zp::DrawRecord> history = fixtures::syntheticHistory(120, day(2024, 6, 29));
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        BackTestProgram p(history);
        OpenedDocuments opened;
        const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
        QDir().mkpath(p.home.path("land"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
        const zp::MainControls& c = p.c();
        c.drawDatePicker->setDayCount(day(2024, 5, 1));
        p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("815"));
        zp::BackTestController::setShowInterval(0);

        QString during = "unset";
        QTimer switcher;
        switcher.setInterval(0);
        QObject::connect(&switcher, &QTimer::timeout, [&] {
            if (!p.main->state().calculationRunning)
                return;
            switcher.stop();
            if (k.stopFirst)
                c.calculate->click();
            zpt::ctl<QAction>(p.main, "Englisch1")->trigger();
            during = c.calculate->text();
        });
        switcher.start();
        if (k.run == Run::Calculation)
            c.calculate->click();
        else
            c.parameterBackTest->click();
        zp::BackTestController::setShowInterval(100);

        EXPECT_EQ(p.main->state().sprache, 1);
        EXPECT_EQ(during, k.during);
        EXPECT_EQ(c.calculate->text(), "Calculate &lines");
        // the run went on to its end unless it was stopped
        EXPECT_EQ(QFile::exists(p.home.path("Test.txt")), k.run == Run::BackTest && !k.stopFirst);
    }
}

QList<zp::DrawRecord> smallHistory()
{
    return {draw(day(2024, 1, 3), {1, 2, 3, 4, 5, 6}), draw(day(2024, 1, 6), {1, 2, 3, 10, 11, 12}),
            draw(day(2024, 1, 10), {1, 2, 20, 21, 22, 23}), draw(day(2024, 1, 13), {1, 2, 3, 4, 5, 6}),
            draw(day(2024, 1, 17), {30, 31, 32, 33, 34, 35})};
}

TEST_F(BackTests, DrawComparisonWritesTheRtfReport)
{
    start(smallHistory(), day(2023, 1, 1));
    c().drawDatePicker->setDayCount(day(2024, 1, 10));
    f->tipRows().field(1, 0)->setText("9");   // an unlocked row is cleared
    c().drawComparison->click();

    EXPECT_EQ(p.dialogs.questions, QStringList{"Ein Treffer gefunden am :03.01.2024  Weiter?"});
    zp::DrawComparisonTally t;
    t.counts[0] = {4, 0, 3, 1, 0, 0, 1};
    t.counts[1] = {1, 0, 1, 0, 0, 0, 0};
    t.counts[2] = {1, 0, 0, 0, 0, 0, 0};
    const QStringList lines = zp::drawComparisonLines(t, f->state().messages);
    EXPECT_EQ(c().richEdit1->toPlainText().split('\n'), lines);
    EXPECT_EQ(p.home.readFile("Test.rtf"), zp::rtfDocument(lines));
    EXPECT_EQ(opened.paths, QStringList{p.home.path("Test.rtf")});
    EXPECT_EQ(f->controls().pages->currentWidget(), c().tipPage);
    // the bar tells the last pass's end date and examined draw
    EXPECT_EQ(zpt::statusText(f, 0), "17.01.2024");
    EXPECT_EQ(zpt::statusText(f, 1), "17.01.2024");
    // row 1 holds the last examined draw, the display shows it
    EXPECT_EQ(f->tipRows().texts()[0], (std::array<QString, 6>{"30", "31", "32", "33", "34", "35"}));
    EXPECT_TRUE(f->tipRows().field(1, 0)->text().isEmpty());
    EXPECT_EQ(c().drawDatePicker->dayCount(), day(2024, 1, 17));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(BackTests, DrawComparisonThresholdNoNumberOrNoWritesNothing)
{
    start(smallHistory(), day(2023, 1, 1));
    c().drawDatePicker->setDayCount(day(2024, 1, 10));
    p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("sechs"));
    c().drawComparison->click();
    EXPECT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.questions.isEmpty());

    p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("2"));
    p.dialogs.yesNoAnswers << false;
    c().drawComparison->click();
    EXPECT_EQ(p.dialogs.questions.size(), 1);
    EXPECT_FALSE(QFile::exists(p.home.path("Test.rtf")));
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A close while the comparison asks whether to go on ends it as No does, and only then
// the window closes and stores its settings.
TEST_F(BackTests, ClosingDuringTheDrawComparisonEndsItFirst)
{
    start(smallHistory(), day(2023, 1, 1));
    c().drawDatePicker->setDayCount(day(2024, 1, 10));
    f->tipRows().field(1, 0)->setText("9");
    p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("2"));
    bool visibleWhileAsking = false;
    p.dialogs.whileAsking = [&] {
        f->close();
        visibleWhileAsking = f->isVisible();
    };
    c().drawComparison->click();
    EXPECT_TRUE(visibleWhileAsking);
    EXPECT_EQ(p.dialogs.questions.size(), 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(QFile::exists(p.home.path("Test.rtf")));
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // the rows stored are those the user saw, not the comparison's row 1
    EXPECT_EQ(p.settings().readString("Edit1"), "");
    EXPECT_EQ(p.settings().readString("Edit7"), "9");
}

// Every box that asks for a whole number answers a text that is none in one wording.
TEST_F(BackTests, ATextThatIsNoWholeNumberIsToldInOneWording)
{
    start(smallHistory(), day(2023, 1, 1));
    c().drawDatePicker->setDayCount(day(2024, 1, 10));
    for (QAbstractButton* box : {static_cast<QAbstractButton*>(c().drawComparison), static_cast<QAbstractButton*>(c().searchHistory)}) {
        p.dialogs.errors.clear();
        p.dialogs.inputAnswers << std::make_pair(true, QStringLiteral("sechs"));
        box->click();
        EXPECT_EQ(p.dialogs.errors, QStringList{"„sechs“ ist keine gültige ganze Zahl."}) << box->objectName().toStdString();
    }
}

TEST_F(BackTests, PerDrawAndDigitChartButtons)
{
    QList<zp::DrawRecord> records = smallHistory();
    records[0].super6 = {1, 2, 3, 4, 5, 6};
    records[1].spiel77 = {7, 7, 7, 7, 7, 7, 7};
    start(records, day(2023, 1, 1));
    c().drawDatePicker->setDayCount(day(2024, 1, 31));
    const struct {
        QAbstractButton* button;
        const char* title;
    } cases[] = {
        {c().primesPerDraw, "Anzahl der Primzahlen pro Tipp bei 5 Ziehungen. "},
        {c().primesChart, "Anzahl der Primzahlen pro Tipp bei 5 Ziehungen. "},
        {c().oddPerDraw, "Anzahl der ungeraden Zahlen pro Tipp bei 5 Ziehungen.  "},
        {c().oddChart, "Anzahl der ungeraden Zahlen pro Tipp bei 5 Ziehungen.  "},
        {c().evenPerDraw, "Anzahl der geraden Zahlen pro Tipp bei 5 Ziehungen.  "},
        {c().evenChart, "Anzahl der geraden Zahlen pro Tipp bei 5 Ziehungen.  "},
    };
    for (const auto& k : cases) {
        f->state().series = {};
        c().pages->setCurrentWidget(c().tipPage);
        k.button->click();
        EXPECT_TRUE(f->state().series.title.startsWith(QString::fromUtf8(k.title))) << k.button->objectName().toStdString();
        EXPECT_EQ(c().pages->currentWidget(), c().diagramPage);
    }
    zpt::ctl<QAbstractButton>(f, "BitBtn35")->click();   // all six Super 6 digits
    EXPECT_EQ(f->perDrawCharts().shown(zp::DigitBlock::Super6).draws, 1);
    zpt::ctl<QAbstractButton>(f, "BitBtn14")->click();   // first Spiel 77 digit
    EXPECT_EQ(f->perDrawCharts().shown(zp::DigitBlock::Spiel77).draws, 1);
    EXPECT_EQ(f->perDrawCharts().shown(zp::DigitBlock::Spiel77).counts[7], 1);
}

// Sixty draws with the same first Super 6 digit: the value axis counts in tens, not in ones.
TEST_F(BackTests, DigitChartKeepsItsTicksFew)
{
    QList<zp::DrawRecord> records;
    for (int i = 0; i < 60; ++i) {
        zp::DrawRecord r = draw(day(2024, 1, 3) + 7 * i, {1, 2, 3, 4, 5, 6});
        r.super6 = {3, 1, 4, 1, 5, 9};
        records << r;
    }
    start(records, day(2023, 1, 1));
    c().drawDatePicker->setDayCount(records.last().date);
    c().super6.mode->setItemIndex(0);   // "wie oft"
    c().super6.positions[0]->click();
    ASSERT_EQ(f->perDrawCharts().shown(zp::DigitBlock::Super6).counts[3], 60);
    auto* values = qobject_cast<QValueAxis*>(c().super6.chart->chart()->axes(Qt::Vertical).first());
    ASSERT_NE(values, nullptr);
    EXPECT_LE((values->max() - values->min()) / values->tickInterval(), 8.0) << values->tickInterval();
}

class PrizeForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        f = &p.start();
        form = zp::forms().form9;
        form->programFolder = p.home.programFolder();
        form->drawDate = day(2024, 1, 3);
        p.dialogs.messages.clear();   // the start tells that no draws were read yet
    }
    Program p;
    zp::TForm1* f = nullptr;
    zp::TForm9* form = nullptr;
};

TEST_F(PrizeForm, RecomputesAndFillsAverageQuotas)
{
    form->countEdit(0)->setText("2");
    form->quotaEdit(0)->setText("10,5");
    EXPECT_EQ(form->prizeLabel(0)->text(), "21,00");
    EXPECT_TRUE(form->quotaEdit(0)->isEnabled());
    EXPECT_FALSE(form->quotaEdit(1)->isEnabled());
    form->averageButton()->click();
    EXPECT_EQ(form->quotaEdit(7)->text(), "1000000");
    EXPECT_EQ(form->prizeLabel(0)->text(), "20,00");
    EXPECT_EQ(form->totalLabel()->text(), "20,00");
    EXPECT_EQ(p.dialogs.messages.size(), 1);
}

TEST_F(PrizeForm, DownloadsTheQuotasOfTheDrawDate)
{
    DrawServer server;
    QFile page(QStringLiteral(ZP_FIXTURES "/quoten.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    std::string body = page.readAll().toStdString();
    std::mutex m;
    server.server().Get("/content/d/quoten_und_gewinnzahlen/main_frame.html",
                        [&](const httplib::Request&, httplib::Response& res) {
                            std::lock_guard<std::mutex> lock(m);
                            res.set_content(body, "text/html");
                        });
    form->quotaPageUrl = server.base();
    form->downloadButton()->click();
    EXPECT_EQ(form->quotaEdit(0)->text(), "10,40");
    EXPECT_EQ(form->quotaEdit(7)->text(), "0");
    EXPECT_EQ(form->statusPanel(1)->text(), "Quote für den 03.01.24 geladen");
    EXPECT_TRUE(form->downloadButton()->isEnabled());
    EXPECT_FALSE(QFile::exists(p.home.path("Quoten.txt")));

    // another layout: a message, the quotas stay
    {
        std::lock_guard<std::mutex> lock(m);
        body = "<html><p>03.01.24</p><div>Klasse 1: 1.000.000 EUR</div></html>";
    }
    form->downloadButton()->click();
    EXPECT_EQ(form->quotaEdit(0)->text(), "10,40");
    EXPECT_EQ(form->statusPanel(1)->text(), "konnte Quote nicht laden");
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains("unbekannten Aufbau"));
}

// What the bar says stays until something else is to be said: a keystroke without a
// conversion error keeps it; an error covers it while a box is being corrected and gives
// it back once mended, in the one wording of the other boxes.
TEST_F(PrizeForm, StatusTextsStayUntilSomethingElseIsToBeSaid)
{
    DrawServer server;
    QFile page(QStringLiteral(ZP_FIXTURES "/quoten.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const std::string body = page.readAll().toStdString();
    std::atomic<int> status = 200;
    server.server().Get("/content/d/quoten_und_gewinnzahlen/main_frame.html",
                        [&](const httplib::Request&, httplib::Response& res) {
                            res.status = status;
                            res.set_content(body, "text/html");
                        });
    form->quotaPageUrl = server.base();
    const auto bar = [this] { return form->statusPanel(1)->text(); };
    struct Case { int status; const char* said; };
    for (const Case& k : {Case{200, "Quote für den 03.01.24 geladen"}, Case{404, "konnte Quote nicht laden"}}) {
        SCOPED_TRACE(k.said);
        status = k.status;
        form->downloadButton()->click();
        ASSERT_EQ(bar(), k.said);
        form->countEdit(0)->setText("3");
        EXPECT_EQ(bar(), k.said);
        // the count corrected as a user does it: the field is empty for a moment
        QLineEdit* count = form->countEdit(0);
        QTest::keyClick(count, Qt::Key_End);
        QTest::keyClick(count, Qt::Key_Backspace);
        EXPECT_EQ(bar(), "„“ ist keine gültige ganze Zahl.");
        QTest::keyClick(count, Qt::Key_4);
        EXPECT_EQ(count->text(), "4");
        EXPECT_EQ(bar(), k.said);
        // one error after another, then mended
        form->countEdit(1)->setText("x");
        EXPECT_EQ(bar(), "„x“ ist keine gültige ganze Zahl.");
        form->countEdit(1)->setText("0");
        form->quotaEdit(0)->setText("1,x");
        EXPECT_EQ(bar(), "„1,x“ ist keine gültige Zahl.");
        form->quotaEdit(0)->setText("1,5");
        EXPECT_EQ(bar(), k.said);
    }
    EXPECT_EQ(form->statusPanel(0)->text(), "Failed : 404 Not Found");
}

// The money table: every prize in the platform's fixed format with two decimals and at
// most 7 significant digits, the total with at most 9, no thousands; beyond that the
// general form, which counts in the total as it reads. A jackpot counts like any prize.
TEST_F(PrizeForm, MoneyTable)
{
    using Column = std::array<const char*, 8>;
    const struct {
        const char* name;
        Column counts, quotas, prizes;
        const char* total;
    } cases[] = {
        {"seven and eight whole digits",
         {"0", "0", "0", "0", "0", "1", "1", "1"},
         {"0", "0", "0", "0", "0", "3703703,40", "1500020", "20000000"},
         {"0,00", "0,00", "0,00", "0,00", "0,00", "3703703,00", "1500020,00", "2E07"},
         "25203723,00"},
        {"a jackpot",
         {"1", "1", "1", "1", "1", "1", "1", "1"},
         {"10", "20", "40", "20", "10", "6,80", "6,80", "12345678,90"},
         {"10,00", "20,00", "40,00", "20,00", "10,00", "6,80", "6,80", "1,234568E07"},
         "12345793,60"},
        {"a total beyond nine digits",
         {"12", "0", "0", "0", "0", "0", "3", "100"},
         {"10,55", "0", "0", "0", "0", "0", "5000000", "12345678"},
         {"126,60", "0,00", "0,00", "0,00", "0,00", "0,00", "1,5E07", "1,234568E09"},
         "1,24956813E09"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        for (int c = 0; c < 8; ++c) {
            form->countEdit(c)->setText(k.counts[std::size_t(c)]);
            form->quotaEdit(c)->setText(k.quotas[std::size_t(c)]);
        }
        for (int c = 0; c < 8; ++c)
            EXPECT_EQ(form->prizeLabel(c)->text(), k.prizes[std::size_t(c)]) << "class " << c;
        EXPECT_EQ(form->totalLabel()->text(), k.total);
        EXPECT_TRUE(form->statusPanel(1)->text().isEmpty()) << form->statusPanel(1)->text().toStdString();
    }
}

TEST_F(PrizeForm, NoAddressSetTellsSo)
{
    form->quotaPageUrl.clear();
    form->downloadButton()->click();
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages[0].contains("QuotaPageURL"));
}

} // namespace

#include "backtest_test.moc"
