/*
 * Checks the language-file helpers. decode picks the encoding from a byte-order mark, else UTF-8,
 * else the given code page. readLines tells a missing file from an unreadable one and splits CR LF
 * lines. LabelCatalogue writes five lines per entry, reads them back, and builds a UTF-16
 * translation template with two lines per entry. CatalogueLookup searches a window of eleven
 * entries after the last hit, taking texts from translation lines when given. Dictionary parses
 * de/en word lists and reports gaps. The language table maps numbers to codes and file names.
 */
#include "core/languagefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zp::lang;

namespace {

// Builds UTF-16 bytes by hand, so the expected values do not depend on the decoder under test;
// with mark false only the code units are written, for comparing a body whose mark was cut off.
QByteArray utf16(const QString& s, bool littleEndian, bool mark = true)
{
    QByteArray b;
    if (mark)
        b = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
    for (QChar c : s) {
        // Each QChar is one code unit: for 'ö' (U+00F6) lo is 0xF6 and hi is 0x00, so little
        // endian writes F6 00 and big endian writes 00 F6.
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        b += littleEndian ? lo : hi;
        b += littleEndian ? hi : lo;
    }
    return b;
}

// Files come from translators' editors on any system: the byte-order mark decides, and a
// file without one is UTF-8 or the code page of that language's Windows.
TEST(LanguageFileEncoding, ByteOrderMarkOrCodePageDecides)
{
    const QString russian = QStringLiteral("Расчёт");
    struct Case { const char* what; QByteArray bytes; const char* codePage; QString expected; };
    // The code page counts only when there is no mark and the bytes are not valid UTF-8: the
    // unmarked UTF-8 case passes a code page too and must still come out as UTF-8.
    const Case cases[] = {
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + QStringLiteral("Löschen").toUtf8(), "windows-1252", QStringLiteral("Löschen")},
        {"UTF-16 LE", utf16(QStringLiteral("Löschen\r\nÜber"), true), "windows-1252", QStringLiteral("Löschen\r\nÜber")},
        {"UTF-16 BE", utf16(russian, false), "windows-1251", russian},
        {"UTF-8 without mark", russian.toUtf8(), "windows-1251", russian},
        {"Windows-1252", QByteArray("L\xF6schen"), "windows-1252", QStringLiteral("Löschen")},
        {"Windows-1251", QByteArray("\xD0\xE0\xF1\xF7\xB8\xF2"), "windows-1251", russian},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decode(c.bytes, c.codePage), c.expected) << c.what;
}

