/*
 * Starts a private cupsd for the test process and answers questions about the jobs it received.
 * start() builds a tree in a temporary folder: the two configuration files, both queue definitions
 * with generated PPDs, a copying filter and a link to the system's exec helper. It then launches
 * cupsd in the foreground, points both the CUPS_SERVER variable and libcups' default server at its
 * port, and polls until both queues are listed. The query methods all use CUPS_HTTP_DEFAULT, so
 * they reach this server only between a successful start() and stop(). stop() ends the daemon and
 * clears both settings; the destructor calls it.
 */
#pragma once
// A CUPS server of the test's own: cupsd with a configuration in a temporary folder,
// listening only on 127.0.0.1 at a free port, with two queues that write every job as it
// comes (one filter that copies it) to a file each. Their drivers (PPDs) are those of office
// printers: 12 pt hardware margins on every paper (A4, A5, Letter). "zptest" takes custom page
// sizes and has three trays; "zpplain" takes only its own papers and has two trays.
// The test process is pointed at it; the machine's own print system is never touched.
#include <cups/cups.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <map>

class CupsServer {
public:
    static constexpr const char* kQueue = "zptest";
    static constexpr const char* kPlainQueue = "zpplain";
    // ppd() writes this into every paper's ImageableArea and into HWMargins after truncating it to
    // int, so only whole points take effect.
    static constexpr double kHardwareMarginPt = 12;

    // Copying is deleted: the object owns a running daemon, its temporary folder and the
    // process-wide CUPS server setting, which stop() resets.
    CupsServer() = default;
    CupsServer(const CupsServer&) = delete;
    CupsServer& operator=(const CupsServer&) = delete;
    // stop() does nothing for a server that never started or has already stopped, so the
    // destructor is harmless after start() returned early with a reason.
    ~CupsServer() { stop(); }

