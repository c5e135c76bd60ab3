/*
 * Builds and drives twelve rows, each with six number fields, a lock label, an edit button, a hits
 * label and a qs label. Field edits are normalised as they are typed. Leaving a field re-evaluates
 * all rows through komplettcheck while state_.tipsValid is set, and applyResult turns the result
 * into field colours, label texts, the win sound and the ticket label. A row counts as locked
 * while its lock label's font is red, and clearing skips locked rows.
 */
#include "calc/ui/tiprows.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/sound.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <algorithm>

namespace zp {

namespace {
// The number in the first Edit object name of each row; the row's six fields take this number and
// the next five, e.g. row 6 gets Edit43..Edit48.
constexpr int kFirstEdit[TipRowCount] = {1, 7, 13, 19, 25, 31, 43, 49, 56, 62, 68, 74};
// Object-name suffixes for the lock labels of rows 0..11, in row order; the next two tables do the
// same for the hits and qs labels.
constexpr int kLockLabel[TipRowCount] = {28, 30, 31, 32, 33, 34, 46, 48, 62, 61, 63, 64};
constexpr int kHitsLabel[TipRowCount] = {22, 23, 24, 25, 26, 27, 45, 47, 65, 66, 69, 70};
constexpr int kQsLabel[TipRowCount] = {36, 37, 38, 39, 40, 41, 49, 50, 67, 68, 71, 72};
const QColor kRed(255, 0, 0);
const QColor kLime(0, 255, 0);
const QColor kYellow(255, 255, 0);
} // namespace

TipRows::TipRows(MainState& state, QObject* parent) : QObject(parent), state_(state) {}

QWidget* TipRows::buildGrid(QWidget* parent)
{
    auto* box = new QWidget(parent);
    box->setObjectName("TipGrid");
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    const QString lockHint = QStringLiteral("Ist \"Tipp\" rot, wird diese Reihe nicht neu berechnet!");
    const QString rowHint = QStringLiteral("Klicken Sie hier um Tipp 1 mit dem Tippformular zu ändern oder per "
                                           "Zufallsgenerator erzeugen wollen");
    for (int r = 0; r < TipRowCount; ++r) {
        auto* lock = new ClickLabel(QStringLiteral("Label%1").arg(kLockLabel[r]),
                                    QStringLiteral("%1. Tipp").arg(r + 1), box);
        lock->setToolTip(lockHint);
        lock->setCursor(Qt::PointingHandCursor);
        connect(lock, &ClickLabel::clicked, this, [this, lock] { Label30Click(lock); });
        lockLabels_[r] = lock;
        grid->addWidget(lock, r, 0);
        for (int p = 0; p < 6; ++p) {
            auto* e = new QLineEdit(box);
            e->setObjectName(QStringLiteral("Edit%1").arg(kFirstEdit[r] + p));
            e->setFixedWidth(30);
            e->setAlignment(Qt::AlignCenter);
            connect(e, &QLineEdit::textChanged, this, [this, e] { Edit1Change(e); });
            // The filter catches this field's focus loss so that Edit1Exit can run.
            e->installEventFilter(this);
            fields_[r][p] = e;
            grid->addWidget(e, r, 1 + p);
        }
        auto* button = new QToolButton(box);
        button->setObjectName(QStringLiteral("Tipp%1Edit").arg(r + 1));
        button->setText(QStringLiteral("…"));
        button->setToolTip(rowHint);
        button->setAutoRaise(true);
        rowButtons_[r] = button;
        grid->addWidget(button, r, 7);
        // Fixed sizes: a label whose size can change asks the whole page for a new layout
        // at every text, and the page control then repaints every page control pixel, which
        // costs more than the calculation of a row.
        const int rowHeight = fields_[r][0]->sizeHint().height();
        auto* hits = new QLabel(box);
        hits->setObjectName(QStringLiteral("Label%1").arg(kHitsLabel[r]));
        // Wide enough for the text "6 + B" plus 4 pixels, and never narrower than 40.
        hits->setFixedSize(std::max(40, hits->fontMetrics().horizontalAdvance(QStringLiteral("6 + B")) + 4), rowHeight);
        hitsLabels_[r] = hits;
        grid->addWidget(hits, r, 8);
        auto* qs = new QLabel(box);
        qs->setObjectName(QStringLiteral("Label%1").arg(kQsLabel[r]));
        // Wide enough for three digits plus 4 pixels, and never narrower than 28.
        qs->setFixedSize(std::max(28, qs->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 4), rowHeight);
        qsLabels_[r] = qs;
        grid->addWidget(qs, r, 9);
    }
    // The empty column 10 takes all the extra width, so the row columns keep their sizes at the
    // left.
    grid->setColumnStretch(10, 1);
    return box;
}

// The lock state is kept only as the label's font colour: red means locked.
bool TipRows::isLocked(int row) const { return fontColour(lockLabels_[row]) == kRed; }

std::array<std::array<QString, 6>, TipRowCount> TipRows::texts() const
{
    std::array<std::array<QString, 6>, TipRowCount> t;
    for (int r = 0; r < TipRowCount; ++r)
        for (int p = 0; p < 6; ++p)
            t[r][p] = fields_[r][p]->text();
    return t;
}

void TipRows::Edit1Change(QLineEdit* field)
{
    const QString normal = normalizeTipField(field->text());
    // Only a real change writes back, so the nested change event finds nothing to do.
    if (normal != field->text())
        field->setText(normal);
}

void TipRows::Edit1Exit()
{
    // Leaving a field evaluates the rows only while state_.tipsValid is set.
    if (state_.tipsValid)
        Komplettcheck();
}

bool TipRows::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the field for another control counts; the window losing activation or a
        // menu opening does not, or the win sound would play again each time.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && why != Qt::MenuBarFocusReason)
            Edit1Exit();
    }
    return QObject::eventFilter(watched, event);
}

