// Speed of the statistic routines, the candidate list and a whole calculation on a
// synthetic history of 3000 draws.
#include "app/forms.h"
#include "app/mainform.h"
#include "core/calcparams.h"
#include "calc/calculator.h"
#include "calc/candidatelist.h"
#include "doubles.h"
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "platform/programfolder.h"
#include "platform/ui/controls.h"
#include "platform/random.h"
#include "stats/backtest.h"
#include "stats/drawcomparison.h"
#include "stats/statistics.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* g_home = nullptr;

QString folder() { return g_home->path() + "/"; }

zp::ChartInput defaultWindow()
{
    zp::ChartInput in;
    in.pickerStart = zp::dates::fromQDate(QDate(2015, 10, 7));
    in.pickerEnd = zp::dates::today();
    return in;
}

// A chart routine as the window runs it: read the draws file, count, leave the series.
void BM_Chart(benchmark::State& st)
{
    const auto kind = zp::ChartKind(st.range(0));
    zp::MainState s;
    const zp::ChartInput in = defaultWindow();
    for (auto _ : st) {
        const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
        zp::runChart(kind, s, records, in);
        benchmark::DoNotOptimize(s.series.points.data());
    }
}
BENCHMARK(BM_Chart)
    ->ArgName("kind")
    ->DenseRange(int(zp::ChartKind::NumberDistribution), int(zp::ChartKind::SuperzahlPending))
    ->Unit(benchmark::kMicrosecond);

// The whole-history window (start 19.11.1994) for the routines that scan most.
void BM_ChartWholeHistory(benchmark::State& st)
{
    const auto kind = zp::ChartKind(st.range(0));
    zp::MainState s;
    zp::ChartInput in = defaultWindow();
    in.pickerStart = zp::dates::fromQDate(QDate(1994, 11, 19));
    for (auto _ : st) {
        const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
        zp::runChart(kind, s, records, in);
        benchmark::DoNotOptimize(s.series.points.data());
    }
}
BENCHMARK(BM_ChartWholeHistory)
    ->ArgName("kind")
    ->Arg(int(zp::ChartKind::NumberDistribution))
    ->Arg(int(zp::ChartKind::Pairs))
    ->Arg(int(zp::ChartKind::Quadruples))
    ->Unit(benchmark::kMicrosecond);

// Runs the real chart routines on the draws file, as the window does.
class ChartHost : public zp::ListBuildHost {
public:
    zp::MainState s;
    bool runChart(zp::ListChart chart) override
    {
        static const zp::ChartKind kinds[] = {zp::ChartKind::Pairs, zp::ChartKind::Triples, zp::ChartKind::Quadruples,
                                              zp::ChartKind::NumberDistribution, zp::ChartKind::Overdue};
        zp::runChart(kinds[int(chart)], s, zp::DrawsFile(folder()).readAll(), defaultWindow());
        return true;
    }
    const zp::StatisticSeries& series() const override { return s.series; }
    void status(const zp::Wording&) override {}
};

