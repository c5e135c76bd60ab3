// Builds the language files of the program folder.
//   zp_language export <land folder>   the catalogue of all forms and the German radio and
//                                      message files, as the program stands
//   zp_language build <word lists> <land folder>
//                                      every language with a word list "<code>.txt": its
//                                      caption, radio and message files; a language with
//                                      words missing from its list is not written
#include "app/forms.h"
#include "app/languageswitch.h"
#include "app/mainform.h"
#include "core/languagefiles.h"
#include "core/messagetexts.h"
#include "doubles.h"
#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Writes through writeFileAtomically and reports its error text on stderr. The boolean result lets
// the callers chain their writes with &&.
bool write(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (zp::writeFileAtomically(path, bytes, &error))
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

// Runs the real main window with its config home and program folder in a throwaway directory, so
// no user settings or draws are read or changed. Scripted dialogs collect the messages instead of
// showing them. The return value is 0 only when the catalogue exists and all four German files
// were written.
int exportFiles(const QString& land)
{
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    zp::setProgramFolderOverride(home.path() + "/");
    zp::ScriptedDialogs dialogs;
    zp::ScriptedFileDialogs files;
    QDir().mkpath(land);
    // Export1Click's save dialog takes this queued answer, so the catalogue is written into the
    // land folder.
    files.answers << land + QStringLiteral("/bezeich.txt");
    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    main->Export1Click();
    // texts on controls without a name cannot be translated; their form should name them
    for (QWidget* form : zp::languageForms()) {
        if (!form)
            continue;
        for (QWidget* w : form->findChildren<QWidget*>()) {
            // Named widgets, items of a RadioGroup and widgets that sit in another top-level
            // window are not reported.
            if (!w->objectName().isEmpty() || qobject_cast<zp::RadioGroup*>(w->parentWidget()) || w->window() != form)
                continue;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                text = g->title();
            // Blank and purely numeric texts need no translation. Reports here are warnings only
            // and leave the exit code unchanged.
            if (!text.trimmed().isEmpty() && !zp::lang::isNumber(text))
                std::fprintf(stderr, "ohne Namen in %s: %s\n", qPrintable(form->objectName()), qPrintable(text));
        }
    }
    const zp::MainControls& c = main->controls();
    // The && chain stops at the first failed write, so the later files are skipped once one fails.
    bool ok = QFile::exists(land + QStringLiteral("/bezeich.txt"));
    // the template is for translators, not for the program folder
    QFile::remove(land + QStringLiteral("/bezeich.txt.trans"));
    // Radio file numbers 1 to 3 stand for the Superzahl, ticket and Super 6 mode options.
    // buildFiles reads them back with the same numbers.
    ok = ok && write(land + u'/' + zp::lang::radioName(1, "de"), zp::lang::languageFileBytes(c.superzahlOption->items()));
    ok = ok && write(land + u'/' + zp::lang::radioName(2, "de"), zp::lang::languageFileBytes(c.ticketOption->items()));
    ok = ok && write(land + u'/' + zp::lang::radioName(3, "de"), zp::lang::languageFileBytes(c.super6.mode->items()));
    ok = ok && write(land + u'/' + zp::lang::messageName("de"), zp::lang::languageFileBytes(zp::MessageTexts::germanDefaults()));
    main->close();
    zp::destroyForms();
    for (const QString& e : dialogs.errors + dialogs.messages)
        std::fprintf(stderr, "%s\n", qPrintable(e));
    return ok ? 0 : 1;
}

// A missing or unreadable file is reported, but its lines are still returned, so the build goes on
// with whatever was read.
QStringList germanLines(const QString& path)
{
    const zp::lang::LinesFile f = zp::lang::readLines(path);
    if (f.state != zp::lang::FileState::Read)
        std::fprintf(stderr, "%s fehlt\n", qPrintable(path));
    return f.lines;
}

int buildFiles(const QString& lists, const QString& land)
{
    const QStringList catalogueLines = germanLines(land + QStringLiteral("/bezeich.txt"));
    const zp::lang::LabelCatalogue catalogue = zp::lang::LabelCatalogue::fromLines(catalogueLines);
    int failures = 0;
    for (const zp::lang::Language& l : zp::lang::languages()) {
        const QString code = QString::fromLatin1(l.code);
        const zp::lang::LinesFile list = zp::lang::readLines(lists + u'/' + code + QStringLiteral(".txt"));
        // Index 0 is skipped. A language without a readable word list is skipped silently and does
        // not count as a failure.
        if (l.index == 0 || list.state != zp::lang::FileState::Read)
            continue;
        QStringList errors;
        QStringList missing;
        const zp::lang::Dictionary d = zp::lang::Dictionary::parse(list.lines.join(u'\n'), &errors);
        const QStringList captions = zp::lang::translateCatalogue(catalogue, d, &missing);
        QStringList radios[3];
        for (int i = 0; i < 3; ++i)
            radios[i] = zp::lang::translateLines(germanLines(land + u'/' + zp::lang::radioName(i + 1, "de")), d, &missing);
        QStringList contexts;
        // One context per message is built, "meldung 0", "meldung 1" and so on, and passed with
        // the German message lines to translateLines.
        for (int n = 0; n < zp::MessageTexts::Count; ++n)
            contexts << QStringLiteral("meldung %1").arg(n);
        const QStringList messages = zp::lang::translateLines(germanLines(land + u'/' + zp::lang::messageName("de")), d,
                                                              &missing, contexts);
        for (const QString& e : errors)
            std::fprintf(stderr, "%s.txt: %s\n", l.code, qPrintable(e));
        for (const QString& m : missing)
            std::fprintf(stderr, "%s.txt: keine Übersetzung für „%s“\n", l.code, qPrintable(m));
        // Any parse error or missing word counts the language as one failure, and none of its
        // files are written.
        if (!errors.isEmpty() || !missing.isEmpty()) {
            ++failures;
            continue;
        }
        // The files are written in a fixed order and the chain stops at the first failed write.
        // Files already written stay, and the language adds one failure.
        bool ok = write(land + u'/' + zp::lang::translationName(code), zp::lang::languageFileBytes(captions));
        for (int i = 0; i < 3; ++i)
            ok = ok && write(land + u'/' + zp::lang::radioName(i + 1, code), zp::lang::languageFileBytes(radios[i]));
        ok = ok && write(land + u'/' + zp::lang::messageName(code), zp::lang::languageFileBytes(messages));
        // the whole list: the program's own texts are looked up by their German wording
        ok = ok && write(land + u'/' + zp::ProgramTexts::fileName(code),
                         zp::lang::languageFileBytes(zp::ProgramTexts::toLines(d.entries())));
        failures += ok ? 0 : 1;
        std::printf("%s: %d Einträge\n", l.code, catalogue.size());
    }
    // Exits with 1 if any language failed, even when the others were all written.
    return failures ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets both commands run without a display. Any argument count other
    // than the two forms prints the usage and returns 2.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("export"))
        return exportFiles(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("build"))
        return buildFiles(args[2], args[3]);
    std::fprintf(stderr, "zp_language export <land> | build <wortlisten> <land>\n");
    return 2;
}
