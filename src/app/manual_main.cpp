// Builds the manual "Ziffernpilot.pdf" from its Markdown source and the screenshots of the
// program: zp_manual <source.md> <screenshot folder> <target.pdf>
#include "platform/savefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: zp_manual <source.md> <screenshots> <target.pdf>\n");
        return 2;
    }
    QFile source(QString::fromLocal8Bit(argv[1]));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir screens(QString::fromLocal8Bit(argv[2]));
    const QString target = QString::fromLocal8Bit(argv[3]);

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10);
    doc.setDefaultFont(font);
    doc.setDefaultStyleSheet(QStringLiteral("table { border-collapse: collapse; } td, th { padding: 3px; }"));
    // setMarkdown starts a new document, so the pictures are added afterwards
    doc.setMarkdown(QString::fromUtf8(source.readAll()));
    for (const QString& name : screens.entryList({QStringLiteral("*.png")})) {
        const QImage image(screens.filePath(name));
        if (!image.isNull())
            doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    }
    doc.markContentsDirty(0, doc.characterCount());

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setTitle(QStringLiteral("Quenzels Ziffernpilot – Handbuch"));
        writer.setCreator(QStringLiteral("Ziffernpilot"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                         QPageLayout::Millimeter));
        // 96 dots per inch: the screenshots keep their size on the page
        writer.setResolution(96);
        doc.setPageSize(writer.pageLayout().paintRectPixels(96).size());
        doc.print(&writer);
    }
    QString error;
    if (!zp::writeFileAtomically(target, pdf.data(), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
