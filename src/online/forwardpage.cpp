/*
 * Builds a small HTML page whose onload script sends the browser to the given address, with a link
 * to the same address as a fallback. The lines are UTF-8, each ended by CR LF. The page is written
 * whole, or not at all, as "tipp.htm" in the program folder.
 */
#include "online/forwardpage.h"

#include "platform/programtexts.h"
#include "platform/savefile.h"

#include <QStringList>

namespace zp::portal {

QByteArray forwardPageBytes(const QString& address)
{
    // Attribute values and the script string are wrapped in double quotes; the address is inserted
    // between them without change.
    const QString q = QStringLiteral("\"");
    const QStringList lines{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + QString::fromUtf8(Ziffernpilot) + translate(QStringLiteral(" Online-Abgabe über Tipp24"))
            + QStringLiteral("</Title>"),
        QStringLiteral("<script language=") + q + QStringLiteral("JavaScript") + q + QStringLiteral(">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=") + q + address + q + QStringLiteral(";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral("<a href=") + q + address + q + QStringLiteral(">")
            + translate(QStringLiteral("Tipp an Tipp24 übergeben. Sie können den Tipp anschließend kontrollieren "
                                       "und sich erst dann anmelden."))
            + QStringLiteral("</a>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeFileAtomically(path, bytes, error);
}

bool writeForwardPage(const QString& programFolder, const QString& address, QString* error)
{
    // programFolder is concatenated directly, so it must end with a separator.
    return writeFileWhole(programFolder + QLatin1String(kForwardPageName), forwardPageBytes(address), error);
}

} // namespace zp::portal
