#pragma once
// The outside addresses of the window frame and of the draws-file tools. All are settings;
// none is built in, and an empty one leaves its link or tool without a target.
#include <QString>
#include <array>

namespace zp {

struct FrameAddresses {
    QString productPageUrl;              // ProductPageURL: the banners and the first link label
    std::array<QString, 6> linkUrls;     // OperatorURL, MakerURL, OtherProduct1URL .. OtherProduct4URL
    QString portalName;                  // PortalName: a link naming it opens the partner address
    QString portalPartnerUrl;            // PortalPartnerURL
    QString drawUploadUrl;               // DrawUploadURL: base address of the maker's draw-entry page
    QString statisticsSiteUrl;           // StatisticsSiteURL: base address of the statistics pages
};

// The settings names of linkUrls, in the order of the link labels after the first.
inline constexpr std::array<const char*, 6> LinkUrlSettings{
    "OperatorURL", "MakerURL", "OtherProduct1URL", "OtherProduct2URL", "OtherProduct3URL", "OtherProduct4URL"};

// A web address to open: "https://" before a text without a scheme; empty for anything
// but http and https, and for texts with blanks.
QString webAddress(const QString& text);

// What a link label with this caption opens: the partner address when the caption names
// the portal (case does not matter), otherwise the caption itself.
QString linkTarget(const QString& caption, const QString& portalName, const QString& partnerUrl);

// The host of an address, "https://www.example.de/x" -> "www.example.de"; the text
// itself when it has no scheme.
QString hostOf(const QString& address);

} // namespace zp
