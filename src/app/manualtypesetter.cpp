#include "app/manualtypesetter.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace zp::manual {
namespace {

constexpr int kResolution = 96;      // the screenshots keep their pixel size on the page
constexpr qreal kFooter = 30;        // room for the page number below the text
constexpr double kPictureScale = 0.85;  // screen pixels are large on paper
constexpr double kMinScale = 0.6;    // a picture is made no smaller than this to fill a page
constexpr double kFullEnough = 0.7;  // a page that breaks early must be filled this far
constexpr double kIntroduction = 0.3;  // text under a heading up to this share of a page introduces
constexpr int kRoleProperty = QTextFormat::UserProperty + 1;

enum class Role { Text, Heading, Lead, Picture, Caption, Row, Contents };

struct Line {
    qreal top = 0;
    qreal bottom = 0;
    QString text;
    int unit = 0;        // the block or table row it belongs to
    int table = -1;      // the table of a row
    int index = 0;       // line within its block, or row within its table
    int count = 1;       // lines of its block, or rows of its table
    Role role = Role::Text;
    bool breakBefore = false;
    int picture = -1;    // index into the pictures, for a picture's line
    int block = -1;      // the block's number, for a line of a paragraph
    int textStart = 0;   // where the line starts in its block's text
    bool listItem = false;
    int level = 0;       // a heading's level, deeper ones higher
    bool keepWithPrevious = false;   // no page may end just before this line
};

Role roleOf(const QTextBlock& b)
{
    const QTextBlockFormat f = b.blockFormat();
    if (f.hasProperty(kRoleProperty))
        return Role(f.intProperty(kRoleProperty));
    if (f.headingLevel() > 0)
        return Role::Heading;
    // a short line all in bold is a heading of its own
    bool bold = !b.text().trimmed().isEmpty() && b.layout() && b.layout()->lineCount() == 1;
    for (auto it = b.begin(); bold && !it.atEnd(); ++it)
        bold = it.fragment().charFormat().fontWeight() >= QFont::Bold || it.fragment().text().trimmed().isEmpty();
    if (bold)
        return Role::Heading;
    // "... so:" introduces what follows and stays with it
    if (b.text().trimmed().endsWith(u':'))
        return Role::Lead;
    return Role::Text;
}

bool isPictureFormat(const QTextCharFormat& f) { return f.isImageFormat(); }

// The picture blocks in document order with the position of their image.
QList<int> picturePositions(const QTextDocument& doc)
{
    QList<int> positions;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (isPictureFormat(it.fragment().charFormat()))
                positions.append(it.fragment().position());
    return positions;
}

QList<Line> collectLines(QTextDocument& doc, const QList<int>& pictureBlocks)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    QList<Line> lines;
    int unit = 0;
    int tables = 0;
    QTextFrame* root = doc.rootFrame();
    for (auto it = root->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            const qreal pad = table->format().cellPadding() + table->format().border();
            for (int r = 0; r < table->rows(); ++r) {
                qreal top = std::numeric_limits<qreal>::max();
                qreal bottom = std::numeric_limits<qreal>::lowest();
                QStringList texts;
                for (int c = 0; c < table->columns(); ++c) {
                    const QTextTableCell cell = table->cellAt(r, c);
                    if (cell.row() != r || cell.column() != c)
                        continue;
                    for (auto cit = cell.begin(); !cit.atEnd(); ++cit) {
                        const QTextBlock cb = cit.currentBlock();
                        if (!cb.isValid())
                            continue;
                        const QRectF br = layout->blockBoundingRect(cb);
                        top = std::min(top, br.top());
                        bottom = std::max(bottom, br.bottom());
                        texts << cb.text();
                    }
                }
                Line l;
                l.top = top - pad;
                l.bottom = bottom + pad;
                l.text = texts.join(QStringLiteral(" | "));
                l.unit = unit++;
                l.table = tables;
                l.index = r;
                l.count = table->rows();
                l.role = Role::Row;
                lines.append(l);
            }
            ++tables;
            continue;
        }
        const QTextBlock b = it.currentBlock();
        if (!b.isValid() || !b.layout() || b.layout()->lineCount() == 0)
            continue;
        const QRectF br = layout->blockBoundingRect(b);
        const QTextLayout* tl = b.layout();
        const Role role = roleOf(b);
        const int picture = role == Role::Picture ? int(pictureBlocks.indexOf(b.blockNumber())) : -1;
        for (int i = 0; i < tl->lineCount(); ++i) {
            const QTextLine tline = tl->lineAt(i);
            Line l;
            l.top = br.top() + tline.y();
            l.bottom = l.top + tline.height();
            l.text = b.text().mid(tline.textStart(), tline.textLength()).trimmed();
            l.unit = unit;
            l.index = i;
            l.count = tl->lineCount();
            l.role = role;
            l.breakBefore = i == 0 && (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
            l.picture = picture;
            l.block = b.blockNumber();
            l.textStart = tline.textStart();
            l.listItem = b.textList() != nullptr;
            // headings made by the typesetter itself or by bold lines count as the deepest
            if (role == Role::Heading)
                l.level = b.blockFormat().headingLevel() > 0 ? b.blockFormat().headingLevel() : 9;
            lines.append(l);
        }
        ++unit;
    }
    return lines;
}

