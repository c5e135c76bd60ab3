/*
 * Keeps the draw records in memory and reads the draws file again whenever its stat stamp differs
 * from the one taken at the last read. Every write goes through change, which drops the cache and
 * emits changed whether the write succeeded or threw.
 */
#include "draws/drawhistory.h"

#include <QFile>

#include <sys/stat.h>

namespace zp {

void DrawHistory::setFile(const QString& folder, const QString& name)
{
    file_ = DrawsFile(folder, name);
    loaded_ = false;
    records_.clear();
}

DrawHistory::Stamp DrawHistory::stampOf() const
{
    Stamp s;
    struct stat st {};
    // If stat fails, the size stays -1, which makes records() read again, so readAll reports the
    // missing file.
    if (::stat(QFile::encodeName(file_.path()).constData(), &st) != 0)
        return s;
    // nanoseconds, so two writes within one second are told apart
    s.modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.size = st.st_size;
    s.inode = st.st_ino;
    return s;
}

const QList<DrawRecord>& DrawHistory::records()
{
    const Stamp now = stampOf();
    // loaded_ is cleared before readAll, so if the read throws, the cache stays marked stale and
    // the next call tries again.
    if (!loaded_ || now.size < 0 || !(now == stamp_)) {
        loaded_ = false;
        records_ = file_.readAll();   // throws for a missing or unreadable file
        stamp_ = now;
        loaded_ = true;
    }
    return records_;
}

void DrawHistory::written()
{
    loaded_ = false;
    emit changed();
}

void DrawHistory::change(const std::function<void()>& write)
{
    try {
        write();
    } catch (...) {
        // a failed write may still have touched the file: the view follows it either way
        written();
        throw;
    }
    written();
}

bool DrawHistory::convertPendingLegacy()
{
    const bool converted = file_.convertPendingLegacy();
    if (converted)
        written();
    return converted;
}

void DrawHistory::createEmpty()
{
    change([&] { file_.createEmpty(); });
}

void DrawHistory::replaceAll(const QList<DrawRecord>& records)
{
    change([&] { file_.replaceAll(records); });
}

void DrawHistory::append(const DrawRecord& r)
{
    change([&] { file_.append(r); });
}

void DrawHistory::putInOrder(const DrawRecord& r)
{
    change([&] { file_.putInOrder(r); });
}

void DrawHistory::removeOfDate(double date)
{
    change([&] { file_.removeOfDate(date); });
}

} // namespace zp
