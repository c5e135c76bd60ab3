// The manual's typesetting: contents, captions and page breaks.
#include "app/manualtypesetter.h"

#include <QFile>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTextItem>

#include <memory>
#include <gtest/gtest.h>

using zp::manual::Result;

namespace {

// Qt's object replacement character. A page line consisting of just this character marks a
// picture, and its caption is expected on the next line.
const QChar kPictureChar(0xfffc);

// A plain gray image. Only its size matters to the typesetter here.
QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Builds words of the form "<tag>w<i>". For example, paragraph("p11", 3) gives "p11w0 p11w1
// p11w2", so every word is unique across the sample and can be counted.
QString paragraph(const QString& tag, int words)
{
    QStringList w;
    for (int i = 0; i < words; ++i)
        w << QStringLiteral("%1w%2").arg(tag).arg(i);
    return w.join(u' ');
}

// Keeps the text a page draws, as the text layer of the PDF would hold it.
class TextRecorder : public QPaintEngine {
public:
    // The text of each drawn item, in drawing order.
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // Records text items only; pictures, paths and state changes are ignored.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }
};

// A page of 794×1123 pixels at 96 dpi, which is A4 (210×297 mm) rounded to whole pixels. It draws
// through a TextRecorder.
class RecordingPage : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    // Mutable because paintEngine() is const but must hand out the engine that collects the texts.
    mutable TextRecorder engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return 794;
        case PdmHeight: return 1123;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return QPaintDevice::metric(m);
        }
    }
};

// Every page's lines in one list, with the page each line is on.
QList<std::pair<QString, int>> allLines(const Result& r)
{
    // Page numbers are 1-based, as the contents show them.
    QList<std::pair<QString, int>> lines;
    for (int p = 0; p < r.pages.size(); ++p)
        for (const QString& l : r.pages[p].lines)
            lines.append({l, p + 1});
    return lines;
}

// A manual of three chapters whose pictures and paragraphs fall across page ends, and
// an appendix longer than a page.
struct Sample {
    QString markdown;
    QHash<QString, QImage> pictures;
    QStringList paragraphs;

    // Three chapters of three sections each give 9 pictures with heights 310, 370 and 430 per
    // section. The section paragraphs have 65, 90 and 115 words, and the list items have 12, 24
    // and 36 words. The contents then hold 3 chapters, 9 sections and the appendix, 13 entries in
    // all, and paragraphs holds 9×4+1 = 37 texts.
    Sample()
    {
        QStringList md{QStringLiteral("# Titel"), QStringLiteral("Einleitung.")};
        for (int c = 1; c <= 3; ++c) {
            md << QStringLiteral("## Kapitel %1").arg(c);
            for (int s = 1; s <= 3; ++s) {
                md << QStringLiteral("### Abschnitt %1.%2").arg(c).arg(s);
                const QString name = QStringLiteral("bild%1%2.png").arg(c).arg(s);
                pictures.insert(name, picture(500, 250 + 60 * s));
                md << QStringLiteral("![Bild von %1.%2](%3)").arg(c).arg(s).arg(name);
                const QString text = paragraph(QStringLiteral("p%1%2").arg(c).arg(s), 40 + 25 * s);
                paragraphs << text;
                md << text;
                QStringList list;
                for (int i = 1; i <= 3; ++i) {
                    paragraphs << paragraph(QStringLiteral("l%1%2%3").arg(c).arg(s).arg(i), 12 * i);
                    list << QStringLiteral("- ") + paragraphs.back();
                }
                md << list.join(u'\n');
            }
        }
        // longer than a page: it has to end one page and begin the next
        md << QStringLiteral("## Anhang");
        paragraphs << paragraph(QStringLiteral("anhang"), 900);
        md << paragraphs.back();
        // A blank line between blocks makes each one its own markdown block.
        markdown = md.join(QStringLiteral("\n\n"));
    }
};

