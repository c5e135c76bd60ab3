// Renders every page of the main window and every form into PNG files, so the layout can
// be looked at without a display.
#include "app/forms.h"
#include "core/languagefiles.h"
#include "app/mainform.h"
#include "draws/drawsfile.h"
#include "draws/ui/drawentry.h"
#include "draws/ui/drawentryform.h"
#include "fixtures/drawfixtures.h"
#include "doubles.h"
#include "platform/ui/dialogs.h"
#include "platform/programfolder.h"
#include "online/ui/browserform.h"
#include "online/ui/scriptchooserform.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printsettingsdialog.h"
#include "platform/ui/controls.h"
#include "stats/ui/prizeform.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>
#include <QWebEngineView>

namespace {

void grab(QWidget* w, const QString& file)
{
    w->grab().save(file);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded browser will not start as root with its sandbox on (builds and CI run as
    // root); this tool shows it nothing but its own built-in page.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    // a language code as second argument renders in that language
    const QString code = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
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
    if (!code.isEmpty()) {
        const QDir land(QCoreApplication::applicationDirPath() + QStringLiteral("/land"));
        QDir().mkpath(home.path() + "/land");
        for (const QString& name : land.entryList(QDir::Files))
            QFile::copy(land.filePath(name), home.path() + "/land/" + name);
        for (const zp::lang::Language& l : zp::lang::languages())
            if (code == QLatin1String(l.code))
                main->applyLanguage(l.index);
        QApplication::processEvents();
    }
    const QString prefix = code.isEmpty() ? QString() : code + u'-';
    QTabWidget* pages = main->controls().pages;
    // every page at the designed size, then scaled with a taller window
    auto grabPages = [&](const QString& suffix) {
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            grab(main, QStringLiteral("%1/%2main-%3-%4%5.png").arg(out, prefix).arg(i).arg(pages->tabText(i).replace(' ', '_').replace('/', '_'), suffix));
            if (pages->widget(i) == main->controls().calcPage) {
                QTabWidget* sub = main->controls().calcPages;
                for (int j = 0; j < sub->count(); ++j) {
                    sub->setCurrentIndex(j);
                    QApplication::processEvents();
                    grab(main, QStringLiteral("%1/%2main-%3-%4-%5%6.png").arg(out, prefix).arg(i).arg(j).arg(sub->tabText(j).replace(' ', '_').replace('/', '_'), suffix));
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
    // the chooser as the hand-in shows it: the shipped example listed, parameters filled
    QDir().mkpath(home.path() + "/Script");
    QFile::copy(QStringLiteral(ZP_BIN_DIR "/Script/Beispiel.qks"), home.path() + "/Script/Beispiel.qks");
    zp::TQKSForm* qks = zp::forms().qksForm;
    qks->FormShow();
    qks->LabeledEdit2->setText(QStringLiteral("0"));
    qks->LabeledEdit3->setText(QStringLiteral("0"));
    qks->LabeledEdit4->setText(QStringLiteral("anmeldename"));
    qks->LabeledEdit5->setText(QStringLiteral("geheim"));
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
        if (d == zp::forms().form3)
            continue;   // the entry form is made anew by its button, shown below
        d->adjustSize();
        grab(d, QStringLiteral("%1/%2form-%3.png").arg(out, prefix, d->objectName()));
    }
    // the entry form as "Eingeben" makes it
    zp::DrawEntry& entry = main->drawEntry();
    entry.execForm = [&](zp::TForm3& form) {
        form.adjustSize();
        grab(&form, QStringLiteral("%1/%2form-Form3.png").arg(out, prefix));
        return int(QDialog::Rejected);
    };
    main->BitBtn8Click();
    // the print dialog as the print run shows it, at its designed height
    zp::TForm5* form5 = zp::forms().form5;
    form5->showTicketControls();
    form5->resize(form5->sizeHint().width(), std::max(408, form5->sizeHint().height()));
    QApplication::processEvents();
    grab(form5, QStringLiteral("%1/form-Form5-print.png").arg(out));
    // and in the online hand-in's layout
    form5->setOnlineLayout(true, main->state().messages[37]);
    QApplication::processEvents();
    grab(form5, QStringLiteral("%1/form-Form5-online.png").arg(out));
    form5->setOnlineLayout(false);
    // the browser form as it would stand on a portal's upload page
    if (zp::TWebbrow* web = zp::forms().webbrow) {
        web->resize(780, 560);   // its own size, not the one the loop above fitted
        web->show();
        QEventLoop loaded;
        QObject::connect(web->webBrowser1(), &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
        QTimer::singleShot(15000, &loaded, &QEventLoop::quit);
        web->webBrowser1()->setHtml(QStringLiteral(
            "<html><body style='font-family:sans-serif'><h2>Beispielportal</h2>"
            "<form name='upload'><p>Lotterie: <select name='product_type'><option>UK_LOTTO</option></select></p>"
            "<p>Datei: <input type='file' name='comfort_file'></p>"
            "<p>Monate: <input name='month' value='0'></p>"
            "<p><input type='submit' name='warenkorb' value='In den Warenkorb'></p></form></body></html>"));
        loaded.exec();
        QEventLoop painted;
        QTimer::singleShot(500, &painted, &QEventLoop::quit);
        painted.exec();
        grab(web, QStringLiteral("%1/form-Webbrow-shown.png").arg(out));
        web->hide();
    }
    zp::forms().druckerwahl->Button1Click();
    grab(zp::forms().druckerwahl, QStringLiteral("%1/form-Druckerwahl-filled.png").arg(out));
    main->close();
    zp::destroyForms();
    return 0;
}
