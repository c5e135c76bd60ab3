// The browser form's plain decisions: which addresses it refuses and what each page load
// leads to.
#include "online/portalwalk.h"

#include <gtest/gtest.h>

using namespace zp;

TEST(PortalWalk, AddressFilter)
{
    struct Case {
        const char* address;
        bool blocked;
    };
    const Case cases[] = {
        {"https://www.beispielportal.de/upload", false},
        {"https://WWW.FACEBOOK.COM/share", true},         // any case
        {"https://twitter.com/intent", true},
        {"https://www.google-analytics.com/collect", true},
        {"https://cdn.example.com/ads.js", true},           // "ads." anywhere in the address
        {"https://example.com/loads/readme", false},        // "ads" without the dot
        {"https://example.com/img/Banner_top.gif", true},
        {"https://heias.example/x", true},
        {"https://ad.doubleclick.net/x", true},
        {"http://adserver.example/x", true},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(walk::isBlockedAddress(QString::fromLatin1(c.address)), c.blocked) << c.address;
}

TEST(PortalWalk, StepPerCompletedLoad)
{
    const walk::Step expected[] = {walk::Step::None,     walk::Step::OpenUploadPage, walk::Step::FillUploadForm,
                                   walk::Step::None,     walk::Step::None,           walk::Step::None,
                                   walk::Step::Finished, walk::Step::None};
    for (int load = 0; load < 8; ++load)
        EXPECT_EQ(walk::stepFor(load), expected[load]) << load;
}
