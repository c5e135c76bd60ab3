#pragma once
// The forwarding page "tipp.htm", which sends the browser on to the portal address, and
// the whole-or-nothing file write that it and the service's notice page "Meldung.htm" use.
#include <QByteArray>
#include <QString>

namespace zp::portal {

inline constexpr char kForwardPageName[] = "tipp.htm";
inline constexpr char kNoticePageName[] = "Meldung.htm";

// The program's name in the forwarding page's title.
inline constexpr char Ziffernpilot[] = "Quenzels Ziffernpilot";

// The twelve lines of the page, each ended by CR LF, UTF-8. The address goes in as it is:
// it has to be one that servicePrefix / buildPortalAddress accepted.
QByteArray forwardPageBytes(const QString& address);

// Writes bytes to path whole or not at all: a temporary file beside it, synced, then
// renamed over path. On failure the old file is untouched, the temporary file is gone and
// error (when given) holds a German text naming the file.
bool writeFileWhole(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// programFolder (with trailing '/') + "tipp.htm"; false with error as above.
bool writeForwardPage(const QString& programFolder, const QString& address, QString* error = nullptr);

} // namespace zp::portal
