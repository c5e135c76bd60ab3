#pragma once
// INI files by the plain rules of the Windows profile functions: "[section]" lines, then
// "key=value" lines whose value is everything after the first "=" up to the line end, kept
// as written. Sections and keys are found ignoring case and keep their spelling; comments,
// blank lines and lines the program does not know are written back unchanged.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp {

// The value a "key=value" line stands for: an unquoted value exactly as written. A value
// enclosed in double quotes loses them (as the Windows profile functions do); inside them
// the escapes of the program's quoted form ("a\\b", "\"", "\n") are decoded.
QString decodeIniValue(const QString& written);
// The text to put after "=": the value itself, unless it holds a line break or another
// control character or is enclosed in double quotes; then its quoted, escaped form, which
// QSettings reads the same.
QString encodeIniValue(const QString& value);

class IniFile {
public:
    // Bytes as UTF-8, or Windows-1252 when they are no valid UTF-8.
    void parse(const QByteArray& bytes);
    // UTF-8; CR LF line ends when the parsed text had them, else LF.
    QByteArray serialize() const;

    // A missing file is an empty one. False with a German message when it exists but
    // cannot be read.
    bool load(const QString& path, QString* error = nullptr);
    // Through the safe write (temporary file, rename); false with a German message.
    bool save(const QString& path, QString* error = nullptr) const;

    // The first key of that name in the first section of that name that holds it.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Replaces the value of the first such key (later ones of the same name are dropped);
    // a missing key goes after the last entry of the section, a missing section at the end.
    void setValue(const QString& section, const QString& key, const QString& value);
    void remove(const QString& section, const QString& key);

    // Lines that open a section but lack the closing "]" (taken as a section all the same).
    int unclosedSections() const;

private:
    struct Found {
        qsizetype line = -1;
        qsizetype eq = -1;
    };
    QList<Found> find(const QString& section, const QString& key) const;

    QStringList lines_;
    bool crlf_ = false;
};

} // namespace zp