bool plainText(const Line& l)
{
    return (l.role == Role::Text || l.role == Role::Lead) && !l.listItem && l.table < 0;
}

// A heading stays with what it introduces: through a short text under it to the first
// list item, picture, table or subsection, so that it never ends a page with a sentence
// whose bullets or picture begin the next.
void keepHeadingsWithTheirContent(QList<Line>& l, qreal height)
{
    const int n = int(l.size());
    for (int h = 0; h < n; ++h) {
        if (l[h].role != Role::Heading || (h + 1 < n && l[h + 1].unit == l[h].unit))
            continue;
        int k = h + 1;
        while (k < n && !l[k].breakBefore && plainText(l[k]) && l[k].bottom - l[h].bottom <= kIntroduction * height)
            ++k;
        if (k >= n || l[k].breakBefore || plainText(l[k]))
            continue;
        if (l[k].role == Role::Heading && l[k].level <= l[h].level)
            continue;   // the next section of the same rank: nothing is introduced
        for (int j = h + 1; j <= k; ++j)
            l[j].keepWithPrevious = true;
    }
}

// May the page end before line j?
bool breakAllowed(const QList<Line>& l, int j)
{
    const Line& a = l[j - 1];
    const Line& b = l[j];
    if (b.keepWithPrevious)
        return false;
    if (a.unit == b.unit)   // inside a paragraph: two lines at least on either side
        return (b.role == Role::Text || b.role == Role::Lead) && !b.listItem && b.index >= 2 &&
               b.count - b.index >= 2;
    if (a.table >= 0 && a.table == b.table)   // the header and the first row stay together
        return b.index >= 2;
    if (a.role == Role::Heading || a.role == Role::Lead)
        return false;
    return b.role != Role::Caption;
}

struct Cut {
    int first = 0;
    int end = 0;   // lines [first, end) are on the page
};

struct Change {
    int picture = -1;   // make this picture smaller
    double scale = 1;
    int block = -1;     // or split this paragraph in two
    int textStart = 0;
};

