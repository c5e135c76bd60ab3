/*
 * Prepares handing a tip order to the portal. dispatchToPortal first checks settings, proxy port
 * and the address parts that need no answer, then asks the submission service once through the
 * given ServiceGet and turns the answer into a DispatchOutcome telling the caller what to open:
 * the portal address, a forward page, a notice page sent by the service, or the click-script route
 * when another portal is chosen. clientGet adapts an HttpClient to ServiceGet, optionally keeping
 * events running during the blocking request. Every outcome's requested flag says whether the
 * service was asked.
 */
#include "online/submission.h"

#include "online/forwardpage.h"
#include "platform/eventwait.h"
#include "platform/programtexts.h"
#include "platform/urltext.h"

namespace zp::portal {

namespace {

DispatchOutcome failed(DispatchOutcome::Kind kind, const QString& message, bool requested)
{
    DispatchOutcome o;
    o.kind = kind;
    o.message = message;
    o.requested = requested;
    return o;
}

} // namespace

QString serviceRequestUrl(const QString& serviceUrl, int rowCount)
{
    const QString base = baseAddress(serviceUrl);
    if (base.isEmpty())
        return {};
    // The row count is appended right after kServicePath; an empty base gives an empty address,
    // which dispatchToPortal reports as an unset setting.
    return base + QLatin1String(kServicePath) + QString::number(rowCount);
}

QString openedStatusText() { return translate(QStringLiteral("Tipp24 nicht geöffnet? => Linkseite aktivieren!")); }

QString serviceUnavailableText(const QString& makerSiteUrl)
{
    const QString site = makerSiteUrl.trimmed();
    const QString start = translate(QStringLiteral("Abgabe-Service steht momentan nicht zur Verfügung. Prüfen Sie ob sie mit "
                                         "dem Internet verbunden sind. Besteht das Problem länger, prüfen Sie ob es auf "));
    if (site.isEmpty())
        return start + translate(QStringLiteral("der Web-Seite des Herstellers neue Updates gibt (ihre Adresse ist nicht "
                                      "eingestellt: Wert „%1“ der Einstellungen)."))
                           .arg(QLatin1String(kMakerSiteSetting));
    return start + site + translate(QStringLiteral(" neue Updates gibt."));
}

ServiceGet clientGet(HttpClient& client, bool keepEventsAlive)
{
    // The function holds a reference to client, so the client must outlive every call of it; the
    // proxy is set again on each call.
    return [&client, keepEventsAlive](const QString& url, const QString& proxyHost, int proxyPort) {
        client.setProxy(proxyHost, proxyPort);
        if (!keepEventsAlive)
            return client.get(url);
        HttpResponse response;
        // The blocking get runs inside runKeepingEventsAlive so events keep being handled
        // meanwhile; the answer is copied out through the captured response.
        runKeepingEventsAlive([&] { response = client.get(url); });
        return response;
    };
}

DispatchOutcome dispatchToPortal(const DispatchInput& in, const ServiceGet& get)
{
    using Kind = DispatchOutcome::Kind;
    // Any choice other than 1 ends here without asking the service.
    if (in.portalChoice != 1) {
        DispatchOutcome o;
        o.kind = Kind::ClickScriptRoute;
        return o;
    }

    // Everything that does not depend on the answer is checked first, so a request is
    // only made when its answer can be used.
    const int n = qBound(1, in.order.rowCount, 12);
    const QString url = serviceRequestUrl(in.settings.submissionServiceUrl, n);
    if (url.isEmpty())
        return failed(Kind::Error,
                      settingNotSetText(translate(QStringLiteral("Die Adresse des Abgabe-Service")), kSubmissionServiceSetting),
                      false);
    // The Extra address does not use the answer, so it is complete before the request.
    const AddressResult early = in.order.extra ? buildPortalAddress(in.order, {}, in.settings)
                                               : portalQuery(in.order, in.settings.partnerRef);
    if (!early.ok())
        return failed(Kind::Error, early.error, false);

    QString portError;
    const std::optional<int> port = proxyPortFor(in.proxyHost, in.proxyPortText, &portError);
    if (!port)
        return failed(Kind::Error, portError, false);

    // From here on every outcome has requested set, since the service was asked.
    const HttpResponse response = get(url, in.proxyHost, *port);
    if (!response.transportOk)
        return failed(Kind::Error, response.error, true);

    // For 4xx and 5xx only a body carrying kNoticeMarker counts as a notice page to show; any
    // other error answer gives the service-unavailable text.
    if (response.status >= 400) {
        if (!response.body.contains(kNoticeMarker))
            return failed(Kind::ServiceUnavailable, serviceUnavailableText(in.settings.makerSiteUrl), true);
        const QString path = in.programFolder + QLatin1String(kNoticePageName);
        QString error;
        // the page is the service's own: kept byte for byte, so its declared encoding holds
        if (!writeFileWhole(path, response.body, &error))
            return failed(Kind::Error, error, true);
        DispatchOutcome o;
        o.kind = Kind::OpenNotice;
        o.file = path;
        o.requested = true;
        return o;
    }

    // Orders that are not extra need the service's answer body to build their portal address.
    const AddressResult address = in.order.extra ? early : buildPortalAddress(in.order, response.body, in.settings);
    if (!address.ok())
        return failed(Kind::Error, address.error, true);

    DispatchOutcome o;
    o.requested = true;
    o.address = address.address;
    // With a forward page the address is written into a local file that the caller opens;
    // otherwise the caller opens the address itself and shows the status hint.
    if (in.forwardPage) {
        QString error;
        if (!writeForwardPage(in.programFolder, address.address, &error))
            return failed(Kind::Error, error, true);
        o.kind = Kind::OpenForwardPage;
        o.file = in.programFolder + QLatin1String(kForwardPageName);
    } else {
        o.kind = Kind::OpenAddress;
        o.statusText = openedStatusText();
    }
    return o;
}

} // namespace zp::portal