    // Empty on success, else why the server could not run here. The default queue is the
    // one a new printer object starts on.
    QString start(const char* defaultQueue = kQueue)
    {
        // Searched only in /usr/sbin and /sbin. An empty result ends start() before anything is
        // written.
        const QString cupsd =
            QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd is not installed (package cups-daemon)");
        // With no usable temporary folder, none of the paths below would exist.
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder");
        const QString d = dir_.path();
        // root holds the configuration and PPDs, spool the jobs, out the printed files and driver
        // the options file. bin mirrors the ServerBin layout of filter and daemon helpers.
        for (const char* sub : {"root/ppd", "spool/tmp", "cache", "state", "log", "out", "driver", "bin/filter", "bin/daemon"})
            QDir(d).mkpath(QString::fromLatin1(sub));
        // cupsd checks that its folders are not writable by others
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        // The port is chosen before the configuration is written because cupsd.conf and every
        // later job URI embed it.
        port_ = freePort();
        if (port_ <= 0)
            return QStringLiteral("no free port on 127.0.0.1");

        // Listens on loopback only. PreserveJobFiles and PreserveJobHistory keep finished jobs on
        // record so completedJobs() and lastJobAttributes() can still see them. MaxJobs 0 sets no
        // limit on how many are kept.
        write("root/cupsd.conf", QStringLiteral("Listen 127.0.0.1:%1\n"
                                                "LogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                                "PreserveJobFiles Yes\nPreserveJobHistory Yes\nMaxJobs 0\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                                     .arg(port_));
        write("root/cups-files.conf",
              QStringLiteral("ServerRoot %1/root\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                             "ServerBin %1/bin\nFileDevice Yes\nSandboxing Relaxed\n")
                  .arg(d));
        QString printers;
        // Only the queue named by defaultQueue gets the DefaultPrinter tag. For example,
        // start(kPlainQueue) makes zpplain the default and zptest a plain Printer; a name matching
        // neither leaves no default.
        for (const char* queue : {kQueue, kPlainQueue}) {
            const QString tag = qstrcmp(queue, defaultQueue) == 0 ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer");
            // Each queue's device is its own outputFile(), so filter output lands in
            // out/<queue>.pdf. ErrorPolicy abort-job drops a failing job instead of stopping the
            // queue.
            printers += QStringLiteral("<%1 %2>\nInfo Test queue\nDeviceURI file://%3\n"
                                       "State Idle\nAccepting Yes\nShared No\nJobSheets none none\n"
                                       "ErrorPolicy abort-job\n</%1>\n")
                            .arg(tag, QString::fromLatin1(queue), outputFile(queue));
            // Only zptest gets the custom-size, three-tray driver; zpplain gets the fixed-paper,
            // two-tray one.
            write(QStringLiteral("root/ppd/%1.ppd").arg(QString::fromLatin1(queue)), ppd(qstrcmp(queue, kQueue) == 0));
        }
        write("root/printers.conf", printers);
        // Jobs pass one filter that copies them unchanged; the scheduler starts filters
        // through its own helper.
        const QString copy = d + QStringLiteral("/bin/filter/zpcopy");
        // A CUPS filter gets job-id, user, title, copies, options and an optional file. $5, the
        // options, goes to driverOptionsFile() and replaces what the previous job left there. cat
        // then copies $6, or stdin when $6 is absent, unchanged.
        write(QStringLiteral("bin/filter/zpcopy"), QStringLiteral("#!/bin/sh\nprintf '%s' \"$5\" > '%1'\nexec cat ${6:+\"$6\"}\n").arg(driverOptionsFile()));
        const auto exec = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                          QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(copy, exec);
        // The scheduler looks for this helper under ServerBin/daemon, so the system copy is linked
        // into the private bin tree. Without it start() gives up with the package name.
        const QString helper = QStringLiteral("/usr/lib/cups/daemon/cups-exec");
        if (!QFile::exists(helper))
            return QStringLiteral("%1 is missing (package cups-daemon)").arg(helper);
        QFile::link(helper, d + QStringLiteral("/bin/daemon/cups-exec"));
        // The exec mask gives the owner rwx and group and others r-x only, which passes cupsd's
        // check that its folders are not writable by others.
        for (const char* sub : {"bin", "bin/filter", "bin/daemon", "root", "root/ppd"})
            QFile::setPermissions(d + QLatin1Char('/') + QString::fromLatin1(sub), exec);
        // the filter runs as the scheduler's unprivileged user
        QFile::setPermissions(d + QStringLiteral("/driver"), exec | QFile::WriteGroup | QFile::WriteOther);

        process_.setProgram(cupsd);
        // -f keeps cupsd in the foreground, so QProcess tracks and can terminate it. -c and -s
        // name the two files written above.
        process_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/root/cupsd.conf"),
                               QStringLiteral("-s"), d + QStringLiteral("/root/cups-files.conf")});
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start();
        if (!process_.waitForStarted(10000))
            return QStringLiteral("cupsd does not start: %1").arg(process_.errorString());

        // server_ also tells stop() that the process-wide settings were changed and must be reset.
        server_ = QStringLiteral("127.0.0.1:%1").arg(port_).toUtf8();
        // The environment variable reaches code that reads CUPS_SERVER. cupsSetServer sets
        // libcups' own default, which the queries in this class use.
        qputenv("CUPS_SERVER", server_);
        cupsSetServer(server_.constData());
        // the queue answers once the scheduler has read its configuration
        QElapsedTimer guard;
        guard.start();
        // Polls every 50 ms for up to 20 s. A daemon that has ended is reported with its output
        // and the tail of its error log.
        while (guard.elapsed() < 20000) {
            if (process_.state() != QProcess::Running)
                return QStringLiteral("cupsd ended: %1 %2").arg(QString::fromLocal8Bit(process_.readAll()), errorLog());
            // A zero wait only processes pending events. If the daemon has just ended, the loop
            // goes back to the state check, which then returns the reason.
            if (process_.waitForFinished(0))
                continue;
            cups_dest_t* dests = nullptr;
            const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
            // Both queues must be listed, because tests print to either one.
            const bool found = cupsGetDest(kQueue, nullptr, n, dests) && cupsGetDest(kPlainQueue, nullptr, n, dests);
            cupsFreeDests(n, dests);
            if (found)
                return {};
            QThread::msleep(50);
        }
        return QStringLiteral("the test queue did not appear: %1").arg(errorLog());
    }

