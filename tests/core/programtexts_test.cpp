/*
 * Checks the program-text translations held in the ProgramTexts singleton. fromLines reads German
 * and translated lines in pairs, with a line break written as backslash n, and translate looks a
 * German text up in them. The fixture empties the singleton after each test, so texts loaded by
 * one test do not leak into the next. The sources are scanned for the German literals passed to
 * translate and for the browser form's step texts. Every word list, and every shipped file as the
 * program loads it, must translate all of them.
 */
#include "core/languagefiles.h"
#include "platform/programtexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kSource = QStringLiteral(ZP_FIXTURES "/../../");

class ProgramTextsTest : public ::testing::Test {
protected:
    // The instance is shared by every test, so each test ends with it empty.
    void TearDown() override { zp::ProgramTexts::instance().replace({}); }
};

TEST_F(ProgramTextsTest, LookUpByTheGermanWording)
{
    zp::ProgramTexts& t = zp::ProgramTexts::instance();
    // as the file holds them: a line break written "\n", blanks at the end lost by an editor
    t.replace(zp::ProgramTexts::fromLines({QStringLiteral("Datei %1 fehlt"), QStringLiteral("File %1 missing"),
                                           QStringLiteral("Zeile eins\\nZeile zwei"), QStringLiteral("Line one\\nLine two"),
                                           QStringLiteral("Sachsen ..."), QStringLiteral("Saxony ..."),
                                           QStringLiteral("Leer"), QString()}));
    struct Case { QString german; QString shown; };
    const Case cases[] = {
        {QStringLiteral("Datei %1 fehlt"), QStringLiteral("File %1 missing")},
        {QStringLiteral("Zeile eins\nZeile zwei"), QStringLiteral("Line one\nLine two")},
        {QStringLiteral("Sachsen ... "), QStringLiteral("Saxony ... ")},
        {QStringLiteral("Leer"), QStringLiteral("Leer")},               // an empty translation keeps German
        {QStringLiteral("Unbekannt"), QStringLiteral("Unbekannt")},
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zp::translate(c.german), c.shown) << c.german.toStdString();

    // Replacing the texts emits changed once, and afterwards lookups fall back to German.
    int changed = 0;
    QObject::connect(&t, &zp::ProgramTexts::changed, &t, [&changed] { ++changed; });
    t.replace({});
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(zp::translate(QStringLiteral("Datei %1 fehlt")), QStringLiteral("Datei %1 fehlt"));
}

TEST_F(ProgramTextsTest, FileLinesRoundTrip)
{
    const QHash<QString, QString> texts{{QStringLiteral("b"), QStringLiteral("B")}, {QStringLiteral("a\\nz"), QStringLiteral("A\\nZ")}};
    const QStringList lines = zp::ProgramTexts::toLines(texts);
    // toLines writes the pairs sorted by German key, so "a\\nz" comes before "b", and fromLines
    // reads the same hash back.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a\\nz"), QStringLiteral("A\\nZ"), QStringLiteral("b"), QStringLiteral("B")}));
    EXPECT_EQ(zp::ProgramTexts::fromLines(lines), texts);
}

