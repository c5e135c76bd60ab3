#pragma once
// The e-mail client's own settings: an INI file beside the executable, named like it with
// ".ini", sections "SMTP" (Host, User, Pass) and "MAIL" (From, To, CC), in the plain INI form
// (platform/inifile). The password is kept protected (platform/secretbox); a clear-text value
// from an older file is still read.
#include <QString>
#include <QStringList>

namespace zp {

struct MailSettings {
    QString host;
    QString user;
    QString pass;   // clear text in memory only
    QString from;
    QString to;
    QString cc;
};

struct MailSettingsLoad {
    MailSettings values;
    QStringList warnings;        // German notes: damaged file, password not readable
    QString undecryptablePass;   // the stored protected value that could not be read
};

class MailSettingsFile {
public:
    // Empty: the default path beside the executable.
    explicit MailSettingsFile(const QString& path = {});

    // programFolder() + the executable's name without extension + ".ini"
    static QString defaultPath();
    QString path() const { return path_; }

    // A missing file or key gives empty values; never fails. Values as the Windows profile
    // functions read them (platform/inifile).
    MailSettingsLoad load() const;

    // Writes the six keys through the safe write; the other lines of the file stay as they
    // are, and a file that exists but cannot be read is not replaced. When the password is empty and
    // `keepStoredPass` holds a protected value that could not be read, that value is written
    // back unchanged, so a lost key file does not silently destroy it. False with a German
    // error text when the file cannot be written; the password is then never written clear.
    bool save(const MailSettings& s, QString* error = nullptr, const QString& keepStoredPass = {}) const;

private:
    QString path_;
};

} // namespace zp
