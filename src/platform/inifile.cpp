/*
 * Reads an INI file's bytes into a list of text lines and remembers its encoding and line-end
 * style, so that find, value, setValue and remove touch only the lines they concern and serialize
 * writes every other line back as it was read. parse, which load calls, sets encoding_, crlf_ and
 * undecodable_. save refuses to write while undecodable_ is set, so a text that could not be
 * decoded is never replaced by a lossy copy. Section and key names are matched ignoring case
 * throughout.
 */
#include "platform/inifile.h"

#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace zp {

namespace {

QString unreadableText() { return translate(QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.")); }

QString undecodableText()
{
    return translate(QStringLiteral("Die Datei „%1“ enthält Zeichen, die nicht gelesen werden können; sie wird nicht "
                                    "überschrieben."));
}

// What the profile functions take off around a value; line ends never reach here.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// Takes off only the characters isBlank knows, from both ends; unlike QString::trimmed it leaves
// other whitespace in place, e.g. " \ta b\t" gives "a b".
QString trimBlanks(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

bool enclosedInQuotes(const QString& s)
{
    // A lone quote character is not enclosed, because two characters are needed and the last must
    // equal the first: "'a'" and "\"a\"" are enclosed, "'a\"" is not.
    return s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front();
}

// Two bytes make each code unit, in the order bigEndian names; the division drops an odd last
// byte, though parse only calls this with an even count.
QString fromUtf16(const QByteArray& bytes, bool bigEndian)
{
    // code unit by code unit, so even a lone surrogate is written back as it stood
    QString out(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < out.size(); ++i) {
        const auto hi = uchar(bytes[2 * i + (bigEndian ? 0 : 1)]);
        const auto lo = uchar(bytes[2 * i + (bigEndian ? 1 : 0)]);
        out[i] = QChar(char16_t(hi << 8 | lo));
    }
    return out;
}

// The exact inverse of fromUtf16, so reading and then writing a UTF-16 file gives back the same
// bytes for every unchanged line.
QByteArray toUtf16(const QString& text, bool bigEndian)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        out[2 * i + (bigEndian ? 0 : 1)] = char(u >> 8);
        out[2 * i + (bigEndian ? 1 : 0)] = char(u & 0xFF);
    }
    return out;
}

std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString s = utf8(bytes);
    // Any invalid sequence fails the whole decode, and parse then falls back to Windows-1252.
    if (utf8.hasError())
        return std::nullopt;
    return s;
}

// The name is the text between "[" and the first "]", trimmed, or the rest of the line when no "]"
// follows; e.g. " [ Net ] x" gives "Net" with closed true, and "[Net" gives "Net" with closed
// false.
bool isSectionLine(const QString& line, QString* name, bool* closed = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return false;
    const qsizetype end = t.indexOf(u']');
    if (closed)
        *closed = end >= 0;
    *name = (end < 0 ? t.mid(1) : t.mid(1, end - 1)).trimmed();
    return true;
}

// Position of the "=" of a key line, -1 for anything else.
qsizetype keyLine(const QString& line, QString* key)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';') || t.startsWith(u'#') || t.startsWith(u'['))
        return -1;
    // The position is taken in the untrimmed line, so setValue can keep everything up to and
    // including the "=" exactly as written; "=x" is a key line with an empty key.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return -1;
    *key = line.left(eq).trimmed();
    return eq;
}

} // namespace

QString decodeIniValue(const QString& written)
{
    // For example, "  'a b'  " gives "a b"; only one pair goes, so "\"\"x\"\"" gives "\"x\"".
    const QString v = trimBlanks(written);
    return enclosedInQuotes(v) ? v.mid(1, v.size() - 2) : v;
}

QString encodeIniValue(const QString& value)
{
    QString v = value;
    // Line breaks go before the quoting test: "a\r\nb" becomes "ab", " x" becomes "\" x\"", and
    // "'x'" becomes "\"'x'\"" so that decoding removes only the outer pair.
    v.remove(u'\r');
    v.remove(u'\n');
    if (!v.isEmpty() && (isBlank(v.front()) || isBlank(v.back()) || enclosedInQuotes(v)))
        return QLatin1Char('"') + v + QLatin1Char('"');
    return v;
}

bool IniFile::parse(const QByteArray& bytes)
{
    // Everything is reset first, so a failed parse leaves no lines of an earlier text behind.
    lines_.clear();
    crlf_ = false;
    undecodable_ = false;
    std::optional<QString> text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        encoding_ = bytes.startsWith("\xFF\xFE") ? IniEncoding::Utf16LE : IniEncoding::Utf16BE;
        // An odd byte count leaves text empty, and the file is then marked undecodable.
        if (bytes.size() % 2 == 0)
            text = fromUtf16(bytes.mid(2), encoding_ == IniEncoding::Utf16BE);
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        encoding_ = IniEncoding::Utf8Bom;
        text = strictUtf8(bytes.mid(3));
    } else {
        // Without a mark, strict UTF-8 is tried first; Windows-1252 is taken only when the bytes
        // are not valid UTF-8.
        text = strictUtf8(bytes);
        encoding_ = text ? IniEncoding::Utf8 : IniEncoding::Windows1252;
        if (!text)
            text = text::decodeCp1252(bytes);
    }
    if (!text) {
        undecodable_ = true;
        return false;
    }
    // One CR LF anywhere is enough to make every line end in CR LF when the text is written back.
    crlf_ = text->contains(QStringLiteral("\r\n"));
    lines_ = text::splitLines(*text);
    return true;
}

