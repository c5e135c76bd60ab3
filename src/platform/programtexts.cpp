#include "platform/programtexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <algorithm>

namespace zp {

namespace {

QString escaped(QString s) { return s.replace(QStringLiteral("\n"), QStringLiteral("\\n")); }
QString unescaped(QString s) { return s.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

} // namespace

QString translate(const QString& german) { return ProgramTexts::instance().lookUp(german); }

namespace {

// Qt's font chooser reads a font back from its translated style names, which do not parse
// ("Fett" loses the weight), so the style names stay untranslated.
class PlatformTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        if (context && qstrcmp(context, "QFontDatabase") == 0)
            return {};
        return QTranslator::translate(context, sourceText, disambiguation, n);
    }
};

} // namespace

void usePlatformLanguage(const QString& qtCode)
{
    static QPointer<QTranslator> installed;
    static QString installedCode;
    auto* app = QCoreApplication::instance();
    if (!app)
        return;
    // Installing a translator sends every control a language change; the start chooses
    // the language it already has.
    if (installed && installedCode == qtCode)
        return;
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* next = new PlatformTranslator(app);
    if (!next->load(QStringLiteral("qtbase_") + qtCode, folder) && !next->load(QStringLiteral("qtbase_de"), folder)) {
        delete next;
        return;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QCoreApplication::installTranslator(next);
    installed = next;
    installedCode = qtCode;
}

ProgramTexts& ProgramTexts::instance()
{
    static ProgramTexts texts;
    return texts;
}

void ProgramTexts::replace(QHash<QString, QString> texts)
{
    {
        QWriteLocker lock(&lock_);
        texts_ = std::move(texts);
    }
    emit changed();
}

QString ProgramTexts::lookUp(const QString& german) const
{
    QHash<QString, QString> texts;
    {
        QReadLocker lock(&lock_);
        texts = texts_;
    }
    if (texts.isEmpty() || german.isEmpty())
        return german;
    auto it = texts.constFind(escaped(german));
    // word lists may lose the blanks at the end of a line; they are put back below
    if (it == texts.constEnd() && german.endsWith(u' '))
        it = texts.constFind(escaped(german).trimmed());
    if (it == texts.constEnd() || it->isEmpty())
        return german;
    // texts that end in blanks are joined with others
    return withTrailingBlanksOf(german, unescaped(*it));
}

QString withTrailingBlanksOf(const QString& german, QString translated)
{
    qsizetype blanks = 0;
    while (blanks < german.size() && german[german.size() - 1 - blanks] == u' ')
        ++blanks;
    if (blanks && !translated.endsWith(u' '))
        translated += QString(blanks, u' ');
    return translated;
}

QString ProgramTexts::fileName(const QString& code) { return QStringLiteral("texte.txt.") + code; }

QHash<QString, QString> ProgramTexts::fromLines(const QStringList& lines)
{
    QHash<QString, QString> texts;
    for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
        texts.insert(lines[i], lines[i + 1]);
    return texts;
}

QStringList ProgramTexts::toLines(const QHash<QString, QString>& texts)
{
    QStringList german = texts.keys();
    std::sort(german.begin(), german.end());
    QStringList lines;
    for (const QString& g : german)
        lines << g << texts.value(g);
    return lines;
}

} // namespace zp
