// The whole program in a process of its own, wired to the session as the real entry point
// is, on the program folder given as argument. It calculates tip rows ("after": before it
// reports ready; "during": right after), and when it ends it prints the rows it holds.
#include "app/forms.h"
#include "app/mainform.h"
#include "app/sessionend.h"
#include "calc/ui/tiprows.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/termsignals.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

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

} // namespace

int main(int argc, char** argv)
{
    zp::installTerminationHandlers();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    zp::setProgramFolderOverride(QString::fromLocal8Bit(argv[1]));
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
