#pragma once
// The files of the language switch below "land/": the label catalogue (five lines per
// control), the per-language caption/hint files, the radio-item and message files and the
// translators' template. Only text and file formats here; applying them to widgets is the
// window's business.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zp::lang {

struct Language {
    int index;          // the stored language number
    const char* code;   // appended to every file name
    const char* menuItem;
    const char* windowsCodePage; // how a file without byte-order mark from that system was written
    const char* qtCode;          // Qt's own translation of the platform's texts
};

// The nine languages in the order of their stored number (0 = German).
const std::vector<Language>& languages();
// The language of a stored number, or nothing for an unknown number.
const Language* language(int index);

QString catalogueName();                          // "bezeich.txt"
QString translationName(const QString& code);     // "bezeich.txt.en"
QString radioName(int file, const QString& code); // "Radio1.txt.en" (file 1..3)
QString messageName(const QString& code);         // "meldungen.txt.en"

struct LabelEntry {
    QString form;
    QString control;
    QString caption;
    QString hint;
    QString charset;
};

// Reading a language file: a byte-order mark names the encoding (UTF-8, UTF-16 LE/BE);
// without one the text is UTF-8, or - when it is none - the Windows code page given.
QString decode(const QByteArray& bytes, const char* fallbackCodePage = "windows-1252");

enum class FileState { Read, Missing, Unreadable };
struct LinesFile {
    FileState state = FileState::Missing;
    QStringList lines;
    QString error;       // German, for Unreadable
};
LinesFile readLines(const QString& path, const char* fallbackCodePage = "windows-1252");

// Names are compared without leading and trailing blanks and control characters.
QString normalisedName(const QString& name);

// "A number" in the export's sense: a floating-point number with decimal comma.
bool isNumber(const QString& text);

class LabelCatalogue {
public:
    LabelCatalogue() = default;
    explicit LabelCatalogue(std::vector<LabelEntry> entries) : entries_(std::move(entries)) {}
    // Five lines per entry; an incomplete last entry is dropped and counted.
    static LabelCatalogue fromLines(const QStringList& lines, int* droppedLines = nullptr);

    const std::vector<LabelEntry>& entries() const { return entries_; }
    int size() const { return int(entries_.size()); }

    // UTF-8 without byte-order mark (the system code page here), CR LF.
    QByteArray catalogueBytes() const;
    // The translators' template: caption and hint per entry, UTF-16 LE with byte-order
    // mark, CR LF - the layout of a per-language file for this catalogue.
    QByteArray templateBytes() const;

private:
    std::vector<LabelEntry> entries_;
};

// The catalogue lookup: searches the eleven entries from the last hit on, so the catalogue
// must follow the creation order of the controls.
class CatalogueLookup {
public:
    static constexpr int Window = 11;
    // translation: the per-language lines (caption, hint per entry), or null for the
    // catalogue's own texts.
    CatalogueLookup(const LabelCatalogue& catalogue, const QStringList* translation);

    struct Hit {
        int entry = -1;
        QString caption;
        QString hint;
        std::optional<QString> charset;  // catalogue mode only
        bool incomplete = false;         // the translation file ends before this entry
    };
    std::optional<Hit> find(const QString& form, const QString& control);
    int lastHit() const { return lastHit_; }

private:
    const LabelCatalogue& catalogue_;
    const QStringList* translation_;
    int lastHit_ = 0;
};

// The translators' word list of one language: German text -> translated text. Kept as
// UTF-8 lines "de: <German>" followed by "xx: <translation>"; blank lines and lines
// starting with '#' are comments. The language files are built from it and the
// catalogue, so a new control needs only its new words.
class Dictionary {
public:
    // Problems (a German line without translation, a text twice) go to *errors.
    static Dictionary parse(const QString& text, QStringList* errors = nullptr);
    void insert(const QString& german, const QString& translation) { map_.insert(german, translation); }
    // The translation of a German text; an empty text stays empty. A German text that
    // ends in blanks gives a translation that ends in the same blanks, since the program
    // joins such texts with others.
    // A context ("Form1.Label106", "meldung 1") picks an entry "[context] German" first,
    // for the few words that read differently in one place.
    std::optional<QString> translate(const QString& german, const QString& context = {}) const;
    int size() const { return int(map_.size()); }
    const QHash<QString, QString>& entries() const { return map_; }

private:
    QHash<QString, QString> map_;
};

// The per-language caption/hint lines for a catalogue; German texts the dictionary lacks
// go to *missing (each once) and leave the result unusable.
QStringList translateCatalogue(const LabelCatalogue& catalogue, const Dictionary& d, QStringList* missing);
QStringList translateLines(const QStringList& german, const Dictionary& d, QStringList* missing,
                           const QStringList& contexts = {});

// UTF-8 with byte-order mark and CR LF, how the shipped language files are written.
QByteArray languageFileBytes(const QStringList& lines);

// Whole-number character set of a catalogue line, or nothing when the line is no number.
std::optional<int> charsetNumber(const QString& line);

} // namespace zp::lang
