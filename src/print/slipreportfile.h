#pragma once
// The slip report saved from its preview and loaded back: a file of the program's own that
// keeps the page's layout and everything drawn on it, so a loaded report previews, prints
// and exports exactly as the one saved. Also the report's texts for the preview's search.
#include "print/slippainter.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

namespace zp {

inline constexpr char kSlipReportExtension[] = "zpr";

struct SlipReport {
    QPageLayout layout = slipPageLayout(kInitialSlipPaper);
    SlipJob job;
};

QByteArray slipReportBytes(const SlipReport& report);
// An error with a German message naming `fileName` when the bytes are no intact report of
// this program.
SlipResult<SlipReport> readSlipReport(const QByteArray& bytes, const QString& fileName = {});

bool saveSlipReport(const QString& path, const SlipReport& report, QString* error);
SlipResult<SlipReport> loadSlipReport(const QString& path);

// One text the report prints, with its box in report pixels.
struct SlipReportText {
    QString text;
    QRectF rect;
};
// In print order: the game marks, then the crosses.
QList<SlipReportText> slipReportTexts(const SlipJob& job);
// The next text after index `after` (-1: from the start) that contains `query`, ignoring
// case, wrapping round once; -1 when none does.
int findSlipReportText(const QList<SlipReportText>& texts, const QString& query, int after);

} // namespace zp
