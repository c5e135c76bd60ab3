/*
 * Reads and writes the mail settings INI file through one table that maps each section and key
 * pair to a MailSettings member, so load and save walk the same six keys in the same order. load
 * accepts a missing or damaged file and collects warnings instead of failing. save first loads the
 * existing file so its other lines survive, then overwrites the six keys and writes it back. The
 * password is unprotected and protected with one fixed context, and a value that could not be
 * unprotected on load can be handed back to save to keep it.
 */
#include "online/mailsettings.h"

#include "platform/inifile.h"
#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/secretbox.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace zp {

namespace {

// Load and save share this one context, so a password that save protects is unprotected with the
// same context on load.
const QByteArray kPassContext = QByteArrayLiteral("SMTP/Pass");

struct Key {
    const char* section;
    const char* name;
    // A pointer to member, so one loop can read or assign whichever string field a table entry
    // names.
    QString MailSettings::*field;
};

const Key kKeys[] = {
    {"SMTP", "Host", &MailSettings::host}, {"SMTP", "User", &MailSettings::user},
    {"SMTP", "Pass", &MailSettings::pass}, {"MAIL", "From", &MailSettings::from},
    {"MAIL", "To", &MailSettings::to},     {"MAIL", "CC", &MailSettings::cc},
};

} // namespace

// An empty path is replaced by defaultPath here, so path_ stays fixed for the object's whole life.
MailSettingsFile::MailSettingsFile(const QString& path) : path_(path.isEmpty() ? defaultPath() : path) {}

QString MailSettingsFile::defaultPath()
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // When the executable's base name comes back empty, a fixed base name is used instead, giving
    // "ziffernpilot.ini" in the program folder.
    return programFolder() + (exe.isEmpty() ? QStringLiteral("ziffernpilot") : exe) + QStringLiteral(".ini");
}

MailSettingsLoad MailSettingsFile::load() const
{
    MailSettingsLoad out;
    IniFile ini;
    QString readError;
    // On a read failure the values stay empty and only a warning is returned; load has no failure
    // result of its own.
    if (!ini.load(path_, &readError)) {
        QString note = translate(QStringLiteral("Die E-Mail-Einstellungen %1 können nicht gelesen werden.")).arg(path_);
        // says why the fields are empty and the close leaves the file alone
        if (ini.undecodable())
            note += QLatin1Char(' ') + readError;
        out.warnings << note;
        return out;
    }
    // A file with unclosed sections still yields the values the reader could parse, together with
    // a warning.
    if (ini.unclosedSections() > 0)
        out.warnings << translate(QStringLiteral("Die E-Mail-Einstellungen %1 sind beschädigt; die lesbaren Werte wurden "
                                       "übernommen.")).arg(path_);
    for (const Key& k : kKeys)
        out.values.*k.field = ini.value(QString::fromLatin1(k.section), QString::fromLatin1(k.name)).value_or(QString());

    const QString stored = out.values.pass;
    // When unprotecting fails, the stored text is kept in undecryptablePass so the caller can hand
    // it to save as keepStoredPass.
    const SecretResult pass = unprotectSecret(stored, kPassContext);
    if (pass.ok) {
        out.values.pass = pass.value;
    } else {
        out.values.pass.clear();
        out.undecryptablePass = stored;
        out.warnings << translate(QStringLiteral("Das gespeicherte Passwort kann nicht entschlüsselt werden; bitte geben Sie "
                                       "es neu ein."));
    }
    return out;
}

bool MailSettingsFile::save(const MailSettings& values, QString* error, const QString& keepStoredPass) const
{
    QStringList problems;
    const QString failed = translate(QStringLiteral("Die E-Mail-Einstellungen konnten nicht in %1 gespeichert werden.")).arg(path_);
    // the file's other lines are kept, so one that cannot be read is not replaced
    IniFile ini;
    QString readError;
    // save refuses when the existing file cannot be loaded, because writing only the six keys
    // would otherwise replace the rest of the file.
    if (!ini.load(path_, &readError)) {
        if (error)
            *error = failed + QLatin1Char('\n') + readError;
        return false;
    }

    QString storedPass;
    bool writePass = true;
    // An empty password together with a protected leftover writes the leftover back unchanged,
    // instead of protecting the empty string.
    if (values.pass.isEmpty() && isProtectedSecret(keepStoredPass)) {
        storedPass = keepStoredPass;
    } else {
        const SecretResult p = protectSecret(values.pass, kPassContext);
        if (p.ok) {
            storedPass = p.value;
        } else {
            // never in clear text: without protection the password is not stored at all
            writePass = false;
            problems << translate(QStringLiteral("Das Passwort wurde nicht gespeichert: %1")).arg(p.error);
        }
    }

    for (const Key& k : kKeys) {
        const QString section = QString::fromLatin1(k.section);
        const QString name = QString::fromLatin1(k.name);
        if (k.field == &MailSettings::pass) {
            if (writePass)
                ini.setValue(section, name, storedPass);
            else if (!isProtectedSecret(ini.value(section, name).value_or(QString())))
                ini.remove(section, name);
        } else {
            ini.setValue(section, name, values.*k.field);
        }
    }
    QString writeError;
    if (!ini.save(path_, &writeError))
        problems.prepend(failed + QLatin1Char('\n') + writeError);
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}

} // namespace zp
