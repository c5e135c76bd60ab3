/*
 * Lets the user pick a click-script template and fill four parameter edits; the templates come
 * from the program's Script folder, and the file dialog can fetch any other file. Every show
 * refills the list through FormShow and keeps the path already in the box. On OK, when
 * scriptServerURL is not blank, the chosen file is refreshed on a worker thread while the dialog
 * keeps handling events. While that runs, refreshing_ turns away a second OK and every close, and
 * lastRefresh_ keeps the outcome. Every close ends in done, whose FormClose writes 0 into an empty
 * ZAHL1 or ZAHL2.
 */
#include "online/ui/scriptchooserform.h"

#include "online/clickscript.h"
#include "platform/eventwait.h"
#include "platform/httpclient.h"
#include "platform/programend.h"
#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/ui/busycursor.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/icons.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace zp {

namespace {

// %1 takes the trimmed server address; the text is shown only for the InsecureAddress outcome.
QString insecureServerText()
{
    return translate(QStringLiteral("Die Click-Scripts werden nur über https erneuert. Die Adresse „%1“ (Einstellung "
                                    "ScriptServerURL) wird dafür nicht verwendet; die Vorlage bleibt, wie sie ist."));
}

} // namespace

TQKSForm::TQKSForm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("QKSForm"));
    setWindowTitle(QStringLiteral("Script für Zahlenübergabe auswählen!"));

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    // SetFixedSize ties the dialog to its layout's size hint, so the user cannot resize it.
    v->setSizeConstraint(QLayout::SetFixedSize);

    Label1 = new QLabel(QStringLiteral("Quenzels Click-Script File"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    v->addWidget(Label1);
    auto* scriptRow = new QHBoxLayout;
    LabeledEdit1 = new QComboBox(this);
    LabeledEdit1->setObjectName(QStringLiteral("LabeledEdit1"));
    LabeledEdit1->setEditable(true);
    // NoInsert keeps typed paths out of the list: the items stay the templates found in the
    // folder, and a typed path lives only as the edit text.
    LabeledEdit1->setInsertPolicy(QComboBox::NoInsert);
    LabeledEdit1->setMinimumContentsLength(48);
    LabeledEdit1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    Label1->setBuddy(LabeledEdit1);
    BitBtn1 = new QToolButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(standardIcon(QStyle::SP_DirOpenIcon));
    BitBtn1->setToolTip(QStringLiteral("Click-Script-Datei suchen"));
    scriptRow->addWidget(LabeledEdit1, 1);
    scriptRow->addWidget(BitBtn1);
    v->addLayout(scriptRow);

    Label2 = new QLabel(QStringLiteral("Parameter "), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    v->addSpacing(6);
    v->addWidget(Label2);
    auto* grid = new QGridLayout;
    LabeledEdit2 = labelledEdit(grid, 0, 0, QStringLiteral("LabeledEdit2"), QStringLiteral("ZAHL1"), this);
    LabeledEdit3 = labelledEdit(grid, 0, 1, QStringLiteral("LabeledEdit3"), QStringLiteral("ZAHL2"), this);
    LabeledEdit4 = labelledEdit(grid, 1, 0, QStringLiteral("LabeledEdit4"), QStringLiteral("TEXT1"), this);
    LabeledEdit5 = labelledEdit(grid, 1, 1, QStringLiteral("LabeledEdit5"), QStringLiteral("TEXT2"), this);
    LabeledEdit5->setEchoMode(QLineEdit::Password);
    v->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    BitBtn2 = new QPushButton(standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setDefault(true);
    BitBtn3 = new QPushButton(standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Abbrechen"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    v->addSpacing(6);
    v->addLayout(buttons);

    connect(BitBtn1, &QToolButton::clicked, this, &TQKSForm::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TQKSForm::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &QDialog::reject);
}

QString TQKSForm::templateFolder() { return programFolder() + QStringLiteral("Script/"); }

QString TQKSForm::scriptPath() const { return LabeledEdit1->currentText(); }

void TQKSForm::setScriptPath(const QString& path) { LabeledEdit1->setEditText(path); }

void TQKSForm::showEvent(QShowEvent* e)
{
    // The list is filled before the base handler runs, so the box already holds the templates when
    // the dialog appears.
    FormShow();
    QDialog::showEvent(e);
}

void TQKSForm::FormShow()
{
    // clear() and addItems() change the edit text, so the path is read first and set back
    // afterwards. With no path, the last template found is taken (found a and b: b). With none
    // found, the box stays empty.
    QString remembered = scriptPath();
    LabeledEdit1->clear();
    const QStringList found = scriptrefresh::listScripts(templateFolder());
    LabeledEdit1->addItems(found);
    if (remembered.isEmpty() && !found.isEmpty())
        remembered = found.last();
    setScriptPath(remembered);
}

void TQKSForm::BitBtn1Click()
{
    FileDialogRequest request;
    request.filter = QString::fromLatin1(clickscript::Filter);
    request.defaultExt = openDialogDefaultExt;
    request.fileName = openDialogFolder;
    const QString path = FileDialogs::current().openFileName(request);
    // A cancelled file dialog gives an empty name, which leaves the box as it was.
    if (!path.isEmpty())
        setScriptPath(path);
}

void TQKSForm::BitBtn2Click()
{
    // a failed refresh is no reason to refuse the OK: the local template stays as it was
    const QString path = scriptPath();
    const QString server = scriptServerURL;
    // NoServer stays the outcome when the server setting is blank, so lastRefresh_ then records
    // that no refresh was tried.
    scriptrefresh::Outcome outcome = scriptrefresh::Outcome::NoServer;
    // The wait below keeps handling events, so a second click on OK can arrive here while the
    // first refresh is still running.
    if (refreshing_)
        return;
    if (!server.trimmed().isEmpty()) {
        // the dialog stays open and painted meanwhile, but takes no second OK or cancel
        refreshing_ = true;
        const BusyCursor busy;
        runKeepingEventsAlive([&] {
            HttpClient client;
            // An empty proxy host makes get set an empty proxy, which turns off proxies taken from
            // the environment.
            client.setProxy(QString(), 0);
            // outcome is captured by reference; runKeepingEventsAlive returns only after the job
            // has ended, so the value is complete when it is read below.
            outcome = scriptrefresh::refresh(path, server, client);
        });
        // The flag is cleared before done can be reached, since done returns without closing while
        // it is set.
        refreshing_ = false;
    }
    lastRefresh_ = outcome;
    // the program's end broke the refresh off: that is no OK to go on with
    if (programEnd::requested()) {
        done(QDialog::Rejected);
        return;
    }
    // the OK still counts; the local template stays as it was
    if (outcome == scriptrefresh::Outcome::InsecureAddress)
        Dialogs::current().showMessage(insecureServerText().arg(server.trimmed()));
    accept();
}

void TQKSForm::FormClose()
{
    if (LabeledEdit2->text().isEmpty())
        LabeledEdit2->setText(QStringLiteral("0"));
    if (LabeledEdit3->text().isEmpty())
        LabeledEdit3->setText(QStringLiteral("0"));
}

// Cancel, Escape and the window's close box all end up here. While a refresh runs they are
// ignored, so the dialog does not close under the running job.
void TQKSForm::done(int result)
{
    if (refreshing_)
        return;
    FormClose();
    QDialog::done(result);
}

} // namespace zp
