/*
 * Hands the tip rows to the external click helper. OnlineSpielClick asks for the Superzahl,
 * records the ticket number and game choices, and writes the present rows to a dated tip file. It
 * then runs AutoWebScript, which reads the helper's settings, lets the user pick a script in the
 * chooser form, stores the choice, fills the script template with the rows and starts the helper.
 * A failed tip-file write or a Failed script result ends in one message that names the tip file
 * and the reason. The other results show their own message or none.
 */
#include "online/ui/clickscripthandin.h"
#include "platform/programtexts.h"

#include "calc/tipevaluation.h"
#include "core/links.h"
#include "core/ui/busyguard.h"
#include "online/ui/scriptchooserform.h"
#include "platform/dates.h"
#include "platform/registry.h"
#include "platform/urltext.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/shell.h"
#include "print/ticketsettings.h"
#include "print/tipfile.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>

namespace zp {

namespace {

QString noWebDownloadText()
{
    return translate(QStringLiteral("Die Download-Adresse des Klickhelfers („%1“, Einstellung ClickScriptDownloadURL) "
                                    "ist keine http- oder https-Adresse; sie wird nicht geöffnet."));
}

} // namespace

ClickScriptHandIn::ClickScriptHandIn(MainState& state, const MainControls& controls, HandInHost& host,
                                     std::function<TipFieldTexts()> fields, std::function<TQKSForm*()> chooser,
                                     const QString& settingsKey)
    : execChooser([](TQKSForm& f) { return f.exec(); }),
      openAddress([](const QString& url) { return shell::openDocument(url); }),
      state_(state), c_(controls), host_(host), fields_(std::move(fields)), chooser_(std::move(chooser)),
      settingsKey_(settingsKey)
{
}

void ClickScriptHandIn::OnlineSpielClick()
{
    if (refuseWhileBusy(state_))
        return;
    const QString folder = state_.programFolder + QStringLiteral("Tipps");
    // The isDir check also requires the path to be a folder once mkpath has returned.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        Dialogs::current().showError(
            translate(QStringLiteral("Der Ordner „%1“ für die Tippübergabe konnte nicht angelegt werden.")).arg(folder));
        return;
    }
    // Computed from the draw date picker and today; it names the tip file written below.
    const double handIn = tipfile::handInDate(c_.drawDatePicker->dayCount(), dates::today());

    const int superzahl = host_.chooseSuperzahl();
    // A negative Superzahl ends the click before anything is changed or written.
    if (superzahl < 0)
        return;
    const TipFieldTexts rows = fields_();
    int present = 0;
    // A row counts when its first field is filled. For example, rows 1–3 filled and the rest empty
    // gives 3.
    for (const auto& row : rows)
        present += row[0].isEmpty() ? 0 : 1;
    host_.prepareOrder(present, superzahl, state_.saveDialogFileName);
    c_.pages->setCurrentWidget(c_.tipPage);

    // The number is appended, not padded: Superzahl 7 gives "0000007", while 12 would give
    // "00000012".
    state_.losnummer = QStringLiteral("000000") + QString::number(superzahl);
    const clickscript::Games games = host_.games();
    state_.spiel77Ja = games.spiel77 ? 1 : 0;
    state_.super6Ja = games.super6 ? 1 : 0;
    state_.glueckJa = games.glueck ? 1 : 0;
    // kept for the next start; a failure here costs the hand-in nothing
    saveTicketAndGames(settingsKey_, {state_.losnummer, state_.spiel77Ja, state_.super6Ja, state_.glueckJa});
    if (c_.ticketLabel)
        c_.ticketLabel->setText(ticketCaption(state_));

    const QString tipFile = tipfile::presentRowsPath(state_.programFolder, handIn);
    // Set before the script is filled, because clickscript::fill receives saveDialogFileName as
    // the tip file's path.
    state_.saveDialogFileName = tipFile;
    QString detail = saveTextFile(tipFile, tipfile::presentRowsBytes(rows));
    // Only a failed write or a Failed script result reaches the message. Started, Cancelled,
    // NotInstalled and Refused return quietly here.
    if (detail.isEmpty() && AutoWebScript(&detail) != ScriptResult::Failed)
        return;
    QString text = tipFile + QLatin1Char(' ') + state_.messages[55];
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    Dialogs::current().showMessage(text);
}

