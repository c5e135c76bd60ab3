// The tip-file handlers of the main window with their shared dialogs.
#include "program.h"

#include "core/ui/maincontrols.h"
#include "platform/dates.h"
#include "platform/ui/sharedfiledialog.h"
#include "print/tipfile.h"

#include <QDir>
#include <QFileDialog>

namespace {

// Writes the numbers into one row from column 0 onward. A list shorter than six leaves the later
// columns of that row as they were.
void fillRow(Program& p, int row, std::initializer_list<int> numbers)
{
    int i = 0;
    for (int n : numbers)
        p.field(row, i++)->setText(QString::number(n));
}

// Each test gets a fresh program and scripted dialogs. c() reads p.main, so every test calls
// p.start() before using it.
class TipFileTest : public ::testing::Test {
protected:
    const zp::MainControls& c() { return p.main->controls(); }
    Program p;
    // Holds the paths queued in answers, one per dialog in order, and records each dialog request
    // with its filter, default extension and file name.
    zp::ScriptedFileDialogs files;
};

TEST_F(TipFileTest, SaveWritesTheFullTipFileAndPutsTheSharedDialogBack)
{
    zp::TForm1& f = p.start();
    fillRow(p, 0, {3, 17, 22, 31, 45, 59});
    p.field(1, 0)->setText(QStringLiteral("4"));
    p.field(1, 1)->setText(QStringLiteral("19"));
    f.state().losnummer = QStringLiteral("0123456");
    // The shared save dialog gets a foreign filter and extension so the test can see that the
    // handler puts them back after borrowing it.
    c().saveDialog1->filter = QStringLiteral("Werteliste|*.zpw");
    c().saveDialog1->defaultExt = QStringLiteral("zpw");

    // Only one answer is queued, so the second click below finds none and counts as a cancel.
    files.answers << p.home.path(QStringLiteral("tipps.zpt"));
    c().saveTips->click();
    // The file has twelve rows of six comma-separated fields, with empty fields kept: "4,19"
    // becomes "4,19,,,,". The thirteenth line holds the ticket number, and every line ends in
    // CRLF.
    QByteArray expected = "3,17,22,31,45,59\r\n4,19,,,,\r\n";
    for (int r = 3; r <= 12; ++r)
        expected += ",,,,,\r\n";
    expected += "0123456\r\n";
    EXPECT_EQ(p.home.readFile(QStringLiteral("tipps.zpt")), expected);
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].filter, QStringLiteral("Tippdatei|*.zpt"));
    EXPECT_EQ(files.requests[0].defaultExt, QStringLiteral("zpt"));
    // The suggested name is built from the picker's day count and today's date, so it can be
    // compared without fixing a date.
    EXPECT_EQ(files.requests[0].fileName,
              zp::tipfile::defaultFileName(c().drawDatePicker->dayCount(), zp::dates::today()));
    EXPECT_EQ(c().saveDialog1->filter, QStringLiteral("Werteliste|*.zpw"));
    EXPECT_EQ(c().saveDialog1->defaultExt, QStringLiteral("zpw"));

    // cancelled: nothing written, the dialog again as it was
    c().saveTips->click();
    // A second request shows the dialog was still asked for even though nothing was written.
    EXPECT_EQ(files.requests.size(), 2);
    EXPECT_EQ(c().saveDialog1->filter, QStringLiteral("Werteliste|*.zpw"));
    EXPECT_EQ(c().saveDialog1->defaultExt, QStringLiteral("zpw"));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

