// The forwarding page and the whole-or-nothing write of the generated pages.
#include "smalldisk.h"
#include "testsupport.h"

#include "online/forwardpage.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The address holds '&' and query parameters; the test expects it verbatim in both the script and
// the link, with no HTML escaping.
const QString kAddress = QStringLiteral("https://tipp.example/abgabe?Tippreihe1_Zahl1=3&command=abgeben&ref=123456");

// The page written into the program folder must equal a fixed byte image with CRLF line ends and
// UTF-8 text, and forwardPageBytes must give the same bytes, so writing adds nothing to what the
// builder returns.
TEST(ForwardPage, IsWrittenByteForByte)
{
    TestHome home;
    QString error;
    ASSERT_TRUE(zp::portal::writeForwardPage(home.programFolder(), kAddress, &error)) << error.toStdString();
    const QByteArray expected =
        "<html>\r\n"
        "<head>\r\n"
        "<title>Quenzels Ziffernpilot Online-Abgabe \xC3\xBC" "ber Tipp24</Title>\r\n"
        "<script language=\"JavaScript\">\r\n"
        "function aufruf() {\r\n"
        "window.location.href=\"https://tipp.example/abgabe?Tippreihe1_Zahl1=3&command=abgeben&ref=123456\";}\r\n"
        "</script>\r\n"
        "</head>\r\n"
        "<body onload=aufruf()>\r\n"
        "<a href=\"https://tipp.example/abgabe?Tippreihe1_Zahl1=3&command=abgeben&ref=123456\">Tipp an Tipp24 "
        "\xC3\xBC" "bergeben. Sie k\xC3\xB6nnen den Tipp anschlie\xC3\x9F" "end kontrollieren und sich erst dann "
        "anmelden.</a>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    EXPECT_EQ(home.readFile("tipp.htm"), expected);
    EXPECT_EQ(zp::portal::forwardPageBytes(kAddress), expected);
    // No "tipp.htm.tmp" may be left beside the page once the write has succeeded.
    EXPECT_FALSE(QFile::exists(home.path("tipp.htm.tmp")));
}

TEST(WriteFileWhole, ReplacesALongerOldFileCompletely)
{
    TestHome home;
    // 5000 old bytes against 3 new: a write that did not truncate would leave 4997 'x' after
    // "neu".
    home.writeFile("Meldung.htm", QByteArray(5000, 'x'));
    ASSERT_TRUE(zp::portal::writeFileWhole(home.path("Meldung.htm"), "neu"));
    EXPECT_EQ(home.readFile("Meldung.htm"), QByteArray("neu"));
    EXPECT_FALSE(QFile::exists(home.path("Meldung.htm.tmp")));
}

// Tests may run as root, where permissions do not stop a write: the failures are made
// with folders standing where files should go.
TEST(WriteFileWhole, AFailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    SmallDisk disk;
    REQUIRE_SMALL_DISK(disk);
    QFile f(disk.path("tipp.htm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("alt") == 3);
    f.close();
    // With no space left, the page cannot be written. The three old bytes must survive, and
    // tipp.htm must stay the only visible file.
    disk.fill();
    QString error;
    EXPECT_FALSE(zp::portal::writeForwardPage(disk.folder(), kAddress, &error));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("alt"));
    EXPECT_EQ(disk.visibleFiles(), QStringList{"tipp.htm"});
    EXPECT_TRUE(error.contains(QStringLiteral("tipp.htm"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("konnte nicht geschrieben werden"))) << error.toStdString();
}

TEST(WriteFileWhole, AFolderInPlaceOfTheFileIsKeptAndTheTemporaryFileRemoved)
{
    TestHome home;
    // A folder named like the target blocks the write whatever the permissions, so the test also
    // holds when run as root.
    ASSERT_TRUE(QDir(home.programFolder()).mkdir("Meldung.htm"));
    QString error;
    EXPECT_FALSE(zp::portal::writeFileWhole(home.path("Meldung.htm"), "Mitteilung", &error));
    EXPECT_TRUE(QFileInfo(home.path("Meldung.htm")).isDir());
    EXPECT_FALSE(QFile::exists(home.path("Meldung.htm.tmp")));
    EXPECT_TRUE(error.contains(QStringLiteral("Ordner"))) << error.toStdString();
}

TEST(WriteFileWhole, AMissingFolderIsNamed)
{
    TestHome home;
    QString error;
    // The folder "fehlt" is never made, so the error must say it does not exist.
    EXPECT_FALSE(zp::portal::writeFileWhole(home.path("fehlt/tipp.htm"), "x", &error));
    EXPECT_TRUE(error.contains(QStringLiteral("existiert nicht"))) << error.toStdString();
}

} // namespace
