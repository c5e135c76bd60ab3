/*
 * Reads, decodes, translates and writes the text files of the language switch. readLines and
 * decode turn a file's bytes into lines, choosing the encoding from a byte-order mark, then UTF-8
 * validity, then the language's code page. Dictionary::parse builds a German-to-translation map
 * from paired lines, and translateCatalogue passes each entry's caption and hint through it with a
 * form.control context. LabelCatalogue converts between five-line groups and entries, while
 * CatalogueLookup walks the catalogue in creation order, keeping its last hit between calls.
 */
#include "core/languagefiles.h"

#include "platform/programtexts.h"
#include "platform/strconv.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

namespace zp::lang {

namespace {

// A caption or hint holds no line break; one that slipped in would shift every later entry.
QString oneLine(const QString& s)
{
    QString t = s;
    // CR LF is replaced first as one unit, so it becomes one blank rather than two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(u'\r', u' ');
    t.replace(u'\n', u' ');
    return t;
}

QString crlfText(const QStringList& lines)
{
    // Every line, the last included, ends in CR LF; an empty list gives an empty text.
    QString text;
    for (const QString& l : lines) {
        text += oneLine(l);
        text += QStringLiteral("\r\n");
    }
    return text;
}

} // namespace

const std::vector<Language>& languages()
{
    // Each entry's index equals its position, which language() relies on when it indexes by stored
    // number.
    static const std::vector<Language> list = {
        {0, "de", "Deutsch1", "windows-1252", "de"},       {1, "en", "Englisch1", "windows-1252", "en"},
        {2, "fr", "Franzsisch1", "windows-1252", "fr"},    {3, "sp", "Spanisch1", "windows-1252", "es"},
        {4, "tr", "Trkisch1", "windows-1254", "tr"},       {5, "ru", "Russisch1", "windows-1251", "ru"},
        {6, "nl", "Niederlndisch1", "windows-1252", "nl"}, {7, "cz", "schechisch1", "windows-1250", "cs"},
        {8, "pl", "Polnisch1", "windows-1250", "pl"},
    };
    return list;
}

const Language* language(int index)
{
    const auto& list = languages();
    // Negative or past-the-end numbers give null; with nine entries, 9 already does.
    if (index < 0 || index >= int(list.size()))
        return nullptr;
    return &list[std::size_t(index)];
}

QString catalogueName() { return QStringLiteral("bezeich.txt"); }
QString translationName(const QString& code) { return catalogueName() + u'.' + code; }
QString radioName(int file, const QString& code) { return QStringLiteral("Radio%1.txt.").arg(file) + code; }
QString messageName(const QString& code) { return QStringLiteral("meldungen.txt.") + code; }

namespace {

bool startsWith(const QByteArray& b, std::initializer_list<unsigned char> mark)
{
    // A shorter array never matches, so a one-byte file is not taken for a UTF-16 mark.
    if (b.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : mark)
        if (static_cast<unsigned char>(b[i++]) != c)
            return false;
    return true;
}

bool validUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The whole array is decoded only to learn whether an invalid sequence occurred; the text is
    // discarded.
    const QString text = utf8(bytes);
    return !utf8.hasError();
}

} // namespace

QString decode(const QByteArray& bytes, const char* fallbackCodePage)
{
    // A recognised mark is stripped before decoding so it does not become a leading character.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        QStringDecoder d(QStringDecoder::Utf8);
        return d(bytes.mid(3));
    }
    if (startsWith(bytes, {0xFF, 0xFE})) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(bytes.mid(2));
    }
    if (startsWith(bytes, {0xFE, 0xFF})) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(bytes.mid(2));
    }
    // Without a mark, valid UTF-8 wins over the code page; plain ASCII is valid UTF-8, so it never
    // reaches the code page.
    if (validUtf8(bytes))
        return QString::fromUtf8(bytes);
    // A file from a Windows system of that language; Qt knows the other code pages only
    // through ICU, and Windows-1252 is the platform's own fallback.
    if (fallbackCodePage && qstrcmp(fallbackCodePage, "windows-1252") != 0) {
        QStringDecoder d(fallbackCodePage);
        // A code page Qt cannot name leaves d invalid, and the bytes fall through to text::decode
        // instead.
        if (d.isValid())
            return d(bytes);
    }
    return text::decode(bytes);
}

