#include "online/mailsettings.h"

#include "platform/programfolder.h"
#include "platform/secretbox.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace zp {

namespace {

const QByteArray kPassContext = QByteArrayLiteral("SMTP/Pass");

struct Key {
    const char* section;
    const char* name;
    QString MailSettings::*field;
};

const Key kKeys[] = {
    {"SMTP", "Host", &MailSettings::host}, {"SMTP", "User", &MailSettings::user},
    {"SMTP", "Pass", &MailSettings::pass}, {"MAIL", "From", &MailSettings::from},
    {"MAIL", "To", &MailSettings::to},     {"MAIL", "CC", &MailSettings::cc},
};

QString singleLine(QString s)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]+"));
    return s.replace(breaks, QStringLiteral(" "));
}

// Files written by the original platform's INI class may differ in case, and a value with
// commas would be read back by QSettings as a list.
QString readValue(QSettings& s, const QString& section, const QString& name)
{
    QStringList groups = s.childGroups();
    std::stable_sort(groups.begin(), groups.end(), [&](const QString& a, const QString& b) { return a == section && b != section; });
    for (const QString& g : groups) {
        if (g.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        s.beginGroup(g);
        QStringList keys = s.childKeys();
        std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) { return a == name && b != name; });
        for (const QString& k : keys) {
            if (k.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const QVariant v = s.value(k);
            s.endGroup();
            if (v.typeId() == QMetaType::QStringList)
                return singleLine(v.toStringList().join(QStringLiteral(", ")));
            return singleLine(v.toString());
        }
        s.endGroup();
    }
    return {};
}

// Keys spelt with another case would shadow nothing after a save, but would linger.
void removeCaseVariants(QSettings& s, const QString& section, const QString& name)
{
    for (const QString& g : s.childGroups()) {
        if (g.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        s.beginGroup(g);
        for (const QString& k : s.childKeys())
            if (k.compare(name, Qt::CaseInsensitive) == 0 && !(g == section && k == name))
                s.remove(k);
        s.endGroup();
    }
}

} // namespace

MailSettingsFile::MailSettingsFile(const QString& path) : path_(path.isEmpty() ? defaultPath() : path) {}

QString MailSettingsFile::defaultPath()
{
    const QString exe = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return programFolder() + (exe.isEmpty() ? QStringLiteral("ziffernpilot") : exe) + QStringLiteral(".ini");
}

MailSettingsLoad MailSettingsFile::load() const
{
    MailSettingsLoad out;
    const QFileInfo info(path_);
    if (!info.exists())
        return out;
    QFile file(path_);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        out.warnings << QStringLiteral("Die E-Mail-Einstellungen %1 können nicht gelesen werden.").arg(path_);
        return out;
    }
    const QByteArray raw = file.readAll();
    file.close();

    // QSettings reads UTF-8 only; a file from a Windows installation is handed over as a
    // UTF-8 copy so its umlauts survive.
    QString readPath = path_;
    QTemporaryDir tempDir;
    const QByteArray utf8 = text::decode(raw).toUtf8();
    if (utf8 != raw && tempDir.isValid()) {
        QFile copy(tempDir.filePath(QStringLiteral("mail.ini")));
        if (copy.open(QIODevice::WriteOnly) && copy.write(utf8) == utf8.size()) {
            copy.close();
            readPath = copy.fileName();
        }
    }

    QSettings s(readPath, QSettings::IniFormat);
    if (s.status() != QSettings::NoError)
        out.warnings << QStringLiteral("Die E-Mail-Einstellungen %1 sind beschädigt; die lesbaren Werte wurden "
                                       "übernommen.").arg(path_);
    for (const Key& k : kKeys)
        out.values.*k.field = readValue(s, QString::fromLatin1(k.section), QString::fromLatin1(k.name));

    const QString stored = out.values.pass;
    const SecretResult pass = unprotectSecret(stored, kPassContext);
    if (pass.ok) {
        out.values.pass = pass.value;
    } else {
        out.values.pass.clear();
        out.undecryptablePass = stored;
        out.warnings << QStringLiteral("Das gespeicherte Passwort kann nicht entschlüsselt werden; bitte geben Sie "
                                       "es neu ein.");
    }
    return out;
}

bool MailSettingsFile::save(const MailSettings& values, QString* error, const QString& keepStoredPass) const
{
    QStringList problems;
    QString storedPass;
    bool writePass = true;
    if (values.pass.isEmpty() && isProtectedSecret(keepStoredPass)) {
        storedPass = keepStoredPass;
    } else {
        const SecretResult p = protectSecret(singleLine(values.pass), kPassContext);
        if (p.ok) {
            storedPass = p.value;
        } else {
            // never in clear text: without protection the password is not stored at all
            writePass = false;
            problems << QStringLiteral("Das Passwort wurde nicht gespeichert: %1").arg(p.error);
        }
    }

    {
        QSettings s(path_, QSettings::IniFormat);
        // the file is written to a temporary file and renamed over the old one
        s.setAtomicSyncRequired(true);
        for (const Key& k : kKeys) {
            const QString section = QString::fromLatin1(k.section);
            const QString name = QString::fromLatin1(k.name);
            removeCaseVariants(s, section, name);
            const QString keyPath = section + QLatin1Char('/') + name;
            if (k.field == &MailSettings::pass) {
                if (writePass)
                    s.setValue(keyPath, storedPass);
                else if (!isProtectedSecret(readValue(s, section, name)))
                    s.remove(keyPath);
            } else {
                s.setValue(keyPath, singleLine(values.*k.field));
            }
        }
        s.sync();
        // a damaged old file reports a format error, yet the new one was written
        if (s.status() == QSettings::AccessError)
            problems.prepend(QStringLiteral("Die E-Mail-Einstellungen konnten nicht in %1 gespeichert werden.").arg(path_));
    }
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}

} // namespace zp
