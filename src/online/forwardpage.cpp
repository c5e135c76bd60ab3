#include "online/forwardpage.h"

#include "platform/savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zp::portal {

namespace {

QString reasonText(int err)
{
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("keine Berechtigung");
    case ENOENT:
        return QStringLiteral("der Ordner existiert nicht");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("kein Speicherplatz frei");
    case EROFS:
        return QStringLiteral("das Laufwerk ist schreibgeschützt");
    case EISDIR:
        return QStringLiteral("an dieser Stelle liegt ein Ordner");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler");
    case 0:
        return QStringLiteral("unbekannter Fehler");
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

QString failureText(const QString& path, int err)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden (%2).")
        .arg(QDir::toNativeSeparators(path), reasonText(err));
}

// The rename is durable only once the folder's entry is on disk too.
void syncFolderOf(const QString& path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QByteArray forwardPageBytes(const QString& address)
{
    const QString q = QStringLiteral("\"");
    const QStringList lines{
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>") + QString::fromUtf8(Ziffernpilot) + QStringLiteral(" Online-Abgabe über Tipp24</Title>"),
        QStringLiteral("<script language=") + q + QStringLiteral("JavaScript") + q + QStringLiteral(">"),
        QStringLiteral("function aufruf() {"),
        QStringLiteral("window.location.href=") + q + address + q + QStringLiteral(";}"),
        QStringLiteral("</script>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body onload=aufruf()>"),
        QStringLiteral("<a href=") + q + address + q +
            QStringLiteral(">Tipp an Tipp24 übergeben. Sie können den Tipp anschließend kontrollieren und sich "
                           "erst dann anmelden.</a>"),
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
    return writeFileWhole(programFolder + QLatin1String(kForwardPageName), forwardPageBytes(address), error);
}

} // namespace zp::portal
