// The browser form walking a local portal: the link to the upload page, the upload form
// filled and sent with the tip file, the basket step, the address filter and form values
// that must stay data.
#include "online/portalwalk.h"
#include "online/ui/browserengine.h"
#include "online/ui/browserform.h"
#include "portalserver.h"

#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zp;

namespace {

constexpr int kPageWaitMs = 20000;

QVariant evaluate(TWebbrow& form, const QString& script)
{
    QVariant answer;
    bool answered = false;
    form.webBrowser1()->runJavaScript(script, [&](const QVariant& v) {
        answer = v;
        answered = true;
    });
    if (!QTest::qWaitFor([&] { return answered; }, kPageWaitMs))
        ADD_FAILURE() << "the page did not answer";
    return answer;
}

// Loads a page and waits until the form has counted it.
bool load(TWebbrow& form, const QString& url)
{
    const int before = form.UploadStep;
    form.navigate(QUrl(url));
    return QTest::qWaitFor([&] { return form.UploadStep > before; }, kPageWaitMs);
}

int count(const QStringList& paths, const QString& path) { return static_cast<int>(paths.count(path)); }

} // namespace

TEST(BrowserForm, WalksFromTheStartPageToTheBasket)
{
    PortalServer portal;
    QTemporaryDir dir;
    const QString tipFile = dir.filePath(QStringLiteral("Tipp 14.12.26.txt"));
    const QByteArray tips = "3;7;12;19;33;58\r\n1;2;3;4;5;6\r\n";
    {
        QFile f(tipFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tips);
    }

    TWebbrow form;
    form.setPortalUrl(QStringLiteral("https://www.beispielportal.de/lotto"));
    const QString request = form.windowTitle();
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("www.beispielportal.de – ") + request);
    EXPECT_EQ(form.label1()->text(), QString::fromUtf8(walk::kStartText));
    form.UploadFileName = tipFile;
    form.Months = 2;
    form.Subscription = true;

    form.navigate(QUrl(portal.url(QStringLiteral("/start"))));
    // the start page, the upload page behind its last "upload" link, the form sent
    ASSERT_TRUE(QTest::qWaitFor([&] { return !portal.uploads().empty(); }, 3 * kPageWaitMs))
        << portal.paths().join(u' ').toStdString();
    const QStringList paths = portal.paths();
    EXPECT_EQ(count(paths, QStringLiteral("/Upload")), 1);
    EXPECT_EQ(count(paths, QStringLiteral("/old-UPLOAD-page")), 0);

    const PortalServer::Upload u = portal.uploads().front();
    EXPECT_EQ(u.fields.at("product_type"), "UK_LOTTO");
    EXPECT_EQ(u.fields.at("lottery_chosen"), "UK_LOTTO") << "the lottery's change handler did not run";
    EXPECT_EQ(u.fields.at("comfort_file"), tips.toStdString());
    EXPECT_EQ(u.fileName, "Tipp 14.12.26.txt");
    EXPECT_EQ(u.fields.at("month"), "2");
    EXPECT_EQ(u.fields.count("subscription"), 1u);

    ASSERT_TRUE(QTest::qWaitFor([&] { return form.UploadStep == 3; }, kPageWaitMs));
    EXPECT_EQ(form.label1()->text(), QString::fromUtf8(walk::kReadInText));

    // the user's own pages in the portal; the sixth load ends the walk
    ASSERT_TRUE(load(form, portal.url(QStringLiteral("/check"))));
    ASSERT_TRUE(load(form, portal.url(QStringLiteral("/confirm"))));
    EXPECT_NE(form.label1()->text(), QString::fromUtf8(walk::kBasketText));
    ASSERT_TRUE(load(form, portal.url(QStringLiteral("/basket"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.label1()->text() == QString::fromUtf8(walk::kBasketText); },
                                kPageWaitMs));
    EXPECT_FALSE(form.timer1()->isActive());
    EXPECT_EQ(portal.uploads().size(), 1u);

    form.SpeedButton1Click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), request);
}

TEST(BrowserForm, RefusesFilteredAddresses)
{
    PortalServer portal;
    TWebbrow form;
    form.show();
    // a page whose frames hold advertising, and one frame of the portal's own
    ASSERT_TRUE(load(form, portal.url(QStringLiteral("/framed"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return portal.paths().contains(QStringLiteral("/own-frame")); }, kPageWaitMs));
    // the page itself, typed as an address
    form.navigate(QUrl(portal.url(QStringLiteral("/share/Twitter"))));
    QTest::qWait(1500);
    for (const char* path : {"/ads.example/x", "/banner/top.png", "/heias_image/1", "/Facebook/like", "/share/Twitter"})
        EXPECT_EQ(count(portal.paths(), QString::fromLatin1(path)), 0) << path;
    EXPECT_EQ(form.UploadStep, 1);
}

TEST(BrowserForm, ControlValuesStayData)
{
    PortalServer portal;
    TWebbrow form;
    form.show();
    ASSERT_TRUE(load(form, portal.url(QStringLiteral("/Upload"))));
    form.timer1()->stop();

    const QString hostile = QStringLiteral("'\"); document.title = 'übernommen'; (\"</script>\\n");
    bool done = false;
    form.ControlSetzen(QStringLiteral("upload"), QStringLiteral("note"), hostile, [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPageWaitMs));
    EXPECT_EQ(evaluate(form, QStringLiteral("document.getElementsByName('note')[0].value")).toString(), hostile);
    EXPECT_NE(evaluate(form, QStringLiteral("document.title")).toString(), QStringLiteral("übernommen"));

    // no such form: nothing changes, the caller goes on
    done = false;
    form.ControlSetzen(QStringLiteral("kein_formular"), QStringLiteral("note"), QStringLiteral("x"), [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPageWaitMs));
    EXPECT_EQ(evaluate(form, QStringLiteral("document.getElementsByName('note')[0].value")).toString(), hostile);

    // the file field takes nothing from a script, and with no file named it stays empty
    done = false;
    form.ControlSetzen(QStringLiteral("upload"), QStringLiteral("COMFORT_FILE"), QString(), [&] { done = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, kPageWaitMs));
    EXPECT_EQ(evaluate(form, QStringLiteral("document.getElementsByName('comfort_file')[0].files.length")).toInt(), 0);
}
