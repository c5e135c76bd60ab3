// "Ab&geben": the print dialog's online layout and the hand-over to the portal through a
// submission service on 127.0.0.1; the order form's price.
#include "program.h"

#include "../online/serviceserver.h"
#include "core/ui/busyguard.h"
#include "core/ui/maincontrols.h"
#include "online/submission.h"
#include "online/ui/onlinedispatcher.h"
#include "online/ui/orderform.h"
#include "print/printcost.h"
#include "print/ui/printsettingsdialog.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

using zp::TForm5;

// Records what the desktop was asked to open instead of opening it.
class Opened : public QObject {
    Q_OBJECT
public:
    // Claims http, https and file, so each QDesktopServices::openUrl call lands in open() and is
    // recorded in call order.
    Opened()
    {
        for (const char* s : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "open");
    }
    // Unsetting restores the default handlers, so a later test does not call into a destroyed
    // object.
    ~Opened() override
    {
        for (const char* s : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    QList<QUrl> urls;
public slots:
    // The slot name must match the "open" string given to setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

class Dispatcher : public ::testing::Test {
protected:
    // Points the program at the local service server. printCaption is read before any hand-in, so
    // expectPrintLayout() can check that the title is restored. Row 0 becomes 1, 10, 19, 28, 37,
    // 46 (i*9+1), which is why a portal address starts "Tippreihe1_Zahl1=1&Tippreihe1_Zahl2=10".
    void SetUp() override
    {
        f = &p.start();
        f->state().submissionServiceUrl = server.base();
        f->state().portalPartnerRef = QStringLiteral("123456");
        f->state().makerSiteUrl = QStringLiteral("https://hersteller.example");
        printCaption = form5().windowTitle();
        for (int i = 0; i < 6; ++i)
            p.field(0, i)->setText(QString::number(i * 9 + 1));
    }
    TForm5& form5() { return *zp::forms().form5; }
    // runs "Ab&geben"; action gets the dialog in its online layout
    void handIn(std::function<void(TForm5&)> action)
    {
        zpt::whenPrintDialogShows([this, action] {
            TForm5& d = form5();
            shownOnline = d.onlineLayout() && !d.onlineButton()->isHidden() && d.printButton()->isHidden() &&
                          d.windowTitle() == f->state().messages[37] && d.radioGroup2()->itemIndex() == 1;
            d.setTicketDigits({1, 2, 3, 4, 5, 6, 7});
            // without a draws file the Superzahl choice has said so; what counts comes now
            p.dialogs.messages.clear();
            p.dialogs.errors.clear();
            action(d);
        });
        f->controls().handInAction->trigger();
    }
    // Every hand-in, whatever its outcome, must leave the shared dialog in its print layout for
    // the next use.
    void expectPrintLayout()
    {
        TForm5& d = form5();
        EXPECT_FALSE(d.onlineLayout());
        EXPECT_TRUE(d.onlineButton()->isHidden());
        EXPECT_TRUE(d.radioGroup2()->isHidden());
        EXPECT_FALSE(d.printButton()->isHidden());
        EXPECT_FALSE(d.radioGroup1()->isHidden());
        EXPECT_EQ(d.windowTitle(), printCaption);
        // 408 as designed, unless the print controls need more
        EXPECT_EQ(d.height(), std::max(408, d.minimumSizeHint().height()));
    }

    ServiceServer server;
    Program p;
    Opened opened;
    zp::TForm1* f = nullptr;
    QString printCaption;
    bool shownOnline = false;
};

TEST_F(Dispatcher, EscapeHandsInAndTheServiceAnswerStartsThePortalAddress)
{
    // The trailing CRLF of the service's answer does not appear in the opened address, which
    // continues straight after "tipp?".
    server.answer(200, "https://portal.example/tipp?\r\n");
    f->state().portalUrl = QStringLiteral("https://www.tipp24.example");
    QString portalItem;
    // The second portal choice shows only the host of portalUrl.
    handIn([&portalItem](TForm5& d) {
        portalItem = d.radioGroup2()->items().value(1);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_EQ(portalItem, QStringLiteral("www.tipp24.example"));
    EXPECT_TRUE(shownOnline);
    ASSERT_EQ(server.targets().size(), 1);
    EXPECT_TRUE(server.targets().at(0).endsWith(QStringLiteral("/lotto/lotto.asp?Spiel=Daver&Wo=Tipp24&Tipps=12")));
    ASSERT_EQ(opened.urls.size(), 1);
    const QString address = opened.urls.at(0).toString(QUrl::FullyEncoded);
    EXPECT_TRUE(address.startsWith(QStringLiteral("https://portal.example/tipp?Tippreihe1_Zahl1=1&Tippreihe1_Zahl2=10")))
        << address.toStdString();
    EXPECT_TRUE(address.contains(QStringLiteral("&Losnummer=1234567&")));
    EXPECT_TRUE(address.endsWith(QStringLiteral("&ref=123456")));
    EXPECT_EQ(zpt::statusText(f, 1), zp::portal::openedStatusText());
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join('|').toStdString();
    EXPECT_EQ(f->state().losnummer, QStringLiteral("1234567"));
    EXPECT_EQ(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("1234567"));
    expectPrintLayout();
}

TEST_F(Dispatcher, ServiceNoticeIsSavedAndOpenedAndNothingElse)
{
    // A 404 body is stored as Meldung.htm in the program folder and opened as a file URL, with no
    // message box.
    server.answer(404, "<html>Mitteilung: Wartung bis 12 Uhr</html>");
    handIn([](TForm5& d) { d.onlineButton()->click(); });
    const QString notice = p.home.programFolder() + QStringLiteral("Meldung.htm");
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls.at(0).toLocalFile(), notice);
    QFile file(notice);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("<html>Mitteilung: Wartung bis 12 Uhr</html>"));
    EXPECT_TRUE(p.dialogs.messages.isEmpty()) << p.dialogs.messages.join(QLatin1Char('|')).toStdString();
    expectPrintLayout();
}

TEST_F(Dispatcher, ServiceErrorShowsTheMessageAndOpensNothing)
{
    // The message names makerSiteUrl as the place for updates.
    server.answer(500, "<html>Internal Server Error</html>");
    handIn([](TForm5& d) { d.onlineButton()->click(); });
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(p.dialogs.messages.size(), 1);
    EXPECT_TRUE(p.dialogs.messages.at(0).startsWith(QStringLiteral("Abgabe-Service steht momentan nicht zur Verfügung.")));
    EXPECT_TRUE(p.dialogs.messages.at(0).contains(QStringLiteral("https://hersteller.example neue Updates")));
    expectPrintLayout();
}

TEST_F(Dispatcher, NoServiceAddressNamesTheSettingAndAsksNothing)
{
    // With no service address nothing is requested; the error names the registry setting instead.
    f->state().submissionServiceUrl.clear();
    handIn([](TForm5& d) { d.onlineButton()->click(); });
    EXPECT_TRUE(server.targets().isEmpty());
    EXPECT_TRUE(opened.urls.isEmpty());
    ASSERT_EQ(p.dialogs.errors.size(), 1);
    EXPECT_TRUE(p.dialogs.errors.at(0).contains(QStringLiteral("SubmissionServiceURL")));
    EXPECT_TRUE(p.dialogs.errors.at(0).contains(QStringLiteral("nicht eingestellt")));
    expectPrintLayout();
}

TEST_F(Dispatcher, AbortHandsNothingOverAndThePrintDialogsCloseBoxNeither)
{
    handIn([](TForm5& d) { d.abortButton()->click(); });
    EXPECT_TRUE(shownOnline);
    expectPrintLayout();
    // the print road's close box must not send the tips
    zpt::whenPrintDialogShows([this] { static_cast<QDialog&>(form5()).reject(); });
    // The print road's dialog is rejected through QDialog, the way its close box closes it.
    f->SpeedButton12Click();
    EXPECT_TRUE(server.targets().isEmpty());
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(Dispatcher, ExtraUnchecksTheGamesLocksThePortalAndShowsItsPrice)
{
    TForm5& d = form5();
    // TipCount and fees are set directly, so the cost label follows from them without a hand-in.
    d.TipCount = 3;
    d.fees.oneDraw = 0.5;
    d.radioGroup2()->setItemIndex(0);
    d.spiel77()->setChecked(true);
    d.saturday()->setChecked(true);
    // Checking Extra clears Spiel 77 and Saturday, forces the second portal choice and disables
    // the choice.
    d.extra()->setChecked(true);
    EXPECT_FALSE(d.spiel77()->isChecked());
    EXPECT_FALSE(d.saturday()->isChecked());
    EXPECT_EQ(d.radioGroup2()->itemIndex(), 1);
    EXPECT_FALSE(d.radioGroup2()->isEnabled());
    EXPECT_EQ(d.costLabel()->text(), zp::formatSlipCost(7.25));
    EXPECT_TRUE(d.costLabel()->text().startsWith(QStringLiteral("7,25")));
    d.extra()->setChecked(false);
    EXPECT_TRUE(d.radioGroup2()->isEnabled());
}

TEST_F(Dispatcher, TicketLabelTakesTheEnteredNumber)
{
    // The queued answer is an accepted input, so the label shows messages[12] followed by the
    // number.
    p.dialogs.inputAnswers = {{true, QStringLiteral("7654321")}};
    f->LosnummerClick();
    EXPECT_EQ(f->state().losnummer, QStringLiteral("7654321"));
    EXPECT_EQ(f->controls().ticketLabel->text(), f->state().messages[12] + QStringLiteral(": 7654321"));
}

TEST_F(Dispatcher, WhileTheServiceIsSlowASecondHandInAndOtherLongActionsAreRefused)
{
    // hold() keeps the service from answering until release(), which holds the hand-in in
    // progress.
    server.hold();
    server.answer(200, "https://portal.example/tipp?");
    bool waitCursor = false;
    int busyMessages = -1;
    int secondDialogs = 0;
    bool waiting = true;
    int polls = 0;
    // Re-queued every millisecond until the service has seen the request; the 100000 polls only
    // bound a hang. Then all four long actions run while the request is held, and each should add
    // one busy text.
    std::function<void()> whileWaiting = [&] {
        // a guard against a hanging test, not a measure of time
        if (server.targets().isEmpty() && ++polls < 100000) {
            QTimer::singleShot(1, whileWaiting);
            return;
        }
        waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        const qsizetype before = p.dialogs.messages.size();
        // a second print dialog would wait for an answer: it gets one, and is counted
        zpt::whenPrintDialogShows([&] {
            // waiting turns false before release, so dialogs shown after that are not counted as a
            // second one.
            if (!waiting)
                return;
            ++secondDialogs;
            form5().abortButton()->click();
        });
        f->controls().handInAction->trigger();
        f->controls().handIn->click();
        f->controls().calculate->click();
        f->controls().updateButton->click();
        busyMessages = int(p.dialogs.messages.mid(before).count(zp::handInBusyText()));
        // Lets queued events run while the request is still held.
        QApplication::processEvents();
        waiting = false;
        server.release();
    };
    handIn([&](TForm5& d) {
        QTimer::singleShot(0, whileWaiting);
        d.onlineButton()->click();
    });
    EXPECT_TRUE(waitCursor);
    EXPECT_EQ(busyMessages, 4);
    EXPECT_EQ(secondDialogs, 0);
    EXPECT_EQ(server.targets().size(), 1);
    ASSERT_EQ(opened.urls.size(), 1);
    // the one address opened carries the ticket number that is stored
    EXPECT_TRUE(opened.urls.at(0).toString().contains(QStringLiteral("&Losnummer=1234567&")));
    EXPECT_EQ(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("1234567"));
    // After the answer the busy flag and the wait cursor are both cleared, and a new hand-in
    // reaches the service, bringing the count to 2.
    EXPECT_FALSE(f->state().handInRunning);
    EXPECT_FALSE(QApplication::overrideCursor());
    // afterwards a hand-in runs again
    p.dialogs.messages.clear();
    handIn([](TForm5& d) { d.onlineButton()->click(); });
    EXPECT_EQ(server.targets().size(), 2);
}

TEST_F(Dispatcher, AFailedRequestStoresNeitherTicketNumberNorGames)
{
    // Five ways the request fails. Each run first stores ticket 7654321 and Spiel77Ja 0, then
    // hands in with Spiel 77 checked, and expects exactly one error or message, nothing opened and
    // both stored values unchanged.
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"refused connection", [&] { f->state().submissionServiceUrl = QStringLiteral("http://127.0.0.1:1"); }},
        {"time-out", [&] {
             // Replaces the HTTP call with one that returns an error, so no request reaches the
             // server.
             f->dispatcher().setServiceGet([](const QString&, const QString&, int) {
                 zp::HttpResponse r;
                 r.error = QStringLiteral("Zeitüberschreitung");
                 return r;
             });
         }},
        {"bad proxy port", [&] {
             f->controls().proxyHost->setText(QStringLiteral("127.0.0.1"));
             // A port that is not a number.
             f->controls().proxyPort->setText(QStringLiteral("80a"));
         }},
        {"answer that is no address", [&] { server.answer(200, "Bitte später"); }},
        {"service error", [&] { server.answer(503, "busy"); }},
    };
    for (const auto& c : cases) {
        p.editSettings([](zp::RegistryKey& k) {
            k.writeString(QStringLiteral("Losnummer"), QStringLiteral("7654321"));
            k.writeInteger(QStringLiteral("Spiel77Ja"), 0);
        });
        f->state().losnummer = QStringLiteral("7654321");
        f->state().spiel77Ja = 0;
        c.prepare();
        handIn([](TForm5& d) {
            d.spiel77()->setChecked(true);
            d.onlineButton()->click();
        });
        EXPECT_EQ(p.dialogs.errors.size() + p.dialogs.messages.size(), 1) << c.what;
        EXPECT_TRUE(opened.urls.isEmpty()) << c.what;
        EXPECT_EQ(f->state().losnummer, QStringLiteral("7654321")) << c.what;
        EXPECT_EQ(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("7654321")) << c.what;
        EXPECT_EQ(p.settings().readInteger(QStringLiteral("Spiel77Ja")), 0) << c.what;
        expectPrintLayout();

        // Undoes every case's preparation: the service address, the default HTTP call ({}), no
        // proxy and a good answer.
        f->state().submissionServiceUrl = server.base();
        f->dispatcher().setServiceGet({});
        f->controls().proxyHost->clear();
        f->controls().proxyPort->setText(QStringLiteral("80"));
        server.answer(200, "https://portal.example/tipp?");
    }
    // and one that reached the portal stores them
    handIn([](TForm5& d) {
        d.spiel77()->setChecked(true);
        d.onlineButton()->click();
    });
    EXPECT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(p.settings().readString(QStringLiteral("Losnummer")), QStringLiteral("1234567"));
    EXPECT_EQ(p.settings().readInteger(QStringLiteral("Spiel77Ja")), 1);
}

TEST(OrderForm, PriceFollowsRowsAndDraws)
{
    zp::TAbgabe form;
    form.TipCount = 3;
    // Three rows at the starting draw count price at 3,05; ten draws give ten times that, 30,50.
    form.ComboBox1Change();
    EXPECT_TRUE(form.label3()->text().startsWith(QStringLiteral("3,05"))) << form.label3()->text().toStdString();
    form.comboBox1()->setCurrentText(QStringLiteral("10"));
    EXPECT_TRUE(form.label3()->text().startsWith(QStringLiteral("30,50"))) << form.label3()->text().toStdString();
    // Text that is not a number leaves the price empty.
    form.comboBox1()->setCurrentText(QStringLiteral("x"));
    EXPECT_TRUE(form.label3()->text().isEmpty());
    EXPECT_EQ(form.comboBox1()->count(), 11);
    // The portal host becomes the first choice and Click-Script the second, which is the one
    // selected.
    form.setPortalUrl(QStringLiteral("https://www.tipp24.example"));
    EXPECT_EQ(form.radioGroup1()->items(), (QStringList{"www.tipp24.example", "Click-Script"}));
    EXPECT_EQ(form.radioGroup1()->itemIndex(), 1);
}

} // namespace

#include "dispatcher_test.moc"
