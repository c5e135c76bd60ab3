#pragma once
// The tools that rebuild, upload or export the whole draws file: reading "Pilot59.csv",
// reading the draws of a statistics page, the upload address of one draw and the
// per-day export. No window here; the handlers ask, fetch and write.
#include "draws/drawrecord.h"

#include <QList>
#include <QString>

#include <optional>

namespace zp::drawstools {

inline constexpr const char* CsvName = "Pilot59.csv";

// One line "yyyymmdd...,n1,n2,n3,n4,n5,n6,bonus". Superzahl and digits are 0. Returns
// nothing and a German reason in *error when the line does not convert.
std::optional<DrawRecord> parseCsvLine(const QString& line, QString* error = nullptr);

struct CsvContent {
    QList<DrawRecord> records;   // the lines before the first one that does not convert
    QString error;               // empty when every line converted
    int errorLine = 0;           // 1-based number of that line, 0 when none
};
// Blank lines are skipped; CR LF and LF line ends both work; a UTF-8 byte-order mark at
// the start is passed over.
CsvContent parseCsv(const QByteArray& content);

// Page n (1, 2, ...) of the statistics site under base (scheme and host, no path).
QString statisticsPageUrl(const QString& base, int page);
// A page without "Ausspielung" ends the web rebuild.
bool isDrawPage(const QString& html);
// The web rebuild gives up after this many pages: one draw a page from 1956 on would need
// fewer than 8000, so only a site that never says "no more" gets this far.
inline constexpr int MaxStatisticsPages = 10000;
// The one or two draws of a statistics page; nothing and a German reason in *error when
// its date or a number does not convert.
std::optional<QList<DrawRecord>> drawsOfPage(const QString& html, QString* error = nullptr);

// The request that sends one draw to the maker's draw-entry page under base.
QString uploadUrl(const QString& base, const DrawRecord& r);

// The per-day export takes the draws after `after` and not after `notAfter`; the window
// uses the picker date for both, so nothing qualifies.
QList<DrawRecord> dayExportDraws(const QList<DrawRecord>& records, double after, double notAfter);
QString dayExportFileName(double date);   // "yyyymmdd.txt"
QByteArray dayExportText(const DrawRecord& r);

} // namespace zp::drawstools