LinesFile readLines(const QString& path, const char* fallbackCodePage)
{
    LinesFile result;
    // A nonexistent file yields state Missing with no lines and no error, which callers can tell
    // apart from Unreadable.
    if (!QFileInfo::exists(path))
        return result;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        result.state = FileState::Unreadable;
        result.error = translate(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")).arg(path, f.errorString());
        return result;
    }
    const QByteArray bytes = f.readAll();
    // A read error after a successful open is reported like a failed open, and the partly read
    // bytes are dropped.
    if (f.error() != QFileDevice::NoError) {
        result.state = FileState::Unreadable;
        result.error = translate(QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2")).arg(path, f.errorString());
        return result;
    }
    result.state = FileState::Read;
    result.lines = text::splitLines(decode(bytes, fallbackCodePage));
    return result;
}

QString normalisedName(const QString& name)
{
    qsizetype b = 0;
    qsizetype e = name.size();
    // Every code unit at or below 0x20 is cut at both ends, so " Form1\r" gives "Form1".
    while (b < e && name[b].unicode() <= 0x20)
        ++b;
    while (e > b && name[e - 1].unicode() <= 0x20)
        --e;
    return name.mid(b, e - b);
}

bool isNumber(const QString& text)
{
    // Accepts "1,5", ",5" and "-3,e2", blanks around allowed, but not "1.5" or ",".
    static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+(,\d*)?|,\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

Dictionary Dictionary::parse(const QString& text, QStringList* errors)
{
    Dictionary d;
    std::optional<QString> german;
    int lineNo = 0;
    auto problem = [errors](const QString& e) {
        if (errors)
            *errors << e;
    };
    for (const QString& line : text::splitLines(text)) {
        ++lineNo;
        // Skipped lines are still counted, so message line numbers match the file.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        // An entry has ": " after a two-letter code, or is just "xx:", which mid(4) turns into an
        // empty value.
        if (colon != 2 && !(line.size() == 3 && line.endsWith(u':'))) {
            problem(QStringLiteral("Zeile %1: kein Eintrag").arg(lineNo));
            continue;
        }
        const QString value = line.mid(4);
        // A German line opens a pair; one already open had no translation and is reported against
        // the line before this one.
        if (line.startsWith(QLatin1String("de:"))) {
            if (german)
                problem(QStringLiteral("Zeile %1: „%2“ ohne Übersetzung").arg(lineNo - 1).arg(*german));
            german = value;
            continue;
        }
        // Any code other than "de" is taken as the translation; the code is not checked against a
        // language.
        if (!german) {
            problem(QStringLiteral("Zeile %1: Übersetzung ohne deutschen Text").arg(lineNo));
            continue;
        }
        // A repeated German text with the same translation passes silently; a different one is
        // reported and the later one replaces the earlier.
        if (d.map_.contains(*german) && d.map_.value(*german) != value)
            problem(QStringLiteral("Zeile %1: „%2“ zweimal verschieden übersetzt").arg(lineNo).arg(*german));
        d.map_.insert(*german, value);
        // Closing the pair makes a second translation line in a row count as one without German
        // text.
        german.reset();
    }
    if (german)
        problem(QStringLiteral("„%1“ ohne Übersetzung").arg(*german));
    return d;
}

std::optional<QString> Dictionary::translate(const QString& german, const QString& context) const
{
    // An empty text is a hit even without such a key, so it is never listed as missing.
    if (german.isEmpty())
        return QString();
    // Lookup order: "[Form1.Label106] Text" when a context is given, then the plain text, then the
    // trimmed text, so "Summe " can find "Summe".
    auto it = context.isEmpty() ? map_.constEnd() : map_.constFind(u'[' + context + QStringLiteral("] ") + german);
    if (it == map_.constEnd())
        it = map_.constFind(german);
    // word lists may lose the blanks at the end of a line; they are put back below
    if (it == map_.constEnd() && german.endsWith(u' '))
        it = map_.constFind(QStringView(german).trimmed().toString());
    if (it == map_.constEnd())
        return std::nullopt;
    return withTrailingBlanksOf(german, *it);
}

QStringList translateLines(const QStringList& german, const Dictionary& d, QStringList* missing,
                           const QStringList& contexts)
{
    QStringList out;
    for (qsizetype i = 0; i < german.size(); ++i) {
        const QString& g = german[i];
        // contexts.value(i) is empty past the list's end, so a short context list falls back to
        // plain lookups.
        const auto t = d.translate(g, contexts.value(i));
        if (!t && missing && !missing->contains(g))
            *missing << g;
        // A missing translation keeps the German text, so the output has as many lines as the
        // input.
        out << t.value_or(g);
    }
    return out;
}

QStringList translateCatalogue(const LabelCatalogue& catalogue, const Dictionary& d, QStringList* missing)
{
    QStringList german;
    QStringList contexts;
    for (const LabelEntry& e : catalogue.entries()) {
        german << e.caption << e.hint;
        contexts << e.form + u'.' + e.control << e.form + u'.' + e.control;
    }
    return translateLines(german, d, missing, contexts);
}

QByteArray languageFileBytes(const QStringList& lines)
{
    return QByteArray("\xEF\xBB\xBF") + crlfText(lines).toUtf8();
}

std::optional<int> charsetNumber(const QString& line) { return strToInt(line); }

LabelCatalogue LabelCatalogue::fromLines(const QStringList& lines, int* droppedLines)
{
    std::vector<LabelEntry> entries;
    // Only whole groups are kept; 23 lines give 4 entries and 3 dropped lines.
    const qsizetype whole = lines.size() / 5;
    entries.reserve(std::size_t(whole));
    for (qsizetype i = 0; i < whole; ++i) {
        const qsizetype k = i * 5;
        entries.push_back({lines[k], lines[k + 1], lines[k + 2], lines[k + 3], lines[k + 4]});
    }
    if (droppedLines)
        *droppedLines = int(lines.size() % 5);
    return LabelCatalogue(std::move(entries));
}

QByteArray LabelCatalogue::catalogueBytes() const
{
    QStringList lines;
    for (const LabelEntry& e : entries_)
        lines << e.form << e.control << e.caption << e.hint << e.charset;
    return crlfText(lines).toUtf8();
}

QByteArray LabelCatalogue::templateBytes() const
{
    QStringList lines;
    for (const LabelEntry& e : entries_)
        lines << e.caption << e.hint;
    const QString text = crlfText(lines);
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        // Each UTF-16 code unit is written low byte first, after the little-endian mark.
        bytes += char(c.unicode() & 0xFF);
        bytes += char(c.unicode() >> 8);
    }
    return bytes;
}

CatalogueLookup::CatalogueLookup(const LabelCatalogue& catalogue, const QStringList* translation)
    : catalogue_(catalogue), translation_(translation)
{
}

std::optional<CatalogueLookup::Hit> CatalogueLookup::find(const QString& form, const QString& control)
{
    const QString f = normalisedName(form);
    const QString c = normalisedName(control);
    const auto& entries = catalogue_.entries();
    // At most Window entries from the last hit, itself included, are searched; with lastHit_ 5 and
    // 100 entries, 5 through 15.
    const int end = std::min(lastHit_ + Window, int(entries.size()));
    for (int i = lastHit_; i < end; ++i) {
        const LabelEntry& e = entries[std::size_t(i)];
        if (normalisedName(e.form) != f || normalisedName(e.control) != c)
            continue;
        // Only a hit moves the window, so a control missing from the catalogue does not lose the
        // place.
        lastHit_ = i;
        Hit hit;
        hit.entry = i;
        if (translation_) {
            // incomplete depends only on the caption line; value() gives empty text past the end
            // instead of failing.
            const qsizetype k = qsizetype(i) * 2;
            hit.incomplete = k >= translation_->size();
            hit.caption = translation_->value(k);
            hit.hint = translation_->value(k + 1);
        } else {
            hit.caption = e.caption;
            hit.hint = e.hint;
            hit.charset = e.charset;
        }
        return hit;
    }
    return std::nullopt;
}

} // namespace zp::lang
