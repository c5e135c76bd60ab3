#include "core/links.h"

#include <QUrl>

namespace zp {

QString webAddress(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.contains(QChar(' ')))
        return {};
    if (!t.contains(QStringLiteral("://")))
        return QStringLiteral("https://") + t;
    const QUrl url(t);
    // a caption from a language file must not open local files or programs
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return {};
    return t;
}

QString linkTarget(const QString& caption, const QString& portalName, const QString& partnerUrl)
{
    const QString name = portalName.trimmed();
    // an empty name would match every caption
    if (!name.isEmpty() && !partnerUrl.trimmed().isEmpty() && caption.contains(name, Qt::CaseInsensitive))
        return webAddress(partnerUrl);
    return webAddress(caption);
}

QString hostOf(const QString& address)
{
    const QString a = address.trimmed();
    if (!a.contains(QStringLiteral("://")))
        return a.section(QChar('/'), 0, 0);
    return QUrl(a).host();
}

} // namespace zp