// The first line of the document is the title, so only the "##" and "###" headings appear in the
// contents. Index 8 is "Kapitel 3", after chapter 1, its three sections, chapter 2 and its three
// sections.
TEST(Manual, ContentsListEverySectionWithThePageItStartsOn)
{
    const Sample sample;
    const Result r = zp::manual::typeset(sample.markdown, sample.pictures, QStringLiteral("T"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_TRUE(r.pdf.startsWith("%PDF"));
    ASSERT_EQ(r.contents.size(), 13);
    EXPECT_EQ(r.contents[0].text, QStringLiteral("Kapitel 1"));
    EXPECT_EQ(r.contents[0].level, 2);
    EXPECT_EQ(r.contents[1].text, QStringLiteral("Abschnitt 1.1"));
    EXPECT_EQ(r.contents[1].level, 3);
    const auto lines = allLines(r);
    for (const zp::manual::Entry& e : r.contents) {
        // the heading in the text, not its line in the contents
        int page = 0;
        for (const auto& [text, p] : lines)
            if (text == e.text)
                page = p;
        EXPECT_EQ(e.page, page) << e.text.toStdString();
        // Page 1 holds the contents, so every heading starts later.
        EXPECT_GT(e.page, 1);
    }
    // the contents on the first page carry the page numbers
    const QStringList first = r.pages[0].lines;
    EXPECT_TRUE(first.contains(QStringLiteral("Inhalt")));
    EXPECT_TRUE(first.contains(QStringLiteral("Kapitel 3\t%1").arg(r.contents[8].page)));
}

// Captions are numbered in the order the pictures appear across all pages. r.pictures[4] is the
// fifth picture, the one in section 2.2.
TEST(Manual, EveryPictureHasItsNumberedCaptionBelowItOnTheSamePage)
{
    const Sample sample;
    const Result r = zp::manual::typeset(sample.markdown, sample.pictures, QStringLiteral("T"));
    ASSERT_TRUE(r.error.isEmpty());
    ASSERT_EQ(r.pictures.size(), 9);
    int seen = 0;
    for (const zp::manual::Page& page : r.pages)
        for (int i = 0; i < page.lines.size(); ++i) {
            if (page.lines[i] != QString(kPictureChar))
                continue;
            ASSERT_LT(i + 1, page.lines.size());
            EXPECT_EQ(page.lines[i + 1], QStringLiteral("Bild %1: %2").arg(seen + 1).arg(r.pictures[seen].caption));
            ++seen;
        }
    EXPECT_EQ(seen, 9);
    EXPECT_EQ(r.pictures[4].caption, QStringLiteral("Bild von 2.2"));
}

// Every sample word appears on exactly one line, so a paragraph split across pages loses or
// repeats nothing. At least one picture had to be scaled below 1 to fit, and no page ends on a
// heading.
TEST(Manual, PagesEndBetweenBlocksWithNoLineLostOrRepeatedAndNoStrandedHeading)
{
    const Sample sample;
    const Result r = zp::manual::typeset(sample.markdown, sample.pictures, QStringLiteral("T"));
    ASSERT_TRUE(r.error.isEmpty());
    ASSERT_GT(r.pages.size(), 4);
    QStringList words;
    for (const auto& [text, page] : allLines(r))
        words += text.split(u' ', Qt::SkipEmptyParts);
    for (const QString& p : sample.paragraphs)
        for (const QString& w : p.split(u' '))
            EXPECT_EQ(words.count(w), 1) << w.toStdString();
    bool someShrunk = false;
    for (const zp::manual::Picture& p : r.pictures)
        someShrunk = someShrunk || p.scale < 1;
    EXPECT_TRUE(someShrunk);
    for (int i = 0; i < r.pages.size(); ++i) {
        EXPECT_FALSE(r.pages[i].endsWithHeading) << "page " << i + 1;
        // a page ends early only before a new chapter or at the end
        if (!r.pages[i].lastOfChapter)
            EXPECT_GE(r.pages[i].filled, 0.6) << "page " << i + 1;
    }
}

// The callback is asked for one paint device per page, and the vector keeps them alive until the
// test ends. Each page's drawn text is then checked word by word.
TEST(Manual, EveryWordIsDrawnOnceAlsoWherePagesEndInsideAParagraph)
{
    const Sample sample;
    std::vector<std::unique_ptr<RecordingPage>> pages;
    const Result r = zp::manual::typeset(sample.markdown, sample.pictures, QStringLiteral("T"), [&pages](int) {
        pages.push_back(std::make_unique<RecordingPage>());
        return pages.back().get();
    });
    ASSERT_TRUE(r.error.isEmpty());
    ASSERT_EQ(pages.size(), std::size_t(r.pages.size()));
    // text items may end inside a word, and a line's last word has no blank after it
    QString all;
    for (const auto& page : pages) {
        ASSERT_FALSE(page->engine.texts.isEmpty());
        // the page number comes last
        all += page->engine.texts.mid(0, page->engine.texts.size() - 1).join(QString()) + u'|';
    }
    QStringList drawn;
    // Each match ends at the digits after 'w'. Words run together, such as "p11w5p11w6", therefore
    // still come out as "p11w5" and "p11w6".
    static const QRegularExpression word(QStringLiteral(R"((?:p\d\d|l\d\d\d|anhang)w\d+)"));
    for (auto it = word.globalMatch(all); it.hasNext();)
        drawn << it.next().captured();
    for (const QString& p : sample.paragraphs)
        for (const QString& w : p.split(u' '))
            EXPECT_EQ(drawn.count(w), 1) << w.toStdString();
}

// The page of the first line after line `from` that starts with `prefix`; 0 when none.
int pageOfLineAfter(const QList<std::pair<QString, int>>& lines, int from, const QString& prefix)
{
    // Searches only after the given line, so a heading's own line is never counted.
    for (int i = from + 1; i < lines.size(); ++i)
        if (lines[i].first.startsWith(prefix))
            return lines[i].second;
    return 0;
}

int indexOfLine(const QList<std::pair<QString, int>>& lines, const QString& text)
{
    // Returns the first exact match, or -1 when no line matches.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].first == text)
            return i;
    return -1;
}

TEST(Manual, AHeadingStaysOnThePageOfTheListOrPictureItIntroduces)
{
    // Sections of a heading, one sentence and then a list or a picture, behind fillers of
    // growing length, so that some heading falls near the foot of a page at every turn.
    QStringList md{QStringLiteral("# Titel"), QStringLiteral("## Kapitel")};
    QHash<QString, QImage> pictures;
    // Filler paragraphs grow by 17 words per section, from 30 up to 421. Even sections introduce a
    // list and odd sections a picture.
    const int sections = 24;
    for (int i = 0; i < sections; ++i) {
        md << paragraph(QStringLiteral("f%1x").arg(i), 30 + 17 * i);
        md << QStringLiteral("### Abschnitt %1").arg(i);
        md << QStringLiteral("Ein Satz leitet ein.");
        if (i % 2 == 0) {
            // %1 becomes the section number and %2 a 25-word paragraph, so the first item's line
            // starts with "erstes<i> ".
            md << QStringLiteral("- erstes%1 %2\n- zweites%1 %2").arg(i).arg(paragraph(QStringLiteral("l%1x").arg(i), 25));
        } else {
            const QString name = QStringLiteral("b%1.png").arg(i);
            pictures.insert(name, picture(500, 200 + 10 * i));
            md << QStringLiteral("![Bild %1](%2)").arg(i).arg(name);
        }
    }
    const Result r = zp::manual::typeset(md.join(QStringLiteral("\n\n")), pictures, QStringLiteral("T"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    const auto lines = allLines(r);
    for (int i = 0; i < sections; ++i) {
        const QString heading = QStringLiteral("Abschnitt %1").arg(i);
        const int at = indexOfLine(lines, heading);
        ASSERT_GE(at, 0) << heading.toStdString();
        // Only odd sections have pictures, so section i's picture is number (i+1)/2. For example,
        // section 5 has picture 3, after those of sections 1 and 3.
        const QString introduced = i % 2 == 0 ? QStringLiteral("erstes%1 ").arg(i) : QStringLiteral("Bild %1: ").arg((i + 1) / 2);
        EXPECT_EQ(pageOfLineAfter(lines, at, introduced), lines[at].second) << heading.toStdString();
    }
    // keeping them together still fills the pages
    for (int i = 0; i < r.pages.size(); ++i)
        if (!r.pages[i].lastOfChapter)
            EXPECT_GE(r.pages[i].filled, 0.6) << "page " << i + 1;
}

TEST(Manual, AMissingOrUncaptionedPictureMakesNoPdf)
{
    struct Case {
        const char* markdown;
        const char* error;
    };
    // One picture is missing from the hash and one has empty alt text. Each must leave pdf empty
    // and name the file in the error.
    const Case cases[] = {
        {"# T\n\n## A\n\n![Ein Bild](fehlt.png)\n", "fehlt.png is missing"},
        {"# T\n\n## A\n\n![](da.png)\n", "da.png has no caption"},
    };
    const QHash<QString, QImage> pictures{{QStringLiteral("da.png"), picture(100, 50)}};
    for (const Case& c : cases) {
        const Result r = zp::manual::typeset(QString::fromUtf8(c.markdown), pictures, QStringLiteral("T"));
        EXPECT_TRUE(r.pdf.isEmpty()) << c.markdown;
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.error))) << r.error.toStdString();
    }
}

TEST(Manual, TheShippedManualSetsWithContentsAndCaptions)
{
    QFile source(QStringLiteral(ZP_FIXTURES "/../../resources/manual/ziffernpilot.md"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(source.readAll());
    // stand-ins of the screenshots' sizes
    QHash<QString, QImage> pictures;
    // Captures the file name inside the parentheses of each markdown image.
    static const QRegularExpression image(QStringLiteral(R"(!\[[^\]]*\]\(([^)]+)\))"));
    for (auto it = image.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured(1);
        // Names starting with "main" get 601×496 and all others 530×300, so the sizes vary between
        // the two kinds of screenshot.
        pictures.insert(name, name.startsWith(QStringLiteral("main")) ? picture(601, 496) : picture(530, 300));
    }
    const Result r = zp::manual::typeset(markdown, pictures, QStringLiteral("Handbuch"));
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_GE(r.pictures.size(), 15);
    for (const zp::manual::Picture& p : r.pictures)
        EXPECT_FALSE(p.caption.isEmpty()) << p.file.toStdString();
    EXPECT_GE(r.contents.size(), 20);
    for (const zp::manual::Page& p : r.pages)
        EXPECT_FALSE(p.endsWithHeading);

    // Each heading whose short introduction leads into a list, a picture or a subsection
    // is on the page where that begins.
    const auto lines = allLines(r);
    const QStringList blocks = markdown.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    int picturesSeen = 0;
    auto plainText = [](const QString& b) {
        // A block counts as plain text unless it starts with a heading, a bullet, a numbered item,
        // a picture, a table row or a four-space indent.
        static const QRegularExpression other(QStringLiteral(R"(^(#|- |\d+\. |!\[|\||    ))"));
        return !other.match(b).hasMatch();
    };
    int checked = 0;
    for (int i = 0; i < blocks.size(); ++i) {
        const QString block = blocks[i].trimmed();
        // Counts the pictures through this block, so the next picture's caption number is
        // picturesSeen+1.
        picturesSeen += int(block.count(QStringLiteral("![")));
        if (!block.startsWith(QStringLiteral("##")))
            continue;
        // The first space comes right after the '#' signs, so "### Start" gives level 3.
        const int level = int(block.indexOf(u' '));
        const QString heading = block.mid(level + 1);
        int k = i + 1;
        while (k < blocks.size() && plainText(blocks[k].trimmed()))
            ++k;
        // Allows at most two plain blocks between the heading and what it introduces.
        if (k >= blocks.size() || k - i > 3)
            continue;   // no introduction, or a long one that may break
        const QString next = blocks[k].trimmed();
        QString prefix;
        if (next.startsWith(u'#')) {
            const int nextLevel = int(next.indexOf(u' '));
            // A following heading at the same or a higher level is not introduced by this one.
            if (nextLevel <= level)
                continue;
            prefix = next.mid(nextLevel + 1);
        } else if (next.startsWith(QStringLiteral("!["))) {
            prefix = QStringLiteral("Bild %1: ").arg(picturesSeen + 1);
        } else if (next.startsWith(QStringLiteral("- ")) || next.front().isDigit()) {
            // the list item's first words as the page shows them
            QString item = next.section(u'\n', 0, 0).section(u' ', 1);
            item.remove(u'`').remove(u'*');
            prefix = item.section(u' ', 0, 2);
        } else {
            continue;
        }
        const int at = indexOfLine(lines, heading);
        ASSERT_GE(at, 0) << heading.toStdString();
        EXPECT_EQ(pageOfLineAfter(lines, at, prefix), lines[at].second)
            << heading.toStdString() << " / " << prefix.toStdString();
        ++checked;
    }
    // Makes sure the shipped manual yields enough heading pairs for the check to mean something.
    EXPECT_GE(checked, 10);
}

} // namespace