    // terminate() asks cupsd to stop; after 10 s it is killed, and the last wait collects it.
    void stop()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(10000))
                process_.kill();
            process_.waitForFinished(5000);
        }
        if (!server_.isEmpty()) {
            // A null name returns libcups to its default server, so later code in this process is
            // no longer sent to a port that is now closed.
            cupsSetServer(nullptr);
            qunsetenv("CUPS_SERVER");
            server_.clear();
        }
    }

    // Only meaningful while dir_ exists, that is, for the object's lifetime.
    QString outputFile(const char* queue = kQueue) const
    {
        return dir_.path() + QStringLiteral("/out/%1.pdf").arg(QString::fromLatin1(queue));
    }
    // The options the queue's driver got with the last job ("name=value ...").
    QString driverOptionsFile() const { return dir_.path() + QStringLiteral("/driver/options.txt"); }

    // Number of jobs the queue has completed.
    int completedJobs(const char* queue = kQueue) const
    {
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_COMPLETED);
        cupsFreeJobs(n, jobs);
        return n;
    }

    // Waits until `count` jobs are done; false after a generous guard time.
    bool waitForJobs(int count, const char* queue = kQueue) const
    {
        QElapsedTimer guard;
        guard.start();
        while (guard.elapsed() < 30000) {
            if (completedJobs(queue) >= count)
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    // The attributes of the newest job as the queue received them, by name.
    std::map<std::string, std::string> lastJobAttributes(const char* queue = kQueue) const
    {
        // The newest job is the one with the highest id among all jobs. With no jobs, id stays 0
        // and the map comes back empty.
        std::map<std::string, std::string> out;
        cups_job_t* jobs = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue, 0, CUPS_WHICHJOBS_ALL);
        int id = 0;
        for (int i = 0; i < n; ++i)
            id = std::max(id, jobs[i].id);
        cupsFreeJobs(n, jobs);
        if (id == 0)
            return out;
        // Sends an IPP Get-Job-Attributes request for that job URI, asking for all attributes.
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = QStringLiteral("ipp://127.0.0.1:%1/jobs/%2").arg(port_).arg(id).toUtf8();
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        const char* all = "all";
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr, &all);
        // cupsDoRequest frees the request itself, so only the response is deleted afterwards.
        ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
        for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
            // Attributes without a name are skipped because they would have no key in the map.
            if (!ippGetName(a))
                continue;
            char value[1024];
            // Each value is rendered as text and cut to fit the 1024-byte buffer.
            ippAttributeString(a, value, sizeof value);
            out[ippGetName(a)] = value;
        }
        ippDelete(response);
        return out;
    }

