#pragma once
// The tip rows' logic: field normalisation, the check of one row against the current draw
// and the evaluation of all twelve rows. No widgets here: the main window feeds the field
// texts in and writes the results back.
#include "core/mainstate.h"

#include <QString>
#include <array>

namespace zp {

constexpr int TipRowCount = 12;

// What a tip field keeps of a typed text: the plain decimal text of a whole number 1..59,
// or empty.
QString normalizeTipField(const QString& text);

// Zettelcheck: compares six tip texts with state.currentDraw and leaves hitCount, hitFlags
// and bonusHit in state. A text that is no whole number ends the check where it stands.
void zettelcheck(EvaluationResults& state, const std::array<QString, 6>& z);

enum class FieldColour { Window, Lime, Yellow };

struct TipRowResult {
    bool evaluated = false;                 // a complete row
    std::array<QString, 6> fields;          // sorted texts when evaluated, else unchanged
    std::array<FieldColour, 6> colours{};   // Window when not evaluated
    QString hitsText;                       // "3" or "2 + B"; empty when not evaluated
    bool hitsRed = false;
    QString qsText;                         // sum of the six numbers
};

struct TicketLabelResult {
    bool touched = false;                   // false: the label keeps what it shows
    QString text;
    bool red = false;
};

struct EvaluationResult {
    bool ran = false;                       // false while tipsValid is clear
    int best = 0;                           // highest hit count of the complete rows
    std::array<TipRowResult, TipRowCount> rows;
    int soundStarts = 0;                    // rows with 3 or more hits
    TicketLabelResult ticket;
};

// Komplettcheck over the twelve rows' field texts. Zeroes the win-class counters, and with
// tipsValid set evaluates every row and the ticket number against state.currentDraw.
EvaluationResult komplettcheck(MainState& state,
                               const std::array<std::array<QString, 6>, TipRowCount>& rows);

// The ticket label text while nothing was matched: position 12, ": ", the ticket number;
// position 54 when there is no ticket number.
QString ticketLabelText(const MainState& state);

// Position 12, ": ", the ticket number, even an empty one: the caption the label gets when
// a number was just chosen or stored.
QString ticketCaption(const MainState& state);

} // namespace zp
