#pragma once
// INI files by the plain rules of the Windows profile functions: "[section]" lines, then
// "key=value" lines whose value is what follows the first "=", without the blanks around it.
// Sections and keys are found ignoring case and keep their spelling; comments, blank lines
// and lines the program does not know are written back unchanged, in the encoding the file
// had (UTF-16 or UTF-8 with byte-order mark, Windows-1252, UTF-8).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zp {

// The value a "key=value" line stands for, given what follows the "=": the blanks around
// it go, then one pair of double or single quotes enclosing it. A backslash is a
// character like any other.
QString decodeIniValue(const QString& written);
// The text to put after "=" so that decodeIniValue gives the value back: the value itself,
// or the value in double quotes when it has blanks at either end or is enclosed in quotes
// itself. A value is one line: line breaks in it are dropped.
QString encodeIniValue(const QString& value);

enum class IniEncoding { Utf8, Utf8Bom, Windows1252, Utf16LE, Utf16BE };

class IniFile {
public:
    // UTF-16 (little or big endian) or UTF-8 after their byte-order marks; without one,
    // UTF-8, or Windows-1252 when the bytes are no valid UTF-8. False, with no lines, when
    // the bytes do not fit the encoding their mark names: such a text is never written.
    bool parse(const QByteArray& bytes);
    // In the parsed encoding, mark included; a Windows-1252 text holding a character that
    // encoding lacks becomes UTF-8. CR LF line ends when the parsed text had them, else LF.
    QByteArray serialize() const;
    IniEncoding encoding() const { return encoding_; }
    bool undecodable() const { return undecodable_; }

    // A missing file is an empty one. False with a German message when it exists but
    // cannot be read or its text cannot be decoded.
    bool load(const QString& path, QString* error = nullptr);
    // Through the safe write (temporary file, rename); false with a German message, also
    // without writing when the parsed text could not be decoded.
    bool save(const QString& path, QString* error = nullptr) const;

    // The first key of that name in the first section of that name that holds it.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Replaces the value of the first such key (later ones of the same name are dropped);
    // a missing key goes after the last entry of the section, a missing section at the end.
    // A key that already holds the value keeps its line as it is.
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
    IniEncoding encoding_ = IniEncoding::Utf8;
    bool undecodable_ = false;
};

} // namespace zp
