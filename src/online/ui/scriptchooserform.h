#pragma once
// The click-script chooser: a template from the program's "Script" folder or any other file,
// and the four free parameters handed to the click-script program. On OK the chosen
// template is refreshed from the script server when the server holds a newer copy.
#include "online/scriptrefresh.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zp {

class TQKSForm : public QDialog {
    Q_OBJECT
public:
    explicit TQKSForm(QWidget* parent = nullptr);

    // Set by the caller before showing: the open dialog's start folder and default extension,
    // the script server (setting ScriptServerURL; empty: no refresh).
    QString openDialogFolder;
    QString openDialogDefaultExt;
    QString scriptServerURL;

    // "<program folder>Script/"
    static QString templateFolder();

    // designed handlers
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void FormClose();

    // what the last OK's refresh did
    scriptrefresh::Outcome lastRefresh() const { return lastRefresh_; }

    // controls, by their designed names
    QLabel* Label1 = nullptr;
    QComboBox* LabeledEdit1 = nullptr;   // the script box
    QToolButton* BitBtn1 = nullptr;      // browse
    QLabel* Label2 = nullptr;
    QLineEdit* LabeledEdit2 = nullptr;   // ZAHL1
    QLineEdit* LabeledEdit3 = nullptr;   // ZAHL2
    QLineEdit* LabeledEdit4 = nullptr;   // TEXT1
    QLineEdit* LabeledEdit5 = nullptr;   // TEXT2, masked
    QPushButton* BitBtn3 = nullptr;      // cancel
    QPushButton* BitBtn2 = nullptr;      // OK

    QString scriptPath() const;
    void setScriptPath(const QString& path);

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    scriptrefresh::Outcome lastRefresh_ = scriptrefresh::Outcome::NoLocalFile;
    bool refreshing_ = false;
};

} // namespace zp