TEST(LanguageFileEncoding, ReadLinesTellsMissingFromUnreadable)
{
    QTemporaryDir dir;
    // The fresh temporary folder holds nothing named "none", so the state must be Missing; the
    // folder and its contents are removed when dir goes out of scope.
    EXPECT_EQ(readLines(dir.filePath("none")).state, FileState::Missing);
    // a folder in place of the file cannot be read
    QDir(dir.path()).mkdir("folder");
    // Opening a folder as a file fails, and that must read as Unreadable with an error text, not
    // as Missing.
    const LinesFile f = readLines(dir.filePath("folder"));
    EXPECT_EQ(f.state, FileState::Unreadable);
    EXPECT_FALSE(f.error.isEmpty());
    QFile file(dir.filePath("ok"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Expected: CR LF is split off, the empty middle line stays an empty entry, trailing blanks of
    // "b  " are kept, and the final CR LF adds no empty last line.
    file.write("a\r\n\r\nb  \r\n");
    file.close();
    const LinesFile ok = readLines(dir.filePath("ok"));
    EXPECT_EQ(ok.state, FileState::Read);
    EXPECT_EQ(ok.lines, (QStringList{"a", "", "b  "}));
}

TEST(LabelCatalogueFile, ExportAndTemplateDescribeTheSameEntries)
{
    // Each entry is form, control, caption, hint and charset, in the order the bytes at the end of
    // this test show.
    const LabelCatalogue cat({{"Form1", "Label28", "Tipps &berechnen", "Startet die Berechnung", "1"},
                              {"Form1", "Edit81", "Gebühr", "Gebühr", "0"},
                              {"Form3", "Form3", "Zahlen der Ziehung eingeben", "", "204"}});
    const QByteArray bytes = cat.catalogueBytes();
    EXPECT_TRUE(bytes.endsWith("204\r\n"));
    // Three entries of five lines give 15 line ends, and the last line written is the last entry's
    // charset.
    EXPECT_EQ(bytes.count("\r\n"), 15);
    int dropped = -1;
    // split leaves an empty piece after the final CR LF, so mid(0, 15) keeps exactly the written
    // lines; dropped starts at -1, so the 0 shows that fromLines set it.
    const LabelCatalogue back = LabelCatalogue::fromLines(QString::fromUtf8(bytes).split("\r\n").mid(0, 15), &dropped);
    EXPECT_EQ(dropped, 0);
    ASSERT_EQ(back.size(), 3);
    EXPECT_EQ(back.entries()[2].charset, "204");
    EXPECT_EQ(back.entries()[1].caption, QStringLiteral("Gebühr"));

    // the template is a translation file for this catalogue: UTF-16 LE with mark, CR LF
    const QByteArray t = cat.templateBytes();
    ASSERT_TRUE(t.startsWith(QByteArray("\xFF\xFE", 2)));
    // The template holds caption and hint of each entry, two lines per entry: three entries give
    // six lines, and an empty hint still gets its empty line.
    EXPECT_EQ(t.mid(2), utf16(QStringLiteral("Tipps &berechnen\r\nStartet die Berechnung\r\nGebühr\r\nGebühr\r\n"
                                             "Zahlen der Ziehung eingeben\r\n\r\n"), true, false));
    // decode without a code page relies on the mark; mid(0, 6) drops the empty piece after the
    // last CR LF.
    const QStringList lines = QStringList(decode(t).split("\r\n").mid(0, 6));
    CatalogueLookup lookup(cat, &lines);
    const auto hit = lookup.find("Form3", "Form3");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->caption, QStringLiteral("Zahlen der Ziehung eingeben"));
    // With translation lines the hit carries no charset, unlike the lookup without them, which
    // returns the entry's own charset.
    EXPECT_FALSE(hit->charset);

    // a line break inside a text would shift every later entry
    const LabelCatalogue broken({{"Form1", "Label43", "A\nB", "", "1"}});
    // The line break inside the caption becomes a blank, so the entry still takes exactly five
    // lines.
    EXPECT_EQ(broken.catalogueBytes(), QByteArray("Form1\r\nLabel43\r\nA B\r\n\r\n1\r\n"));
}

TEST(LabelCatalogueFile, IncompleteLastEntryIsDropped)
{
    int dropped = 0;
    // Seven lines are one full entry plus two left over; the two are counted as dropped instead of
    // forming a partial entry.
    const LabelCatalogue cat = LabelCatalogue::fromLines({"Form1", "A", "a", "", "1", "Form1", "B"}, &dropped);
    EXPECT_EQ(cat.size(), 1);
    EXPECT_EQ(dropped, 2);
}

// Entry i is control "C" followed by i on Form1, so an entry's index equals the number in its
// name.
LabelCatalogue numbered(int n)
{
    std::vector<LabelEntry> e;
    for (int i = 0; i < n; ++i)
        e.push_back({"Form1", QStringLiteral("C%1").arg(i), QStringLiteral("caption %1").arg(i), QStringLiteral("hint %1").arg(i), "1"});
    return LabelCatalogue(std::move(e));
}

// The lookup sees eleven entries from the last hit; the catalogue's order must follow the
// controls' order, and a miss leaves the window where it was.
TEST(CatalogueLookupWindow, ElevenEntriesFromTheLastHit)
{
    // Thirty entries leave room beyond one window; no translation lines, so texts come from the
    // catalogue.
    const LabelCatalogue cat = numbered(30);
    CatalogueLookup lookup(cat, nullptr);
    EXPECT_TRUE(lookup.find("Form1", "C10"));      // 0 + 10: the last one in the window
    EXPECT_EQ(lookup.lastHit(), 10);
    // The window runs from the last hit through ten entries after it: from 10 it covers C10 to
    // C20, and a miss does not move it.
    EXPECT_FALSE(lookup.find("Form1", "C21"));     // 10 + 11: just outside
    EXPECT_EQ(lookup.lastHit(), 10);
    EXPECT_FALSE(lookup.find("Form1", "C3"));      // behind the last hit
    EXPECT_FALSE(lookup.find("Form2", "C12"));     // same control name, other form
    EXPECT_FALSE(lookup.find("Form1", "c12"));     // case counts
    // Blanks and tabs around both names are trimmed before comparing, while case is still
    // compared; C12 lies within the window from C10.
    const auto hit = lookup.find(" Form1\t", "C12 ");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->caption, "caption 12");
    EXPECT_EQ(hit->charset, "1");
    // The window now starts at the hit, index 12, so the same entry is found again.
    EXPECT_TRUE(lookup.find("Form1", "C12"));      // the hit itself is in the window again
}

