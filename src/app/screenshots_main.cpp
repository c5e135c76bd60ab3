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
#include "platform/programtexts.h"
#include "platform/registry.h"
#include "calc/ui/tiprows.h"
#include "online/ui/browserengine.h"
#include "online/ui/browserform.h"
#include "online/ui/scriptchooserform.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printfontdialog.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slippreview.h"
#include "print/ui/slipreportform.h"
#include "print/slippainter.h"
#include "platform/ui/controls.h"
#include "stats/ui/prizeform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QLocale>
#include <QLineEdit>
#include <QDeadlineTimer>
#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QEventLoop>

#include <functional>

namespace {

void grab(QWidget* w, const QString& file)
{
    w->grab().save(file);
}

// A page whose tab is hidden is never shown by the program; its tab bar would draw the
// hidden tab's caption clipped into a corner, so such a page is rendered on its own.
QWidget* shownAs(QTabWidget* tabs, int index, QWidget* window)
{
    return tabs->isTabVisible(index) ? window : tabs->widget(index);
}

// Runs an action that shows a modal form, grabs the form as the program shows it (after
// `prepare` filled in what a user would type) and closes it with its abort button.
void grabModal(const QString& file, const std::function<void()>& action,
               const std::function<void(QDialog*)>& prepare = {}, const char* abortButton = nullptr)
{
    // polled, since the action may let events through before its form is shown
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        poll.stop();
        if (prepare)
            prepare(d);
        QApplication::processEvents();
        grab(d, file);
        if (auto* abort = abortButton ? d->findChild<QPushButton*>(QString::fromLatin1(abortButton)) : nullptr)
            abort->click();
        else
            d->reject();
    });
    poll.start();
    action();
}

