#pragma once
// Manual entry of a draw through the entry form, and deletion of the shown draw.
#include "draws/drawrecord.h"

#include <QObject>
#include <functional>

namespace zp {

class TForm1;
class TForm3;

class DrawEntry : public QObject {
    Q_OBJECT
public:
    explicit DrawEntry(TForm1& form);

    // Shows the filled entry form modally and returns its result (QDialog::Accepted for
    // OK); tests replace it to answer without a modal loop.
    std::function<int(TForm3&)> execForm;

public slots:
    void BitBtn8Click();
    // bound to BitBtn6 "Löschen"
    void BitBtn4Click();

private:
    bool refuseWhileUpdating() const;

    TForm1& form_;
};

// The record the entry form describes: numbers sorted ascending, the bonus apart, the
// reserved bytes taken from the opened draw.
DrawRecord recordFromEntryForm(const TForm3& f, const DrawRecord& opened);
void fillEntryForm(TForm3& f, const DrawRecord& opened);

} // namespace zp
