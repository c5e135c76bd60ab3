/*
 * Builds the e-mail for the tip rows out of the twelve-by-six field texts. buildTipMail turns each
 * filled row into one comma-joined line. It then adds two blank lines, a caption and the link that
 * evaluationLink makes from all 72 fields.
 */
#include "online/tipmail.h"

#include "platform/programtexts.h"
#include "platform/urltext.h"

#include <QUrl>

namespace zp {

QString evaluationLink(const TipFieldTexts& fields, const QString& evaluationPageURL)
{
    QString base = baseAddress(evaluationPageURL);
    // A value without "://" is taken as http. An empty base gets no scheme, so the link then
    // begins at "/auswerten.asp".
    if (!base.isEmpty() && !base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    QStringList params;
    params.reserve(72);
    for (int row = 0; row < 12; ++row)
        for (int field = 0; field < 6; ++field)
            params << QStringLiteral("Z%1_%2=").arg(row + 1).arg(field + 1)
                          + QString::fromLatin1(QUrl::toPercentEncoding(fields[row][field]));
    return base + QStringLiteral("/auswerten.asp?Programm=Pilot59&") + params.join(QLatin1Char('&'));
}

TipMail buildTipMail(const TipFieldTexts& fields, const QDate& today, const QString& evaluationPageURL)
{
    TipMail m;
    m.subject = translate(QStringLiteral("Quenzel Ziffernpilot Tipp vom ")) + today.toString(QStringLiteral("dd.MM.yyyy"));
    for (const auto& row : fields) {
        // Rows whose first field is empty are left out of the body, but their fields still go into
        // the link.
        if (row[0].isEmpty())
            continue;
        QStringList texts;
        for (const QString& t : row)
            texts << t;
        m.bodyLines << texts.join(QLatin1Char(','));
    }
    m.evaluationLink = evaluationLink(fields, evaluationPageURL);
    m.bodyLines << QStringLiteral(" ") << QStringLiteral(" ") << translate(QStringLiteral("Web-Link für Online Auswertung:"))
                << m.evaluationLink;
    return m;
}

} // namespace zp
