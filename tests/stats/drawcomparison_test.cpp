/*
 * Drives runDrawComparison through recording hooks over a five-draw history and checks its
 * tallies, then renders a tally as report lines and as an RTF document that a small local reader
 * turns back into lines. compare() wires the hooks: records hands over the given list, found logs
 * each reported date and answers with a fixed yes or no, and pass logs the date of each examined
 * draw. Each tally table counts draws by shared numbers, from zero to six. Table 0 compares an
 * examined draw with the earlier draws; tables 1 to 3 compare it with the draw one, two or three
 * places later.
 */
#include "fixtures/drawfixtures.h"
#include "stats/drawcomparison.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;
using fixtures::draw;

const double wed3 = day(2024, 1, 3), sat6 = day(2024, 1, 6), wed10 = day(2024, 1, 10), sat13 = day(2024, 1, 13),
             wed17 = day(2024, 1, 17);

QList<zp::DrawRecord> history()
{
    return {draw(wed3, {1, 2, 3, 4, 5, 6}), draw(sat6, {1, 2, 3, 10, 11, 12}), draw(wed10, {1, 2, 20, 21, 22, 23}),
            draw(sat13, {1, 2, 3, 4, 5, 6}), draw(wed17, {30, 31, 32, 33, 34, 35})};
}

struct Comparison {
    zp::DrawComparisonResult result;
    QList<double> found;   // dates of the questions
    QList<double> examined;
};

// By default threshold 6 asks only on a full match, Saturday draws are on, and every question is
// answered yes, so the comparison runs to its end.
Comparison compare(const QList<zp::DrawRecord>& records, double picked, int threshold = 6, bool saturday = true,
            bool answer = true)
{
    Comparison run;
    zp::DrawComparisonInput in;
    in.pickedDate = picked;
    in.analysisStart = day(2023, 1, 1);
    in.filter.saturday = saturday;
    in.threshold = threshold;
    zp::DrawComparisonHooks hooks;
    // The lambdas capture records and run by reference, so they must not be kept past
    // runDrawComparison, which returns before compare does.
    hooks.records = [&records] { return records; };
    hooks.found = [&run, answer](double date, int) {
        run.found << date;
        return answer;
    };
    hooks.pass = [&run](double, double examined) { run.examined << examined; };
    run.result = zp::runDrawComparison(in, hooks);
    return run;
}

using Table = std::array<quint32, 7>;

