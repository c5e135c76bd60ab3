/*
 * Keeps the values of one registry-style key in a text file in regedit's export format under
 * configHome. open reads the file and parses it into values_, the read and write functions work
 * only on values_ in memory, and save writes all of values_ back atomically through serialize.
 * Every value goes through put, which keeps the names unique when compared ignoring case. parse
 * keeps what it can read and counts the rest, so a damaged file still gives up its readable
 * values, along with a warning.
 */
#include "platform/registry.h"

#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtEndian>
#include <bit>
#include <cstring>

namespace zp {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");
const QString kRoot = QStringLiteral("HKEY_CURRENT_USER\\");

std::string utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}

RegistryError missing(const QString& name)
{
    // The read functions throw these errors; the message is translated, then turned into UTF-8 for
    // the exception.
    return RegistryError(utf8(translate(QStringLiteral("Wert '%1' nicht gefunden")).arg(name)));
}

RegistryError wrongType(const QString& name)
{
    return RegistryError(utf8(translate(QStringLiteral("Ungültiger Datentyp für '%1'")).arg(name)));
}

// Key path without leading backslashes, e.g. "SOFTWARE\Quenzel\Pilot59".
QString trimmedKey(const QString& keyPath)
{
    QString k = keyPath;
    while (k.startsWith(QLatin1Char('\\')))
        k.remove(0, 1);
    return k;
}

bool hasUnpairedSurrogate(const QString& s)
{
    // A high surrogate directly followed by a low one is a pair and is skipped; any other
    // surrogate counts, including a low one with no high one before it or a high one at the end.
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate())
            ++i;
        else if (s[i].isSurrogate())
            return true;
    }
    return false;
}

// The text as UTF-16LE code units with the terminating zero, as the registry stores REG_SZ.
QByteArray utf16Bytes(const QString& s)
{
    // The low byte comes first, e.g. "A" gives 41 00, then the two-byte terminator.
    QByteArray out;
    out.reserve((s.size() + 1) * 2);
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    out.append(2, '\0');
    return out;
}

QString quoted(const QString& s)
{
    // Backslash and double quote are escaped, and CR and LF become \r and \n; readQuoted undoes
    // exactly these, e.g. a"b is written "a\"b".
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : s) {
        if (c == u'\\' || c == u'"') {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == u'\n') {
            // a raw line break would split the value and damage the file
            out += QStringLiteral("\\n");
        } else if (c == u'\r') {
            out += QStringLiteral("\\r");
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// Reads a quoted string starting at line[pos] == '"'; pos ends after the closing quote.
bool readQuoted(const QString& line, qsizetype& pos, QString* out)
{
    // Returns false when the closing quote is missing, and pos and out are then left unchanged.
    if (pos >= line.size() || line[pos] != u'"')
        return false;
    QString s;
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            pos = i + 1;
            *out = s;
            return true;
        }
        if (c == u'\\' && i + 1 < line.size()) {
            const QChar e = line[++i];
            if (e == u'n')
                s += QLatin1Char('\n');
            else if (e == u'r')
                s += QLatin1Char('\r');
            else if (e == u'\\' || e == u'"')
                s += e;
            else {
                // not something regedit writes; keep it as it stands rather than lose it
                s += QLatin1Char('\\');
                s += e;
            }
            continue;
        }
        s += c;
    }
    return false;
}

void skipBlanks(const QString& line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == u' ' || line[pos] == u'\t'))
        ++pos;
}

bool isHexDigits(QStringView s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return false;
    }
    return true;
}

bool parseHexBytes(const QString& text, QByteArray* out)
{
    out->clear();
    // Blank text gives no bytes. Each item between commas must be one or two hex digits: "0a, ff"
    // gives 0x0a 0xff, while "100", or an empty item between two commas, rejects the whole list.
    if (text.trimmed().isEmpty())
        return true;
    const QStringList items = text.split(QLatin1Char(','));
    out->reserve(items.size());
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (t.size() > 2 || !isHexDigits(t))
            return false;
        out->append(char(t.toUInt(nullptr, 16)));
    }
    return true;
}

QString decodeFile(const QByteArray& data)
{
    // A UTF-16 byte-order mark selects that decoding here; all other bytes go to text::decode.
    if (data.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(data.mid(2));
    }
    if (data.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(data.mid(2));
    }
    return text::decode(data);
}

// Section path without brackets and root, e.g. "Software\Quenzel\Pilot59".
QString sectionPath(const QString& line)
{
    // For example, "[HKEY_CURRENT_USER\Software\X]" gives "Software\X". Everything up to the first
    // backslash (the root) is dropped, and a section with no backslash gives an empty path.
    QString inner = line.mid(1, line.size() - 2).trimmed();
    const qsizetype slash = inner.indexOf(QLatin1Char('\\'));
    return slash < 0 ? QString() : inner.mid(slash + 1);
}

} // namespace

