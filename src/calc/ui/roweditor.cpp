/*
 * Opens the weighting form as the editor of one tip row. It swaps the calculate button for the
 * random pick, ticks and yellows the row's numbers, and on OK writes the ticked numbers back in
 * ascending order. Afterwards it restores the form for its weighting use.
 */
#include "calc/ui/roweditor.h"

#include "calc/ui/tiprows.h"
#include "calc/ui/weightingform.h"
#include "platform/strconv.h"

#include <QPushButton>

namespace zp {

void TippEdit(TForm6& form6, TipRows& rows, int row, const MessageTexts& m)
{
    form6.rechnenButton()->hide();
    form6.zufallButton()->show();
    form6.pickCount = 6;
    for (int n = 1; n <= 59; ++n) {
        form6.box(n)->setChecked(false);
        form6.setFaceColour(n);
    }
    for (int p = 0; p < 6; ++p) {
        const std::optional<int> v = strToInt(rows.field(row, p)->text());
        // Reading stops at the first empty, unparsable or out-of-range field, so the fields after
        // a gap are not shown ticked.
        if (!v || *v < 1 || *v > 59)
            break;
        form6.box(*v)->setChecked(true);
        form6.setYellow(*v);
    }
    if (form6.exec() == QDialog::Accepted) {
        int p = 0;
        for (int n = 1; n <= 59 && p < 6; ++n)
            if (form6.box(n)->isChecked())
                rows.field(row, p++)->setText(QString::number(n));
    }
    form6.rechnenButton()->show();
    form6.zufallButton()->hide();
    for (int n = 1; n <= 59; ++n)
        form6.setFaceColour(n);
    form6.setWindowTitle(m[36]);
}

} // namespace zp
