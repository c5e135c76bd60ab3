#pragma once
// The address that hands the tip rows to the Tipp24 portal: every tip number and option as
// a query key behind the prefix the submission service answers (or the fixed address of
// the Extra game). Plain data in, text out; no widgets.
#include "core/tiptexts.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp::portal {

// Names of the settings that hold the outside addresses of this road.
inline constexpr char kSubmissionServiceSetting[] = "SubmissionServiceURL";
inline constexpr char kPortalSetting[] = "PortalURL";
inline constexpr char kPartnerRefSetting[] = "PortalPartnerRefURL";
inline constexpr char kMakerSiteSetting[] = "MakerSiteURL";

// Path of the Extra game below the portal's address.
inline constexpr char kExtraPath[] = "/app/extralotto/html/index.html?";
// The portal address is refused when it would be longer than this.
inline constexpr qsizetype kMaxAddressLength = 2048;

// What the print-settings dialog and the main window hold when the "Online" road starts.
struct PortalOrder {
    TipFieldTexts tips;         // each text empty or a whole number 1..59
    int rowCount = 12;          // n, "UpDown8": rows 1..n are sent, filled or not (1..12)
    bool extra = false;         // "Extra"
    bool spiel77 = false;       // "Spiel 77"
    bool super6 = false;        // "Super 6"
    bool saturday = false;      // "Samstag"
    bool wednesday = false;     // "Mittwoch"
    QString ticketNumber;       // TicketNumberResult: digits, empty before the first confirmation
};

// The settings values of this road, as stored (blanks around are ignored).
struct PortalSettings {
    QString submissionServiceUrl;   // SubmissionServiceURL: scheme, host, optional port
    QString portalUrl;              // PortalURL: the portal's own address (scheme, host); the Extra game lives below it
    QString partnerRef;             // PortalPartnerRefURL: the six-digit partner reference
    QString makerSiteUrl;           // MakerSiteURL: quoted when the service is not available
};

struct AddressResult {
    QString address;   // when error is empty
    QString error;     // German text for a message box
    bool ok() const { return error.isEmpty(); }
};

// Everything after the prefix: the tip keys of rows 1..n, the game and participation keys
// (regular) or the ticket number and drawing (Extra), the command and the partner
// reference. Fails when a field or the ticket number holds anything that does not belong
// there, or the partner reference is not six digits.
AddressResult portalQuery(const PortalOrder& order, const QString& partnerRef);

// The prefix the service answered, blanks and line ends around it removed; nullopt when it
// is no http(s) address that can stand in front of the query and inside the forwarding page.
std::optional<QString> servicePrefix(const QByteArray& body);

// portalUrl without trailing '/' + the Extra path; nullopt when the setting is empty or no
// usable base address.
std::optional<QString> extraPrefix(const QString& portalUrl);

// prefix + query; refused when longer than kMaxAddressLength.
AddressResult joinAddress(const QString& prefix, const QString& query);

// The whole address as the dispatcher opens it. serviceAnswer is the body the submission
// service answered; only the regular variant uses it.
AddressResult buildPortalAddress(const PortalOrder& order, const QByteArray& serviceAnswer,
                                 const PortalSettings& settings);

// "<what> ist nicht eingestellt (Wert „<setting>“ der Einstellungen)."
QString settingNotSetText(const QString& what, const char* setting);

// Text of a portal choice: the host of portalUrl, or fallback when the setting is empty or
// names no host.
QString portalItemText(const QString& portalUrl, const QString& fallback);

// "Extra" is offered only before 1 January 2009.
bool extraOffered(const QDate& today);

} // namespace zp::portal
