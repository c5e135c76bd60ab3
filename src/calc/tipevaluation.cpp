/*
 * Evaluates the twelve tip rows against the draw held in state.currentDraw. komplettcheck zeroes
 * the win-class counters and, only with tipsValid set, parses each row. A row with a field that is
 * no whole number is skipped; any other row gets its sum and sorted texts, and is passed to
 * zettelcheck, whose hitCount, hitFlags and bonusHit in the state give the colours, the hit text
 * and the counter to raise. The ticket number is then compared digit by digit with the Spiel77 and
 * Super6 digits.
 */
#include "calc/tipevaluation.h"

#include "platform/strconv.h"

#include <algorithm>
#include <optional>

namespace zp {

namespace {

// Flag 1 marks a main-number hit and 2 the bonus number, as zettelcheck sets them; 0 keeps the
// window colour.
FieldColour colourOf(quint8 flag)
{
    switch (flag) {
    case 1:
        return FieldColour::Lime;
    case 2:
        return FieldColour::Yellow;
    default:
        return FieldColour::Window;
    }
}

// The draw's digits with '-' where the ticket differs; a ticket position past its end differs.
QString markDigits(const QString& drawn, const QString& ticket, int count, int ticketOffset)
{
    // Works on a copy; drawn positions from count on stay as drawn. Example: drawn "1234567",
    // ticket "1234500", offset 0 gives "12345--".
    QString copy = drawn;
    for (int i = 0; i < count && i < copy.size(); ++i) {
        const int t = i + ticketOffset;
        if (t >= ticket.size() || copy[i] != ticket[t])
            copy[i] = QLatin1Char('-');
    }
    return copy;
}

TicketLabelResult evaluateTicket(const MainState& state)
{
    TicketLabelResult ticket;
    const CurrentDraw& draw = state.currentDraw;
    if (state.losnummer.isEmpty() || draw.spiel77Digits.isEmpty())
        return ticket;
    ticket.touched = true;
    ticket.text = ticketLabelText(state);
    if (state.spiel77Ja == 1) {
        const QString copy = markDigits(draw.spiel77Digits, state.losnummer, 7, 0);
        // Only the last compared digit decides: drawn "1234567" against ticket "0000007" gives
        // "------7" and a red label.
        if (copy.size() >= 7 && copy[6] != QLatin1Char('-')) {
            ticket.text = QStringLiteral("Spiel77: ") + copy;
            ticket.red = true;
        }
    }
    if (state.super6Ja == 1) {
        // Offset 1 compares the six Super6 digits with ticket digits 2 to 7. Super6 is checked
        // after Spiel77, so when both match, the Super6 text replaces the other.
        const QString copy = markDigits(draw.super6Digits, state.losnummer, 6, 1);
        if (copy.size() >= 6 && copy[5] != QLatin1Char('-')) {
            ticket.text = QStringLiteral("Super6: ") + copy;
            ticket.red = true;
        }
    }
    return ticket;
}

} // namespace

QString normalizeTipField(const QString& text)
{
    const std::optional<int> v = strToInt(text);
    if (!v)
        return {};
    // The result is the number as QString::number writes it, not as typed; the second parse checks
    // the range 1..59.
    const QString t = QString::number(*v);
    const std::optional<int> v2 = strToInt(t);
    if (!v2 || *v2 > 59 || *v2 < 1)
        return {};
    return t;
}

void zettelcheck(EvaluationResults& state, const std::array<QString, 6>& z)
{
    state.hitCount = 0;
    state.bonusHit = 0;
    state.hitFlags.fill(0);
    const auto& values = state.currentDraw.values;
    // Draw numbers form the outer loop, so a field equal to two equal draw numbers counts twice. A
    // field that does not parse stops the check with the counts reached so far.
    for (int i = 1; i <= 6; ++i) {
        for (int p = 1; p <= 6; ++p) {
            const std::optional<int> v = strToInt(z[p - 1]);
            if (!v)
                return;
            if (*v == values[i]) {
                state.hitFlags[p] = 1;
                ++state.hitCount;
            }
        }
    }
    for (int p = 1; p <= 6; ++p) {
        const std::optional<int> v = strToInt(z[p - 1]);
        if (!v)
            return;
        if (*v == values[7]) {
            // Overwrites a main-hit flag of 1; hitCount keeps that hit.
            state.hitFlags[p] = 2;
            state.bonusHit = 1;
        }
    }
}

EvaluationResult komplettcheck(MainState& state,
                               const std::array<std::array<QString, 6>, TipRowCount>& rows)
{
    // Cleared even when tipsValid is clear, so a run that does nothing still leaves zero counts.
    for (auto& counters : state.winClassCounters)
        counters.fill(0);
    EvaluationResult result;
    if (!state.tipsValid)
        return result;
    result.ran = true;

    for (int r = 0; r < TipRowCount; ++r) {
        TipRowResult& row = result.rows[r];
        row.fields = rows[r];

        std::array<int, 6> numbers{};
        bool complete = true;
        for (int p = 0; p < 6 && complete; ++p) {
            const std::optional<int> v = strToInt(rows[r][p]);
            complete = v.has_value();
            if (complete)
                numbers[p] = *v;
        }
        // An incomplete row keeps its typed texts, Window colours and empty hit text.
        if (!complete)
            continue;

        int sum = 0;
        for (int n : numbers)
            sum += n;
        row.qsText = QString::number(sum);
        // The sum is taken before sorting. The sorted texts go to zettelcheck, so hitFlags[p + 1]
        // matches the sorted field p that is coloured.
        std::sort(numbers.begin(), numbers.end());
        for (int p = 0; p < 6; ++p)
            row.fields[p] = QString::number(numbers[p]);

        zettelcheck(state, row.fields);
        for (int p = 0; p < 6; ++p)
            row.colours[p] = colourOf(state.hitFlags[p + 1]);
        const int hits = state.hitCount;
        // a hand-entered draw repeating a number can give more than six hits
        state.winClassCounters[std::min(hits, 6)][state.bonusHit ? 1 : 0]++;
        row.hitsText = QString::number(hits);
        // Three hits give "3" in red and one more sound start; two hits with the bonus number give
        // "2 + B", not red.
        row.hitsRed = hits >= 3;
        if (row.hitsRed)
            ++result.soundStarts;
        result.best = std::max(result.best, hits);
        if (state.bonusHit)
            row.hitsText += QStringLiteral(" + B");
        row.evaluated = true;
    }

    result.ticket = evaluateTicket(state);
    return result;
}

QString ticketLabelText(const MainState& state)
{
    if (state.losnummer.isEmpty())
        return state.messages.at(54);
    return ticketCaption(state);
}

QString ticketCaption(const MainState& state)
{
    return state.messages.at(12) + QStringLiteral(": ") + state.losnummer;
}

} // namespace zp