// A page that ends inside a paragraph would have to be drawn with the paragraph's other
// lines clipped away, and QTextLayout::draw still draws the line just above a clip into
// the text layer; so such a paragraph is split into two, and every page ends between blocks.
QList<Cut> paginate(const QList<Line>& l, qreal height, Change* change)
{
    QList<Cut> cuts;
    const int n = int(l.size());
    int s = 0;
    while (s < n) {
        const qreal limit = l[s].top + height;
        int fit = s + 1;
        while (fit < n && l[fit].bottom <= limit && !l[fit].breakBefore)
            ++fit;
        int end = fit;
        if (fit < n && !l[fit].breakBefore) {
            while (end > s && !breakAllowed(l, end))
                --end;
            if (end == s)   // one piece taller than a page: break where it ends
                end = fit;
            if (l[end - 1].bottom - l[s].top < kFullEnough * height) {
                // The piece that did not fit: when it holds a picture, make that smaller.
                int next = end + 1;
                while (next < n && !l[next].breakBefore && !breakAllowed(l, next))
                    ++next;
                for (int j = end; j < next; ++j) {
                    if (l[j].picture < 0)
                        continue;
                    const qreal over = l[next - 1].bottom - limit + 2;
                    const qreal h = l[j].bottom - l[j].top;
                    const double scale = (h - over) / h;
                    if (scale >= kMinScale) {
                        change->picture = l[j].picture;
                        change->scale = scale;
                        return {};
                    }
                }
            }
            if (end > s && l[end].unit == l[end - 1].unit) {
                change->block = l[end].block;
                change->textStart = l[end].textStart;
                return {};
            }
        }
        cuts.append({s, end});
        s = end;
    }
    return cuts;
}

int pageOf(const QList<Cut>& cuts, const QList<Line>& l, qreal y)
{
    for (int i = 0; i < cuts.size(); ++i)
        if (y < l[cuts[i].end - 1].bottom)
            return i + 1;
    return int(cuts.size());
}

QTextCharFormat imageAt(QTextDocument& doc, int position)
{
    QTextCursor c(&doc);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

void setImageFormat(QTextDocument& doc, int position, const QTextImageFormat& f)
{
    QTextCursor c(&doc);
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    c.setCharFormat(f);
}

} // namespace

