// Draws the test pictures of the built-in slips ("schein.jpg", "schein1.jpg" .. "schein12.jpg")
// into the folder given as the only argument. Runs at build time without a display.
#include "print/slippainter.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <program folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int item = 0; item < zp::kBuiltInLayoutCount; ++item) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!zp::drawSlipPicture(item).save(&buffer, "JPEG", 92)) {
            std::fprintf(stderr, "no JPEG writer available\n");
            return 1;
        }
        QString error;
        if (!zp::writeSlipFile(folder + QLatin1Char('/') + zp::builtInSlipPictureName(item), bytes, &error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
