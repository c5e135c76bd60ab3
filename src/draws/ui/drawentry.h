#pragma once
// Manual entry of a draw through the entry form, and deletion of the shown draw.
#include "draws/drawhistory.h"
#include "core/mainstate.h"
#include "core/ui/maincontrols.h"
#include "draws/drawrecord.h"
#include "draws/ui/drawentryform.h"

#include <QObject>
#include <functional>

namespace zp {

class TForm3;

class DrawEntry : public QObject {
    Q_OBJECT
public:
    DrawEntry(MainState& state, DrawHistory& history, const MainControls& controls);

    // Shows the filled entry form modally and returns its result (QDialog::Accepted for
    // OK); tests replace it to answer without a modal loop.
    std::function<int(TForm3&)> execForm;

public slots:
    void enterDraw();
    // deletes the draw the window shows
    void deleteShownDraw();

signals:
    // the draw of the picker date is to be shown again
    void showRequested();
    // the entry form open now (nullptr when none is open), for the window's form table
    void entryFormChanged(TForm3* form);

private:
    MainState& state_;
    DrawHistory& history_;
    const MainControls& c_;
};

// The record the entry form describes: numbers sorted ascending, the bonus apart, the
// reserved bytes taken from the opened draw.
DrawRecord recordFromEntryForm(const TForm3& f, const DrawRecord& opened);
void fillEntryForm(TForm3& f, const DrawRecord& opened);

} // namespace zp
