/*
 * Builds a throw-away temporary directory with "prog" and "config" folders. While each TestHome
 * lives, XDG_CONFIG_HOME points at that config folder, and the destructor restores the previous
 * value. Files are written to and read from the program folder. windowsText produces test file
 * bytes in a chosen encoding.
 */
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

TestHome::TestHome() : dir_(std::make_unique<QTemporaryDir>())
{
    QDir(dir_->path()).mkpath("prog");
    QDir(dir_->path()).mkpath("config");
    // The old value alone cannot tell an unset variable from an empty one, so both facts are kept
    // for the destructor.
    hadConfigHome_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    oldConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
}

TestHome::~TestHome()
{
    if (hadConfigHome_)
        qputenv("XDG_CONFIG_HOME", oldConfigHome_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TestHome::programFolder() const { return dir_->path() + "/prog/"; }
QString TestHome::configHome() const { return dir_->path() + "/config"; }

void TestHome::writeFile(const QString& name, const QByteArray& bytes) const
{
    QFile f(path(name));
    // Failing to write aborts the whole test run through qFatal rather than letting a test
    // continue.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file");
    f.write(bytes);
}

QByteArray TestHome::readFile(const QString& name) const
{
    QFile f(path(name));
    // A missing file gives an empty array, the same as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QByteArray windowsText(const QString& text, const char* encoding)
{
    const QByteArray name(encoding);
    // The BOM bytes are prepended by hand instead of being passed to QStringEncoder.
    if (name == "UTF-8-BOM")
        return "\xEF\xBB\xBF" + text.toUtf8();
    // Only UTF-16 names ask the encoder for a byte-order mark; other encodings get none.
    const bool bom = name.startsWith("UTF-16");
    QStringEncoder encoder(encoding, bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
    if (!encoder.isValid())
        qFatal("unknown encoding %s", encoding);
    return encoder(text);
}
