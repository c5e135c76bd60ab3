#include "platform/inifile.h"

#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

namespace zp {

namespace {

QString unreadableText() { return translate(QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.")); }

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// The escapes of the program's quoted form (those QSettings writes). Empty when s holds a
// bare '"' or a backslash that starts none of them: then it was not written that way.
std::optional<QString> unescape(const QString& s)
{
    QString out;
    out.reserve(s.size());
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = s[i];
        if (c == u'"')
            return std::nullopt;
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++i >= n)
            return std::nullopt;
        const char16_t e = s[i].unicode();
        switch (e) {
        case 'a': out += QChar(u'\a'); break;
        case 'b': out += QChar(u'\b'); break;
        case 'f': out += QChar(u'\f'); break;
        case 'n': out += QChar(u'\n'); break;
        case 'r': out += QChar(u'\r'); break;
        case 't': out += QChar(u'\t'); break;
        case 'v': out += QChar(u'\v'); break;
        case '"': case '\\': out += QChar(e); break;
        case '0': out += QChar(u'\0'); break;
        case 'x': {
            uint v = 0;
            qsizetype digits = 0;
            while (i + 1 < n && hexValue(s[i + 1]) >= 0 && digits < 4) {
                v = v * 16 + uint(hexValue(s[++i]));
                ++digits;
            }
            if (digits == 0)
                return std::nullopt;
            out += QChar(char16_t(v));
            break;
        }
        default:
            return std::nullopt;
        }
    }
    return out;
}

QString escape(const QString& s)
{
    QString out;
    bool afterHex = false;
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        const bool hexDigit = hexValue(c) >= 0;
        switch (u) {
        case '\a': out += QStringLiteral("\\a"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\v': out += QStringLiteral("\\v"); break;
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        default:
            // a digit right after a hex escape would be read as part of it
            if (u < 0x20 || u == 0x7F || (afterHex && hexDigit)) {
                out += QStringLiteral("\\x") + QString::number(u, 16);
                afterHex = true;
                continue;
            }
            out += c;
        }
        afterHex = false;
    }
    return out;
}

QString dropAtPrefix(QString s)
{
    // the quoted form doubles a leading "@", as QSettings does for its own type marks
    if (s.startsWith(QStringLiteral("@@")))
        s.remove(0, 1);
    return s;
}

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
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return -1;
    *key = line.left(eq).trimmed();
    return eq;
}

} // namespace

QString decodeIniValue(const QString& written)
{
    // Only the program's own quoted form carries escapes; an unquoted value stands as
    // written, backslashes included (domain user names, Windows paths).
    if (written.size() >= 2 && written.startsWith(u'"') && written.endsWith(u'"')) {
        const QString inner = written.mid(1, written.size() - 2);
        if (const auto v = unescape(inner))
            return dropAtPrefix(*v);
        return inner;
    }
    return written;
}

QString encodeIniValue(const QString& value)
{
    // Quoted only where the value as it stands would not come back: a line break or other
    // control character, or quotes around the whole value, which reading takes off.
    bool plain = !(value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'));
    for (const QChar c : value)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            plain = false;
    if (plain)
        return value;
    const QString marked = value.startsWith(u'@') ? QStringLiteral("@") + value : value;
    return QLatin1Char('"') + escape(marked) + QLatin1Char('"');
}

void IniFile::parse(const QByteArray& bytes)
{
    crlf_ = bytes.contains("\r\n");
    lines_ = text::splitLines(text::decode(bytes));
}

QByteArray IniFile::serialize() const
{
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString out;
    for (const QString& l : lines_)
        out += l + eol;
    return out.toUtf8();
}

bool IniFile::load(const QString& path, QString* error)
{
    lines_.clear();
    crlf_ = false;
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile f(path);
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
    parse(bytes);
    return true;
}

bool IniFile::save(const QString& path, QString* error) const
{
    return writeFileAtomically(path, serialize(), error);
}

QList<IniFile::Found> IniFile::find(const QString& section, const QString& key) const
{
    QList<Found> hits;
    bool inSection = false;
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
    return decodeIniValue(lines_[hits.first().line].mid(hits.first().eq + 1));
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QList<Found> hits = find(section, key);
    if (!hits.isEmpty()) {
        const Found first = hits.first();
        for (qsizetype h = hits.size() - 1; h > 0; --h)
            lines_.removeAt(hits[h].line);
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
    if (!lines_.isEmpty() && !lines_.last().trimmed().isEmpty())
        lines_.append(QString());
    lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
    lines_.append(entry);
}

void IniFile::remove(const QString& section, const QString& key)
{
    const QList<Found> hits = find(section, key);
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