TEST(DrawComparison, StartedOnTheThirdLastDraw)
{
    const Comparison r = compare(history(), wed10);
    ASSERT_TRUE(r.result.completed);
    // the third-last, the second-last and the last draw are examined once each
    EXPECT_EQ(r.examined, (QList<double>{wed10, sat13, wed17}));
    const auto& t = r.result.tally.counts;
    // wed10 shares two with wed3 and two with sat6; sat13 shares six, three and two with wed3,
    // sat6 and wed10; wed17 shares none with all four. That gives four zeros, three twos, one
    // three and one six.
    EXPECT_EQ(t[0], (Table{4, 0, 3, 1, 0, 0, 1}));
    // wed10 against sat13 shares 1 and 2, sat13 against wed17 shares nothing, and wed17 has no
    // next draw.
    EXPECT_EQ(t[1], (Table{1, 0, 1, 0, 0, 0, 0}));
    // Only wed10 has a draw two places later, wed17, with nothing shared; no examined draw has one
    // three places later, so table 3 stays empty.
    EXPECT_EQ(t[2], (Table{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(t[3], Table{});
    // threshold 6: only the earlier draw with the same six numbers asks, never the draw itself
    EXPECT_EQ(r.found, QList<double>{wed3});
    // row 1 ends with the last draw's numbers, the display on the last draw
    EXPECT_EQ(r.result.lastExamined, 4);
    // Both 4 and the picker date point at wed17, the fifth record counted from zero.
    EXPECT_EQ(r.result.shown, 4);
    EXPECT_EQ(r.result.picker, wed17);
}

TEST(DrawComparison, ThirdNextDrawCountedFromTheFourthLast)
{
    // Starting one draw earlier gives sat6 a draw three places later, wed17, so table 3 gets its
    // first entry.
    const Comparison r = compare(history(), sat6);
    EXPECT_EQ(r.examined, (QList<double>{sat6, wed10, sat13, wed17}));
    // sat6 against wed17 shares nothing
    EXPECT_EQ(r.result.tally.counts[3], (Table{1, 0, 0, 0, 0, 0, 0}));
}

TEST(DrawComparison, StartedOnTheLastDrawCountsOnlyEarlierDraws)
{
    const Comparison r = compare(history(), wed17);
    // Only wed17 is examined; it shares nothing with the four earlier draws, and with no later
    // draw, tables 1 to 3 stay empty.
    EXPECT_EQ(r.result.tally.passes, 1);
    EXPECT_EQ(r.result.tally.counts[0], (Table{4, 0, 0, 0, 0, 0, 0}));
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(r.result.tally.counts[std::size_t(t)], Table{});
}

TEST(DrawComparison, LastDrawOnASwitchedOffDayEndsThePasses)
{
    QList<zp::DrawRecord> records = history();
    records.removeLast();   // the history ends on Saturday the 13th
    // Saturday draws are switched off, while sat13 is the last record.
    const Comparison r = compare(records, wed10, 6, /*saturday*/ false);
    ASSERT_TRUE(r.result.completed);
    EXPECT_EQ(r.examined, QList<double>{wed10});
    // sat6 is still compared as an earlier draw although its day is off: wed10 shares two numbers
    // with it and two with wed3.
    EXPECT_EQ(r.result.tally.counts[0], (Table{0, 0, 2, 0, 0, 0, 0}));
    // The draw after wed10 is sat13, on the switched-off day, so no next-draw comparison is made
    // and no further pass follows.
    EXPECT_EQ(r.result.tally.counts[1], Table{});
}

TEST(DrawComparison, NoEndsTheComparison)
{
    // At threshold 2 the first examined draw, wed10, reports wed3 at once because they share 1 and
    // 2; the no answer then stops the run before any later draw, and completed stays false.
    const Comparison r = compare(history(), wed10, 2, true, /*answer*/ false);
    EXPECT_FALSE(r.result.completed);
    EXPECT_EQ(r.found.size(), 1);
    EXPECT_EQ(r.examined, QList<double>{wed10});
}

TEST(DrawComparison, RepeatedNumbersAreTalliedAtSix)
{
    // Each of the six ones in sat6 finds a one in wed3, so the pair is tallied at six shares and
    // reaches threshold 6.
    const QList<zp::DrawRecord> records{draw(wed3, {1, 1, 1, 1, 1, 1}), draw(sat6, {1, 1, 1, 1, 1, 1})};
    const Comparison r = compare(records, sat6);
    EXPECT_EQ(r.result.tally.counts[0], (Table{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.found, QList<double>{wed3});
}

TEST(DrawComparison, EmptyHistoryRunsNoPass)
{
    // With no records no pass is reported and the tally keeps its default value, yet the run still
    // counts as completed.
    const Comparison r = compare({}, wed10);
    EXPECT_TRUE(r.result.completed);
    EXPECT_EQ(r.result.tally, zp::DrawComparisonTally{});
}

// The text of an RTF document, one line per paragraph, as a word processor shows it.
QStringList rtfText(const QByteArray& rtf)
{
    QStringList lines;
    QString line;
    // depth counts open braces; skipDepth holds the depth of the font table group while its text
    // is being dropped, and -1 otherwise.
    int depth = 0, skipDepth = -1;
    for (int i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // Closing the brace that opened the font table ends the skipping.
            if (depth == skipDepth)
                skipDepth = -1;
            --depth;
        } else if (c == '\r' || c == '\n') {
        } else if (c == '\\') {
            const char n = rtf[i + 1];
            // An escaped backslash or brace stands for itself and uses up two characters.
            if (n == '\\' || n == '{' || n == '}') {
                if (skipDepth < 0)
                    line += QLatin1Char(n);
                ++i;
            } else if (n == '\'') {
                if (skipDepth < 0)
                    line += QChar(rtf.mid(i + 2, 2).toInt(nullptr, 16));
                i += 3;
            } else {
                // Any other control word: its letters, then an optional signed number, then one
                // space that only delimits it and is dropped.
                int j = i + 1;
                while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                    ++j;
                const QByteArray word = rtf.mid(i + 1, j - i - 1);
                int k = j;
                while (k < rtf.size() && (std::isdigit(uchar(rtf[k])) || rtf[k] == '-'))
                    ++k;
                const int number = rtf.mid(j, k - j).toInt();
                if (k < rtf.size() && rtf[k] == ' ')
                    ++k;
                // Set one short of the next character because the for loop adds one.
                i = k - 1;
                // Text inside the font table is dropped until its group closes.
                if (word == "fonttbl")
                    skipDepth = depth;
                else if (word == "par") {
                    // Only a par control ends a line, so text after the last par is never
                    // returned.
                    lines << line;
                    line.clear();
                } else if (word == "tab")
                    line += QLatin1Char('\t');
                else if (word == "u") {
                    // The cast to ushort wraps a negative parameter, the form RTF uses for code
                    // units above 32767, to its intended value.
                    line += QChar(ushort(number));
                    ++i;   // the substitute character
                }
            }
        } else if (skipDepth < 0 && depth > 0) {
            // Plain characters count only inside a group and outside the font table; raw line
            // breaks were already ignored above.
            line += QLatin1Char(c);
        }
    }
    return lines;
}

TEST(DrawComparisonReport, LinesAsListedInAnRtfDocument)
{
    zp::DrawComparisonTally t;
    // Each count is the table times 100 plus the shares, so a line's value tells its table and
    // column: for example, 306 is table 3, six shares.
    for (int table = 0; table < 4; ++table)
        for (int k = 0; k <= 6; ++k)
            t.counts[std::size_t(table)][std::size_t(k)] = quint32(table * 100 + k);
    const QStringList lines = zp::drawComparisonLines(t, zp::MessageTexts());
    // Four blocks of a heading and seven count lines, with a single-space line between blocks: 4 ×
    // 8 + 3 = 35.
    ASSERT_EQ(lines.size(), 35);
    EXPECT_EQ(lines[0], QStringLiteral("Treffer von Ziehungen in der Datenbank"));
    EXPECT_EQ(lines[1], QStringLiteral("0x    =>0"));
    EXPECT_EQ(lines[7], QStringLiteral("6x    =>6"));
    EXPECT_EQ(lines[8], QStringLiteral(" "));
    EXPECT_EQ(lines[9], QStringLiteral("Wie oft gab es bei der nächsten Ziehung ähnliche Zahlen"));
    EXPECT_EQ(lines[10], QStringLiteral("0x    =>100"));
    EXPECT_EQ(lines[18], QStringLiteral("Wie oft gab es bei der übernächsten Ziehung ähnliche Zahlen"));
    EXPECT_EQ(lines[27], QStringLiteral("Wie oft gab es bei der überübernächsten Ziehung ähnliche Zahlen"));
    EXPECT_EQ(lines[34], QStringLiteral("6x    =>306"));

    const QByteArray rtf = zp::rtfDocument(lines);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("Arial"));
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));
    // The document must read back, paragraph by paragraph, as exactly the lines it was built from,
    // headings with umlauts included.
    EXPECT_EQ(rtfText(rtf), lines);
    // characters RTF reserves are escaped
    EXPECT_EQ(rtfText(zp::rtfDocument({QStringLiteral("a{b}\\c\u20ac")})), QStringList{QStringLiteral("a{b}\\c\u20ac")});
}

} // namespace