private:
    // Listening on port 0 lets the system pick a free loopback port. The probe closes on return,
    // which leaves the port for cupsd to bind.
    static int freePort()
    {
        QTcpServer probe;
        if (!probe.listen(QHostAddress::LocalHost, 0))
            return -1;
        return probe.serverPort();
    }

    // A file that cannot be opened is left unwritten with no report; start() learns of it only
    // through cupsd or the queue poll.
    void write(const QString& name, const QString& text) const
    {
        QFile f(dir_.path() + QLatin1Char('/') + name);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }

    // Returns the last 2000 bytes of error_log for failure messages, or empty when no log exists
    // yet.
    QString errorLog() const
    {
        QFile f(dir_.path() + QStringLiteral("/log/error_log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(2000)) : QString();
    }

    // An office laser printer's driver: A4, A5 and Letter with 12 pt it cannot print on at
    // every edge; the first queue also takes any custom size and has three trays, with US
    // Letter as its default paper, the plain one defaults to A4 and has two trays named
    // otherwise. PDF passes through unchanged.
    static QString ppd(bool customSizes)
    {
        // Paper width and height are in points.
        struct Paper {
            const char* key;
            const char* text;
            int w, h;
        };
        const Paper papers[] = {{"A4", "A4", 595, 842}, {"A5", "A5", 420, 595}, {"Letter", "US Letter", 612, 792}};
        // The default paper is Letter for the custom-size queue and A4 for the plain one.
        const QString fallback = customSizes ? QStringLiteral("Letter") : QStringLiteral("A4");
        const int m = int(kHardwareMarginPt);
        // cupsFilter2 sends application/pdf to zpcopy at cost 0, declaring vnd.cups-pdf as its
        // output.
        QString t = QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"ZPTEST.PPD\"\n*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n"
            "*ModelName: \"Test queue\"\n*ShortNickName: \"Test queue\"\n*NickName: \"Test queue\"\n"
            "*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n"
            "*FileSystem: False\n*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
            "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 zpcopy\"\n");
        // PageSize and PageRegion list the same papers; only PageSize carries the "/Media Size"
        // label.
        for (const char* ui : {"PageSize", "PageRegion"}) {
            t += QStringLiteral("*OpenUI *%1%2: PickOne\n*OrderDependency: 10 AnySetup *%1\n*Default%1: %3\n")
                     .arg(QString::fromLatin1(ui), qstrcmp(ui, "PageSize") == 0 ? QStringLiteral("/Media Size") : QString(), fallback);
            for (const Paper& p : papers)
                t += QStringLiteral("*%1 %2/%3: \"<</PageSize[%4 %5]>>setpagedevice\"\n")
                         .arg(QString::fromLatin1(ui), QString::fromLatin1(p.key), QString::fromLatin1(p.text))
                         .arg(p.w)
                         .arg(p.h);
            t += QStringLiteral("*CloseUI: *%1\n").arg(QString::fromLatin1(ui));
        }
        t += QStringLiteral("*DefaultImageableArea: %1\n*DefaultPaperDimension: %1\n").arg(fallback);
        // For A4 this gives ImageableArea "12 12 583 830" and PaperDimension "595 842".
        for (const Paper& p : papers)
            t += QStringLiteral("*ImageableArea %1/%2: \"%3 %3 %4 %5\"\n*PaperDimension %1/%2: \"%6 %7\"\n")
                     .arg(QString::fromLatin1(p.key), QString::fromLatin1(p.text))
                     .arg(m)
                     .arg(p.w - m)
                     .arg(p.h - m)
                     .arg(p.w)
                     .arg(p.h);
        t += QStringLiteral("*HWMargins: %1 %1 %1 %1\n").arg(m);
        // Custom sizes run from 36 to 1000 points wide and 36 to 2000 high, with zero offsets.
        // Upper is the default of the three trays.
        if (customSizes)
            t += QStringLiteral(
                "*VariablePaperSize: True\n*MaxMediaWidth: \"1000\"\n*MaxMediaHeight: \"2000\"\n"
                "*CustomPageSize True: \"pop pop pop <</PageSize[5 -2 roll]/ImagingBBox null>>setpagedevice\"\n"
                "*ParamCustomPageSize Width: 1 points 36 1000\n*ParamCustomPageSize Height: 2 points 36 2000\n"
                "*ParamCustomPageSize WidthOffset: 3 points 0 0\n*ParamCustomPageSize HeightOffset: 4 points 0 0\n"
                "*ParamCustomPageSize Orientation: 5 int 0 3\n"
                "*OpenUI *InputSlot/Paper Source: PickOne\n*OrderDependency: 20 AnySetup *InputSlot\n"
                "*DefaultInputSlot: Upper\n*InputSlot Upper/Upper Tray: \"<</MediaPosition 0>>setpagedevice\"\n"
                "*InputSlot Lower/Lower Tray: \"<</MediaPosition 1>>setpagedevice\"\n"
                "*InputSlot Manual/Manual Feed: \"<</MediaPosition 2>>setpagedevice\"\n*CloseUI: *InputSlot\n");
        else
            t += QStringLiteral(
                "*OpenUI *InputSlot/Paper Source: PickOne\n*OrderDependency: 20 AnySetup *InputSlot\n"
                "*DefaultInputSlot: Tray1\n*InputSlot Tray1/Tray 1: \"<</MediaPosition 0>>setpagedevice\"\n"
                "*InputSlot Tray2/Tray 2: \"<</MediaPosition 1>>setpagedevice\"\n*CloseUI: *InputSlot\n");
        // Both drivers end with the same single font entry.
        return t + QStringLiteral("*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n");
    }

    QTemporaryDir dir_;
    QProcess process_;
    QByteArray server_;
    int port_ = -1;
};
