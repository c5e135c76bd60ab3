#pragma once
// The e-mail of the tip rows: subject, plain-text lines and the link to the online
// evaluation page that carries all 72 tip fields.
#include "core/tiptexts.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace zp {

struct TipMail {
    QString subject;
    QStringList bodyLines;   // the link is the last line
    QString evaluationLink;
};

// evaluationPageURL: the setting EvaluationPageURL (scheme, host, optional port); a value
// without scheme is taken as http. Keys "Z1_1" .. "Z12_6" in row order, each always present;
// digits pass unchanged, anything else is percent-encoded so it cannot add parameters.
QString evaluationLink(const TipFieldTexts& fields, const QString& evaluationPageURL);

// Subject "Quenzel Ziffernpilot Tipp vom dd.mm.yyyy" (the day of sending); one line per row
// whose first field is filled (its six texts joined by ","), two lines of one blank each,
// "Web-Link für Online Auswertung:" and the link.
TipMail buildTipMail(const TipFieldTexts& fields, const QDate& today, const QString& evaluationPageURL);

} // namespace zp