TEST_F(TipFileTest, LoadFillsRowsAndTicketNumberKeepsLockedRowsAndRestoresTheDialog)
{
    zp::TForm1& f = p.start();
    fillRow(p, 4, {1, 2, 3, 4, 5, 6});
    fillRow(p, 5, {7, 8, 9, 10, 11, 12});
    // Index 5 is the sixth row, and clicking its lock label locks it, so the load must leave it
    // alone.
    p.main->tipRows().Label30Click(p.main->tipRows().lockLabel(5));   // lock row 6
    ASSERT_TRUE(p.main->tipRows().isLocked(5));
    // The second line "17" alone lands in the last column of row 2. The third line shows that ":9"
    // after the sixth number is dropped and a bare LF ending is accepted.
    p.home.writeFile(QStringLiteral("in.zpt"), "5,6,7,8,9,10\r\n17\r\n1,2,3,4,5,6:9\n");
    files.answers << p.home.path(QStringLiteral("in.zpt"));
    f.state().losnummer = QStringLiteral("7777777");
    c().loadTips->click();

    EXPECT_EQ(p.field(0, 0)->text(), QStringLiteral("5"));
    EXPECT_EQ(p.field(1, 0)->text(), QString());
    EXPECT_EQ(p.field(1, 5)->text(), QStringLiteral("17"));
    EXPECT_EQ(p.field(2, 5)->text(), QStringLiteral("6"));
    EXPECT_EQ(p.field(4, 0)->text(), QString());            // unlocked, no line: cleared
    EXPECT_EQ(p.field(5, 0)->text(), QStringLiteral("7"));  // locked: kept
    // With only three lines there is no ticket line, so the number set just before stays.
    EXPECT_EQ(f.state().losnummer, QStringLiteral("7777777"));  // no 13th line
    EXPECT_EQ(c().openDialog1->filter, QStringLiteral("Textdatei|*.txt"));
    EXPECT_EQ(c().openDialog1->defaultExt, QStringLiteral("txt"));
    EXPECT_EQ(files.requests.at(0).filter, QStringLiteral("Tippdatei|*.zpt"));

    // a thirteenth line is the ticket number
    QByteArray full;
    for (int r = 0; r < 12; ++r)
        full += "1,2,3,4,5,6\r\n";
    full += "0815123\r\n";
    p.home.writeFile(QStringLiteral("full.zpt"), full);
    // Called directly, without a dialog, and it returns true when the file loads.
    EXPECT_TRUE(f.Textladen(p.home.path(QStringLiteral("full.zpt"))));
    EXPECT_EQ(f.state().losnummer, QStringLiteral("0815123"));
    EXPECT_EQ(p.field(11, 5)->text(), QStringLiteral("6"));
    const qsizetype messagesBefore = p.dialogs.messages.size();

    // one with control characters is left out and noted; the rows still load
    QByteArray bad = full;
    // The literal is split so that \x1b does not take the following "123" as hex digits. The
    // length 9 keeps the embedded NUL, which a plain C string would end at.
    bad.replace("0815123", QByteArray("08\0" "15\x1b" "123", 9));
    // Turns row 1's first "1" into "7", so the check below proves the rows loaded although the
    // ticket line was refused.
    bad.replace(0, 1, "7");   // row 1 differs from before, so its load shows
    p.home.writeFile(QStringLiteral("bad.zpt"), bad);
    EXPECT_TRUE(f.Textladen(p.home.path(QStringLiteral("bad.zpt"))));
    EXPECT_EQ(f.state().losnummer, QStringLiteral("0815123"));
    EXPECT_EQ(p.field(0, 0)->text(), QStringLiteral("7"));
    ASSERT_EQ(p.dialogs.messages.size(), messagesBefore + 1);
    EXPECT_TRUE(p.dialogs.messages.last().contains(QStringLiteral("keine Scheinnummer")));

    // cancelled: the rows stay, the dialog is put back all the same
    c().loadTips->click();
    EXPECT_EQ(p.field(11, 5)->text(), QStringLiteral("6"));
    EXPECT_EQ(c().openDialog1->filter, QStringLiteral("Textdatei|*.txt"));
}

// Answers the next file dialog as a user would: notes the folder it opened in, then picks
// the file (an empty path cancels).
void answerFileDialog(QString* openedIn, const QString& path, int tries = 500)
{
    // A zero timer runs once the click's modal dialog is spinning its own event loop. If no file
    // dialog is active yet, it tries again, up to 500 times, and then gives up, leaving openedIn
    // unset.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                answerFileDialog(openedIn, path, tries - 1);
            return;
        }
        *openedIn = d->directory().absolutePath();
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        d->selectFile(path);
        // accept() is virtual, so QFileDialog::accept runs through the base pointer.
        static_cast<QDialog*>(d)->accept();   // the file dialog's own checks run
    });
}

// The real dialogs: both open where a tip file was last saved or opened, at first in the
// program folder, whatever the working folder.
TEST(TipFileDialogs, OpenWhereATipFileWasLastSavedOrOpened)
{
    Program p;
    zp::TForm1& f = p.start();
    const zp::MainControls& c = f.controls();
    fillRow(p, 0, {3, 17, 22, 31, 45, 59});
    const QString programFolder = QDir(p.home.programFolder()).absolutePath();
    // If the working folder were the program folder, the first step could not tell which one the
    // dialog chose.
    ASSERT_NE(QDir::currentPath(), programFolder);
    QDir().mkpath(p.home.path(QStringLiteral("a")));
    QDir().mkpath(p.home.path(QStringLiteral("b")));
    const QString folderA = QDir(p.home.path(QStringLiteral("a"))).absolutePath();
    const QString folderB = QDir(p.home.path(QStringLiteral("b"))).absolutePath();
    p.home.writeFile(QStringLiteral("b/old.zpt"), "1,2,3,4,5,6\r\n");

    struct Step {
        const char* what;
        QAbstractButton* button;
        QString pick;       // empty: cancel
        QString opensIn;
    };
    // Each opensIn is the folder of the last file actually saved or opened. Cancelled steps leave
    // it unchanged, and the first save falls back to the program folder.
    const Step steps[] = {
        {"first save", c.saveTips, folderA + QStringLiteral("/mine.zpt"), programFolder},
        {"save again", c.saveTips, QString(), folderA},
        {"open after a save", c.loadTips, folderB + QStringLiteral("/old.zpt"), folderA},
        {"save after an open", c.saveTips, QString(), folderB},
        {"a cancel moves nothing", c.loadTips, QString(), folderB},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        QString openedIn;
        // The answer is scheduled before the click because click() blocks until the modal dialog
        // closes.
        answerFileDialog(&openedIn, s.pick);
        s.button->click();
        EXPECT_EQ(openedIn, s.opensIn);
    }
    EXPECT_TRUE(QFile::exists(folderA + QStringLiteral("/mine.zpt")));
    // Opening b/old.zpt replaced the 3 that fillRow put there.
    EXPECT_EQ(p.field(0, 0)->text(), QStringLiteral("1"));
    EXPECT_TRUE(p.dialogs.errors.isEmpty());
}

} // namespace
