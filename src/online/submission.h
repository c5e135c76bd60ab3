#pragma once
// The online dispatcher's road to the Tipp24 portal: ask the submission service, then
// build the portal address and either hand it to the browser or write the forwarding page.
// Returns what the caller has to show or open; it shows and opens nothing itself.
#include "online/portaladdress.h"
#include "platform/httpclient.h"

#include <QString>

#include <functional>

namespace zp::portal {

// Path and query of the service request below SubmissionServiceURL.
inline constexpr char kServicePath[] = "/lotto/lotto.asp?Spiel=Daver&Wo=Tipp24&Tipps=";
// The service marks a notice page with this word; such a page is shown instead.
inline constexpr char kNoticeMarker[] = "Mitteilung";

// Second status panel after the portal address went to the browser.
QString openedStatusText();

// SubmissionServiceURL without trailing '/' + kServicePath + n; empty when the setting is.
QString serviceRequestUrl(const QString& serviceUrl, int rowCount);

// The message shown when the service answers with an error status and no notice.
// makerSiteUrl is the MakerSiteURL setting; when it is empty the text names the setting.
QString serviceUnavailableText(const QString& makerSiteUrl);

// One GET with the given proxy (empty host: direct connection). The dispatcher calls it at
// most once.
using ServiceGet = std::function<HttpResponse(const QString& url, const QString& proxyHost, int proxyPort)>;

// A ServiceGet over client. With keepEventsAlive the request runs on a worker thread while
// the calling thread goes on handling its events (the window repaints).
ServiceGet clientGet(HttpClient& client, bool keepEventsAlive = false);

struct DispatchInput {
    int portalChoice = 1;        // "Tippschein abgeben bei...": 1 = Tipp24, anything else = click script
    PortalOrder order;
    PortalSettings settings;
    bool forwardPage = false;    // "Linkseite aktivieren" ("Browser")
    QString proxyHost;           // "ProxyHostEdit"
    QString proxyPortText;       // "ProxyPortEdit", a whole number as text
    QString programFolder;       // with trailing '/': where "Meldung.htm" and "tipp.htm" go
};

struct DispatchOutcome {
    enum class Kind {
        ClickScriptRoute,  // not the Tipp24 portal: run OnlineSpielClick; nothing was asked
        OpenAddress,       // open address in the browser, then put statusText into panel 1
        OpenForwardPage,   // "tipp.htm" was written at file: open it
        OpenNotice,        // the service's notice was written to "Meldung.htm" at file: open it
        ServiceUnavailable,// show message (an information box); nothing is opened
        Error,             // show message (an error box); nothing is opened
    };
    Kind kind = Kind::Error;
    QString address;       // OpenAddress, OpenForwardPage: the portal address
    QString file;          // OpenForwardPage, OpenNotice: full path of the written page
    QString message;       // ServiceUnavailable, Error: German text
    QString statusText;    // OpenAddress: openedStatusText()
    bool requested = false;// the service was asked
};

// SpeedButton17Click without its widgets. Order: portal choice; settings and inputs
// (nothing is asked when one is missing or unusable); proxy port; the request; status
// 400 and above (notice page or service message); portal address; forwarding page.
DispatchOutcome dispatchToPortal(const DispatchInput& in, const ServiceGet& get);

} // namespace zp::portal