TEST(CatalogueLookupWindow, TranslationLinesByEntryAndEndOfFile)
{
    const LabelCatalogue cat = numbered(4);
    // Translation lines are taken by entry index, caption at 2i and hint at 2i+1: entry 2 lacks
    // its hint line, and entry 3's lines start at index 6, past the end.
    const QStringList translation{"c0", "h0", "c1", "h1", "c2"};
    CatalogueLookup lookup(cat, &translation);
    auto h1 = lookup.find("Form1", "C1");
    ASSERT_TRUE(h1);
    EXPECT_EQ(h1->caption, "c1");
    EXPECT_EQ(h1->hint, "h1");
    EXPECT_FALSE(h1->charset);
    auto h2 = lookup.find("Form1", "C2");       // hint line missing: empty
    ASSERT_TRUE(h2);
    EXPECT_EQ(h2->caption, "c2");
    EXPECT_EQ(h2->hint, "");
    EXPECT_FALSE(h2->incomplete);
    // The entry is still found in the catalogue, but its caption line lies past the end, so the
    // hit is marked incomplete, unlike the missing hint above.
    auto h3 = lookup.find("Form1", "C3");       // beyond the end
    ASSERT_TRUE(h3);
    EXPECT_TRUE(h3->incomplete);
}

TEST(ExportNumbers, DecimalCommaNumbersOnly)
{
    struct Case { const char* text; bool number; };
    // A decimal comma, surrounding blanks, a leading comma and an exponent are accepted; a dot,
    // trailing letters, empty text and a second comma are not.
    const Case cases[] = {{"12", true}, {"0,50", true}, {" -3 ", true}, {",5", true}, {"1e3", true},
                          {"1.5", false}, {"2er", false}, {"", false}, {"1,000,0", false}, {"Tipp 1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(isNumber(QString::fromLatin1(c.text)), c.number) << c.text;
}

TEST(TranslatorsWordList, ParsesPairsAndReportsGaps)
{
    QStringList errors;
    // "de:" and "en:" lines pair up, while "#" lines and blank lines are skipped. "Ohne" followed
    // by another "de:" line is one error; the second "Löschen" is the other, and its later
    // translation replaces the first.
    const Dictionary d = Dictionary::parse(QStringLiteral("# comment\n"
                                                          "de: Schein Nr \n"
                                                          "en: Ticket no.\n"
                                                          "\n"
                                                          "de: Löschen\n"
                                                          "en: Delete\n"
                                                          "de: Ohne\n"
                                                          "de: Löschen\n"
                                                          "en: Remove\n"),
                                           &errors);
    EXPECT_EQ(d.translate(QStringLiteral("Löschen")), QStringLiteral("Remove"));
    // the program appends to this text: its trailing blank must stay
    EXPECT_EQ(d.translate(QStringLiteral("Schein Nr ")), QStringLiteral("Ticket no. "));
    // An empty text translates to an empty text rather than to no value.
    EXPECT_EQ(d.translate(QString()), QString());
    Dictionary withContext;
    // A key written "[context] text" serves calls with that context; any other context falls back
    // to the plain key.
    withContext.insert("Ziehungen", "draws");
    withContext.insert("[meldung 1] Ziehungen", "Draws");
    EXPECT_EQ(withContext.translate("Ziehungen", "meldung 1"), "Draws");
    EXPECT_EQ(withContext.translate("Ziehungen", "Form1.Label106"), "draws");
    EXPECT_FALSE(d.translate(QStringLiteral("Ohne")));
    EXPECT_EQ(errors.size(), 2) << errors.join('\n').toStdString();   // "Ohne" untranslated, "Löschen" twice

    QStringList missing;
    const LabelCatalogue cat({{"Form1", "A", "Löschen", "Ohne", "1"}, {"Form1", "B", "Ohne", "", "1"}});
    // Caption and hint per entry, two lines each: an untranslated text stays German and is listed
    // once in missing although it occurs twice, and an empty hint stays empty without counting as
    // missing.
    const QStringList lines = translateCatalogue(cat, d, &missing);
    EXPECT_EQ(lines, (QStringList{"Remove", "Ohne", "Ohne", ""}));
    EXPECT_EQ(missing, QStringList{"Ohne"});
}

TEST(LanguageTable, CodesAndNumbers)
{
    ASSERT_EQ(languages().size(), 9u);
    EXPECT_STREQ(language(3)->code, "sp");
    EXPECT_STREQ(language(7)->code, "cz");
    EXPECT_STREQ(language(6)->menuItem, "Niederlndisch1");
    // Numbers 0 to 8 are valid; 9 and -1 give null rather than an entry.
    EXPECT_EQ(language(9), nullptr);
    EXPECT_EQ(language(-1), nullptr);
    // The file names append the language code; the radio file name also carries its number.
    EXPECT_EQ(translationName("en"), "bezeich.txt.en");
    EXPECT_EQ(radioName(3, "pl"), "Radio3.txt.pl");
    EXPECT_EQ(messageName("de"), "meldungen.txt.de");
}

} // namespace

namespace {

// The click script has one name in each language: the chooser and the messages about it
// use the word of the hand-in form ("Click-Script"), inflected as the language needs.
TEST(WordLists, TheClickScriptHasOneNameInEachLanguage)
{
    const struct {
        const char* code;
        std::vector<const char*> stems;   // of the hand-in form's word, lower case
    } cases[] = {
        {"en", {"click", "script"}}, {"fr", {"script", "clics"}}, {"sp", {"script", "clics"}},
        {"tr", {"tıklama", "beti"}}, {"ru", {"скрипт", "кликов"}}, {"nl", {"klikscript"}},
        {"cz", {"klikac", "skript"}}, {"pl", {"skrypt", "klikni"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The word lists sit two levels above the fixtures folder, one file per language code.
        const LinesFile f = readLines(QStringLiteral(ZP_FIXTURES "/../../resources/translations/") + QString::fromLatin1(c.code)
                                      + QStringLiteral(".txt"));
        ASSERT_EQ(f.state, FileState::Read);
        const Dictionary d = Dictionary::parse(f.lines.join(u'\n'));
        int named = 0;
        // Each key naming the click script must have a translation containing all stems of its
        // language, and at least five such keys must exist, so a list that names it only a few
        // times fails.
        for (auto it = d.entries().begin(); it != d.entries().end(); ++it) {
            if (!it.key().contains(QStringLiteral("Click-Script")))
                continue;
            ++named;
            const QString wording = it.value().toLower();
            for (const char* stem : c.stems)
                EXPECT_TRUE(wording.contains(QString::fromUtf8(stem))) << it.key().toStdString() << " → " << it.value().toStdString();
        }
        EXPECT_GE(named, 5);
    }
}

} // namespace
