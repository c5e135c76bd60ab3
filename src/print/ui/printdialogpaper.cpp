#include "print/ui/printdialogpaper.h"

#include "print/slippainter.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QPageSize>
#include <QPrintDialog>
#include <QRadioButton>

namespace zp {

namespace {

// Qt builds "Eigenschaften" as a dialog of this class with designer-named controls; when a
// Qt version names them otherwise, the page is simply left as Qt shows it.
constexpr char kPropertiesClass[] = "QPrintPropertiesDialog";
constexpr char kShownKey[] = "zpPaperShown";
constexpr char kPresetKey[] = "zpPaperPreset";
constexpr char kConfirmedKey[] = "zpPaperConfirmed";

bool isPropertiesDialog(const QObject* o) { return qstrcmp(o->metaObject()->className(), kPropertiesClass) == 0; }

bool belongsTo(const QObject* o, const QObject* dialog)
{
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (p == dialog)
            return true;
    return false;
}

// The paper of an entry: a printer's papers carry their QPageSize, the full list of a PDF
// file carries the size's id; the custom entry carries nothing or the custom id.
QPageSize sizeOfItem(const QComboBox* box, int i)
{
    const QVariant data = box->itemData(i);
    if (data.metaType() == QMetaType::fromType<QPageSize>())
        return data.value<QPageSize>();
    if (!data.isValid() || data.toInt() == int(QPageSize::Custom))
        return QPageSize();
    return QPageSize(QPageSize::PageSizeId(data.toInt()));
}

int itemOfSize(const QComboBox* box, const QPageSize& size)
{
    for (int i = 0; i < box->count(); ++i) {
        const QPageSize item = sizeOfItem(box, i);
        if (size.isValid() ? item.isValid() && samePaperSize(item.size(QPageSize::Millimeter), size.size(QPageSize::Millimeter))
                           : !item.isValid())
            return i;
    }
    return -1;
}

} // namespace

PrintDialogPaper::PrintDialogPaper(QPrintDialog& dialog, const QPageLayout& page) : dialog_(dialog), page_(page)
{
    qApp->installEventFilter(this);
}

PrintDialogPaper::~PrintDialogPaper() { qApp->removeEventFilter(this); }

bool PrintDialogPaper::eventFilter(QObject* watched, QEvent* event)
{
    // Show reaches the filter before the dialog paints, so the user sees the preset at once
    if (event->type() == QEvent::Show && isPropertiesDialog(watched) && belongsTo(watched, &dialog_) &&
        !watched->property(kShownKey).toBool()) {
        auto* properties = static_cast<QDialog*>(watched);
        properties->setProperty(kShownKey, true);
        preset(properties);
        properties->setProperty(kPresetKey, shownPaper(properties));
        connect(properties, &QDialog::finished, this, [properties](int result) {
            if (result == QDialog::Accepted) {
                properties->setProperty(kConfirmedKey, shownPaper(properties));
            } else {
                // Qt puts its own default back on cancel: show the report's page next time
                properties->setProperty(kShownKey, false);
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

void PrintDialogPaper::preset(QWidget* properties)
{
    auto* size = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    auto* width = properties->findChild<QDoubleSpinBox*>(QStringLiteral("pageWidth"));
    auto* height = properties->findChild<QDoubleSpinBox*>(QStringLiteral("pageHeight"));
    auto* turn = properties->findChild<QRadioButton*>(
        page_.orientation() == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    if (!size || !width || !height || !turn)
        return;
    // orientation first: a custom width and height are read for the orientation shown
    if (!turn->isChecked())
        turn->click();
    const int standard = itemOfSize(size, page_.pageSize());
    if (standard >= 0) {
        size->setCurrentIndex(standard);
        return;
    }
    const int custom = itemOfSize(size, QPageSize());
    if (custom < 0)
        return;   // the printer takes no custom size: it keeps its own paper, and the print run says so
    size->setCurrentIndex(custom);
    auto* units = properties->findChild<QComboBox*>(QStringLiteral("unitCombo"));
    const QVariant unit = units ? units->currentData() : QVariant();
    const QSizeF shown = page_.fullRect(unit.isValid() ? unit.value<QPageLayout::Unit>() : QPageLayout::Millimeter).size();
    width->setValue(shown.width());
    height->setValue(shown.height());
}

QString PrintDialogPaper::shownPaper(const QWidget* properties)
{
    QStringList parts;
    if (auto* size = properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")))
        parts << QString::number(size->currentIndex());
    for (const QString& name : {QStringLiteral("pageWidth"), QStringLiteral("pageHeight")})
        if (auto* box = properties->findChild<QDoubleSpinBox*>(name))
            parts << QString::number(box->value());
    for (const QRadioButton* turn : properties->findChildren<QRadioButton*>())
        if (turn->isChecked())
            parts << turn->objectName();
    return parts.join(QLatin1Char('|'));
}

bool PrintDialogPaper::userChosePaper() const
{
    // Qt drops the page of a printer the user has left, so only the current one is found
    for (const QDialog* properties : dialog_.findChildren<QDialog*>())
        if (isPropertiesDialog(properties) && properties->property(kConfirmedKey).isValid() &&
            properties->property(kConfirmedKey) != properties->property(kPresetKey))
            return true;
    return false;
}

} // namespace zp
