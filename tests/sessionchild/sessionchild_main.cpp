// The whole program in a process of its own, wired to the session as the real entry point
// is, on the program folder given as argument. It calculates tip rows ("after": before it
// reports ready; "during": right after), and when it ends it prints the rows it holds.
// "export <file> <step> [<failing rename>]" instead exports the language catalogue to file
// and kills itself with SIGKILL when the writing of the pair reaches that step ("stop:<step>":
// stops itself there).
// "browser <module folder>" instead reports whether the start made a GL context, and opens
// the browser form when a line "browser" comes on its input.
#include "app/forms.h"
#include "app/mainform.h"
#include "app/sessionend.h"
#include "doubles.h"
#include "calc/ui/tiprows.h"
#include "online/ui/browserform.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/ui/programmodule.h"
#include "platform/savefile.h"

#include <QApplication>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <unistd.h>

namespace {

void print(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void printRows(zp::TForm1& main)
{
    for (int r = 0; r < 12; ++r)
        for (int p = 0; p < 6; ++p) {
            const QLineEdit* e = main.tipRows().field(r, p);
            print(QStringLiteral("row %1=%2").arg(e->objectName(), e->text()));
        }
}

int browser(QApplication& app, const QString& moduleFolder)
{
    zp::setProgramModuleFolder(moduleFolder);
    zp::TForm1* main = zp::createForms({});
    zp::endWithSession(*main);
    main->show();
    QApplication::processEvents();
    const QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    print(QStringLiteral("gl context made: %1").arg(shared && shared->isValid() ? "yes" : "no"));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input] {
        char line[64] = {};
        if (::read(STDIN_FILENO, line, sizeof line - 1) <= 0) {
            input.setEnabled(false);
            return;
        }
        if (qstrncmp(line, "browser", 7) != 0)
            return;
        zp::TWebbrow* web = zp::forms().webbrow;
        web->show();
        QApplication::processEvents();
        print(QStringLiteral("browser %1").arg(web->webBrowser1() ? "loaded" : "missing"));
    });
    print(QStringLiteral("ready"));
    const int rc = app.exec();
    zp::destroyForms();
    return rc;
}

const char* g_killStep = "";
int g_failingRename = 0;

// "stop:<step>" stops the process there instead, as if it were slow, until SIGCONT.
void killAtStep(const char* step)
{
    if (std::strcmp(step, g_killStep) == 0)
        ::raise(SIGKILL);
    if (std::strncmp(g_killStep, "stop:", 5) == 0 && std::strcmp(step, g_killStep + 5) == 0)
        ::raise(SIGSTOP);
}

int renameOrFail(const char* from, const char* to)
{
    static int renames = 0;
    if (++renames == g_failingRename) {
        errno = EIO;
        return -1;
    }
    return ::rename(from, to);
}

// Exports the catalogue as the hidden menu command does; the file dialog answers file.
int exportPair(const QString& file)
{
    // no box may wait for a user here, the start-up's note on the missing draws included
    zp::ScriptedDialogs dialogs;
    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    zp::ScriptedFileDialogs files;
    files.answers << file;
    zp::writeFilesTogetherStep = killAtStep;
    zp::writeFilesTogetherRename = renameOrFail;
    main->Export1Click();
    print(dialogs.errors.isEmpty() ? QStringLiteral("exported") : QStringLiteral("failed: ") + dialogs.errors.join(u' '));
    zp::destroyForms();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    zp::beforeApplication();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    zp::setProgramFolderOverride(QString::fromLocal8Bit(argv[1]));
    if (qstrcmp(argv[2], "browser") == 0 && argc > 3)
        return browser(app, QString::fromLocal8Bit(argv[3]));
    if (qstrcmp(argv[2], "export") == 0) {
        if (argc < 5)
            return 2;
        g_killStep = argv[4];
        g_failingRename = argc > 5 ? std::atoi(argv[5]) : 0;
        return exportPair(QString::fromLocal8Bit(argv[3]));
    }
    const bool during = qstrcmp(argv[2], "during") == 0;

    zp::TForm1* main = zp::createForms({});
    zp::endWithSession(*main);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [main] {
        printRows(*main);
        print(QStringLiteral("ended"));
    });
    main->show();
    QApplication::processEvents();
    zp::RandomGenerator::shared().setSeed(4711);
    if (!during)
        main->Label28Click();
    QTimer::singleShot(0, [main, during] {
        if (!during)
            printRows(*main);
        print(QStringLiteral("ready"));
        if (during)
            main->Label28Click();
    });
    const int rc = app.exec();
    zp::destroyForms();
    return rc;
}
