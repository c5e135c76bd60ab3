/*
 * Serves a few fixed HTML pages on the local server, logs the path of each request they take, and
 * stores each multipart post to /warenkorb as an Upload. The constructor registers every route and
 * only then starts the server. Handlers run on the server's threads and write paths_ and uploads_
 * under mutex_, while the test thread reads copies through paths() and uploads().
 */
#pragma once
// A small lottery portal on 127.0.0.1 for the browser form: a start page with links, the
// upload page with its form, the basket that takes the upload, and plain pages after it.
#include "localserver.h"

#include <QString>
#include <QStringList>

#include <map>
#include <mutex>
#include <string>

class PortalServer {
public:
    struct Upload {
        std::map<std::string, std::string> fields;   // every multipart part by name
        std::string fileName;                        // the file part's file name
    };

    PortalServer()
    {
        // Builds one GET handler per page: the body is captured by value, so each handler keeps
        // its own copy, and every hit is logged through record() before the page is sent.
        auto page = [this](const std::string& body) {
            return [this, body](const httplib::Request& req, httplib::Response& res) {
                record(req);
                res.set_content(body, "text/html; charset=utf-8");
            };
        };
        // no kept-alive connections: the browser keeps idle ones open, which would hold up stop()
        http_.server().set_keep_alive_max_count(1);
        http_.server().Get("/start", page(R"(<html><body>
            <a href="/news">Neuigkeiten</a>
            <a href="/old-UPLOAD-page">Alte Seite</a>
            <a href="/Upload?from=start">Tipps hochladen</a>
            <a href="/contact">Kontakt</a>
            </body></html>)"));
        // Changing the select copies its value into the hidden lottery_chosen field, which starts
        // empty, so that field only gets a value once the selection changes.
        http_.server().Get("/Upload", page(R"(<html><body>
            <form name="upload" method="post" action="/warenkorb" enctype="multipart/form-data">
              <select name="product_type"
                      onchange="document.getElementsByName('lottery_chosen')[0].value = this.value">
                <option value="DE_LOTTO">6 aus 49</option>
                <option value="UK_LOTTO">6 aus 59</option>
              </select>
              <input type="hidden" name="lottery_chosen" value="">
              <input type="file" name="comfort_file">
              <input type="text" name="month" value="9">
              <input type="checkbox" name="subscription" value="ja">
              <input type="text" name="note" value="">
              <input type="submit" name="warenkorb" value="In den Warenkorb">
            </form></body></html>)"));
        // None of these frame sources has a route of its own, so each frame the browser loads is
        // answered by the catch-all page and shows up in paths_.
        http_.server().Get("/framed", page(R"(<html><body>
            <iframe src="/ads.example/x"></iframe>
            <iframe src="/banner/top.png"></iframe>
            <iframe src="/heias_image/1"></iframe>
            <iframe src="/Facebook/like"></iframe>
            <iframe src="/own-frame"></iframe>
            </body></html>)"));
        // Each multipart part lands in fields under its name, so a later part with the same name
        // replaces an earlier one; fileName keeps the last non-empty file name seen.
        http_.server().Post("/warenkorb", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            Upload u;
            for (const auto& [name, part] : req.files) {
                u.fields[name] = part.content;
                if (!part.filename.empty())
                    u.fileName = part.filename;
            }
            {
                // The handler runs on a server thread while the test may be reading through
                // uploads(), so the append is guarded.
                std::lock_guard<std::mutex> lock(mutex_);
                uploads_.push_back(u);
            }
            res.set_content("<html><body>Bitte prüfen</body></html>", "text/html; charset=utf-8");
        });
        // Registered last because httplib tries routes in the order they were added; placed
        // earlier, this pattern would answer /start, /Upload and /framed as well.
        http_.server().Get(R"(/.*)", page("<html><body>Seite</body></html>"));
        http_.start();
    }

    QString url(const QString& path) const { return http_.base() + path; }

    // Returns a copy taken under the lock, so the caller can use it while the server keeps
    // appending.
    QStringList paths() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return paths_;
    }
    std::vector<Upload> uploads() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return uploads_;
    }

private:
    void record(const httplib::Request& req)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        paths_ << QString::fromStdString(req.path);
    }

    // Mutable so the const getters can lock it.
    mutable std::mutex mutex_;
    QStringList paths_;
    std::vector<Upload> uploads_;
    // Declared last, so it is built after the mutex and lists its handlers use, and destroyed
    // before them.
    LocalServer http_;
};
