// Builds the manual "Ziffernpilot.pdf" from its Markdown source and the screenshots of the
// program: zp_manual <source.md> <screenshot folder> <target.pdf>
#include "app/manualtypesetter.h"
#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display; it must be set before
    // QGuiApplication exists, because the platform is chosen when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit code 2 means wrong usage; 1 means a file or typesetting failure.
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

    QHash<QString, QImage> pictures;
    // Pictures are keyed by bare file name, matching the link targets in the Markdown; a PNG that
    // fails to load is left out, so typesetting reports it as missing.
    for (const QString& name : screens.entryList({QStringLiteral("*.png")})) {
        const QImage image(screens.filePath(name));
        if (!image.isNull())
            pictures.insert(name, image);
    }
    const zp::manual::Result manual = zp::manual::typeset(QString::fromUtf8(source.readAll()), pictures,
                                                          QStringLiteral("Quenzels Ziffernpilot – Handbuch"));
    // On any typesetting error, nothing is written to the target.
    if (!manual.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(manual.error));
        return 1;
    }
    QString error;
    if (!zp::writeFileAtomically(target, manual.pdf, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
