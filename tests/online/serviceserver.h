#pragma once
// A submission service on 127.0.0.1 for the dispatcher tests, on a free port. It also
// answers requests sent to it as a proxy (absolute address in the request line).
#include <httplib.h>

#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class ServiceServer {
public:
    ServiceServer()
    {
        server_.Get(R"((http://[^/]+)?/lotto/lotto\.asp)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            targets_ << QString::fromStdString(req.target);
            // a held answer waits until the test lets it go (or the server stops)
            released_.wait(lock, [this] { return !hold_; });
            res.status = status_;
            res.set_content(body_, "text/html");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the loop runs; a test that asks nothing ends at once
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ServiceServer()
    {
        release();
        server_.stop();
        thread_.join();
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    int port() const { return port_; }

    void answer(int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        status_ = status;
        body_ = body;
    }
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hold_ = true;
    }
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            hold_ = false;
        }
        released_.notify_all();
    }
    QStringList targets() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return targets_;
    }

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
    int status_ = 200;
    std::string body_;
    QStringList targets_;
};
