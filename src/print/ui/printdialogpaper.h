#pragma once
// The paper under "Eigenschaften" of Qt's print dialog. Qt fills that page with the printer's
// default paper and applies it when the dialog is accepted, whatever page the printer held;
// this shows the report's page there instead and tells afterwards whether the user picked
// another paper.
#include <QObject>
#include <QPageLayout>
#include <QString>

class QPrintDialog;
class QWidget;

namespace zp {

class PrintDialogPaper : public QObject {
    Q_OBJECT
public:
    PrintDialogPaper(QPrintDialog& dialog, const QPageLayout& page);
    ~PrintDialogPaper() override;

    // true when the user changed the paper or its orientation under "Eigenschaften" and
    // confirmed it, for the printer chosen last.
    bool userChosePaper() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preset(QWidget* properties);
    static QString shownPaper(const QWidget* properties);

    QPrintDialog& dialog_;
    QPageLayout page_;
};

} // namespace zp
