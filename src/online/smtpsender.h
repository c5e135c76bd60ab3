#pragma once
// Sends an OutgoingMail over SMTP with libcurl. The connection must switch to TLS with
// STARTTLS: a server without it is refused before anything is sent, so neither the
// password nor the message ever travels in clear text. The server certificate is checked
// against the system's trusted roots and the host name. LOGIN is used when a user name is
// set and the server offers it; otherwise the message goes out without a login.
#include "online/mailmessage.h"

#include <QString>

#include <atomic>
#include <functional>

namespace zp {

struct HostAndPort {
    bool ok = false;
    QString host;     // name (ACE form), IPv4 or IPv6 address without brackets
    int port = 25;
    QString error;    // German, when ok is false
};

// "smtp.example.org", "smtp.example.org:587", "192.0.2.1:2525", "[2001:db8::1]:587"
HostAndPort parseHostField(const QString& text, int defaultPort = 25);

struct SmtpAccount {
    QString host;
    int port = 25;
    QString user;       // empty: no login
    QString password;
};

struct SmtpResult {
    bool sent = false;            // the server took the message
    bool reachedServer = false;   // a server answered at all
    QString error;                // German, when sent is false
};

struct SmtpCallbacks {
    // progress lines for the status log; never carry the password
    std::function<void(const QString&)> status;
    // a recipient the server refused; the message still goes to the others
    std::function<void(const QString& address, const QString& reply)> refusedRecipient;
};

class SmtpSender {
public:
    // Blocking; may run on any thread. `stop` ends the exchange early when set.
    SmtpResult send(const SmtpAccount& account, const OutgoingMail& mail, const SmtpCallbacks& callbacks = {},
                    const std::atomic<bool>* stop = nullptr) const;

    void setResponseTimeoutSeconds(int s) { responseTimeout_ = s; }

    // Tests: trust the certificates of this file instead of the system's roots.
    static void setCaFileOverride(const QString& path);
    static QString caFileOverride();

private:
    int connectTimeout_ = 30;
    int responseTimeout_ = 60;
};

} // namespace zp
