/*
 * Tests how an update answer is handled. nextDrawDate picks the following draw day, drawRequestUrl
 * builds the query, answerLines splits the body, and parseDrawResultLine turns one line into a
 * DrawRecord or reports where it stopped. evaluateAnswer combines them according to the HTTP
 * status.
 */
#include "draws/drawresults.h"

#include "fixtures/drawfixtures.h"
#include "platform/dates.h"

#include <gtest/gtest.h>

namespace {

using fixtures::day;

TEST(NextDrawDate, EveryWeekdayLeadsToTheNextWednesdayOrSaturday)
{
    // 04.10.2009 is a Sunday
    const struct {
        int dayOfMonth;
        int expected;
    } cases[] = {{4, 7}, {5, 7}, {6, 7}, {7, 10}, {8, 10}, {9, 10}, {10, 14}};
    for (const auto& c : cases)
        EXPECT_EQ(zp::nextDrawDate(day(2009, 10, c.dayOfMonth)), day(2009, 10, c.expected)) << c.dayOfMonth;
}

TEST(DrawRequestUrl, PathQueryAndDateFormat)
{
    EXPECT_EQ(zp::drawRequestUrl("http://127.0.0.1:8080", day(2009, 10, 7)),
              "http://127.0.0.1:8080/zahlen/pilot59.asp?Programm=Pilot59&Datum=20091007");
    // Blanks and a trailing slash around the base are dropped before the path is added. An empty
    // base gives an empty URL rather than a bare path.
    EXPECT_EQ(zp::drawRequestUrl(" https://example.org/ ", day(2010, 1, 2)),
              "https://example.org/zahlen/pilot59.asp?Programm=Pilot59&Datum=20100102");
    EXPECT_EQ(zp::drawRequestUrl("", day(2010, 1, 2)), "");
}

TEST(AnswerLines, LineEndsAndBlankLines)
{
    EXPECT_EQ(zp::answerLines("a,1\r\nb,2\r\n"), (QStringList{"a,1", "b,2"}));
    EXPECT_EQ(zp::answerLines("a,1\nb,2"), (QStringList{"a,1", "b,2"}));
    // Both CRLF and LF end a line, and lines that are empty or hold only blanks are dropped.
    EXPECT_EQ(zp::answerLines("a,1\n\n \nb,2\n"), (QStringList{"a,1", "b,2"}));
    EXPECT_TRUE(zp::answerLines("").isEmpty());
    EXPECT_TRUE(zp::answerLines("\r\n").isEmpty());
}

TEST(DrawResultLine, CompleteLinesGiveTheRecordInTheOrderSent)
{
    const double d = day(2009, 10, 7);
    const std::array<quint8, 3> reserved{9, 8, 7};

    // The label before the first comma is ignored, and the date comes from the argument. After the
    // label come six numbers and the bonus closed by ";", then optionally seven Spiel 77 digits
    // and six Super 6 digits, each closed by ";". The reserved bytes passed in go into the record
    // as they are.
    zp::DrawLineResult r = zp::parseDrawResultLine("Mi 07.10.2009,32,5,17,59,1,44,23;1234567;654321;", d, reserved);
    ASSERT_TRUE(r.ok);
    zp::DrawRecord expected = fixtures::draw(d, {32, 5, 17, 59, 1, 44}, 23);
    expected.spiel77 = {1, 2, 3, 4, 5, 6, 7};
    expected.super6 = {6, 5, 4, 3, 2, 1};
    expected.reserved = reserved;
    EXPECT_EQ(r.record, expected);

    // without the optional parts; blanks around the fields are taken
    r = zp::parseDrawResultLine("x, 3, 4, 5, 6, 7, 8, 9;", d, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.record, fixtures::draw(d, {3, 4, 5, 6, 7, 8}, 9));

    // Spiel 77 only
    r = zp::parseDrawResultLine("x,3,4,5,6,7,8,9;0000001;", d, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.record.spiel77, (std::array<quint8, 7>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(r.record.super6, (std::array<quint8, 6>{}));
}

TEST(DrawResultLine, RefusedLinesReportTheRestWhereParsingStopped)
{
    const struct {
        const char* line;
        const char* shown;
    } cases[] = {
        {"Die Ziehung liegt noch nicht vor", "Die Ziehung liegt noch nicht vor"},  // no comma: whole line
        {"Hinweis, bitte später", " bitte später"},         // from after the first comma
        {"x,1,2,3,4,5,6,7", "7"},                           // no ";" after the bonus
        {"x,1,2,3,4,5", "5"},                               // too few numbers
        {"x,1,2,abc,4,5,6,7;", "abc,4,5,6,7;"},             // no whole number
        {"x,0,2,3,4,5,6,7;", "0,2,3,4,5,6,7;"},             // number below 1
        {"x,1,2,3,4,5,60,7;", "60,7;"},                     // number above 59
        {"x,1,2,3,4,5,6,300;", "300;"},                     // bonus above 59
        {"x,1,2,3,4,5,6,0;", "0;"},                         // bonus below 1
        {"x,1,2,3,4,5,-6,7;", "-6,7;"},                     // sign
        {"x,1,2,3,4,5,6,7;123456;", "123456;"},             // Spiel 77 with six digits
        {"x,1,2,3,4,5,6,7;12345678;", "12345678;"},         // Spiel 77 with eight digits
        {"x,1,2,3,4,5,6,7;12a4567;", "12a4567;"},           // Spiel 77 not decimal
        {"x,1,2,3,4,5,6,7;1234567", "1234567"},             // Spiel 77 without ";"
        {"x,1,2,3,4,5,6,7;1234567;12345;", "12345;"},       // Super 6 with five digits
        {"x,1,2,3,4,5,6,7;1234567;1234567;", "1234567;"},   // Super 6 with seven digits
    };
    for (const auto& c : cases) {
        // Every case uses the same date; only the line and the expected rest vary.
        const zp::DrawLineResult r = zp::parseDrawResultLine(QString::fromUtf8(c.line), day(2009, 10, 7), {});
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_EQ(r.failureText, QString::fromUtf8(c.shown)) << c.line;
    }
}

TEST(EvaluateAnswer, StatusCodesAndLines)
{
    const double d = day(2009, 10, 7);
    zp::HttpResponse notYet;
    notYet.transportOk = true;
    notYet.status = 500;
    notYet.statusLine = "HTTP/1.1 500 Internal Server Error";
    notYet.body = "x,1,2,3,4,5,6,7;";
    // Status 500 means the draw is not out yet: the text names the date and the body is not
    // parsed, even though it holds a valid line.
    zp::AnswerOutcome o = zp::evaluateAnswer(notYet, d, {});
    EXPECT_EQ(o.statusText(), "07.10.2009 noch nicht da!");
    EXPECT_TRUE(o.records.isEmpty());
    EXPECT_FALSE(o.notice);

    zp::HttpResponse missing = notYet;
    missing.status = 404;
    missing.statusLine = "HTTP/1.1 404 Not Found";
    o = zp::evaluateAnswer(missing, d, {});
    // Any other non-200 status gives "Failed :" followed by the code and the status line.
    EXPECT_EQ(o.statusText(), "Failed : 404 HTTP/1.1 404 Not Found");
    EXPECT_TRUE(o.records.isEmpty());

    // a good line, then a notice: the first record stays, the notice ends the update
    zp::HttpResponse ok = notYet;
    ok.status = 200;
    ok.statusLine = "HTTP/1.1 200 OK";
    // Parsing stops at the first refused line. The two records before it are kept, the rest of the
    // refused line becomes the notice, and the fourth line is never read.
    ok.body = "a,1,2,3,4,5,6,7;\r\nb,8,9,10,11,12,13,14;\r\nNachricht, Server wird gewartet\r\nc,1,2,3,4,5,6,7;\r\n";
    o = zp::evaluateAnswer(ok, d, {});
    // For status 200 the text reports the body size in bytes, not the number of records.
    EXPECT_EQ(o.statusText(), QStringLiteral("Received %1 bytes").arg(ok.body.size()));
    ASSERT_EQ(o.records.size(), 2);
    EXPECT_EQ(o.records[1], fixtures::draw(d, {8, 9, 10, 11, 12, 13}, 14));
    ASSERT_TRUE(o.notice);
    EXPECT_EQ(*o.notice, " Server wird gewartet");

    // An empty 200 body gives neither records nor a notice.
    ok.body.clear();
    o = zp::evaluateAnswer(ok, d, {});
    EXPECT_TRUE(o.records.isEmpty());
    EXPECT_FALSE(o.notice);
}

} // namespace
