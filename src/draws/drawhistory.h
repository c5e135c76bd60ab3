#pragma once
// The one owner of the draw history in memory, with the draws file as its storage. Every
// change goes through it; it reads the file again when the file changed on disk, so a
// missing or unreadable file still fails where the callers expect it to.
#include "draws/drawsfile.h"

#include <QObject>

#include <functional>

namespace zp {

class DrawHistory : public QObject {
    Q_OBJECT
public:
    DrawHistory() = default;

    // The file the history lives in; the next read loads it.
    void setFile(const QString& folder, const QString& name);
    const DrawsFile& file() const { return file_; }
    bool exists() const { return file_.exists(); }

    // The records in file order, read again only when the file changed since the last
    // read. Throws DrawsFileError when the file is missing or cannot be read.
    const QList<DrawRecord>& records();

    // Converts "Zahlen.dat" when it lies beside a missing draws file; throws
    // DrawsFileError when the conversion fails (nothing is left behind then).
    bool convertPendingLegacy();
    void createEmpty();
    void append(const DrawRecord& r);
    void putInOrder(const DrawRecord& r);
    void removeOfDate(double date);
    // The rebuilds: the new history takes the old one's place in one step.
    void replaceAll(const QList<DrawRecord>& records);

signals:
    void changed();

private:
    struct Stamp {
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;   // a change of permissions shows here
        qint64 size = -1;
        quint64 inode = 0;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stampOf() const;
    void written();
    void change(const std::function<void()>& write);

    DrawsFile file_{QString()};
    QList<DrawRecord> records_;
    Stamp stamp_;
    bool loaded_ = false;
};

} // namespace zp