// The German texts the program passes to translate() as one literal, and the step texts of
// the browser form, taken from the sources.
QStringList translatedInSources()
{
    static const QRegularExpression call(
        QStringLiteral(R"re(translate\(\s*QStringLiteral\(((?:\s*"(?:[^"\\]|\\.)*")+)\s*\)\s*\))re"));
    static const QRegularExpression step(QStringLiteral(R"re(constexpr char k\w+Text\[\] =((?:\s*"(?:[^"\\]|\\.)*")+);)re"));
    static const QRegularExpression piece(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    // Whole-line comments are removed first, so commented-out calls are not collected.
    static const QRegularExpression comment(QStringLiteral("^\\s*//.*$"), QRegularExpression::MultilineOption);
    QStringList texts;
    QDirIterator it(kSource + QStringLiteral("src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(f.readAll()).remove(comment);
        for (const QRegularExpression* re : {&call, &step}) {
            // Step texts are taken only from portalwalk.h.
            if (re == &step && !path.endsWith(QStringLiteral("portalwalk.h")))
                continue;
            for (auto m = re->globalMatch(source); m.hasNext();) {
                QString text;
                for (auto p = piece.globalMatch(m.next().captured(1)); p.hasNext();)
                    text += p.next().captured(1);
                // Only escaped quotes are unescaped; other escapes such as backslash n stay as
                // written in the source.
                text.replace(QStringLiteral("\\\""), QStringLiteral("\""));
                // Each text is kept once, in the order found.
                if (!texts.contains(text))
                    texts << text;
            }
        }
    }
    return texts;
}

TEST(ProgramTextWords, EveryTranslatedTextIsInEveryWordList)
{
    const QStringList texts = translatedInSources();
    // Guards against a scan that found nothing, for example through a wrong source path, which
    // would pass every later check.
    ASSERT_GT(texts.size(), 20);
    ASSERT_TRUE(texts.contains(QStringLiteral("Die Adresse des Ziehungsservers ist nicht eingestellt (Wert „DrawServerURL“ der Einstellungen).")));
    ASSERT_TRUE(texts.contains(QStringLiteral("Auswahl der Lotterie")));
    int lists = 0;
    for (const zp::lang::Language& l : zp::lang::languages()) {
        // The language with index 0 has no word list here, which leaves the eight lists counted
        // below.
        if (l.index == 0)
            continue;
        ++lists;
        const QString code = QString::fromLatin1(l.code);
        const zp::lang::LinesFile list = zp::lang::readLines(kSource + QStringLiteral("resources/translations/") + code + QStringLiteral(".txt"));
        ASSERT_EQ(list.state, zp::lang::FileState::Read) << l.code;
        QStringList errors;
        const zp::lang::Dictionary d = zp::lang::Dictionary::parse(list.lines.join(u'\n'), &errors);
        // Parse errors, an unpaired or repeated German line, fail the list too.
        EXPECT_TRUE(errors.isEmpty()) << l.code << ": " << errors.join(u'\n').toStdString();
        QStringList missing;
        for (const QString& t : texts)
            if (!d.translate(t))
                missing << t;
        EXPECT_TRUE(missing.isEmpty()) << l.code << ".txt lacks:\n" << missing.join(u'\n').toStdString();
    }
    EXPECT_EQ(lists, 8);
}

// The shipped file of each language, as the program reads it, gives every such text its
// translation: a word list changed without writing the files again, or a text whose
// leading blank the file loses, shows German.
TEST_F(ProgramTextsTest, ShippedFilesTranslateEveryText)
{
    const QStringList texts = translatedInSources();
    for (const zp::lang::Language& l : zp::lang::languages()) {
        if (l.index == 0)
            continue;
        const QString code = QString::fromLatin1(l.code);
        const zp::lang::LinesFile file =
            zp::lang::readLines(kSource + QStringLiteral("resources/bin/land/") + zp::ProgramTexts::fileName(code));
        ASSERT_EQ(file.state, zp::lang::FileState::Read) << l.code;
        zp::ProgramTexts::instance().replace(zp::ProgramTexts::fromLines(file.lines));
        const zp::lang::Dictionary d = zp::lang::Dictionary::parse(
            zp::lang::readLines(kSource + QStringLiteral("resources/translations/") + code + QStringLiteral(".txt")).lines.join(u'\n'));
        QStringList wrong;
        for (const QString& t : texts) {
            // The expected result is the word list's translation, or the German text itself where
            // the list has none.
            const QString expected = d.translate(t).value_or(t);
            if (zp::translate(t) != expected)
                wrong << t + QStringLiteral(" -> ") + zp::translate(t);
        }
        EXPECT_TRUE(wrong.isEmpty()) << l.code << ":\n" << wrong.join(u'\n').toStdString();
    }
}

} // namespace
