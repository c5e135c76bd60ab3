// The e-mail button on the "Lottotipp" page fills the e-mail client from the tip rows.
#include "online/ui/mailclientform.h"
#include "online/ui/tipmailcontroller.h"
#include "program.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

// Records what the replaced showMail hook saw: how many times it was called, the form's subject,
// the body split into lines, and the evaluation link of the mail.
struct Shown {
    int calls = 0;
    QString subject;
    QStringList body;
    QString link;
};

// Swaps the controller's showMail hook for a lambda that fills the form through prepareTipMail and
// copies what it shows. The lambda returns 0 instead of opening the form, and then the
// "SpeedButton36" tool button is clicked.
Shown clickMail(Program& p)
{
    Shown shown;
    p.main->tipMail().showMail = [&shown](zp::TMailerForm& f, const zp::TipMail& m) {
        f.prepareTipMail(m);
        ++shown.calls;
        shown.subject = f.ledSubject->text();
        // Splitting on '\n' gives one element per body line. For example, the first test expects
        // two tip lines, two " " lines, the caption and the link.
        shown.body = f.Body->toPlainText().split(QLatin1Char('\n'));
        shown.link = m.evaluationLink;
        return 0;
    };
    zpt::ctl<QToolButton>(p.main, QStringLiteral("SpeedButton36"))->click();
    return shown;
}

} // namespace

// Rows 0 and 2 are filled and row 1 stays empty. The body keeps each filled row as six
// comma-joined fields, so row 2 gives "7,59,,,,", and the empty row 1 is left out of the body.
TEST(TipMailButton, FillsTheFormFromTheRowsAndTheSetting)
{
    Program p;
    p.editSettings([](zp::RegistryKey& k) {
        k.writeString(QStringLiteral("EvaluationPageURL"), QStringLiteral("http://auswertung.example.org:8080"));
    });
    p.start();
    for (int i = 0; i < 6; ++i)
        p.field(0, i)->setText(QString::number(i + 1));
    p.field(2, 0)->setText(QStringLiteral("7"));
    p.field(2, 1)->setText(QStringLiteral("59"));

    const Shown s = clickMail(p);
    ASSERT_EQ(s.calls, 1);
    EXPECT_EQ(s.subject, QStringLiteral("Quenzel Ziffernpilot Tipp vom ") + QDate::currentDate().toString("dd.MM.yyyy"));
    ASSERT_EQ(s.body.size(), 6);
    EXPECT_EQ(s.body[0], QStringLiteral("1,2,3,4,5,6"));
    EXPECT_EQ(s.body[1], QStringLiteral("7,59,,,,"));
    EXPECT_EQ(s.body[2], QStringLiteral(" "));
    EXPECT_EQ(s.body[3], QStringLiteral(" "));
    EXPECT_EQ(s.body[4], QStringLiteral("Web-Link für Online Auswertung:"));
    EXPECT_EQ(s.body[5], s.link);
    // The configured address comes before "/auswerten.asp". Parameters are named Z<row>_<column>,
    // and empty fields stay in the link as "Z2_1=".
    EXPECT_TRUE(s.link.startsWith(QStringLiteral("http://auswertung.example.org:8080/auswerten.asp?Programm=Pilot59&Z1_1=1&")));
    EXPECT_TRUE(s.link.contains(QStringLiteral("&Z2_1=&Z2_2=&")));
    EXPECT_TRUE(s.link.contains(QStringLiteral("&Z3_1=7&Z3_2=59&Z3_3=&")));
    // 12 rows of 6 fields give 72 Z parameters, and "Programm=" adds one more, so the link has 73
    // '=' signs.
    EXPECT_EQ(s.link.count(QLatin1Char('=')), 73);
    EXPECT_TRUE(s.link.endsWith(QStringLiteral("&Z12_6=")));
}

// With no EvaluationPageURL set, the link starts directly with the path. With no rows filled, the
// body keeps only the two blank lines, the caption and the link, which makes 4 lines.
TEST(TipMailButton, NoAddressSetStillGivesTheLink)
{
    Program p;
    p.start();
    const Shown s = clickMail(p);
    ASSERT_EQ(s.calls, 1);
    EXPECT_EQ(s.body.size(), 4);
    EXPECT_TRUE(s.link.startsWith(QStringLiteral("/auswerten.asp?Programm=Pilot59&Z1_1=&")));
    EXPECT_EQ(s.body.last(), s.link);
}
