#pragma once
// A draw-results server on 127.0.0.1 for the update tests, on a free port.
#include <httplib.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

class DrawServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    DrawServer()
    {
        server_.Get("/zahlen/pilot59.asp", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string date = req.get_param_value("Datum");
            Answer a{500, ""};  // a date without an answer is not drawn yet
            std::function<void()> hook;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                targets_ << QString::fromStdString(req.target);
                dates_ << QString::fromStdString(date);
                if (auto it = answers_.find(date); it != answers_.end())
                    a = it->second;
                if (auto it = hooks_.find(date); it != hooks_.end())
                    hook = it->second;
            }
            if (hook)
                hook();
            res.status = a.status;
            res.set_content(a.body, "text/plain");
        });
        // the listening socket exists from here on, so no request can come too early
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~DrawServer()
    {
        server_.stop();
        thread_.join();
    }

    httplib::Server& server() { return server_; }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    int port() const { return port_; }

    void answer(const std::string& date, int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[date] = Answer{status, body};
    }
    // Runs on the server thread while the request for date is being answered.
    void onRequest(const std::string& date, std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hooks_[date] = std::move(hook);
    }
    QStringList requestedDates() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return dates_;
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
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::function<void()>> hooks_;
    QStringList dates_;
    QStringList targets_;
};
