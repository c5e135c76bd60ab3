#pragma once
// A tiny file system of the test's own (tmpfs), so a test can fill it and meet a real
// "no space left on device" at whatever step the code under test reaches it. Mounting needs
// root; elsewhere mounted() is false and the test skips.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class SmallDisk {
public:
    // tmpfs hands out whole 4 KiB pages, so a file whose size is a multiple of 4096 needs a
    // fresh page for its next byte.
    static constexpr int PageSize = 4096;

    explicit SmallDisk(int kilobytes = 64)
    {
        if (::geteuid() != 0) {
            whyNot_ = "mounting a small tmpfs needs root";
            return;
        }
        if (!dir_.isValid()) {
            whyNot_ = "no temporary folder";
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) != 0) {
            whyNot_ = std::string("mount failed: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }

    QString folder() const { return dir_.path() + QLatin1Char('/'); }
    QString path(const QString& name) const { return folder() + name; }

    // Takes every free page; the filler is a hidden file, so visibleFiles() does not list it.
    void fill() const
    {
        const int fd = ::open(QFile::encodeName(path(".filler")).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0)
            return;
        static const char page[PageSize] = {};
        while (::write(fd, page, sizeof page) > 0) {
        }
        while (::write(fd, page, 1) > 0) {
        }
        ::close(fd);
    }
    void release() const { QFile::remove(path(".filler")); }

    // What a user would see in the folder: everything but the filler.
    QStringList visibleFiles() const
    {
        return QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string whyNot_;
};

#define REQUIRE_SMALL_DISK(disk)                        \
    do {                                                \
        if (!(disk).mounted())                          \
            GTEST_SKIP() << (disk).whyNot();            \
    } while (false)