void setText(QDialog* d, const char* name, const QString& text)
{
    if (auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(name)))
        edit->setText(text);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded browser will not start as root with its sandbox on (builds and CI run as
    // root); this tool shows it nothing but its own built-in page.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    // Qt's own dialog texts in German, as the program starts; a switch changes them
    zp::usePlatformLanguage(QStringLiteral("de"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screens");
    // a language code as second argument renders in that language
    const QString code = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    QDir().mkpath(out);

    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    zp::setProgramFolderOverride(home.path() + "/");
    // message boxes would block an unattended run
    zp::ScriptedDialogs dialogs;
    // German day names in the draw lines, as on a German desktop
    if (code.isEmpty())
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // the addresses a user sets, so the link labels and the banner show them
    {
        zp::RegistryKey settings(QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59"));
        settings.open();
        const char* const addresses[][2] = {
            {"ProductPageURL", "https://www.ziffernpilot.example/"},
            {"OperatorURL", "https://www.lotterie.example/"},
            {"MakerURL", "https://www.quenzel.example/"},
            {"OtherProduct1URL", "https://www.quenzel.example/klickhelfer"},
            {"OtherProduct2URL", "https://www.quenzel.example/lottopilot"},
            {"OtherProduct3URL", "https://www.quenzel.example/totopilot"},
            {"OtherProduct4URL", "https://www.quenzel.example/kenopilot"}};
        for (const auto& a : addresses)
            settings.writeString(QString::fromLatin1(a[0]), QString::fromLatin1(a[1]));
        settings.save();
    }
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
    // tip rows as a player keeps them, evaluated against the latest draw
    {
        const int rows[][6] = {{3, 11, 19, 27, 42, 55}, {7, 14, 22, 31, 38, 50}, {1, 9, 24, 33, 46, 58},
                               {5, 16, 28, 37, 44, 52}, {2, 13, 21, 35, 49, 57}, {8, 17, 26, 39, 41, 53}};
        const zp::DrawRecord& latest = history.last();
        for (int r = 0; r < 6; ++r)
            for (int p = 0; p < 6; ++p)
                main->tipRows().field(r, p)->setText(QString::number(rows[r][p]));
        // two numbers of the latest draw in the second row, so a hit shows
        main->tipRows().field(1, 0)->setText(QString::number(latest.numbers[0]));
        main->tipRows().field(1, 1)->setText(QString::number(latest.numbers[1]));
        main->SpeedButton5Click();
        QApplication::processEvents();
    }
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
            grab(shownAs(pages, i, main), QStringLiteral("%1/%2main-%3-%4%5.png").arg(out, prefix).arg(i).arg(pages->tabText(i).replace(' ', '_').replace('/', '_'), suffix));
            if (pages->widget(i) == main->controls().calcPage) {
                QTabWidget* sub = main->controls().calcPages;
                for (int j = 0; j < sub->count(); ++j) {
                    sub->setCurrentIndex(j);
                    QApplication::processEvents();
                    grab(shownAs(sub, j, main), QStringLiteral("%1/%2main-%3-%4-%5%6.png").arg(out, prefix).arg(i).arg(j).arg(sub->tabText(j).replace(' ', '_').replace('/', '_'), suffix));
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
    // the script as it reads in a player's program folder rather than in this tool's
    // temporary one (the manual's example folder is ~/Ziffernpilot)
    qks->setScriptPath(QStringLiteral("/home/erika/Ziffernpilot/Script/Beispiel.qks"));
    // every chart of the "Diagramm" page, through its button
    const struct {
        const char* button;
        const char* file;
    } charts[] = {{"SpeedButton200", "distribution"}, {"SpeedButton1", "pairs"}, {"SpeedButton3", "triples"},
                  {"SpeedButton2", "quadruples"},     {"SpeedButton900", "sums"}, {"SpeedButton9", "overdue"},
                  {"Button6", "tip-distribution"},   {"Button8", "superzahl-pending"}};
    for (const auto& chart : charts) {
        pages->setCurrentWidget(main->controls().diagramPage);
        QApplication::processEvents();
        if (auto* b = main->findChild<QAbstractButton*>(QString::fromLatin1(chart.button)))
            b->click();
        pages->setCurrentWidget(main->controls().diagramPage);
        QApplication::processEvents();
        grab(main, QStringLiteral("%1/%2chart-%3.png").arg(out, prefix, QString::fromLatin1(chart.file)));
    }
    // the per-draw and digit charts
    main->Button9Click();
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/%2chart-primes-per-draw.png").arg(out, prefix));
    main->Button10Click();
    QApplication::processEvents();
    grab(main, QStringLiteral("%1/%2chart-odd-per-draw.png").arg(out, prefix));
    pages->setCurrentWidget(main->controls().super6.page);
    main->Verteilung(7);
    QApplication::processEvents();
    grab(main->controls().super6.page, QStringLiteral("%1/%2chart-super6-digits.png").arg(out, prefix));
    pages->setCurrentWidget(main->controls().spiel77.page);
    main->controls().spiel77.mode->setItemIndex(0);
    main->Verteilung77(1);
    QApplication::processEvents();
    grab(main->controls().spiel77.page, QStringLiteral("%1/%2chart-spiel77-digits.png").arg(out, prefix));
    // the prize form with counts and the average quotas
    if (zp::TForm9* form9 = zp::forms().form9) {
        form9->countEdit(0)->setText(QStringLiteral("3"));
        form9->countEdit(2)->setText(QStringLiteral("1"));
        form9->countEdit(7)->setText(QStringLiteral("1"));
        form9->SpeedButton1Click();
    }
    for (QDialog* d : main->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d == zp::forms().form3)
            continue;   // the entry form is made anew by its button, shown below
        d->adjustSize();
        grab(d, QStringLiteral("%1/%2form-%3.png").arg(out, prefix, d->objectName()));
    }
    // the entry form and the row editor as their buttons open them
    grabModal(QStringLiteral("%1/%2form-Form3.png").arg(out, prefix), [main] { main->BitBtn8Click(); });
    grabModal(QStringLiteral("%1/%2form-Form6-row.png").arg(out, prefix), [main] { main->TippEditClick(1); });
    // the e-mail form as the envelope opens it, with the addresses a user keeps there
    grabModal(QStringLiteral("%1/%2form-MailerForm-tips.png").arg(out, prefix), [main] { main->SpeedButton36Click(); },
              [](QDialog* d) {
                  setText(d, "ledHost", QStringLiteral("smtp.mailanbieter.example"));
                  setText(d, "LedUser", QStringLiteral("erika.muster"));
                  setText(d, "LEdPass", QStringLiteral("geheim"));
                  setText(d, "ledFrom", QStringLiteral("erika.muster@mailanbieter.example"));
                  setText(d, "ledTo", QStringLiteral("tippgemeinschaft@mailanbieter.example"));
              });
    // the print dialog as the print run opens it
    grabModal(QStringLiteral("%1/%2form-Form5-run.png").arg(out, prefix), [main] { main->SpeedButton12Click(); }, {},
              "BitBtn1");
    // the print dialog as the print run shows it, at its designed height
    zp::TForm5* form5 = zp::forms().form5;
    form5->showTicketControls();
    form5->resize(form5->sizeHint().width(), std::max(408, form5->sizeHint().height()));
    QApplication::processEvents();
    grab(form5, QStringLiteral("%1/%2form-Form5-print.png").arg(out, prefix));
    // and in the online hand-in's layout
    form5->setOnlineLayout(true, main->state().messages[37]);
    QApplication::processEvents();
    grab(form5, QStringLiteral("%1/%2form-Form5-online.png").arg(out, prefix));
    form5->setOnlineLayout(false);
    // the font dialog of "Schriftart" and the slip's report preview
    {
        zp::PrintFontDialog fonts(form5->speedButton1()->font(), form5->printFontColour);
        fonts.adjustSize();
        grab(&fonts, QStringLiteral("%1/%2form-PrintFontDialog.png").arg(out, prefix));
        zp::SlipChoices choices;
        choices.top = 50;
        choices.left = 52;
        choices.saturday = true;
        zp::TipFieldTexts tips;
        tips[0] = {"3", "11", "19", "27", "35", "43"};
        zp::SlipPositionEdits edits = zp::SlipPositionEdits::defaults();
        zp::TForm4* form4 = zp::forms().form4;
        form4->setPaper(zp::slipPaper(3));
        form4->setJob(zp::buildSlipJob(choices, tips, edits, QString()).value);
        zp::SlipPreview preview(*form4);
        preview.show();
        QApplication::processEvents();
        grab(&preview, QStringLiteral("%1/%2form-SlipPreview.png").arg(out, prefix));
        zp::SlipPageSetup setup(form4->pageLayout());
        setup.adjustSize();
        grab(&setup, QStringLiteral("%1/%2form-SlipPageSetup.png").arg(out, prefix));
        preview.hide();
        form4->setPaper(zp::kInitialSlipPaper);
    }
    // the browser form as it would stand on a portal's upload page
    if (zp::TWebbrow* web = zp::forms().webbrow) {
        web->resize(780, 560);   // its own size, not the one the loop above fitted
        web->show();
        if (zp::BrowserView* view = web->webBrowser1()) {
            view->setHtml(QStringLiteral(
                "<html><body style='font-family:sans-serif'><h2>Beispielportal</h2>"
                "<form name='upload'><p>Lotterie: <select name='product_type'><option>UK_LOTTO</option></select></p>"
                "<p>Datei: <input type='file' name='comfort_file'></p>"
                "<p>Monate: <input name='month' value='0'></p>"
                "<p><input type='submit' name='warenkorb' value='In den Warenkorb'></p></form></body></html>"));
            // the page has loaded when the form's progress bar is full
            QDeadlineTimer deadline(15000);
            while (web->progressBar1()->value() < 100 && !deadline.hasExpired())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QEventLoop painted;
        QTimer::singleShot(500, &painted, &QEventLoop::quit);
        painted.exec();
        grab(web, QStringLiteral("%1/%2form-Webbrow-shown.png").arg(out, prefix));
        web->hide();
    }
    zp::forms().druckerwahl->Button1Click();
    grab(zp::forms().druckerwahl, QStringLiteral("%1/%2form-Druckerwahl-filled.png").arg(out, prefix));
    main->close();
    zp::destroyForms();
    return 0;
}
