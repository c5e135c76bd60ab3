/*
 * Checks proxyPortFor, which turns the proxy port text into a number. With a host set the port
 * must be in 1..65535, and '$50' is read as hexadecimal, giving 80. Without a host any integer
 * passes, but empty or non-numeric text still fails. The error string is written only when no port
 * is returned, with the offending text quoted in it.
 */
#include "platform/httpclient.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(ProxyPort, RangeCountsOnlyWithAHost)
{
    struct Case {
        const char* host;
        const char* port;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"proxy.test", "8080", 8080},
        {"proxy.test", "1", 1},
        {"proxy.test", "65535", 65535},
        {"proxy.test", "$50", 80},
        {"proxy.test", "0", std::nullopt},
        {"proxy.test", "65536", std::nullopt},
        {"proxy.test", "-1", std::nullopt},
        {"proxy.test", "8o", std::nullopt},
        {"proxy.test", "", std::nullopt},
        {"", "0", 0},           // no host: the port goes unused, any number passes
        {"", "70000", 70000},
        {"", "-5", -5},
        {"", "", std::nullopt}, // but it still has to be a number
        {"", "x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " / " + c.port);
        QString error = QStringLiteral("unchanged");
        const std::optional<int> port = proxyPortFor(QString::fromUtf8(c.host), QString::fromUtf8(c.port), &error);
        EXPECT_EQ(port, c.expected);
        if (c.expected)
            EXPECT_EQ(error, QStringLiteral("unchanged"));
        else
            EXPECT_EQ(error, QStringLiteral("„%1“ ist keine gültige Nummer für den Proxy-Port.").arg(QString::fromUtf8(c.port)));
    }
}
