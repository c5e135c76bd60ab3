// The whole program in a process of its own, wired to the session as the real entry point
// is, on the program folder given as argument. It calculates tip rows ("after": before it
// reports ready; "during": right after), and when it ends it prints the rows it holds.
// "export <file> <step> [<failing rename>]" instead exports the language catalogue to file
// and kills itself with SIGKILL when the writing of the pair reaches that step ("stop:<step>":
// stops itself there).
// "browser <module folder>" instead reports whether the start made a GL context, and opens
// the browser form when a line "browser" comes on its input.
// "moment <name> [cert=<file>] [raise=<signal>]" instead leads the program to one moment (a box open, a job
// under way; see startMoment) and waits there for the end. It prints "shown <class>|<text>"
// for each window that shows, "opened <address>" for each document or address handed to the
// desktop, "ended" when the program ends; on the input line "closebox" it presses the main
// window's close box as a window manager does (X11 only), on "quit" the session ends.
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
#include "online/smtpsender.h"
#include "online/ui/mailclientform.h"
#include "online/ui/scriptchooserform.h"
#include "platform/ui/controls.h"
#include "print/ui/printsettingsdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QOpenGLContext>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <unistd.h>
#include <xcb/xcb.h>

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

// Prints every document or address the program hands to the desktop.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls()
    {
        for (const char* s : kSchemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(s), this, "open");
    }
    ~OpenedUrls() override
    {
        for (const char* s : kSchemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(s));
    }
    static constexpr const char* kSchemes[] = {"http", "https", "file", "mailto"};
public slots:
    void open(const QUrl& url) { print(QStringLiteral("opened ") + url.toString()); }
};

// What the user does in a window as it shows, before the moment is reached.
using Reply = std::function<bool(QWidget*)>;

// Prints each window that shows and lets the first reply that takes it act on it.
class WindowWatch : public QObject {
public:
    explicit WindowWatch(QWidget* main) : main_(main) { qApp->installEventFilter(this); }
    QList<Reply> replies;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w == main_ || w->windowType() == Qt::ToolTip)
            return false;
        QString text = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w))
            text = box->text();
        else if (auto* input = qobject_cast<QInputDialog*>(w))
            text = input->labelText();
        print(QStringLiteral("shown %1|%2").arg(QLatin1String(w->metaObject()->className()), text.simplified()));
        // after the show, inside the window's own loop, as a user's click comes
        QTimer::singleShot(0, w, [this, w] {
            for (qsizetype i = 0; i < replies.size(); ++i)
                if (replies[i](w)) {
                    replies.removeAt(i);
                    return;
                }
        });
        return false;
    }

private:
    QWidget* main_;
};

// The close box as a window manager presses it: WM_DELETE_WINDOW to the main window.
void pressCloseBox(QWidget& main)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        print(QStringLiteral("closebox needs X11"));
        return;
    }
    xcb_connection_t* c = x11->connection();
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = xcb_window_t(main.windowHandle()->winId());
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, ev.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

bool isBox(QWidget* w, const char* textPart)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    return box && box->text().contains(QString::fromUtf8(textPart));
}

Reply answerBox(const char* textPart, QMessageBox::StandardButton button)
{
    return [textPart, button](QWidget* w) {
        if (!isBox(w, textPart))
            return false;
        static_cast<QMessageBox*>(w)->button(button)->click();
        return true;
    };
}

// after: runs once the box is answered, right before the work it asked for goes on
Reply answerInput(const char* textPart, const QString& value, std::function<void()> after = {})
{
    return [textPart, value, after](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        if (!input || !input->labelText().contains(QString::fromUtf8(textPart)))
            return false;
        input->setTextValue(value);
        input->accept();
        if (after)
            after();
        return true;
    };
}

void printRunning() { print(QStringLiteral("running")); }

template <class Form>
Reply whenShown(std::function<void(Form*)> act)
{
    return [act](QWidget* w) {
        auto* f = qobject_cast<Form*>(w);
        if (!f)
            return false;
        act(f);
        return true;
    };
}

