// Renders every page of the main window and every form into PNG files, so the layout can
// be looked at without a display.
#include "app/forms.h"
#include "app/mainform.h"
#include "draws/drawsfile.h"
#include "fixtures/drawfixtures.h"
#include "doubles.h"
#include "platform/ui/dialogs.h"
#include "platform/programfolder.h"
#include "platform/ui/controls.h"
#include "stats/ui/prizeform.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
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
    QList<zp::DrawRecord> history = fixtures::syntheticHistory(3000, zp::dates::today() - 1);
    // digits for the Super 6 and Spiel 77 pages
    for (int i = 0; i < history.size(); ++i) {
        for (int d = 0; d < 6; ++d)
            history[i].super6[std::size_t(d)] = quint8((i * 7 + d * 3) % 10);
        for (int d = 0; d < 7; ++d)
            history[i].spiel77[std::size_t(d)] = quint8((i * 3 + d * 5 + i / 7) % 10);
    }
    zp::DrawsFile(home.path() + "/").append(history);

    zp::TForm1* main = zp::createForms({});
    main->show();
    QApplication::processEvents();
    QTabWidget* pages = main->controls().pages;
    for (int i = 0; i < pages->count(); ++i) {
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        grab(main, QStringLiteral("%1/main-%2-%3.png").arg(out).arg(i).arg(pages->tabText(i).replace(' ', '_')));
        if (pages->widget(i)->objectName() == QLatin1String("TabSheet6")) {
            QTabWidget* sub = main->controls().calcPages;
            for (int j = 0; j < sub->count(); ++j) {
                sub->setCurrentIndex(j);
                QApplication::processEvents();
                grab(main, QStringLiteral("%1/main-%2-%3-%4.png").arg(out).arg(i).arg(j).arg(sub->tabText(j).replace(' ', '_')));
            }
        }
    }
    // the per-draw and digit charts
    main->Button9Click();
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/chart-primes-per-draw.png").arg(out));
    main->Button10Click();
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/chart-odd-per-draw.png").arg(out));
    pages->setCurrentWidget(main->controls().super6.page);
    main->Verteilung(7);
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/chart-super6-digits.png").arg(out));
    pages->setCurrentWidget(main->controls().spiel77.page);
    main->controls().spiel77.mode->setItemIndex(0);
    main->Verteilung77(1);
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/chart-spiel77-digits.png").arg(out));
    // the prize form with counts and the average quotas
    if (zp::TForm9* form9 = zp::forms().form9) {
        form9->countEdit(0)->setText(QStringLiteral("3"));
        form9->countEdit(2)->setText(QStringLiteral("1"));
        form9->countEdit(7)->setText(QStringLiteral("1"));
        form9->SpeedButton1Click();
        form9->statusPanel(1)->setText(QStringLiteral("Keine Gewähr für die Richtigkeit der Zahlen!"));
    }
    for (QDialog* d : main->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        d->adjustSize();
        grab(d, QStringLiteral("%1/form-%2.png").arg(out, d->objectName()));
    }
    main->close();
    zp::destroyForms();
    return 0;
}