void BM_CandidateList(benchmark::State& st)
{
    zp::CalcParams p = zp::CalcParams::defaults();
    if (st.range(0) == 1)   // every weighting block on
        for (bool zp::CalcParams::*b : {&zp::CalcParams::pairsFrequent, &zp::CalcParams::numbersFrequent,
                                        &zp::CalcParams::triplesFrequent, &zp::CalcParams::quadruplesFrequent,
                                        &zp::CalcParams::overdueNumbers, &zp::CalcParams::numbersRare,
                                        &zp::CalcParams::neighboursOfLastDraw})
            p.*b = true;
    ChartHost host;
    zp::MessageTexts m;
    const std::array<zp::DrawValues, 3> last{{{0, 1, 20, 33, 40, 58, 59, 17, 3}, {}, {}}};
    zp::Zahlenliste list;
    for (auto _ : st) {
        zp::buildZahlenliste(list, p, last, m, host);
        benchmark::DoNotOptimize(list.end());
    }
}
BENCHMARK(BM_CandidateList)->ArgName("allBlocks")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The raw cost of one pass over the records in memory: the floor any scan of the
// history stands on, measured in the same run so the ratios read the same on any machine.
void BM_RawScan(benchmark::State& st)
{
    const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
    const zp::Tip t{3, 11, 19, 27, 38, 52};
    for (auto _ : st) {
        int hits = 0;
        for (const zp::DrawRecord& r : records)
            for (quint8 n : r.numbers)
                for (int x : t)
                    hits += x == n;
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_RawScan)->Unit(benchmark::kMicrosecond);

// A whole calculation of 12 rows with the default settings, without a window and without
// event-loop passes: the statistics for the list, then the candidates.
void BM_Calculator(benchmark::State& st)
{
    const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
    zp::MainState s;
    zp::CalculationInput in;
    in.params = zp::CalcParams::defaults();
    in.maxRuns = qint64(in.params.maxRunsThousands) * 1000;
    in.scan.pickerStart = defaultWindow().pickerStart;
    in.scan.pickerEnd = defaultWindow().pickerEnd;
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < 6; ++i)
            in.lastDraws[std::size_t(d)][std::size_t(i + 1)] = records[records.size() - 1 - d].numbers[std::size_t(i)];
    zp::RandomGenerator rng;
    quint32 seed = 1;
    qint64 runs = 0;
    for (auto _ : st) {
        rng.setSeed(seed++);
        zp::StatisticsListHost host(s, records, defaultWindow());
        zp::Calculator calc(s, records, rng);
        const zp::CalculationResult r = calc.run(in, host);
        runs += r.runs;
        benchmark::DoNotOptimize(r.rows.data());
    }
    st.counters["candidates"] = benchmark::Counter(double(runs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Calculator)->Unit(benchmark::kMillisecond);

// "Tipps &berechnen" in the whole program: the charts drawn while the list is built and one
// event-loop pass per candidate.
void BM_FullCalculation(benchmark::State& st)
{
    zp::ScriptedDialogs dialogs;
    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    QAbstractButton* start = main->controls().calculate;
    quint32 seed = 1;
    for (auto _ : st) {
        zp::RandomGenerator::shared().setSeed(seed++);
        start->click();
    }
    st.counters["errors"] = double(dialogs.errors.size());
    main->close();
    zp::destroyForms();
}
BENCHMARK(BM_FullCalculation)->Unit(benchmark::kMillisecond);

// The parameter back-test without a window: the calculator on the history in memory.
zp::DirectBackTestDriver::Setup backTestSetup()
{
    zp::DirectBackTestDriver::Setup setup;
    setup.params = zp::CalcParams::defaults();
    setup.maxRuns = qint64(setup.params.maxRunsThousands) * 1000;
    setup.analysisStart = defaultWindow().pickerStart;
    return setup;
}

zp::ParameterBackTestInput backTestInput(double from)
{
    zp::ParameterBackTestInput in;
    in.pickedDate = from;
    in.today = zp::dates::today();
    in.seed = 815;
    return in;
}

// One cycle: the calculation up to a draw and the display of the next.
void BM_BackTestCycle(benchmark::State& st)
{
    const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
    zp::MainState s;
    zp::RandomGenerator rng;
    zp::DirectBackTestDriver driver(s, records, rng, backTestSetup());
    const double picker = driver.showDraw(zp::dates::today() - 365);
    for (auto _ : st) {
        rng.setSeed(815);
        driver.showDraw(picker);
        driver.calculate();
        benchmark::DoNotOptimize(driver.showDraw(picker + 3));
    }
}
BENCHMARK(BM_BackTestCycle)->Unit(benchmark::kMillisecond);

// Where a back-test over the last `days` days starts; 0: the first draw of the history.
double backTestStart(int days)
{
    return days > 0 ? zp::dates::today() - days : zp::DrawsFile(folder()).readAll().first().date;
}

// The report of a whole parameter back-test without a window, without event-loop passes.
QByteArray directBackTest(double from, int* cycles = nullptr)
{
    const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
    zp::MainState s;
    zp::RandomGenerator rng;
    zp::DirectBackTestDriver driver(s, records, rng, backTestSetup());
    zp::BackTestTally tally;
    zp::runParameterBackTest(driver, rng, backTestInput(from), tally);
    if (cycles)
        *cycles = tally.cycles;
    return zp::parameterReport(tally, s.messages);
}

// A whole parameter back-test over the last year of draws, and over the whole history
// (lastDays 0), without a window.
void BM_ParameterBackTest(benchmark::State& st)
{
    const double from = backTestStart(int(st.range(0)));
    int cycles = 0;
    for (auto _ : st)
        benchmark::DoNotOptimize(directBackTest(from, &cycles));
    st.counters["cycles"] = cycles;
}
BENCHMARK(BM_ParameterBackTest)->ArgName("lastDays")->Arg(365)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// Records what the desktop is asked to open instead of opening it.
class NoDesktop : public QObject {
    Q_OBJECT
public:
    NoDesktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~NoDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

// The same back-tests from the window, beside the runs above: the cycles shown a few
// times a second while the window answers. sameReport: its "Test.txt" is the report of
// the run without a window.
void BM_ParameterBackTestWindow(benchmark::State& st)
{
    const double from = backTestStart(int(st.range(0)));
    zp::ScriptedDialogs dialogs;
    zp::CountingSoundPlayer sound;   // the win sound would cost what the sound system costs
    NoDesktop desktop;
    const QString current = QDir::currentPath();
    QDir::setCurrent(folder());
    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    for (auto _ : st) {
        main->controls().drawDatePicker->setDayCount(from);
        dialogs.inputAnswers << std::make_pair(true, QStringLiteral("815"));
        main->controls().parameterBackTest->click();
    }
    QFile report(folder() + QStringLiteral("Test.txt"));
    report.open(QIODevice::ReadOnly);
    const QByteArray text = report.readAll();
    const QByteArray lastLine = text.mid(text.lastIndexOf('\n') + 1);
    st.counters["cycles"] = lastLine.left(lastLine.indexOf(' ')).toInt();
    st.counters["sameReport"] = text == directBackTest(from);
    st.counters["reports"] = desktop.opened;
    st.counters["messages"] = double(dialogs.messages.size() + dialogs.errors.size());
    main->close();
    zp::destroyForms();
    QDir::setCurrent(current);
}
BENCHMARK(BM_ParameterBackTestWindow)->ArgName("lastDays")->Arg(365)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// The draw comparison over the whole history.
void BM_DrawComparison(benchmark::State& st)
{
    const QList<zp::DrawRecord> records = zp::DrawsFile(folder()).readAll();
    int passes = 0;
    for (auto _ : st) {
        zp::DrawComparisonInput in;
        in.pickedDate = records.first().date;
        in.analysisStart = records.first().date;
        zp::DrawComparisonHooks hooks;
        hooks.records = [&records] { return records; };
        hooks.found = [](double, int) { return true; };
        const zp::DrawComparisonResult r = zp::runDrawComparison(in, hooks);
        passes = r.tally.passes;
    }
    st.counters["passes"] = passes;
}
BENCHMARK(BM_DrawComparison)->Unit(benchmark::kMillisecond);

// The same from the window: the history owner read at every pass, the status bar painted.
void BM_DrawComparisonWindow(benchmark::State& st)
{
    zp::ScriptedDialogs dialogs;
    NoDesktop desktop;
    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    const double first = zp::DrawsFile(folder()).readAll().first().date;
    for (auto _ : st) {
        main->controls().drawDatePicker->setDayCount(first);
        main->controls().drawComparison->click();
    }
    st.counters["reports"] = desktop.opened;
    main->close();
    zp::destroyForms();
}
BENCHMARK(BM_DrawComparisonWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // a real display when there is one, so the painting costs what it costs there
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    g_home = &home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    zp::setProgramFolderOverride(folder());
    zp::DrawsFile(folder()).append(fixtures::syntheticHistory(3000, zp::dates::today() - 1));

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include "zp_bench.moc"
