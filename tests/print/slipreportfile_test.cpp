/*
 * Checks that a slip report survives a write and read through slipReportBytes and readSlipReport
 * with every field intact. It also checks that hand-built files with the expected magic and a
 * matching SHA-256 are still refused when the version or payload is wrong. Finally it checks that
 * findSlipReportText searches onward from a given index without regard to case.
 */
#include "print/slipreportfile.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>
#include <gtest/gtest.h>

using namespace zp;

namespace {

SlipReport sampleReport()
{
    SlipReport r;
    // The round-trip test expects the layout built from this paper to come back as Landscape.
    r.layout = slipPageLayout(slipPaper(3));
    r.job.font = QFont(QStringLiteral("Liberation Serif"), 11);
    r.job.font.setItalic(true);
    r.job.colour = QColor(0x12, 0x80, 0xc0);
    r.job.picture = QImage(7, 5, QImage::Format_RGB32);
    r.job.picture.fill(QColor(200, 10, 10));
    // Only some indices are set, so the array comparisons cover both set and default entries. The
    // negative position checks that negative coordinates survive.
    r.job.marks.printed[2] = true;
    r.job.marks.position[2] = QPoint(165, 258);
    r.job.marks.position[5] = QPoint(-3, 4);
    r.job.crosses[0] = QPoint(52, 50);
    r.job.crosses[71] = QPoint(700, 400);
    return r;
}

} // namespace

TEST(SlipReportFile, EverythingOnThePageSurvives)
{
    const SlipReport in = sampleReport();
    const auto out = readSlipReport(slipReportBytes(in));
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    EXPECT_TRUE(out.value.layout.fullRect(QPageLayout::Millimeter) == in.layout.fullRect(QPageLayout::Millimeter));
    EXPECT_EQ(out.value.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(out.value.job.font, in.job.font);
    EXPECT_EQ(out.value.job.colour, in.job.colour);
    EXPECT_EQ(out.value.job.picture, in.job.picture);
    EXPECT_EQ(out.value.job.marks.printed, in.job.marks.printed);
    EXPECT_EQ(out.value.job.marks.position, in.job.marks.position);
    EXPECT_EQ(out.value.job.crosses, in.job.crosses);
}

// A file of another version, or one whose checksum was made to fit garbage, is refused.
TEST(SlipReportFile, OtherVersionsAndForgedContentAreRefused)
{
    const QByteArray good = slipReportBytes(sampleReport());
    const QByteArray magic("ZIFFERNPILOT-BERICHT\n");
    ASSERT_TRUE(good.startsWith(magic));

    // Builds the magic, a Qt_6_0 stream holding a quint32 version and a length-prefixed payload,
    // and then the payload's SHA-256. The checksum always fits, so any refusal must come from the
    // version or the content.
    auto frame = [&](quint32 version, const QByteArray& payload) {
        QByteArray bytes = magic;
        QDataStream out(&bytes, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_0);
        out << version << payload;
        return bytes + QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
    };
    const QByteArray garbage(64, '\x7f');
    // The cases are version 2 with garbage, version 1 with garbage and version 1 with an empty
    // payload.
    for (const QByteArray& bytes : {frame(2, garbage), frame(1, garbage), frame(1, QByteArray())}) {
        const auto r = readSlipReport(bytes, QStringLiteral("a.zpr"));
        EXPECT_FALSE(r.ok());
        // The error message names the file in typographic quotes.
        EXPECT_TRUE(r.error.contains(QStringLiteral("„a.zpr“")));
    }
}

TEST(SlipReportFile, SearchFindsInTurnIgnoringCase)
{
    const QList<SlipReportText> texts{{"x", {}}, {"Sa", {}}, {"x", {}}};
    const struct {
        const char* query;
        int after;
        int found;
    } cases[] = {
        {"x", -1, 0}, {"X", 0, 2}, {"x", 2, 0}, {"sa", 0, 1}, {"y", -1, -1}, {"", -1, -1}, {"x", 7, 0},
    };
    // Each search starts after index after and wraps around. "X" after 0 finds 2, "x" after 2
    // wraps to 0, and after 7 still finds 0. An empty or absent query gives -1.
    for (const auto& c : cases)
        EXPECT_EQ(findSlipReportText(texts, QString::fromLatin1(c.query), c.after), c.found)
            << c.query << " after " << c.after;
}
