#pragma once
// Turns a PDF page into a grey image with poppler, so tests can look at what was printed.
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace zpt {

// An empty image when pdftoppm is missing or fails.
inline QImage rasterise(const QString& pdf, int dpi)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        return {};
    const QString base = pdf + QStringLiteral(".raster");
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
                   pdf, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".pgm"));
}

} // namespace zpt
