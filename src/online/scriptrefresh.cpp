/*
 * Finds the click-script templates of a folder and brings each one up to date from a script
 * server. refresh follows one path: it checks the local file, builds the request address with
 * requestUrl, lets secureAddress refuse remote plain http, fetches with the caller's HttpClient,
 * reads Last-Modified through parseHttpDate and writes the body over the file only when the
 * server's time is later. Each failing step ends the call with its own Outcome, so a later step
 * runs only after all earlier ones passed.
 */
#include "online/scriptrefresh.h"

#include "online/clickscript.h"
#include "platform/httpclient.h"
#include "platform/savefile.h"
#include "platform/urltext.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <QUrl>

namespace zp::scriptrefresh {

QStringList listScripts(const QString& folder)
{
    QStringList paths;
    // An empty folder string returns no paths instead of letting QDir fall back to the current
    // directory.
    if (folder.isEmpty())
        return paths;
    const QDir dir(folder);
    // Hidden is included so templates whose names start with a dot are listed too.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.qks")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& e : entries)
        paths << e.absoluteFilePath();
    return paths;
}

QString requestUrl(const QString& serverURL, const QString& scriptPath)
{
    QString base = baseAddress(serverURL);
    qsizetype cut = -1;
    // The cut is the last of any of the three separators, so "C:\\x/Lotto.qks" and "C:Lotto.qks"
    // both give "Lotto.qks"; with none, cut stays -1 and the whole path is the name.
    for (QChar sep : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        cut = std::max(cut, scriptPath.lastIndexOf(sep));
    const QString name = scriptPath.mid(cut + 1);
    if (base.isEmpty() || name.isEmpty())
        return {};
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("https://"));
    return base + QStringLiteral("/scripts/") + QString::fromLatin1(QUrl::toPercentEncoding(name + QStringLiteral(".txt")));
}

bool secureAddress(const QString& url)
{
    const QUrl u(url);
    const QString scheme = u.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    const QString host = u.host().toLower();
    if (host == QLatin1String("localhost") || host == QLatin1String("::1"))
        return true;
    // 127.0.0.0/8, written as four decimal parts
    const QStringList parts = host.split(QLatin1Char('.'));
    // Only four dot-separated parts starting with 127 go on to the number check, so "127.1" or
    // "127.0.0.0.1" are refused.
    if (parts.size() != 4 || parts.first() != QLatin1String("127"))
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

QDateTime parseHttpDate(const QString& text)
{
    const QString t = text.simplified();
    const QLocale c = QLocale::c();
    // The forms are tried in turn; simplified() above turns the padded day of the last form, as in
    // "Sun Nov  6 08:49:37 1994", into a single space so "d" can match it.
    for (const char* format : {"ddd, dd MMM yyyy HH:mm:ss 'GMT'", "dddd, dd-MMM-yy HH:mm:ss 'GMT'", "ddd MMM d HH:mm:ss yyyy"}) {
        QDateTime d = c.toDateTime(t, QString::fromLatin1(format));
        if (d.isValid()) {
            // The two-digit "yy" form reads years as 19xx: "06-Nov-94" stays 1994, while
            // "01-Jan-05" reads as 1905 and becomes 2005.
            if (d.date().year() < 1970)
                d = d.addYears(100);   // two-digit years of the old form
            // The text was parsed as local time; switching the spec to UTC keeps the clock fields
            // and makes them mean GMT, so the comparison with the file time is between real
            // instants.
            d.setTimeSpec(Qt::UTC);
            return d;
        }
    }
    return {};
}

Outcome refresh(const QString& scriptPath, const QString& serverURL, HttpClient& client)
{
    const QFileInfo local(scriptPath);
    if (scriptPath.isEmpty() || !local.isFile())
        return Outcome::NoLocalFile;
    const QString url = requestUrl(serverURL, scriptPath);
    if (url.isEmpty())
        return Outcome::NoServer;
    if (!secureAddress(url))
        return Outcome::InsecureAddress;
    // The client is held to https whenever the address is https; only the local http addresses
    // allowed above run with the limit off.
    client.setHttpsOnly(QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0);
    client.setTimeoutMs(TimeoutMs);
    client.setMaxBodyBytes(clickscript::MaxTemplateBytes);
    const HttpResponse r = client.get(url);
    if (!r.transportOk)
        return Outcome::NoAnswer;
    if (r.status < 200 || r.status > 299)
        return Outcome::ErrorStatus;
    const QDateTime serverTime = parseHttpDate(r.lastModified);
    if (!serverTime.isValid())
        return Outcome::NoLastModified;
    // Equal times count as not newer, so a copy with the same time as the file is not written
    // again.
    if (!(local.lastModified() < serverTime))
        return Outcome::NotNewer;
    if (r.body.contains('\0'))
        return Outcome::NotText;
    if (!writeFileAtomically(local.absoluteFilePath(), r.body))
        return Outcome::WriteFailed;
    return Outcome::Replaced;
}

} // namespace zp::scriptrefresh
