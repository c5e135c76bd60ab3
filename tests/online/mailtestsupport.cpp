/*
 * Support code for the mail tests: raw file reading and writing, and a line comparison that skips
 * Pass lines. It makes self-signed certificates once with the openssl tool. SmtpTestServer runs a
 * Python SMTP server script found beside this source file and reads back what that server
 * recorded. The server writes each received message as a msg-*.json file, and its events to
 * events.log, in a temporary folder owned by the object. outline and leafParts walk the JSON part
 * tree of such a message.
 */
#include "online/mailtestsupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

void expectLinesKeptButThePassword(const QByteArray& before, const QByteArray& after)
{
    // Splitting on LF keeps any CR on its line, so CRLF and LF files compare exactly. Each line
    // that did not start with "Pass=" before must be identical after.
    const QList<QByteArray> b = before.split('\n');
    const QList<QByteArray> a = after.split('\n');
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype i = 0; i < b.size(); ++i)
        if (!b[i].startsWith("Pass="))
            EXPECT_EQ(a[i], b[i]);
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file gives an empty array, which looks the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    // Missing parent folders are made first; any failure stops the whole test program through
    // qFatal.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file");
}

namespace {

// Runs openssl req for a self-signed EC P-256 certificate valid two days with the given
// subjectAltName, and sets *key to the key path. It returns the certificate path, or an empty
// string if openssl does not finish within 30 seconds or exits non-zero.
QString makeCert(const QString& dir, const QString& name, const QString& san, QString* key)
{
    const QString cert = dir + QLatin1Char('/') + name + QStringLiteral(".pem");
    *key = dir + QLatin1Char('/') + name + QStringLiteral("-key.pem");
    QProcess p;
    p.start(QStringLiteral("openssl"),
            {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
             QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
             QStringLiteral("-keyout"), *key, QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
             QStringLiteral("-subj"), QStringLiteral("/CN=Ziffernpilot Test ") + name, QStringLiteral("-addext"),
             QStringLiteral("subjectAltName=") + san});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return cert;
}

} // namespace

const TestCerts& TestCerts::get()
{
    // The function-local statics keep the folder for the whole run and run the lambda only on the
    // first call, so every later call returns the same certificates or the same error.
    static QTemporaryDir dir;
    static const TestCerts certs = [] {
        TestCerts c;
        c.goodCert = makeCert(dir.path(), QStringLiteral("good"), QStringLiteral("IP:127.0.0.1"), &c.goodKey);
        c.otherCert = makeCert(dir.path(), QStringLiteral("other"), QStringLiteral("IP:127.0.0.1"), &c.otherKey);
        c.wrongHostCert = makeCert(dir.path(), QStringLiteral("wronghost"), QStringLiteral("DNS:mail.example.org"),
                                   &c.wrongHostKey);
        if (c.goodCert.isEmpty() || c.otherCert.isEmpty() || c.wrongHostCert.isEmpty())
            c.error = QStringLiteral("openssl could not make the test certificates");
        return c;
    }();
    return certs;
}

SmtpTestServer::SmtpTestServer(const ServerOptions& o)
{
    const TestCerts& certs = TestCerts::get();
    if (!certs.error.isEmpty()) {
        error_ = certs.error;
        return;
    }
    const QString script = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/smtp_server.py");
    QStringList args{script, QStringLiteral("--out"), out_.path()};
    if (o.starttls)
        args << QStringLiteral("--cert") << (o.cert.isEmpty() ? certs.goodCert : o.cert) << QStringLiteral("--key")
             << (o.key.isEmpty() ? certs.goodKey : o.key);
    if (!o.user.isEmpty())
        args << QStringLiteral("--user") << o.user << QStringLiteral("--password") << o.password;
    if (o.authRequired)
        args << QStringLiteral("--auth-required");
    if (o.noLogin)
        args << QStringLiteral("--no-login");
    for (const QString& r : o.refuse)
        args << QStringLiteral("--refuse") << r;
    if (!o.drop.isEmpty())
        args << QStringLiteral("--drop") << o.drop;
    if (!o.slow.isEmpty())
        args << QStringLiteral("--slow") << o.slow;
    // The server's stderr goes straight to the test's stderr, so stdout carries only what is read
    // here.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's interpreter: the one that sees python3-aiosmtpd
    process_.start(QStringLiteral("/usr/bin/python3"), args);
    QByteArray line;
    // The READY line may come in pieces; reading stops at the first line end, or after 15 seconds
    // without output.
    while (process_.waitForReadyRead(15000)) {
        line += process_.readAll();
        if (line.contains('\n'))
            break;
    }
    if (line.startsWith("READY "))
        port_ = line.mid(6).trimmed().toInt();
    if (port_ <= 0)
        error_ = QStringLiteral("SMTP test server did not start: ") + QString::fromLocal8Bit(line);
}

SmtpTestServer::~SmtpTestServer()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Closing stdin asks the server to stop; one still running after 5 seconds is killed.
    process_.closeWriteChannel();   // the server stops when its input ends
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

QList<QJsonObject> SmtpTestServer::messages() const
{
    QList<QJsonObject> out;
    QDir dir(out_.path());
    // Sorting by name sets the order of the returned messages; a file that is not valid JSON gives
    // an empty object.
    for (const QString& name : dir.entryList({QStringLiteral("msg-*.json")}, QDir::Files, QDir::Name))
        out << QJsonDocument::fromJson(readAll(dir.filePath(name))).object();
    return out;
}

QStringList SmtpTestServer::events() const
{
    const QString text = QString::fromUtf8(readAll(out_.path() + QStringLiteral("/events.log")));
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A mixed part holding a text part and a PDF part gives
// "multipart/mixed(text/plain,application/pdf)"; a part without "parts" gives just its type.
QString outline(const QJsonObject& part)
{
    const QString type = part.value(QStringLiteral("type")).toString();
    if (!part.contains(QStringLiteral("parts")))
        return type;
    QStringList children;
    for (const QJsonValue& v : part.value(QStringLiteral("parts")).toArray())
        children << outline(v.toObject());
    return type + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Collects the parts that have no "parts" of their own, depth first, in the order they appear.
QList<QJsonObject> leafParts(const QJsonObject& part)
{
    if (!part.contains(QStringLiteral("parts")))
        return {part};
    QList<QJsonObject> out;
    for (const QJsonValue& v : part.value(QStringLiteral("parts")).toArray())
        out << leafParts(v.toObject());
    return out;
}