QByteArray IniFile::serialize() const
{
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    // Every line gets the line end, the last one included.
    for (const QString& l : lines_)
        out += l + eol;
    switch (encoding_) {
    case IniEncoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE") + toUtf16(out, false);
    case IniEncoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF") + toUtf16(out, true);
    case IniEncoding::Utf8Bom:
        return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
    case IniEncoding::Windows1252: {
        // a value typed in another script is kept; the file then becomes UTF-8
        QByteArray bytes;
        // When the text has a character Windows-1252 lacks, it is written as UTF-8 without a mark.
        if (text::encodeCp1252(out, &bytes))
            return bytes;
        return out.toUtf8();
    }
    case IniEncoding::Utf8:
        break;
    }
    return out.toUtf8();
}

bool IniFile::load(const QString& path, QString* error)
{
    lines_.clear();
    crlf_ = false;
    // The reset state is what a missing file yields: no lines, UTF-8.
    encoding_ = IniEncoding::Utf8;
    undecodable_ = false;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile f(path);
    // A directory at the path counts as unreadable, not as missing.
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = unreadableText().arg(path);
        return false;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error)
            *error = unreadableText().arg(path);
        return false;
    }
    if (!parse(bytes)) {
        if (error)
            *error = undecodableText().arg(path);
        return false;
    }
    return true;
}

bool IniFile::save(const QString& path, QString* error) const
{
    if (undecodable_) {
        if (error)
            *error = undecodableText().arg(path);
        return false;
    }
    return writeFileAtomically(path, serialize(), error);
}

QList<IniFile::Found> IniFile::find(const QString& section, const QString& key) const
{
    QList<Found> hits;
    bool inSection = false;
    // inSection is set again at every section header, so keys in a second section of the same name
    // count too; each hit records the line index and the position of its "=".
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString name;
        if (isSectionLine(lines_[i], &name)) {
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection)
            continue;
        QString k;
        const qsizetype eq = keyLine(lines_[i], &k);
        if (eq >= 0 && k.compare(key, Qt::CaseInsensitive) == 0)
            hits.append({i, eq});
    }
    return hits;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const QList<Found> hits = find(section, key);
    if (hits.isEmpty())
        return std::nullopt;
    // Only the first hit counts, and only the text after its first "=" is decoded.
    return decodeIniValue(lines_[hits.first().line].mid(hits.first().eq + 1));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QList<Found> hits = find(section, key);
    if (!hits.isEmpty()) {
        const Found first = hits.first();
        // Both sides are compared in decoded form, so a line "key = 5" stays exactly as written
        // when 5 is set again.
        if (decodeIniValue(lines_[first.line].mid(first.eq + 1)) == decodeIniValue(encodeIniValue(value)))
            return;
        // Later duplicates are removed from the last one back, so the indexes still to be removed
        // do not shift; first.line lies before all of them and stays valid.
        for (qsizetype h = hits.size() - 1; h > 0; --h)
            lines_.removeAt(hits[h].line);
        // The key's own spelling and the blanks before "=" are kept; only the text after "=" is
        // replaced.
        lines_[first.line] = lines_[first.line].left(first.eq + 1) + encodeIniValue(value);
        return;
    }
    const QString entry = key + QLatin1Char('=') + encodeIniValue(value);
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        QString name;
        if (!isSectionLine(lines_[i], &name) || name.compare(section, Qt::CaseInsensitive) != 0)
            continue;
        // after the section's last entry, before the blank lines that part it from the next
        qsizetype at = i + 1;
        // For the lines "[a]", "x=1", "", "[b]", at ends at 2, so the entry goes in before the
        // blank line; comment lines count as entries here.
        for (qsizetype j = i + 1; j < lines_.size(); ++j) {
            QString other;
            if (isSectionLine(lines_[j], &other))
                break;
            if (!lines_[j].trimmed().isEmpty())
                at = j + 1;
        }
        lines_.insert(at, entry);
        return;
    }
    // The new section is set apart by one blank line, unless the text is empty or already ends
    // with a blank line.
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
        lines_.append(QString());
    lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines_.append(entry);
}

void IniFile::remove(const QString& section, const QString& key)
{
    const QList<Found> hits = find(section, key);
    // Removes every hit, from the last one back, for the same index reason as in setValue.
    for (qsizetype h = hits.size() - 1; h >= 0; --h)
        lines_.removeAt(hits[h].line);
}

int IniFile::unclosedSections() const
{
    int n = 0;
    for (const QString& l : lines_) {
        QString name;
        bool closed = true;
        if (isSectionLine(l, &name, &closed) && !closed)
            ++n;
    }
    return n;
}

} // namespace zp
