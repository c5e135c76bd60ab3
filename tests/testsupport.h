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
