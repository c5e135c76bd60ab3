/*
 * Runs an HTTP server that answers GET /zahlen/pilot59.asp by its Datum query parameter. Tests set
 * a status and body per date with answer() and an optional callback with onRequest(). Each
 * request's target and date are recorded and read back with targets() and requestedDates(). The
 * handler runs on the server's thread, so all shared state is guarded by one mutex. The hook is
 * copied out and called only after the lock is released, so it may call answer() or onRequest()
 * without deadlocking. A date with no answer gets status 500 and an empty body.
 */
#pragma once
// A draw-results server on 127.0.0.1 for the update tests, on a free port.
#include "localserver.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <mutex>
#include <string>

class DrawServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
    };

    DrawServer()
    {
        http_.server().Get("/zahlen/pilot59.asp", [this](const httplib::Request& req, httplib::Response& res) {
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
        http_.start();
    }

    httplib::Server& server() { return http_.server(); }
    QString base() const { return http_.base(); }
    int port() const { return http_.port(); }

    void answer(const std::string& date, int status, const std::string& body)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A later call for the same date replaces the earlier answer.
        answers_[date] = Answer{status, body};
    }
    // Runs on the server thread while the request for date is being answered.
    void onRequest(const std::string& date, std::function<void()> hook)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A later hook for the same date replaces the earlier one, and it stays for every later
        // request of that date.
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
    // Mutable so the const getters can lock it; the getters return copies taken under the lock.
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, std::function<void()>> hooks_;
    QStringList dates_;
    QStringList targets_;
    LocalServer http_;
};
