/*
 * Checks buildTipMail and evaluationLink. The mail subject carries the sending day. The body lists
 * each row whose first field is filled, then a fixed tail that ends with the link. In every case
 * here the link's query names all 72 fields, Z1_1 to Z12_6, in row order. The helpers rows and
 * params build the input grid and split the query back into single parameters, so each case can
 * compare individual fields.
 */
#include "online/tipmail.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zp;

namespace {

// Base address as a setting would hold it; kLinkStart is what the link must begin with for this
// base, so params can cut the start off by its length.
const QString kBase = QStringLiteral("http://auswertung.example.org:8080");
const QString kLinkStart = kBase + QStringLiteral("/auswerten.asp?Programm=Pilot59&");

// Builds a field grid from 1-based row numbers, so {4, {...}} fills f[3]; rows not listed stay
// default-constructed, that is empty.
TipFieldTexts rows(std::initializer_list<std::pair<int, std::array<const char*, 6>>> filled)
{
    TipFieldTexts f;
    for (const auto& [row, texts] : filled)
        for (int i = 0; i < 6; ++i)
            f[row - 1][i] = QString::fromLatin1(texts[i]);
    return f;
}

// Drops the fixed start by length, so it only works for links built on kBase; splitting on '&'
// gives one entry per field because values are percent-encoded.
QStringList params(const QString& link)
{
    return link.mid(kLinkStart.size()).split(QLatin1Char('&'));
}

} // namespace

TEST(TipMailTest, SubjectCarriesTheDayOfSending)
{
    const TipMail m = buildTipMail(TipFieldTexts{}, QDate(2024, 3, 5), kBase);
    EXPECT_EQ(m.subject, QStringLiteral("Quenzel Ziffernpilot Tipp vom 05.03.2024"));
}

// With no row the body is two blank lines, the caption and the link, and the query still has 12 ×
// 6 = 72 empty parameters with no trailing '&'.
TEST(TipMailTest, NoRowGivesOnlyTheTailAndSeventyTwoEmptyParameters)
{
    const TipMail m = buildTipMail(TipFieldTexts{}, QDate(2024, 3, 5), kBase);
    ASSERT_EQ(m.bodyLines.size(), 4);
    EXPECT_EQ(m.bodyLines.mid(0, 3),
              (QStringList{QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Web-Link für Online Auswertung:")}));
    EXPECT_EQ(m.bodyLines.last(), m.evaluationLink);
    ASSERT_TRUE(m.evaluationLink.startsWith(kLinkStart)) << m.evaluationLink.toStdString();
    const QStringList p = params(m.evaluationLink);
    ASSERT_EQ(p.size(), 72);
    EXPECT_EQ(p.first(), QStringLiteral("Z1_1="));
    EXPECT_EQ(p.last(), QStringLiteral("Z12_6="));
    EXPECT_FALSE(m.evaluationLink.endsWith(QLatin1Char('&')));
}

// Row 12 has an empty first field, so the body leaves it out: three rows plus the four tail lines
// give seven lines. Row 4 starts at parameter (4 − 1) × 6 = 18.
TEST(TipMailTest, RowsInOrderWithGapsAndPartlyFilledRows)
{
    const TipFieldTexts f = rows({{1, {"1", "2", "3", "4", "5", "6"}},
                                  {4, {"7", "", "", "", "", ""}},
                                  {6, {"10", "20", "", "40", "50", "59"}},
                                  {12, {"", "9", "9", "9", "9", "9"}}});   // first field empty: absent
    const TipMail m = buildTipMail(f, QDate(2024, 1, 1), kBase);
    EXPECT_EQ(m.bodyLines.mid(0, 3), (QStringList{QStringLiteral("1,2,3,4,5,6"), QStringLiteral("7,,,,,"),
                                                  QStringLiteral("10,20,,40,50,59")}));
    EXPECT_EQ(m.bodyLines.size(), 7);

    const QStringList p = params(m.evaluationLink);
    ASSERT_EQ(p.size(), 72);
    EXPECT_EQ(p.mid(18, 6), (QStringList{"Z4_1=7", "Z4_2=", "Z4_3=", "Z4_4=", "Z4_5=", "Z4_6="}));
    // the absent row 5 stands between rows 4 and 6 with empty values
    EXPECT_EQ(p.mid(24, 6), (QStringList{"Z5_1=", "Z5_2=", "Z5_3=", "Z5_4=", "Z5_5=", "Z5_6="}));
    // Row 6 starts at parameter (6 − 1) × 6 = 30, right after the empty row 5.
    EXPECT_EQ(p.mid(30, 3), (QStringList{"Z6_1=10", "Z6_2=20", "Z6_3="}));
    // the link still carries every field, also of a row the body leaves out
    EXPECT_EQ(p.at(67), QStringLiteral("Z12_2=9"));
}

TEST(TipMailTest, BaseAddressIsTheSettingAndNothingElseReachesTheQuery)
{
    const struct {
        QString setting;
        QString start;
    } cases[] = {
        {kBase + QStringLiteral("/"), kLinkStart},
        {QStringLiteral("auswertung.example.org"), QStringLiteral("http://auswertung.example.org/auswerten.asp?")},
        {QStringLiteral("https://a.example.org"), QStringLiteral("https://a.example.org/auswerten.asp?")},
        {QString(), QStringLiteral("/auswerten.asp?")},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(evaluationLink(TipFieldTexts{}, c.setting).startsWith(c.start)) << c.setting.toStdString();

    // a field that somehow holds more than digits cannot add parameters
    const QString link = evaluationLink(rows({{1, {"3&Programm=X", " 4", "", "", "", ""}}}), kBase);
    EXPECT_EQ(params(link).size(), 72);
    // '&' and '=' inside a field come out as %26 and %3D and a blank as %20, so the query still
    // splits into exactly 72 parameters.
    EXPECT_TRUE(link.contains(QStringLiteral("Z1_1=3%26Programm%3DX&Z1_2=%204&"))) << link.toStdString();
}