void TipRows::Label30Click(ClickLabel* label)
{
    // A click flips the label between red (locked) and the default font colour.
    if (fontColour(label) == kRed)
        resetFontColour(label);
    else
        setFontColour(label, kRed);
}

// Clears the fields and labels of every unlocked row, then evaluates all rows with tipsValid
// forced on for this one call and restored afterwards. It returns the evaluation's best value.
int TipRows::SpeedButton11Click()
{
    for (int r = 0; r < TipRowCount; ++r) {
        if (isLocked(r))
            continue;
        for (auto* f : fields_[r])
            f->setText(QString());
        hitsLabels_[r]->setText(QString());
        qsLabels_[r]->setText(QString());
    }
    const bool remembered = state_.tipsValid;
    state_.tipsValid = true;
    const int best = Komplettcheck();
    state_.tipsValid = remembered;
    return best;
}

void TipRows::Loeschendertipp()
{
    // Clears only when the user answers yes to the question built from messages 50 and 51.
    if (Dialogs::current().askYesNo(state_.messages.at(50), state_.messages.at(51)))
        SpeedButton11Click();
}

int TipRows::Komplettcheck()
{
    // Evaluates the current field texts against state_, shows the result, and hands r.best to the
    // caller.
    const EvaluationResult r = komplettcheck(state_, texts());
    applyResult(r);
    return r.best;
}

void TipRows::setTexts(const std::array<std::array<QString, 6>, TipRowCount>& texts)
{
    for (int row = 0; row < TipRowCount; ++row)
        for (int p = 0; p < 6; ++p)
            fields_[row][p]->setText(texts[row][p]);
}

void TipRows::showRows(const std::array<std::array<QString, 6>, TipRowCount>& texts, const EvaluationResult& r)
{
    setTexts(texts);
    applyResult(r);
}

void TipRows::applyResult(const EvaluationResult& r)
{
    // A result that did not run leaves every field and label as it is.
    if (!r.ran)
        return;
    for (int row = 0; row < TipRowCount; ++row) {
        const TipRowResult& rr = r.rows[row];
        for (int p = 0; p < 6; ++p) {
            QLineEdit* f = fields_[row][p];
            // Only evaluated rows get their texts rewritten, but colours and both labels are set
            // for every row; each rewrite fires Edit1Change, which normalises the text again.
            if (rr.evaluated)
                f->setText(rr.fields[p]);
            switch (rr.colours[p]) {
            case FieldColour::Lime: setBackgroundColour(f, kLime); break;
            case FieldColour::Yellow: setBackgroundColour(f, kYellow); break;
            case FieldColour::Window: resetBackgroundColour(f); break;
            }
        }
        hitsLabels_[row]->setText(rr.hitsText);
        qsLabels_[row]->setText(rr.qsText);
        // The hits label changes colour only for evaluated rows: red when hitsRed is set, black
        // otherwise.
        if (rr.evaluated)
            setFontColour(hitsLabels_[row], rr.hitsRed ? kRed : QColor(0, 0, 0));
    }
    // Every start ends the sound still playing, so several winning rows sound once.
    for (int i = 0; i < r.soundStarts; ++i)
        SoundPlayer::current().play(state_.programFolder + state_.soundFile);
    // The ticket label changes only when the result touched it and a label was given through
    // setTicketLabel.
    if (r.ticket.touched && ticketLabel_) {
        ticketLabel_->setText(r.ticket.text);
        setFontColour(ticketLabel_, r.ticket.red ? kRed : QColor(0, 0, 0));
    }
}

} // namespace zp