RegistryKey::RegistryKey(const QString& keyPath)
    : keyPath_(keyPath), file_(fileForKey(keyPath))
{
}

QString RegistryKey::fileForKey(const QString& keyPath)
{
    // For example, "\SOFTWARE\A\B" gives configHome() + "/A/B.reg": the SOFTWARE prefix goes,
    // matched ignoring case, and backslashes become folder separators.
    QString rel = trimmedKey(keyPath);
    if (rel.startsWith(QStringLiteral("SOFTWARE\\"), Qt::CaseInsensitive))
        rel.remove(0, 9);
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return configHome() + QLatin1Char('/') + rel + QStringLiteral(".reg");
}

bool RegistryKey::open()
{
    // A missing file gives an empty key and true; false comes only when the file cannot be opened
    // or read.
    values_.clear();
    warning_.clear();
    QFile f(file_);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        return false;
    f.close();

    // parse fails on any bad line but has already kept the good ones, so open still returns true;
    // the original bytes are copied to ".defekt" and warning_ says so.
    if (parse(data))
        return true;

    // The copy goes through the same safe write: a message saying it was kept is only
    // given when every byte of it is on disk.
    const QString copyName = file_ + QStringLiteral(".defekt");
    QString copyError;
    if (writeFileAtomically(copyName, data, &copyError)) {
        warning_ = translate(QStringLiteral("Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte "
                                  "wurden übernommen; eine Kopie der beschädigten Datei wurde "
                                  "unter „%2“ aufbewahrt."))
                       .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(copyName));
    } else {
        warning_ = translate(QStringLiteral("Die Einstellungsdatei „%1“ war beschädigt. Alle lesbaren Werte "
                                  "wurden übernommen; eine Kopie der beschädigten Datei konnte "
                                  "nicht angelegt werden. %2"))
                       .arg(QDir::toNativeSeparators(file_), copyError);
    }
    return true;
}

bool RegistryKey::valueExists(const QString& name) const
{
    return find(name) != nullptr;
}

QStringList RegistryKey::valueNames() const
{
    QStringList names;
    names.reserve(values_.size());
    for (const RegValue& v : values_)
        names << v.name;
    return names;
}

const RegValue* RegistryKey::find(const QString& name) const
{
    for (const RegValue& v : values_) {
        if (v.name.compare(name, Qt::CaseInsensitive) == 0)
            return &v;
    }
    return nullptr;
}

RegValue* RegistryKey::findMutable(const QString& name)
{
    return const_cast<RegValue*>(std::as_const(*this).find(name));
}

void RegistryKey::put(RegValue v)
{
    // Writing "WIDTH" over an existing "Width" keeps the name "Width" and takes on the new type
    // and content.
    if (RegValue* old = findMutable(v.name)) {
        // the registry keeps the spelling the value was created with
        v.name = old->name;
        *old = std::move(v);
        return;
    }
    values_.append(std::move(v));
}

qint32 RegistryKey::readInteger(const QString& name) const
{
    const RegValue* v = find(name);
    if (!v)
        throw missing(name);
    if (v->type != RegType::DWord)
        throw wrongType(name);
    // The dword is stored unsigned and cast back here, so 0xFFFFFFFF reads as -1.
    return qint32(v->dword);
}

bool RegistryKey::readBool(const QString& name) const
{
    // Any nonzero integer is true.
    return readInteger(name) != 0;
}

QString RegistryKey::readString(const QString& name) const
{
    const RegValue* v = find(name);
    if (!v)
        throw missing(name);
    if (v->type != RegType::String)
        throw wrongType(name);
    return v->text;
}

QByteArray RegistryKey::readBinary(const QString& name) const
{
    const RegValue* v = find(name);
    if (!v)
        throw missing(name);
    if (v->type != RegType::Binary)
        throw wrongType(name);
    return v->bytes;
}

double RegistryKey::readDate(const QString& name) const
{
    const QByteArray b = readBinary(name);
    // A binary value that is not exactly eight bytes long is a wrong type; otherwise the bytes are
    // read as a little-endian double.
    if (b.size() != int(sizeof(double)))
        throw wrongType(name);
    const quint64 bits = qFromLittleEndian<quint64>(b.constData());
    return std::bit_cast<double>(bits);
}

void RegistryKey::writeInteger(const QString& name, qint32 value)
{
    RegValue v;
    v.name = name;
    v.type = RegType::DWord;
    v.dword = quint32(value);
    put(std::move(v));
}

