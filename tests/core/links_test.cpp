// Which address a link label opens.
#include "core/links.h"

#include <gtest/gtest.h>

TEST(LinkTarget, PortalNameOpensThePartnerAddress)
{
    struct Case {
        const char* caption;
        const char* portal;
        const char* partner;
        const char* opens;
    };
    const Case cases[] = {
        {"https://www.example-portal.test/lotto", "example-portal", "https://partner.test/?ref=7", "https://partner.test/?ref=7"},
        {"www.EXAMPLE-PORTAL.test", "example-portal", "https://partner.test/", "https://partner.test/"},
        {"https://other.test/", "example-portal", "https://partner.test/", "https://other.test/"},
        {"https://other.test/", "", "https://partner.test/", "https://other.test/"},           // no name: no match
        {"https://example-portal.test/", "example-portal", "", "https://example-portal.test/"},// no partner: caption
        {"www.maker.test", "", "", "https://www.maker.test"},                                   // scheme added
        {"file:///etc/passwd", "", "", ""},                                                     // only web addresses
        {"Tipp abgeben", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zp::linkTarget(QString::fromLatin1(c.caption), QString::fromLatin1(c.portal), QString::fromLatin1(c.partner)),
                  QString::fromLatin1(c.opens))
            << c.caption;
}

TEST(LinkTarget, HostOfAnAddress)
{
    // The host is taken with or without a scheme and the path is dropped; empty text gives an
    // empty host.
    EXPECT_EQ(zp::hostOf(QStringLiteral("https://www.maker.test/produkte")), QStringLiteral("www.maker.test"));
    EXPECT_EQ(zp::hostOf(QStringLiteral("www.maker.test/x")), QStringLiteral("www.maker.test"));
    EXPECT_EQ(zp::hostOf(QString()), QString());
}
