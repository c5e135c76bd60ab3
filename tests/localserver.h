#pragma once
// An HTTP server for the tests on 127.0.0.1 at a free port, answering on a thread of its own.
// Declare it as the last member of its owner so it stops before the data its handlers use.
#include <httplib.h>

#include <QString>

#include <chrono>
#include <thread>

class LocalServer {
public:
    LocalServer() = default;
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    ~LocalServer() { stop(); }

    httplib::Server& server() { return server_; }

    // Once the handlers are set: the socket listens from here on, so no request comes too early.
    void start()
    {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the loop runs; a test that asks nothing must still end
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void stop()
    {
        if (!thread_.joinable())
            return;
        server_.stop();
        thread_.join();
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};
