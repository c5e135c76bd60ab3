#pragma once
// Helpers of the e-mail tests: files, test certificates and an SMTP server with STARTTLS
// that the test starts on 127.0.0.1 (tests/online/smtp_server.py).
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);
// The settings file written back has every line as it stood but the password's, which is
// stored protected.
void expectLinesKeptButThePassword(const QByteArray& before, const QByteArray& after);

// Self-signed certificates made once per test run with the openssl tool.
struct TestCerts {
    QString goodCert, goodKey;            // 127.0.0.1, the one the tests trust
    QString otherCert, otherKey;          // 127.0.0.1 as well, but trusted by nobody
    QString wrongHostCert, wrongHostKey;  // only mail.example.org
    QString error;
    static const TestCerts& get();
};

struct ServerOptions {
    bool starttls = true;
    QString cert;   // default: the good certificate
    QString key;
    QString user;   // set: the server offers AUTH
    QString password;
    bool authRequired = false;
    bool noLogin = false;       // offer AUTH without LOGIN
    QStringList refuse;         // recipients answered with 550
    QString drop;               // "mail" or "data": the server hangs up there
    QString slow;               // "mail": the server answers MAIL FROM only after two minutes
};

class SmtpTestServer {
public:
    explicit SmtpTestServer(const ServerOptions& options = {});
    ~SmtpTestServer();
    bool ok() const { return port_ > 0; }
    QString error() const { return error_; }
    int port() const { return port_; }
    QString hostField() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    // every message received, parsed back by Python's email package
    QList<QJsonObject> messages() const;
    // "MAIL <addr> tls=True auth=False", "AUTH LOGIN ok", ...
    QStringList events() const;

private:
    QTemporaryDir out_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};

// "multipart/mixed(text/plain,application/pdf)" from the server's description of a part
QString outline(const QJsonObject& part);
// the text parts found depth-first
QList<QJsonObject> leafParts(const QJsonObject& part);
