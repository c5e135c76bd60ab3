#pragma once
// Printer and tray chooser: a tree of the installed printers with their paper trays.
#include <QDialog>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace zp {

struct PrinterTray;

class TDruckerwahl : public QDialog {
    Q_OBJECT
public:
    explicit TDruckerwahl(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return treeView1_; }
    // The tray chosen with "wählen", with its printer; empty until then.
    QString chosenPrinter() const { return chosenPrinter_; }
    QString chosenTray() const { return chosenTray_; }
    bool hasChoice() const { return !chosenPrinter_.isEmpty(); }

    // Where printers and trays come from; tests set their own.
    using PrinterSource = std::function<QStringList()>;
    using TraySource = std::function<QList<PrinterTray>(const QString&)>;
    void setSources(PrinterSource printers, TraySource trays);

public slots:
    // "Drucker ": fills the tree
    void Button1Click();
    // "wählen": takes the selected tray
    void Button2Click();

private:
    QTreeWidget* treeView1_ = nullptr;
    QPushButton* button1_ = nullptr;
    PrinterSource printers_;
    TraySource trays_;
    QString chosenPrinter_;
    QString chosenTray_;
};

} // namespace zp
