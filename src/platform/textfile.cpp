/*
 * Reads and writes text files. decode tries strict UTF-8 over the whole buffer and falls back to
 * Windows-1252 byte by byte. splitLines breaks the result at any of the three line ends, and
 * writeLines joins lines as UTF-8 for writeFileAtomically. readFile works below QFile so callers
 * can tell an open error from a read error.
 */
#include "platform/textfile.h"

#include "platform/savefile.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zp::text {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five undefined bytes
// keep their own code point.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            out += QChar(kCp1252High[b - 0x80]);
        else
            out += QChar(char16_t(b));
    }
    return out;
}

bool encodeCp1252(const QString& text, QByteArray* out)
{
    out->clear();
    out->reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Characters below 0x80 or in 0xA0..0xFF become one byte of the same value. Any other
        // character is looked up in the table and becomes 0x80 plus its index. One not found ends
        // the encoding with false, leaving out with the bytes so far.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out->append(char(u));
            continue;
        }
        const auto* hit = std::find(std::begin(kCp1252High), std::end(kCp1252High), u);
        if (hit == std::end(kCp1252High))
            return false;
        out->append(char(0x80 + (hit - std::begin(kCp1252High))));
    }
    return true;
}

QString decode(const QByteArray& bytes)
{
    // Stateless: a sequence cut off at the end is an error, not input still to come.
    // The byte-order mark is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = utf8(bytes);
    // One invalid sequence anywhere sends the whole buffer to Windows-1252, so a file is never
    // decoded partly one way and partly the other.
    if (!utf8.hasError())
        return s;
    return decodeCp1252(bytes);
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines << text.mid(start, i - start);
        // A CR directly followed by LF is one line end: "a\r\nb\n" gives "a" and "b", while
        // "a\n\r" gives "a" and "".
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last line end forms a line of its own; an empty text gives no lines.
    if (start < n)
        lines << text.mid(start);
    return lines;
}

bool readLines(const QString& path, QStringList* lines)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (lines)
            lines->clear();
        return false;
    }
    const QByteArray data = f.readAll();
    if (lines)
        *lines = splitLines(decode(data));
    return true;
}

FileContent readFile(const QString& path)
{
    FileContent out;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        out.openError = errno;
        return out;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // On a read error the bytes read so far are dropped, so a failed read never looks like a
        // short file.
        if (n < 0) {
            out.readError = errno;
            out.bytes.clear();
            break;
        }
        if (n == 0)
            break;
        out.bytes.append(buffer, n);
    }
    ::close(fd);
    return out;
}

bool writeLines(const QString& path, const QStringList& lines, bool crlf, QString* error)
{
    // Every line, the last one included, gets the line end; an empty list writes an empty file.
    const QByteArray eol = crlf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + eol;
    return writeFileAtomically(path, data, error);
}

} // namespace zp::text
