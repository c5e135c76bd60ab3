/*
 * Builds the portal address in two halves. portalQuery checks the order and the partner reference,
 * then joins every tip field and option as unescaped key=value pairs. The prefix comes either from
 * the submission service's answer (regular game) or from the portal setting plus the Extra path.
 * buildPortalAddress runs the query first, then picks the prefix, and joinAddress refuses a result
 * above the length limit. Each failure returns an empty address with a German message, never a
 * partial address.
 */
#include "online/portaladdress.h"

#include "platform/programtexts.h"
#include "platform/textfile.h"
#include "platform/urltext.h"

#include <QUrl>

namespace zp::portal {

namespace {

// Accepts only ASCII '0'..'9'; an empty string counts as all digits, so an empty ticket number
// passes this check.
bool allDigits(const QString& s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The query is joined without escaping, so a field may hold only what the tip fields
// normally hold: nothing, or a number 1..59.
bool isTipNumberText(const QString& s)
{
    if (s.isEmpty())
        return true;
    // At most two characters, so "007" or "+5" is refused before toInt; "59" passes, while "60"
    // and "0" fail the range.
    if (s.size() > 2 || !allDigits(s))
        return false;
    const int v = s.toInt();
    return v >= 1 && v <= 59;
}

// The address goes unescaped into the browser, a script string and an href attribute:
// printable ASCII only, nothing that ends a string or a tag, no fragment that would swallow
// the query behind it.
bool isUsableAddress(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x21 || u > 0x7E)
            return false;
        if (u == u'"' || u == u'<' || u == u'>' || u == u'\\' || u == u'#' || u == u'`')
            return false;
    }
    // After the character check, strict parsing plus the scheme and host test reject texts such as
    // "ftp:..." or "http:/path", which has no host.
    const QUrl url(s, QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

} // namespace

QString settingNotSetText(const QString& what, const char* setting)
{
    return translate(QStringLiteral("%1 ist nicht eingestellt (Wert „%2“ der Einstellungen)."))
        .arg(what, QLatin1String(setting));
}

AddressResult portalQuery(const PortalOrder& order, const QString& partnerRef)
{
    // Blanks around the reference are dropped before the six-digit check, so " 123456 " passes as
    // "123456".
    const QString ref = partnerRef.trimmed();
    if (ref.isEmpty())
        return {{}, settingNotSetText(translate(QStringLiteral("Die Partnerkennung für das Tipp-Portal")), kPartnerRefSetting)};
    if (ref.size() != 6 || !allDigits(ref))
        return {{},
                translate(QStringLiteral("Die Partnerkennung „%1“ (Wert „%2“ der Einstellungen) muss aus sechs Ziffern bestehen."))
                    .arg(ref, QLatin1String(kPartnerRefSetting))};
    if (!allDigits(order.ticketNumber))
        return {{}, translate(QStringLiteral("Die Losnummer „%1“ darf nur Ziffern enthalten.")).arg(order.ticketNumber)};

    // The row count is clamped to 1..12, so 0 still sends row 1 and 20 sends 12 rows; every field
    // of those rows is sent, and empty ones are sent as "key=".
    const int n = qBound(1, order.rowCount, 12);
    QString q;
    q.reserve(1800);
    for (int k = 0; k < n; ++k) {
        for (int i = 0; i < 6; ++i) {
            const QString& v = order.tips[k][i];
            if (!isTipNumberText(v))
                return {{},
                        translate(QStringLiteral("%1. Tipp, %2. Zahl: „%3“ ist keine Zahl von 1 bis 59.")).arg(k + 1).arg(i + 1).arg(v)};
            // A separator comes before every pair except the first, so the query starts without
            // '&'; the Extra path ends with '?', so the first pair follows it directly.
            if (!q.isEmpty())
                q += QLatin1Char('&');
            // Extra rows use keys like "el1_1", regular rows keys like "Tippreihe1_Zahl1"; k and i
            // are shifted to count from 1.
            if (order.extra)
                q += QStringLiteral("el%1_%2=").arg(k + 1).arg(i + 1);
            else
                q += QStringLiteral("Tippreihe%1_Zahl%2=").arg(k + 1).arg(i + 1);
            q += v;
        }
    }
    if (order.extra) {
        q += QStringLiteral("&ticketnumber=") + order.ticketNumber;
        q += QStringLiteral("&drawingid=EXTRALOTTO-VP-1");
    } else {
        q += order.spiel77 ? QStringLiteral("&Spiel77=tipp24on") : QStringLiteral("&Spiel77=tipp24off");
        q += order.super6 ? QStringLiteral("&Super6=tipp24on") : QStringLiteral("&Super6=tipp24off");
        q += QStringLiteral("&gluecksspirale=tipp24off");
        q += QStringLiteral("&Losnummer=") + order.ticketNumber;
        q += QStringLiteral("&Abo=tipp24off");
        // With neither day chosen, no Teilnahme key is sent at all.
        if (order.saturday && order.wednesday)
            q += QStringLiteral("&Teilnahme=kombi");
        else if (order.saturday)
            q += QStringLiteral("&Teilnahme=samstag");
        else if (order.wednesday)
            q += QStringLiteral("&Teilnahme=mittwoch");
        q += QStringLiteral("&laufzeitBezeichnung=Laufzeit&Laufzeit=1");
    }
    q += QStringLiteral("&command=abgeben");
    q += QStringLiteral("&ref=") + ref;
    return {q, {}};
}

std::optional<QString> servicePrefix(const QByteArray& body)
{
    // The body is decoded and trimmed before the checks, so a trailing line end from the service
    // does not end up in front of the query.
    const QString s = text::decode(body).trimmed();
    if (!isUsableAddress(s))
        return std::nullopt;
    return s;
}

std::optional<QString> extraPrefix(const QString& portalUrl)
{
    const QString base = baseAddress(portalUrl);
    if (base.isEmpty())
        return std::nullopt;
    const QString prefix = base + QLatin1String(kExtraPath);
    if (!isUsableAddress(prefix))
        return std::nullopt;
    // the setting is a base address; a query of its own would end up inside the path
    if (QUrl(base).hasQuery())
        return std::nullopt;
    return prefix;
}

AddressResult joinAddress(const QString& prefix, const QString& query)
{
    // The length counts the whole joined text; a 100-character prefix, for example, leaves 1948
    // characters for the query.
    const QString address = prefix + query;
    // a cut address would hand in other tips than the rows show
    if (address.size() > kMaxAddressLength)
        return {{},
                translate(QStringLiteral("Die Adresse für das Tipp-Portal wäre %1 Zeichen lang, erlaubt sind höchstens %2. "
                               "Der Tipp wurde nicht übergeben."))
                    .arg(address.size())
                    .arg(kMaxAddressLength)};
    return {address, {}};
}

AddressResult buildPortalAddress(const PortalOrder& order, const QByteArray& serviceAnswer,
                                 const PortalSettings& settings)
{
    const AddressResult query = portalQuery(order, settings.partnerRef);
    if (!query.ok())
        return query;
    QString prefix;
    // Extra ignores serviceAnswer; an empty portal setting gets its own "not set" message before
    // the validity check, so the user learns which setting to fill in.
    if (order.extra) {
        if (settings.portalUrl.trimmed().isEmpty())
            return {{}, settingNotSetText(translate(QStringLiteral("Die Adresse des Tipp-Portals")), kPortalSetting)};
        const std::optional<QString> p = extraPrefix(settings.portalUrl);
        if (!p)
            return {{},
                    translate(QStringLiteral("Die Adresse „%1“ (Wert „%2“ der Einstellungen) ist keine gültige Web-Adresse."))
                        .arg(settings.portalUrl.trimmed(), QLatin1String(kPortalSetting))};
        prefix = *p;
    } else {
        const std::optional<QString> p = servicePrefix(serviceAnswer);
        if (!p)
            return {{}, translate(QStringLiteral("Der Abgabe-Service hat keine gültige Adresse des Tipp-Portals geliefert. "
                                       "Der Tipp wurde nicht übergeben."))};
        prefix = *p;
    }
    return joinAddress(prefix, query.address);
}

QString portalItemText(const QString& portalUrl, const QString& fallback)
{
    // A text without a scheme parses as a path with no host, so it yields the fallback.
    const QString host = QUrl(portalUrl.trimmed()).host();
    return host.isEmpty() ? fallback : host;
}

bool extraOffered(const QDate& today)
{
    // Only days before the fixed cutoff count; the cutoff day itself is excluded.
    return today < QDate(2009, 1, 1);
}

} // namespace zp::portal
