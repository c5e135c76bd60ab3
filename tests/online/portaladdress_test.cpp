// The portal address from the tip fields and options, both variants.
#include "orders.h"

#include "online/portaladdress.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using zp::portal::PortalOrder;
using zp::portal::PortalSettings;

// The prefix ends in '&', and the expected addresses put the first key right after it, with no
// separator added.
const QByteArray kPrefix = "https://tipp.example/abgabe?partner=x&";

// A baseline that builds: a six-digit partner ref and a portal address with a scheme. Each
// bad-input case spoils one field of it.
PortalSettings settings()
{
    PortalSettings s;
    s.submissionServiceUrl = QStringLiteral("http://service.example");
    s.portalUrl = QStringLiteral("https://portal.example/");
    s.partnerRef = QStringLiteral("123456");
    return s;
}

// A refused order records a test failure with the error text. It still returns the result's
// address, which the refused cases show to be empty, so the following comparison fails as well.
QString address(const PortalOrder& o)
{
    const zp::portal::AddressResult r = zp::portal::buildPortalAddress(o, kPrefix, settings());
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.address;
}

TEST(PortalAddress, RegularVariantIsJoinedExactlyInOrder)
{
    PortalOrder o = orders::small(2);
    o.spiel77 = true;
    o.saturday = true;
    // Expected order: six numbers per row up to rowCount, the three games as tipp24on/tipp24off,
    // Losnummer, Abo, Teilnahme for the chosen day, the Laufzeit keys, command, and ref taken from
    // partnerRef.
    EXPECT_EQ(address(o).toStdString(),
              "https://tipp.example/abgabe?partner=x&"
              "Tippreihe1_Zahl1=3&Tippreihe1_Zahl2=14&Tippreihe1_Zahl3=15&Tippreihe1_Zahl4=26&Tippreihe1_Zahl5=35"
              "&Tippreihe1_Zahl6=59"
              "&Tippreihe2_Zahl1=1&Tippreihe2_Zahl2=2&Tippreihe2_Zahl3=3&Tippreihe2_Zahl4=4&Tippreihe2_Zahl5=5"
              "&Tippreihe2_Zahl6=6"
              "&Spiel77=tipp24on&Super6=tipp24off&gluecksspirale=tipp24off&Losnummer=0815007&Abo=tipp24off"
              "&Teilnahme=samstag&laufzeitBezeichnung=Laufzeit&Laufzeit=1&command=abgeben&ref=123456");
}

TEST(PortalAddress, ExtraVariantUsesThePortalAddressAndIgnoresTheServiceAnswer)
{
    PortalOrder o = orders::small(2);
    o.extra = true;
    o.spiel77 = true;     // the games and days have no keys in this variant
    o.super6 = true;
    o.saturday = true;
    o.wednesday = true;
    // kPrefix is not used here; the start comes from portalUrl plus the extralotto path. The keys
    // are el<row>_<number>, and no game or day key appears.
    EXPECT_EQ(address(o).toStdString(),
              "https://portal.example/app/extralotto/html/index.html?"
              "el1_1=3&el1_2=14&el1_3=15&el1_4=26&el1_5=35&el1_6=59"
              "&el2_1=1&el2_2=2&el2_3=3&el2_4=4&el2_5=5&el2_6=6"
              "&ticketnumber=0815007&drawingid=EXTRALOTTO-VP-1&command=abgeben&ref=123456");
}

