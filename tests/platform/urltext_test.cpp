/*
 * Checks that baseAddress trims surrounding blanks and then every slash at the very end. Inner
 * blanks stay and no scheme is added. Input made only of blanks or slashes gives empty text.
 */
#include "platform/urltext.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(BaseAddress, BlanksAndTrailingSlashesGo)
{
    struct Case {
        const char* address;
        const char* expected;
    };
    const Case cases[] = {
        {"https://server.test", "https://server.test"},
        {"https://server.test/", "https://server.test"},
        {"https://server.test///", "https://server.test"},
        {"  https://server.test/pfad/ \t", "https://server.test/pfad"},
        {"server.test/", "server.test"},   // no scheme added: callers decide
        {"https://server.test/ /", "https://server.test/ "},  // only slashes at the very end
        {"///", ""},
        {"  ", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(baseAddress(QString::fromUtf8(c.address)), QString::fromUtf8(c.expected));
    }
}
