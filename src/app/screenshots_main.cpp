// Renders every page of the main window and every form into PNG files, so the layout can
// be looked at without a display.
#include "app/forms.h"
#include "app/mainform.h"
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "doubles.h"
#include "platform/ui/dialogs.h"
#include "platform/programfolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

void grab(QWidget* w, const QString& file)
{
    w->grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    QDir().mkpath(out);

    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    zp::setProgramFolderOverride(home.path() + "/");
    // message boxes would block an unattended run
    zp::ScriptedDialogs dialogs;
    zp::DrawsFile(home.path() + "/").append(fixtures::syntheticHistory(3000, zp::dates::today() - 1));

    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    QTabWidget* pages = main->controls().pages;
    // every page at the designed size, then scaled with a taller window
    auto grabPages = [&](const QString& suffix) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            grab(main, QStringLiteral("%1/main-%2-%3%4.png").arg(out).arg(i).arg(pages->tabText(i).replace(' ', '_'), suffix));
            if (pages->widget(i)->objectName() == QLatin1String("TabSheet6")) {
                QTabWidget* sub = main->controls().calcPages;
                for (int j = 0; j < sub->count(); ++j) {
                    sub->setCurrentIndex(j);
                    QApplication::processEvents();
                    grab(main, QStringLiteral("%1/main-%2-%3-%4%5.png").arg(out).arg(i).arg(j).arg(sub->tabText(j).replace(' ', '_'), suffix));
                }
                sub->setCurrentIndex(0);
            }
        }
        pages->setCurrentIndex(0);
    };
    grabPages(QString());
    const QSize designed = main->size();
    // the offscreen screen is 800 pixels wide: a taller window whose width still fits
    main->resize(designed.width(), designed.height() * 13 / 10);
    QApplication::processEvents();
    grabPages(QStringLiteral("-gross"));
    main->resize(designed);
    QApplication::processEvents();
    for (QDialog* d : main->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        d->adjustSize();
        grab(d, QStringLiteral("%1/form-%2.png").arg(out, d->objectName()));
    }
    main->close();
    zp::destroyForms();
    return 0;
}