// setup changes the two-row small order. present lists substrings the address must contain, absent
// lists substrings it must not.
struct KeyCase {
    const char* name;
    std::function<void(PortalOrder&)> setup;
    std::vector<const char*> present;
    std::vector<const char*> absent;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class PortalKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PortalKeys, HoldTheExpectedKeys)
{
    PortalOrder o = orders::small(2);
    GetParam().setup(o);
    const std::string a = address(o).toStdString();
    // Each substring spans a key's neighbours, so a match also pins the order of those keys.
    for (const char* p : GetParam().present)
        EXPECT_NE(a.find(p), std::string::npos) << "missing " << p << " in " << a;
    for (const char* p : GetParam().absent)
        EXPECT_EQ(a.find(p), std::string::npos) << "unexpected " << p << " in " << a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortalKeys,
    ::testing::Values(
        KeyCase{"OneRowOnly", [](PortalOrder& o) { o.rowCount = 1; },
                {"?partner=x&Tippreihe1_Zahl1=3&", "&Tippreihe1_Zahl6=59&Spiel77="},
                {"&Tippreihe2_Zahl1="}},
        KeyCase{"EmptyRowsUpToNAreSentWithEmptyValues",
                [](PortalOrder& o) {
                    o = orders::full();
                    // rowCount stays 12, so rows 9 to 12 are still sent, with empty values. Row
                    // 8's last value is 10 + (7·6+5) % 50 = 57.
                    for (int k = 8; k < 12; ++k)
                        o.tips[k].fill(QString());
                },
                {"&Tippreihe8_Zahl6=57&Tippreihe9_Zahl1=&Tippreihe9_Zahl2=&", "&Tippreihe12_Zahl6=&Spiel77="},
                {}},
        KeyCase{"GapsInsideTheRowsStayWhereTheyAre",
                [](PortalOrder& o) {
                    // Rows up to rowCount keep their places: an empty row 2 and partly filled rows
                    // 3 and 4 are sent field by field with empty values.
                    o.rowCount = 4;
                    o.tips[1].fill(QString());            // row 2 empty between filled rows
                    o.tips[2] = {"7", "", "", "41", "", ""};
                    o.tips[3][0] = "9";
                },
                {"&Tippreihe2_Zahl1=&Tippreihe2_Zahl2=&",
                 "&Tippreihe3_Zahl1=7&Tippreihe3_Zahl2=&Tippreihe3_Zahl3=&Tippreihe3_Zahl4=41&Tippreihe3_Zahl5=&",
                 "&Tippreihe4_Zahl1=9&Tippreihe4_Zahl2=&"},
                {}},
        KeyCase{"NoDrawDayHasNoParticipationKey", [](PortalOrder&) {},
                {"&Abo=tipp24off&laufzeitBezeichnung=Laufzeit&Laufzeit=1&"}, {"Teilnahme"}},
        KeyCase{"BothDaysAreCombined", [](PortalOrder& o) { o.saturday = o.wednesday = true; },
                {"&Abo=tipp24off&Teilnahme=kombi&laufzeit"}, {"samstag", "mittwoch"}},
        KeyCase{"WednesdayAlone", [](PortalOrder& o) { o.wednesday = true; }, {"&Teilnahme=mittwoch&"}, {"kombi"}},
        KeyCase{"GamesOnOrOff", [](PortalOrder& o) { o.super6 = true; },
                {"&Spiel77=tipp24off&Super6=tipp24on&gluecksspirale=tipp24off&"}, {}},
        KeyCase{"TicketNumberNotYetConfirmed", [](PortalOrder& o) { o.ticketNumber.clear(); },
                {"&Losnummer=&Abo="}, {}},
        KeyCase{"RowCountOutsideTheSpinnerIsBounded", [](PortalOrder& o) { o.rowCount = 40; },
                {"&Tippreihe12_Zahl6=&Spiel77="}, {"Tippreihe13"}},
        KeyCase{"ExtraWithTwelveRows",
                [](PortalOrder& o) {
                    // The first Extra value is row 1's first number: 10 + 0 % 50 = 10.
                    o = orders::full();
                    o.extra = true;
                },
                {"index.html?el1_1=10&", "&el12_6=", "&ticketnumber=1234567&drawingid=EXTRALOTTO-VP-1&"},
                {"Tippreihe", "Spiel77", "Super6", "gluecksspirale", "Losnummer", "Abo", "Teilnahme", "Laufzeit",
                 "tipp.example"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The longest regular query is 1635 characters, leaving 413 for the service's prefix.
TEST(PortalAddress, LengthLimitIs2048Characters)
{
    // The full order gives a 1635-character query, so a prefix of 2048 − 1635 = 413 characters
    // fills the limit exactly.
    const PortalOrder o = orders::full();
    const zp::portal::AddressResult query = zp::portal::portalQuery(o, QStringLiteral("123456"));
    ASSERT_TRUE(query.ok());
    EXPECT_EQ(query.address.size(), 1635);

    // Builds a prefix of exactly the given length. For 413: the 21-character base, 391 'a's and
    // the final '?'.
    auto prefixOf = [](qsizetype length) {
        QString p = QStringLiteral("https://tipp.example/");
        p += QString(length - p.size() - 1, QLatin1Char('a'));
        return (p + QLatin1Char('?')).toLatin1();
    };
    // 413 + 1635 = 2048, the largest length still accepted.
    const zp::portal::AddressResult fits = zp::portal::buildPortalAddress(o, prefixOf(413), settings());
    ASSERT_TRUE(fits.ok()) << fits.error.toStdString();
    EXPECT_EQ(fits.address.size(), 2048);

    // One character more gives 2049. The error must name both the actual length and the limit, and
    // the address must be empty.
    const zp::portal::AddressResult tooLong = zp::portal::buildPortalAddress(o, prefixOf(414), settings());
    EXPECT_FALSE(tooLong.ok());
    EXPECT_TRUE(tooLong.address.isEmpty());
    EXPECT_TRUE(tooLong.error.contains(QStringLiteral("2049 Zeichen"))) << tooLong.error.toStdString();
    EXPECT_TRUE(tooLong.error.contains(QStringLiteral("2048"))) << tooLong.error.toStdString();
}

// setup may spoil the order or the settings. expectedText is a substring the error message must
// contain.
struct BadInput {
    const char* name;
    std::function<void(PortalOrder&, PortalSettings&)> setup;
    const char* expectedText;
};

void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

class PortalBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(PortalBadInput, IsRefusedWithAClearMessage)
{
    PortalOrder o = orders::small(2);
    PortalSettings s = settings();
    GetParam().setup(o, s);
    const zp::portal::AddressResult r = zp::portal::buildPortalAddress(o, kPrefix, s);
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.address.isEmpty());
    EXPECT_TRUE(r.error.contains(QString::fromUtf8(GetParam().expectedText))) << r.error.toStdString();
}

// Tips must be plain numbers from 1 to 59: a blank, a zero, 60 and a value carrying "&ref=" are
// all refused. The ticket must be digits, and the partner ref exactly six digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortalBadInput,
    ::testing::Values(
        BadInput{"NumberAbove59", [](PortalOrder& o, PortalSettings&) { o.tips[1][3] = "60"; },
                 "2. Tipp, 4. Zahl: „60“"},
        BadInput{"Zero", [](PortalOrder& o, PortalSettings&) { o.tips[0][0] = "0"; }, "1. Tipp, 1. Zahl"},
        BadInput{"QueryInjection", [](PortalOrder& o, PortalSettings&) { o.tips[0][5] = "5&ref=999999"; },
                 "keine Zahl von 1 bis 59"},
        BadInput{"Blank", [](PortalOrder& o, PortalSettings&) { o.tips[1][0] = " 7"; }, "2. Tipp, 1. Zahl"},
        BadInput{"TicketWithLetters", [](PortalOrder& o, PortalSettings&) { o.ticketNumber = "12a4567"; },
                 "Losnummer „12a4567“"},
        BadInput{"PartnerRefNotSet", [](PortalOrder&, PortalSettings& s) { s.partnerRef = "  "; },
                 "„PortalPartnerRefURL“"},
        BadInput{"PartnerRefFiveDigits", [](PortalOrder&, PortalSettings& s) { s.partnerRef = "12345"; },
                 "sechs Ziffern"},
        BadInput{"PartnerRefNotDigits", [](PortalOrder&, PortalSettings& s) { s.partnerRef = "12345x"; },
                 "sechs Ziffern"},
        BadInput{"ExtraWithoutPortalAddress",
                 [](PortalOrder& o, PortalSettings& s) {
                     // The Extra variant needs portalUrl, since its address is built from that
                     // setting.
                     o.extra = true;
                     s.portalUrl.clear();
                 },
                 "nicht eingestellt (Wert „PortalURL“ der Einstellungen)"},
        BadInput{"ExtraWithPortalAddressWithoutScheme",
                 [](PortalOrder& o, PortalSettings& s) {
                     o.extra = true;
                     s.portalUrl = "portal.example";
                 },
                 "keine gültige Web-Adresse"}),
    [](const auto& info) { return std::string(info.param.name); });

// expected holds the accepted prefix, or nullopt where the service's answer must be refused.
struct PrefixCase {
    const char* name;
    QByteArray body;
    std::optional<QString> expected;
};

void PrintTo(const PrefixCase& c, std::ostream* os) { *os << c.name; }

class ServicePrefix : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(ServicePrefix, IsTakenOnlyWhenItIsAWebAddress)
{
    // From the cases: surrounding blanks and the line end are trimmed. Only http or https with a
    // host is taken; inner blanks, a second line, a fragment and markup are refused.
    const std::optional<QString> p = zp::portal::servicePrefix(GetParam().body);
    ASSERT_EQ(p.has_value(), GetParam().expected.has_value()) << (p ? p->toStdString() : "nullopt");
    if (p)
        EXPECT_EQ(p->toStdString(), GetParam().expected->toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServicePrefix,
    ::testing::Values(PrefixCase{"Plain", "https://tipp.example/a?p=1&", QStringLiteral("https://tipp.example/a?p=1&")},
                      PrefixCase{"LineEndAround", "  http://tipp.example:8080/a?\r\n",
                                 QStringLiteral("http://tipp.example:8080/a?")},
                      PrefixCase{"Empty", "", std::nullopt},
                      PrefixCase{"Text", "Wartungsarbeiten", std::nullopt},
                      PrefixCase{"HtmlPage", "<html><body>Fehler</body></html>", std::nullopt},
                      PrefixCase{"LocalFile", "file:///etc/passwd?", std::nullopt},
                      PrefixCase{"Script", "javascript:alert(1)//", std::nullopt},
                      PrefixCase{"OtherScheme", "ftp://tipp.example/?", std::nullopt},
                      PrefixCase{"NoHost", "https:///a?", std::nullopt},
                      PrefixCase{"BreaksOutOfThePage", "https://tipp.example/\"><script>x()</script>?", std::nullopt},
                      PrefixCase{"InnerBlank", "https://tipp.example/a b?", std::nullopt},
                      PrefixCase{"TwoLines", "https://tipp.example/?\r\nhttps://other.example/?", std::nullopt},
                      PrefixCase{"Fragment", "https://tipp.example/#start?", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PortalAddress, ExtraPrefixTakesTheBaseAddressOnly)
{
    // Blanks and trailing slashes are dropped before the extralotto path is appended. An empty
    // base, or one with a query, gives no prefix.
    EXPECT_EQ(zp::portal::extraPrefix(" https://portal.example// "),
              QStringLiteral("https://portal.example/app/extralotto/html/index.html?"));
    EXPECT_EQ(zp::portal::extraPrefix("http://127.0.0.1:8080"),
              QStringLiteral("http://127.0.0.1:8080/app/extralotto/html/index.html?"));
    EXPECT_FALSE(zp::portal::extraPrefix(""));
    EXPECT_FALSE(zp::portal::extraPrefix("https://portal.example/?a=1"));
}

TEST(PortalAddress, ExtraIsOfferedOnlyBefore2009)
{
    // The cutoff lies between 31 December 2008 and 1 January 2009.
    EXPECT_TRUE(zp::portal::extraOffered(QDate(2008, 12, 31)));
    EXPECT_FALSE(zp::portal::extraOffered(QDate(2009, 1, 1)));
}

} // namespace
