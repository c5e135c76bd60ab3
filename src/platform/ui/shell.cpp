#include "platform/ui/shell.h"

#include "platform/programend.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace zp::shell {

QUrl documentUrl(const QString& pathOrUrl)
{
    // two letters at least, so "C:\..." style drive letters never pass as a scheme
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    if (scheme.match(pathOrUrl).hasMatch())
        return QUrl(pathOrUrl);
    return QUrl::fromLocalFile(QFileInfo(pathOrUrl).absoluteFilePath());
}

bool openDocument(const QString& pathOrUrl)
{
    // nothing opens once the program is ending: the request came before what would open
    if (pathOrUrl.isEmpty() || programEnd::requested())
        return false;
    return QDesktopServices::openUrl(documentUrl(pathOrUrl));
}

bool startProgram(const QString& program, const QStringList& arguments)
{
    if (program.isEmpty() || programEnd::requested())
        return false;
    return QProcess::startDetached(program, arguments);
}

} // namespace zp::shell
