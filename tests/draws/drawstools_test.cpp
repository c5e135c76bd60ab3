// Reading "Pilot59.csv" and the statistics pages, and the upload address.
#include "draws/drawstools.h"
#include "fixtures/drawfixtures.h"

#include <gtest/gtest.h>

namespace dt = zp::drawstools;
using fixtures::day;

TEST(DrawsCsv, LineGivesTheDrawInTheOrderWritten)
{
    // The first eight characters are read as yyyymmdd and the rest of that field is ignored. Then
    // come six numbers and the bonus in written order, while Superzahl, Spiel 77 and Super 6 stay
    // zero.
    const auto r = dt::parseCsvLine(QStringLiteral("20091003xyz,17,4,51,9,23,38,9"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->date, day(2009, 10, 3));
    EXPECT_EQ(r->numbers, (std::array<quint8, 6>{17, 4, 51, 9, 23, 38}));
    EXPECT_EQ(r->bonus, 9);
    EXPECT_EQ(r->superzahl, 0);
    EXPECT_EQ(r->spiel77, (std::array<quint8, 7>{}));
    EXPECT_EQ(r->super6, (std::array<quint8, 6>{}));
}

TEST(DrawsCsv, LinesThatDoNotConvert)
{
    // Each line must fail and fill the error text. A blank inside a field is refused here, unlike
    // in the update's answer lines.
    for (const char* line : {"2009100,1,2,3,4,5,6,7",          // date too short
                             "20091303,1,2,3,4,5,6,7",         // month 13
                             "20090230,1,2,3,4,5,6,7",         // no 30 February
                             "20091003,1,2,3,4,5,6",           // no bonus
                             "20091003,1,2,3,4,5,6,7,8",       // one too many
                             "20091003,1, 2,3,4,5,6,7",        // blank
                             "20091003,1,2,3,4,5,60,7",        // outside 1..59
                             "20091003,1,2,3,4,5,6,x"}) {
        QString error;
        EXPECT_FALSE(dt::parseCsvLine(QString::fromLatin1(line), &error)) << line;
        EXPECT_FALSE(error.isEmpty()) << line;
    }
}

TEST(DrawsCsv, FileStopsAtTheFirstBadLineAndKeepsWhatCameBefore)
{
    const auto csv = dt::parseCsv("20091003,1,2,3,4,5,6,7\r\n\r\n20091007,8,9,10,11,12,13,14\r\n"
                                  "20091010,1,2,3\r\n20091014,1,2,3,4,5,6,7\r\n");
    ASSERT_EQ(csv.records.size(), 2);
    EXPECT_EQ(csv.records[1].date, day(2009, 10, 7));
    EXPECT_TRUE(csv.error.contains(QStringLiteral("20091010,1,2,3")));
    EXPECT_EQ(csv.errorLine, 4);   // the blank line counts

    // No final line end is needed. errorLine 0 and an empty error mean the whole text was read.
    const auto whole = dt::parseCsv("20091003,1,2,3,4,5,6,7\n20091007,8,9,10,11,12,13,14");
    EXPECT_EQ(whole.records.size(), 2);
    EXPECT_TRUE(whole.error.isEmpty());
    EXPECT_EQ(whole.errorLine, 0);
}

// Spreadsheets save "CSV UTF-8" with a byte-order mark before the first date.
TEST(DrawsCsv, ByteOrderMarkOfASpreadsheetIsPassedOver)
{
    const auto csv = dt::parseCsv("\xEF\xBB\xBF" "20250104,1,2,3,4,5,6,7\r\n20250108,8,9,10,11,12,13,14\r\n");
    EXPECT_TRUE(csv.error.isEmpty()) << csv.error.toStdString();
    ASSERT_EQ(csv.records.size(), 2);
    // The first date is read as 04.01.2025, so nothing before the digits ends up in the date
    // field.
    EXPECT_EQ(csv.records[0].date, day(2025, 1, 4));
}

namespace {

// Builds an image tag whose file name carries the ball number, which is where the page shows each
// drawn number.
QString ball(int n) { return QStringLiteral("<img src=\"/bilder/kugeln/%1.gif\">").arg(n); }

// Six balls give the numbers and a seventh the bonus; the Superzahl text follows the balls.
QString section(std::initializer_list<int> balls, const QString& superzahl)
{
    QString s;
    for (int n : balls)
        s += ball(n);
    return s + superzahl;
}

} // namespace

TEST(StatisticsPage, OneDrawWithBonusAndSuperzahl)
{
    // The date comes from the bold text after "Ausspielung", and the Superzahl after blanks and
    // "&nbsp;".
    const QString page = QStringLiteral("<p>Ausspielung vom <b> 03.10.2009 </b></p><h2>Lottozahlen</h2>")
                         + section({4, 9, 17, 23, 38, 51, 12}, QStringLiteral("Superzahl: <b>&nbsp;7</b>"));
    ASSERT_TRUE(dt::isDrawPage(page));
    QString error;
    const auto draws = dt::drawsOfPage(page, &error);
    ASSERT_TRUE(draws) << error.toStdString();
    ASSERT_EQ(draws->size(), 1);
    const zp::DrawRecord& r = draws->first();
    EXPECT_EQ(r.date, day(2009, 10, 3));
    EXPECT_EQ(r.numbers, (std::array<quint8, 6>{4, 9, 17, 23, 38, 51}));
    EXPECT_EQ(r.bonus, 12);
    EXPECT_EQ(r.superzahl, 7);
}

TEST(StatisticsPage, TwoDrawsAndMissingBonusOrSuperzahl)
{
    // "7.10.09" gives 07.10.2009, so a one-digit day and a two-digit year are taken. Each
    // "Lottozahlen" heading starts a further draw with the same date, and a ";" before "&nbsp;3"
    // still gives Superzahl 3.
    const QString page = QStringLiteral("Ausspielung <b>7.10.09</b> Lottozahlen A")
                         + section({1, 2, 3, 4, 5, 6}, QStringLiteral(" Superzahl <b>;&nbsp;3</b>"))
                         + QStringLiteral("Lottozahlen B:") + section({11, 12, 13, 14, 15, 16, 17}, QString());
    const auto draws = dt::drawsOfPage(page);
    ASSERT_TRUE(draws);
    ASSERT_EQ(draws->size(), 2);
    EXPECT_EQ((*draws)[0].date, day(2009, 10, 7));
    EXPECT_EQ((*draws)[0].bonus, 0);       // no seventh ball before the Superzahl
    EXPECT_EQ((*draws)[0].superzahl, 3);
    EXPECT_EQ((*draws)[1].numbers, (std::array<quint8, 6>{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ((*draws)[1].bonus, 17);
    EXPECT_EQ((*draws)[1].superzahl, 0);   // no Superzahl on the page's second part
}

TEST(StatisticsPage, PagesThatEndOrFail)
{
    EXPECT_FALSE(dt::isDrawPage(QStringLiteral("<html>Keine Daten</html>")));
    // An impossible date, only five balls, and a ball of 77 each make drawsOfPage fail with an
    // error text.
    for (const QString& page : {QStringLiteral("Ausspielung <b>32.10.2009</b> Lottozahlen") + section({1, 2, 3, 4, 5, 6}, {}),
                                QStringLiteral("Ausspielung <b>03.10.2009</b> Lottozahlen") + section({1, 2, 3, 4, 5}, {}),
                                QStringLiteral("Ausspielung <b>03.10.2009</b> Lottozahlen") + section({1, 2, 3, 4, 5, 77}, {})}) {
        QString error;
        EXPECT_FALSE(dt::drawsOfPage(page, &error)) << page.toStdString();
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(DrawUpload, AddressHoldsEveryPartInOrder)
{
    zp::DrawRecord r = fixtures::draw(day(2009, 10, 3), {4, 9, 17, 23, 38, 51}, 12);
    r.superzahl = 5;
    r.spiel77 = {0, 1, 2, 3, 4, 5, 6};
    r.super6 = {9, 8, 7, 6, 5, 4};
    // The base's trailing slash is not doubled, and Spiel 77 and Super 6 are written as digit
    // strings, keeping leading zeros such as "0123456".
    EXPECT_EQ(dt::uploadUrl(QStringLiteral("http://127.0.0.1:8080/"), r),
              QStringLiteral("http://127.0.0.1:8080/zahlen/Pilot49_eintragen.asp?Programm=Pilot49&Datum=20091003"
                             "&Zahl1=4&Zahl2=9&Zahl3=17&Zahl4=23&Zahl5=38&Zahl6=51&Zusatz=12&Super=5"
                             "&Spiel77=0123456&Super6=987654"));
    // The page number is appended as nr.
    EXPECT_EQ(dt::statisticsPageUrl(QStringLiteral("http://h"), 3),
              QStringLiteral("http://h/layer.php?content=statistik/gwz_lotto.php&nr=3"));
}

TEST(DayExport, SameDateOnBothSidesTakesNothing)
{
    const auto records = fixtures::drawsOn({day(2009, 10, 3), day(2009, 10, 7), day(2009, 10, 10)});
    // Equal start and end take nothing, while 03.10 to 07.10 takes one record, so only one of the
    // two bounds is included.
    EXPECT_TRUE(dt::dayExportDraws(records, day(2009, 10, 7), day(2009, 10, 7)).isEmpty());
    EXPECT_EQ(dt::dayExportDraws(records, day(2009, 10, 3), day(2009, 10, 7)).size(), 1);
}
