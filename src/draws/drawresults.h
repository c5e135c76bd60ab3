#pragma once
// The draw-results protocol: which date is asked for next, the request address, the
// answer lines and what one answer means for the draws file.
#include "draws/drawrecord.h"
#include "platform/httpclient.h"
#include "platform/programtexts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zp {

// The next draw date after date: Wednesday or Saturday, never date itself.
double nextDrawDate(double date);

// base + "/zahlen/pilot59.asp?Programm=Pilot59&Datum=yyyymmdd"; empty when base is empty.
QString drawRequestUrl(const QString& base, double date);

// The lines of an answer body; a final line end adds no empty line, blank lines are left out.
QStringList answerLines(const QByteArray& body);

struct DrawLineResult {
    bool ok = false;
    DrawRecord record;       // when ok
    QString failureText;     // when not ok: the rest of the line where it stopped parsing
};

// One answer line "text,n1,n2,n3,n4,n5,n6,bonus;[7 digits;[6 digits;]]". Numbers and
// bonus must be 1..59; the digit parts exactly seven and six decimal digits.
DrawLineResult parseDrawResultLine(const QString& line, double date,
                                   const std::array<quint8, 3>& reserved);

struct AnswerOutcome {
    Wording statusText;              // first status panel after the answer
    QList<DrawRecord> records;       // to append, in order
    std::optional<QString> notice;   // a line that is no draw: ends the update
};

// What one answer for date means: status 200 gives the records of its lines up to the
// first one that does not parse; any other status gives only a status text.
AnswerOutcome evaluateAnswer(const HttpResponse& response, double date,
                             const std::array<quint8, 3>& reserved);

} // namespace zp
