#pragma once
// Typed registry keys kept as regedit-style text files under $XDG_CONFIG_HOME.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace zp {

// Other: any further registry type (kept with its number so it survives a save); reading
// it as one of the three raises a type error, as the registry would.
enum class RegType { DWord, String, Binary, Other };

struct RegValue {
    QString name;  // as first written; lookups ignore case like the registry does
    RegType type = RegType::DWord;
    quint32 dword = 0;
    QString text;
    QByteArray bytes;
    int otherType = 0;  // the registry type number of an Other value
};

// Raised when a value is missing or stored with another type than the one asked for.
// what() is a German text fit for a message box.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RegistryKey {
public:
    // keyPath like "\\SOFTWARE\\Quenzel\\Pilot59"; a leading "\\" and "SOFTWARE\\" are dropped
    // for the file name: $XDG_CONFIG_HOME/Quenzel/Pilot59.reg
    explicit RegistryKey(const QString& keyPath);

    static QString fileForKey(const QString& keyPath);
    QString fileName() const { return file_; }
    QString keyPath() const { return keyPath_; }

    // Loads the file if it exists (a missing file is an empty key). Lines that cannot be
    // parsed are skipped; the damaged file is then copied aside (fileName() + ".defekt")
    // and warning() says so in German. Returns false only when the file exists but cannot
    // be read at all.
    bool open();
    QString warning() const { return warning_; }

    bool valueExists(const QString& name) const;
    QStringList valueNames() const;
    const RegValue* find(const QString& name) const;

    // Readers throw RegistryError when the value is missing or of another type.
    qint32 readInteger(const QString& name) const;
    bool readBool(const QString& name) const;            // DWORD, non-zero is true
    QString readString(const QString& name) const;
    QByteArray readBinary(const QString& name) const;
    double readDate(const QString& name) const;          // 8-byte binary IEEE double

    void writeInteger(const QString& name, qint32 value);
    void writeBool(const QString& name, bool value);
    void writeString(const QString& name, const QString& value);
    void writeBinary(const QString& name, const QByteArray& value);
    void writeDate(const QString& name, double dayCount);
    void deleteValue(const QString& name);

    // Writes the whole key atomically; false when the file cannot be written, which leaves
    // the file as it was and puts a German message naming it into *error.
    bool save(QString* error = nullptr) const;

    // Text form as written by save(); parse() accepts it, and regedit exports
    // (UTF-16 with byte-order mark, hex values continued with "\" over several lines).
    QByteArray serialize() const;
    bool parse(const QByteArray& data, QStringList* badLines = nullptr);

private:
    RegValue* findMutable(const QString& name);
    void put(RegValue v);

    QString keyPath_;
    QString file_;
    QString warning_;
    QList<RegValue> values_;
};

} // namespace zp
