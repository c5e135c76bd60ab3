#pragma once
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A throw-away program folder and settings home, so no test touches the user's files.
class TestHome {
public:
    TestHome();
    ~TestHome();
    QString programFolder() const;   // with trailing '/'
    QString configHome() const;
    QString path(const QString& name) const { return programFolder() + name; }
    void writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QByteArray oldConfigHome_;
    bool hadConfigHome_ = false;
};

// Text as a Windows program writes it: "UTF-16LE" or "UTF-16BE" (Notepad's "Unicode", with
// byte-order mark), "UTF-8-BOM", "windows-1252" or "UTF-8".
QByteArray windowsText(const QString& text, const char* encoding);