Result typeset(const QString& markdown, const QHash<QString, QImage>& pictures, const QString& title,
              const PageDevice& alsoDrawOn)
{
    Result result;
    // checked in the source too: Qt drops a picture without a caption from the document
    static const QRegularExpression pictureLink(QStringLiteral(R"(!\[([^\]]*)\]\(([^)\s]+)\))"));
    for (auto it = pictureLink.globalMatch(markdown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!pictures.contains(m.captured(2)))
            result.error = QStringLiteral("picture %1 is missing").arg(m.captured(2));
        else if (m.captured(1).trimmed().isEmpty())
            result.error = QStringLiteral("picture %1 has no caption").arg(m.captured(2));
        if (!result.error.isEmpty())
            return result;
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Ziffernpilot"));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 16, 18, 14),
                                     QPageLayout::Millimeter));
    writer.setResolution(kResolution);
    const QRectF paper = writer.pageLayout().paintRectPixels(kResolution);
    const qreal width = paper.width();
    const qreal height = paper.height() - kFooter;

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setMarkdown(markdown);
    // lay out in the writer's own units, so what is measured here is what is drawn
    doc.documentLayout()->setPaintDevice(&writer);
    doc.setTextWidth(width);

    // Pictures: each centred in its own block at most as wide as the text, a caption below.
    QList<QTextBlock> pictureBlocks;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (isPictureFormat(it.fragment().charFormat())) {
                pictureBlocks.append(b);
                break;
            }
    QList<QSizeF> naturalSizes;
    for (const QTextBlock& b : pictureBlocks) {
        int position = -1;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (isPictureFormat(it.fragment().charFormat()))
                position = it.fragment().position();
        QTextImageFormat image = imageAt(doc, position).toImageFormat();
        Picture picture;
        picture.file = image.name();
        picture.caption = image.property(QTextFormat::ImageAltText).toString().trimmed();
        if (!pictures.contains(picture.file)) {
            result.error = QStringLiteral("picture %1 is missing").arg(picture.file);
            return result;
        }
        if (picture.caption.isEmpty()) {
            result.error = QStringLiteral("picture %1 has no caption").arg(picture.file);
            return result;
        }
        const QImage& img = pictures[picture.file];
        doc.addResource(QTextDocument::ImageResource, QUrl(picture.file), img);
        QSizeF size = QSizeF(img.size()) * kPictureScale;
        if (size.width() > width)
            size *= width / size.width();
        naturalSizes.append(size);
        image.setWidth(size.width());
        image.setHeight(size.height());
        setImageFormat(doc, position, image);

        QTextCursor c(b);
        QTextBlockFormat centred = b.blockFormat();
        centred.setAlignment(Qt::AlignHCenter);
        centred.setTopMargin(6);
        centred.setBottomMargin(2);
        centred.setProperty(kRoleProperty, int(Role::Picture));
        c.setBlockFormat(centred);
        c.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat captionBlock;
        captionBlock.setAlignment(Qt::AlignHCenter);
        captionBlock.setBottomMargin(10);
        captionBlock.setProperty(kRoleProperty, int(Role::Caption));
        QTextCharFormat captionChars;
        captionChars.setFontItalic(true);
        captionChars.setFontPointSize(9);
        c.insertBlock(captionBlock, captionChars);
        c.insertText(QStringLiteral("Bild %1: %2").arg(result.pictures.size() + 1).arg(picture.caption));
        result.pictures.append(picture);
    }

    // Headings: some room above, and the chapters and sections listed in the contents.
    QList<QTextBlock> headings;
    QTextBlock firstChapter;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        QTextBlockFormat f = b.blockFormat();
        f.setTopMargin(level == 1 ? 0 : level == 2 ? 16 : 10);
        f.setBottomMargin(level == 1 ? 10 : 4);
        QTextCursor(b).setBlockFormat(f);
        if (level == 2 || level == 3) {
            headings.append(b);
            result.contents.append({level, b.text(), 0});
            if (!firstChapter.isValid())
                firstChapter = b;
        }
    }

    // The contents go before the first chapter, which then starts a new page.
    QList<QTextBlock> entries;
    if (firstChapter.isValid()) {
        QTextCursor c(firstChapter.previous());
        c.movePosition(QTextCursor::EndOfBlock);
        QTextBlockFormat head;
        head.setTopMargin(14);
        head.setBottomMargin(6);
        head.setProperty(kRoleProperty, int(Role::Heading));
        QTextCharFormat headChars;
        headChars.setFontWeight(QFont::Bold);
        headChars.setFontPointSize(13);
        c.insertBlock(head, headChars);
        c.insertText(QStringLiteral("Inhalt"));
        for (const Entry& e : result.contents) {
            QTextBlockFormat f;
            f.setProperty(kRoleProperty, int(Role::Contents));
            f.setLeftMargin(e.level == 3 ? 20 : 0);
            f.setTopMargin(e.level == 2 ? 4 : 0);
            f.setTabPositions({QTextOption::Tab(width - 2 * doc.documentMargin() - f.leftMargin() - 4, QTextOption::RightTab)});
            QTextCharFormat chars;
            chars.setFontWeight(e.level == 2 ? QFont::Bold : QFont::Normal);
            c.insertBlock(f, chars);
            c.insertText(e.text + u'\t');
            entries.append(c.block());
        }
        QTextBlockFormat f = firstChapter.blockFormat();
        f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(firstChapter).setBlockFormat(f);
    }

    // Lay out, choose the page breaks, and repeat while a picture is made smaller or a
    // page number of the contents changes.
    QList<Line> lines;
    QList<Cut> cuts;
    bool settled = false;
    for (int round = 0; round < 200 && !settled; ++round) {
        // After an edit QTextDocumentLayout may leave list items it moved without lines;
        // laying out the whole document again is quick at this size.
        doc.markContentsDirty(0, doc.characterCount());
        doc.size();
        QList<int> pictureBlockNumbers;
        for (const QTextBlock& b : pictureBlocks)
            pictureBlockNumbers.append(b.blockNumber());
        lines = collectLines(doc, pictureBlockNumbers);
        keepHeadingsWithTheirContent(lines, height);
        Change change;
        cuts = paginate(lines, height, &change);
        if (change.picture >= 0) {
            Picture& p = result.pictures[change.picture];
            p.scale *= change.scale;
            const int position = picturePositions(doc)[change.picture];
            QTextImageFormat image = imageAt(doc, position).toImageFormat();
            image.setWidth(naturalSizes[change.picture].width() * p.scale);
            image.setHeight(naturalSizes[change.picture].height() * p.scale);
            setImageFormat(doc, position, image);
            continue;
        }
        if (change.block >= 0) {
            // the same words on the same lines, as two blocks without space between them
            const QTextBlock b = doc.findBlockByNumber(change.block);
            QTextCursor c(b);
            QTextBlockFormat upper = b.blockFormat();
            QTextBlockFormat lower = upper;
            upper.setBottomMargin(0);
            lower.setTopMargin(0);
            lower.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
            c.setBlockFormat(upper);
            c.setPosition(b.position() + change.textStart);
            c.insertBlock(lower);
            continue;
        }
        bool changed = false;
        for (int i = 0; i < headings.size(); ++i) {
            const int page = pageOf(cuts, lines, doc.documentLayout()->blockBoundingRect(headings[i]).top());
            if (page == result.contents[i].page)
                continue;
            result.contents[i].page = page;
            changed = true;
            QTextCursor c(entries[i]);
            c.movePosition(QTextCursor::EndOfBlock);
            c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
            c.insertText(result.contents[i].text + u'\t' + QString::number(page));
        }
        settled = !changed;
    }
    if (!settled) {
        result.error = QStringLiteral("the page breaks did not settle");
        return result;
    }
    for (int i = 0; i < pictureBlocks.size(); ++i)
        result.pictures[i].page = pageOf(cuts, lines, doc.documentLayout()->blockBoundingRect(pictureBlocks[i]).top());

    QFont small = font;
    small.setPointSizeF(8);
    auto drawPage = [&](QPainter& p, int i) {
        const qreal top = lines[cuts[i].first].top;
        const qreal bottom = lines[cuts[i].end - 1].bottom;
        p.save();
        p.translate(0, -top);
        p.setClipRect(QRectF(0, top - 1, width, bottom - top + 2));
        QAbstractTextDocumentLayout::PaintContext ctx;
        // A line is drawn when it touches the clip; half a pixel inside keeps out the
        // lines just above and below, whose edges lie on the page's edges.
        ctx.clip = QRectF(0, top + 0.5, width, bottom - top - 1);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, ctx);
        p.restore();
        p.setFont(small);
        p.setPen(Qt::darkGray);
        p.drawText(QRectF(0, height, width, kFooter), Qt::AlignHCenter | Qt::AlignBottom, QString::number(i + 1));
    };
    {
        QPainter p(&writer);
        for (int i = 0; i < cuts.size(); ++i) {
            if (i > 0)
                writer.newPage();
            drawPage(p, i);
            if (QPaintDevice* other = alsoDrawOn ? alsoDrawOn(i) : nullptr) {
                QPainter q(other);
                drawPage(q, i);
            }
            const Cut& cut = cuts[i];
            Page page;
            for (int j = cut.first; j < cut.end; ++j)
                page.lines.append(lines[j].text);
            page.filled = (lines[cut.end - 1].bottom - lines[cut.first].top) / height;
            page.endsWithHeading = lines[cut.end - 1].role == Role::Heading;
            page.lastOfChapter = cut.end == lines.size() || lines[cut.end].breakBefore;
            result.pages.append(page);
        }
    }
    result.pdf = buffer.data();
    return result;
}

} // namespace zp::manual
