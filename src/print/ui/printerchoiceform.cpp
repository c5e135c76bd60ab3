/*
 * TDruckerwahl is a dialog that lists printers and their trays in a three-level tree: a "Drucker"
 * root, one item per printer and one child per tray. Button1Click rebuilds the tree from printers_
 * and trays_. These default to Qt's available printer names and printerTrays, and setSources can
 * replace them. Button2Click accepts only when a tray item is current, storing its printer name
 * and tray name; Abbruch rejects.
 */
#include "print/ui/printerchoiceform.h"

#include "platform/programtexts.h"
#include "print/ui/trays.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zp {

namespace {
constexpr int kNameRole = Qt::UserRole;
}

TDruckerwahl::TDruckerwahl(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Druckerwahl"));
    setWindowTitle(QStringLiteral("Drucker und Schacht Auswahl"));
    auto* v = new QVBoxLayout(this);
    treeView1_ = new QTreeWidget(this);
    treeView1_->setObjectName(QStringLiteral("TreeView1"));
    treeView1_->setHeaderHidden(true);
    v->addWidget(treeView1_, 1);
    auto* h = new QHBoxLayout;
    button1_ = new QPushButton(QStringLiteral("Drucker "), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    // The button is hidden, so the tree fills only when Button1Click is called from code.
    button1_->hide();
    auto* choose = new QPushButton(QStringLiteral("wählen"), this);
    choose->setObjectName(QStringLiteral("Button2"));
    auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("Button3"));
    h->addWidget(button1_);
    h->addStretch();
    h->addWidget(choose);
    h->addWidget(cancel);
    v->addLayout(h);
    connect(button1_, &QPushButton::clicked, this, &TDruckerwahl::Button1Click);
    connect(choose, &QPushButton::clicked, this, &TDruckerwahl::Button2Click);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    printers_ = [] { return QPrinterInfo::availablePrinterNames(); };
    trays_ = &printerTrays;
    resize(320, 300);
}

void TDruckerwahl::setSources(PrinterSource printers, TraySource trays)
{
    printers_ = std::move(printers);
    trays_ = std::move(trays);
}

void TDruckerwahl::Button1Click()
{
    // Clearing first keeps repeated calls from adding duplicate printers.
    treeView1_->clear();
    auto* root = new QTreeWidgetItem(treeView1_, {translate(QStringLiteral("Drucker"))});
    for (const QString& printer : printers_()) {
        auto* p = new QTreeWidgetItem(root, {printer});
        p->setData(0, kNameRole, printer);
        // a printer whose trays the print system cannot give has no children
        for (const PrinterTray& tray : trays_(printer)) {
            auto* t = new QTreeWidgetItem(p, {tray.label});
            t->setData(0, kNameRole, tray.name);
        }
    }
    treeView1_->expandAll();
}

void TDruckerwahl::Button2Click()
{
    QTreeWidgetItem* item = treeView1_->currentItem();
    // only a tray has a parent below the root
    if (!item || !item->parent() || !item->parent()->parent())
        return;
    // The chosen printer and tray change only on a valid choice; a cancel or a non-tray item keeps
    // the earlier ones.
    chosenPrinter_ = item->parent()->data(0, kNameRole).toString();
    chosenTray_ = item->data(0, kNameRole).toString();
    accept();
}

} // namespace zp