// Starts what leads to the moment; false for a name it does not know.
// raised: the signal that the child sends itself as the work starts (0: none)
bool startMoment(const QString& name, zp::TForm1& main, WindowWatch& watch, int raised)
{
    const zp::MainControls& c = main.controls();
    // a box opened while the calculation lets events through
    auto duringCalculation = [&main](std::function<void()> open) {
        QTimer::singleShot(0, &main, open);
        main.Label28Click();
    };
    if (name == QLatin1String("update-failure") || name == QLatin1String("update-slow"))
        main.ZiffernpilotClick();
    else if (name == QLatin1String("rebuild-count") || name == QLatin1String("rebuild-slow")) {
        watch.replies << answerBox("komplett aus dem Internet", QMessageBox::Yes);
        main.Button7Click();
    } else if (name == QLatin1String("backtest-seed"))
        main.BitBtn9Click();
    else if (name == QLatin1String("backtest-running")) {
        watch.replies << answerInput("Glückszahl", QStringLiteral("4711"), printRunning);
        main.BitBtn9Click();
    } else if (name == QLatin1String("comparison-threshold"))
        main.BitBtn19Click();
    else if (name == QLatin1String("comparison-found")) {
        watch.replies << answerInput("", QStringLiteral("2"));
        main.BitBtn19Click();
    } else if (name == QLatin1String("comparison-running")) {
        // from the first draw on, which takes a while; 7 hits are never found
        const QList<zp::DrawRecord> records = main.history().records();
        if (!records.isEmpty())
            c.drawDatePicker->setDayCount(records.first().date);
        // it lets no events through until it is done: the signal has to come from within
        watch.replies << answerInput("", QStringLiteral("7"), [raised] {
            printRunning();
            if (raised)
                ::raise(raised);
        });
        main.BitBtn19Click();
    } else if (name == QLatin1String("weighting-form") || name == QLatin1String("calculation-running"))
        main.Label28Click();
    else if (name == QLatin1String("calculation-mail-form"))
        duringCalculation([&main] { main.SpeedButton36Click(); });
    else if (name == QLatin1String("calculation-open-dialog"))
        duringCalculation([&main] { main.SpeedButton16Click(); });
    else if (name == QLatin1String("calculation-lucky-number"))
        duringCalculation([&c] { c.luckyNumber->click(); });
    else if (name == QLatin1String("calculation-refusal"))
        duringCalculation([&main] { main.ZiffernpilotClick(); });
    else if (name == QLatin1String("handin-dialog"))
        main.OnlineTippClick();
    else if (name == QLatin1String("handin-slow") || name == QLatin1String("script-refresh-slow")) {
        watch.replies << whenShown<zp::TForm5>([](zp::TForm5* f) { f->BitBtn3Click(); });
        watch.replies << whenShown<zp::TQKSForm>([](zp::TQKSForm* f) { f->BitBtn2Click(); });
        main.OnlineTippClick();
    } else if (name == QLatin1String("mail-send-slow")) {
        // what the user typed into the form before sending
        watch.replies << whenShown<zp::TMailerForm>([](zp::TMailerForm* f) {
            f->findChild<QLineEdit*>(QStringLiteral("ledTo"))->setText(QStringLiteral("neu@example.org"));
            f->findChild<QPushButton*>(QStringLiteral("btnSendMail"))->click();
        });
        main.SpeedButton36Click();
    } else
        return false;
    return true;
}

int moment(QApplication& app, const QString& name, const QStringList& options)
{
    int raised = 0;
    for (const QString& o : options) {
        if (o.startsWith(QLatin1String("cert=")))
            zp::SmtpSender::setCaFileOverride(o.mid(5));
        else if (o.startsWith(QLatin1String("raise=")))
            raised = o.mid(6).toInt();
    }
    zp::TForm1* main = zp::createForms({});
    zp::endWithSession(*main);
    OpenedUrls opened;
    WindowWatch watch(main);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { print(QStringLiteral("ended")); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&input, main] {
        char line[64] = {};
        if (::read(STDIN_FILENO, line, sizeof line - 1) <= 0) {
            input.setEnabled(false);
            return;
        }
        if (qstrncmp(line, "closebox", 8) == 0)
            pressCloseBox(*main);
        // the session's end as the platform passes it on: a request to quit
        if (qstrncmp(line, "quit", 4) == 0)
            QCoreApplication::quit();
    });
    main->show();
    QApplication::processEvents();
    zp::RandomGenerator::shared().setSeed(4711);
    bool known = true;
    QTimer::singleShot(0, main, [&] {
        print(QStringLiteral("ready"));
        known = startMoment(name, *main, watch, raised);
    });
    const int rc = app.exec();
    zp::destroyForms();
    return known ? rc : 2;
}

} // namespace

int main(int argc, char** argv)
{
    zp::beforeApplication();
    // a test may run it on an X server of its own
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    zp::setProgramFolderOverride(QString::fromLocal8Bit(argv[1]));
    if (qstrcmp(argv[2], "browser") == 0 && argc > 3)
        return browser(app, QString::fromLocal8Bit(argv[3]));
    if (qstrcmp(argv[2], "moment") == 0 && argc > 3) {
        QStringList options;
        for (int i = 4; i < argc; ++i)
            options << QString::fromLocal8Bit(argv[i]);
        return moment(app, QString::fromLocal8Bit(argv[3]), options);
    }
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

#include "sessionchild_main.moc"
