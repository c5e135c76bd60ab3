#pragma once
// A submission service on 127.0.0.1 for the dispatcher tests, on a free port. It also
// answers requests sent to it as a proxy (absolute address in the request line).
#include "localserver.h"

#include <QString>
#include <QStringList>

#include <condition_variable>
#include <mutex>
#include <string>

class ServiceServer {
public:
    ServiceServer()
    {
        http_.server().Get(R"((http://[^/]+)?/lotto/lotto\.asp)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(mutex_);
            targets_ << QString::fromStdString(req.target);
            // a held answer waits until the test lets it go (or the server stops)
            released_.wait(lock, [this] { return !hold_; });
            res.status = status_;
            res.set_content(body_, "text/html");
        });
        http_.start();
    }
    ~ServiceServer()
    {
        release();
        http_.stop();
    }

    QString base() const { return http_.base(); }
    int port() const { return http_.port(); }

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
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool hold_ = false;
    int status_ = 200;
    std::string body_;
    QStringList targets_;
    LocalServer http_;
};