ClickScriptHandIn::ScriptResult ClickScriptHandIn::AutoWebScript(QString* error)
{
    QString ignored;
    // Callers may pass null; err then writes into a local that is dropped.
    QString& err = error ? *error : ignored;
    RegistryKey key(QString::fromLatin1(clickscript::SettingsKeyPath));
    if (!key.open()) {
        err = translate(QStringLiteral("Die Einstellungen des Klickhelfers („%1“) konnten nicht gelesen werden."))
                  .arg(key.fileName());
        return ScriptResult::Failed;
    }
    clickscript::Settings settings = clickscript::readSettings(key);
    const QString program = clickscript::programFile(settings.path);

    // The chooser gets the stored numbers and texts before the installed check, and keeps them for
    // the next try.
    TQKSForm* chooser = chooser_();
    chooser->LabeledEdit2->setText(settings.zahl1);
    chooser->LabeledEdit4->setText(settings.text1);
    chooser->LabeledEdit3->setText(settings.zahl2);
    chooser->LabeledEdit5->setText(settings.text2);

    if (!QFileInfo(program).isFile()) {
        // The same scheme rule as the evaluation link: a value without "://" is taken as http.
        QString base = baseAddress(state_.clickScriptDownloadUrl);
        if (!base.isEmpty() && !base.contains(QStringLiteral("://")))
            base.prepend(QStringLiteral("http://"));
        // only a web address goes to the desktop's opener, never file:// or smb://
        const QString download = base.isEmpty() ? QString() : webAddress(base + QString::fromLatin1(clickscript::InstallerPath));
        // There are three cases: no address set, an address that is not http(s), or asking whether
        // to open the installer. Each ends with NotInstalled.
        if (base.isEmpty()) {
            Dialogs::current().showMessage(
                translate(QStringLiteral("Quenzels Klickhelfer ist nicht installiert. Für seinen Download ist keine Adresse "
                                         "eingestellt (Einstellung ClickScriptDownloadURL).")));
        } else if (download.isEmpty()) {
            Dialogs::current().showMessage(noWebDownloadText().arg(state_.clickScriptDownloadUrl));
        } else if (Dialogs::current().askYesNo(translate(QStringLiteral("Quenzels Klickhelfer installieren?")),
                                               translate(QStringLiteral("Klickhelfer jetzt installieren?")))) {
            openAddress(download);
        }
        return ScriptResult::NotInstalled;
    }

    chooser->openDialogFolder = state_.programFolder + QStringLiteral("Script");
    chooser->openDialogDefaultExt = QStringLiteral("QKS");
    chooser->scriptServerURL = state_.scriptServerUrl;
    chooser->setScriptPath(settings.script);
    // Any result but Accepted counts as Cancelled, and the stored settings stay unchanged.
    if (execChooser(*chooser) != QDialog::Accepted)
        return ScriptResult::Cancelled;

    settings.script = chooser->scriptPath();
    settings.zahl1 = chooser->LabeledEdit2->text();
    settings.text1 = chooser->LabeledEdit4->text();
    settings.zahl2 = chooser->LabeledEdit3->text();
    settings.text2 = chooser->LabeledEdit5->text();
    const QString filled = clickscript::filledScriptPath(state_.programFolder, dates::today());
    const QStringList args =
        clickscript::arguments(filled, settings.zahl1, settings.text1, settings.zahl2, settings.text2);
    // Checked before the settings are written, so an overlong command line stores neither the
    // choice nor a filled script.
    const QString tooLong = clickscript::lengthProblem(program, args);
    if (!tooLong.isEmpty()) {
        Dialogs::current().showMessage(tooLong + u' ' + translate(QStringLiteral("Der Klickhelfer wird nicht gestartet.")));
        return ScriptResult::Refused;
    }
    // the choice is kept even when the template turns out unusable, so it need not be typed
    // again; a choice that cannot be kept starts nothing
    QString settingsError;
    if (!clickscript::writeSettings(key, settings, &settingsError)) {
        Dialogs::current().showError(settingsError + u' ' + translate(QStringLiteral("Der Klickhelfer wird nicht gestartet.")));
        return ScriptResult::Refused;
    }

    QString templ;
    // From here on err carries the reason, which OnlineSpielClick shows below its tip-file
    // message.
    if (!clickscript::readTemplate(settings.script, &templ, &err))
        return ScriptResult::Failed;
    // The fields are read again here, not taken from the rows written in OnlineSpielClick.
    const QString text = clickscript::fill(templ, fields_(), state_.saveDialogFileName, host_.games());
    if (!clickscript::writeFilledScript(filled, text, &err))
        return ScriptResult::Failed;
    // A failed start is reported here, but the method still returns Started, so OnlineSpielClick
    // shows no second message.
    if (!shell::startProgram(program, args))
        Dialogs::current().showMessage(translate(QStringLiteral("Der Klickhelfer „%1“ konnte nicht gestartet werden.")).arg(program));
    return ScriptResult::Started;
}

} // namespace zp