void RegistryKey::writeBool(const QString& name, bool value)
{
    writeInteger(name, value ? 1 : 0);
}

void RegistryKey::writeString(const QString& name, const QString& value)
{
    RegValue v;
    v.name = name;
    v.type = RegType::String;
    v.text = value;
    put(std::move(v));
}

void RegistryKey::writeBinary(const QString& name, const QByteArray& value)
{
    RegValue v;
    v.name = name;
    v.type = RegType::Binary;
    v.bytes = value;
    put(std::move(v));
}

void RegistryKey::writeDate(const QString& name, double dayCount)
{
    QByteArray b(int(sizeof(double)), Qt::Uninitialized);
    // The bit pattern is stored as eight little-endian bytes, so readDate returns exactly the same
    // double.
    qToLittleEndian<quint64>(std::bit_cast<quint64>(dayCount), b.data());
    writeBinary(name, b);
}

void RegistryKey::deleteValue(const QString& name)
{
    // Stops at the first match; put allows no second one.
    for (qsizetype i = 0; i < values_.size(); ++i) {
        if (values_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            values_.removeAt(i);
            return;
        }
    }
}

bool RegistryKey::save(QString* error) const
{
    const QFileInfo info(file_);
    // The folder and its parents are created first, with an error message naming the folder if
    // that fails.
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = translate(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Der Ordner „%2“ "
                                    "konnte nicht angelegt werden."))
                         .arg(QDir::toNativeSeparators(file_), QDir::toNativeSeparators(info.absolutePath()));
        return false;
    }
    return writeFileAtomically(file_, serialize(), error);
}

QByteArray RegistryKey::serialize() const
{
    // The header, a blank line, then one section "[HKEY_CURRENT_USER\key]" and one line per value
    // in the order of values_; other sections and comments of the file that was read are not
    // written again.
    QString out = kHeader + QStringLiteral("\n\n[") + kRoot + trimmedKey(keyPath_)
        + QStringLiteral("]\n");
    for (const RegValue& v : values_) {
        // An empty name is the default value, written "@".
        out += v.name.isEmpty() ? QStringLiteral("@") : quoted(v.name);
        out += QLatin1Char('=');
        switch (v.type) {
        case RegType::DWord:
            // Eight hex digits, e.g. 255 gives dword:000000ff.
            out += QStringLiteral("dword:%1").arg(v.dword, 8, 16, QLatin1Char('0'));
            break;
        case RegType::String:
            // UTF-8 has no form for half a surrogate pair; regedit's hex form of a string
            // keeps the UTF-16 code units exactly as they were read
            if (hasUnpairedSurrogate(v.text))
                out += QStringLiteral("hex(1):") + QString::fromLatin1(utf16Bytes(v.text).toHex(','));
            else
                out += quoted(v.text);
            break;
        case RegType::Binary:
            out += QStringLiteral("hex:") + QString::fromLatin1(v.bytes.toHex(','));
            break;
        case RegType::Other:
            // The type number goes in hex, e.g. otherType 7 gives "hex(7):" followed by the bytes,
            // separated by commas.
            out += QStringLiteral("hex(%1):").arg(v.otherType, 0, 16) + QString::fromLatin1(v.bytes.toHex(','));
            break;
        }
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

bool RegistryKey::parse(const QByteArray& data, QStringList* badLines)
{
    values_.clear();
    if (badLines)
        badLines->clear();
    // badLines receives each rejected line; a wrapped hex value is reported with its continuation
    // lines joined by line breaks.
    const QStringList lines = text::splitLines(decodeFile(data));
    const QString ownPath = trimmedKey(keyPath_);
    bool sawSection = false;
    bool ownSection = true;  // values before any section header count as ours
    int bad = 0;
    auto reject = [&](const QString& line) {
        ++bad;
        if (badLines)
            *badLines << line;
    };

    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // Header lines of either format are skipped wherever they stand.
        if (line.compare(kHeader, Qt::CaseInsensitive) == 0
            || line.compare(QStringLiteral("REGEDIT4"), Qt::CaseInsensitive) == 0)
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            // A section line without "]" is rejected and leaves ownSection as it was.
            if (!line.endsWith(QLatin1Char(']'))) {
                reject(line);
                continue;
            }
            // The first section is this key even if the file was exported under another
            // name; later ones are subkeys or other keys and stay out.
            const bool deletion = line.startsWith(QStringLiteral("[-"));
            const bool matches = sectionPath(line).compare(ownPath, Qt::CaseInsensitive) == 0;
            // For the key "SOFTWARE\A", a file with "[HKEY_CURRENT_USER\Software\B]" and then
            // "[HKEY_CURRENT_USER\Software\A\Sub]" has its first section counted despite its name,
            // but not the second; a "[-...]" section never counts.
            ownSection = !deletion && (matches || !sawSection);
            sawSection = true;
            continue;
        }

        qsizetype pos = 0;
        QString name;
        if (line.startsWith(QLatin1Char('@'))) {
            pos = 1;
        } else if (!readQuoted(line, pos, &name)) {
            reject(line);
            continue;
        }
        skipBlanks(line, pos);
        // A name must be followed by "=", with only blanks between them.
        if (pos >= line.size() || line[pos] != u'=') {
            reject(line);
            continue;
        }
        ++pos;
        skipBlanks(line, pos);
        QString rest = line.mid(pos);

        if (rest.startsWith(QStringLiteral("hex"), Qt::CaseInsensitive)) {
            // regedit wraps long hex values with a trailing backslash; a line that is no
            // hex list is not taken, so a cut-off value does not swallow the next one
            static const QRegularExpression continuation(
                QStringLiteral("^[0-9A-Fa-f, \t]*\\\\?$"));
            // For example, "hex:01,02,\" followed by "  03" gives "hex:01,02,03"; a next line such
            // as "\"x\"=dword:1" fails the pattern, so the cut-off value is judged on its own and
            // the next line is read as its own value.
            while (rest.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()
                   && continuation.match(lines[i + 1].trimmed()).hasMatch()) {
                rest.chop(1);
                const QString next = lines[++i].trimmed();
                rest += next;
                line += QLatin1Char('\n') + next;
            }
        }

        RegValue v;
        v.name = name;
        // A deletion is skipped before any type is parsed, so it does not remove a value already
        // read, even in this key's own section.
        if (rest == u"-") {
            continue;  // a deletion does not concern this program
        } else if (rest.startsWith(QStringLiteral("hex("), Qt::CaseInsensitive)) {
            const qsizetype close = rest.indexOf(QStringLiteral("):"));
            bool ok = false;
            // The type digits between "hex(" and "):" are read as hex, so "hex(7):" gives 7; a
            // missing "):" or empty digits leave ok false, and the line is rejected.
            const int type = close > 4 ? rest.mid(4, close - 4).toInt(&ok, 16) : 0;
            if (!ok || !parseHexBytes(rest.mid(close + 2), &v.bytes)) {
                reject(line);
                continue;
            }
            // For example, hex(1):41,00,00,00 gives "A". Without an even length and a two-byte
            // zero terminator, the value stays Other with type 1.
            if (type == 1 && v.bytes.size() % 2 == 0 && v.bytes.endsWith(QByteArray(2, '\0'))) {
                // a string in hex form, as save() writes one that UTF-8 cannot hold
                v.type = RegType::String;
                v.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(v.bytes.constData()),
                                            v.bytes.size() / 2 - 1);
                v.bytes.clear();
            } else if (type == 2) {
                // an expandable string reads as a string, as the registry's string read does
                v.type = RegType::String;
                // The division drops an odd last byte, and the zero code units at the end are
                // chopped.
                v.text = QString::fromUtf16(reinterpret_cast<const char16_t*>(v.bytes.constData()),
                                            v.bytes.size() / 2);
                while (v.text.endsWith(QChar(0)))
                    v.text.chop(1);
                v.bytes.clear();
            } else {
                v.type = RegType::Other;
                v.otherType = type;
            }
        } else if (rest.startsWith(QStringLiteral("hex:"), Qt::CaseInsensitive)) {
            v.type = RegType::Binary;
            if (!parseHexBytes(rest.mid(4), &v.bytes)) {
                reject(line);
                continue;
            }
        } else if (rest.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
            const QString digits = rest.mid(6);
            // At most eight hex digits, so nothing above 32 bits gets in; "dword:" with no digits
            // is rejected.
            if (digits.size() > 8 || !isHexDigits(digits)) {
                reject(line);
                continue;
            }
            v.type = RegType::DWord;
            v.dword = digits.toUInt(nullptr, 16);
        } else if (rest.startsWith(QLatin1Char('"'))) {
            qsizetype p = 0;
            // Any text after the closing quote rejects the line.
            if (!readQuoted(rest, p, &v.text) || p != rest.size()) {
                reject(line);
                continue;
            }
            v.type = RegType::String;
        } else {
            reject(line);
            continue;
        }
        // Lines of other sections are checked and counted, but not kept.
        if (ownSection)
            put(std::move(v));
    }
    // True only when no line was rejected in any section.
    return bad == 0;
}

} // namespace zp
