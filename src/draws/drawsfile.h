#pragma once
// The draws file "ZahlenUK.dat": DrawRecords in ascending date order, no header.
// Every operation opens the file, works through it and closes it again.
#include "draws/drawrecord.h"

#include <QList>
#include <QString>
#include <stdexcept>

namespace zp {

// Input/output failure of a draws-file operation; what() is a German message.
class DrawsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Seam for tests: the close() of the append, so a close that fails after a good sync can be
// shown. The program never changes it.
extern int (*drawsFileAppendClose)(int fd);

class DrawsFile {
public:
    static constexpr const char* DefaultName = "ZahlenUK.dat";
    static constexpr const char* LegacyName = "Zahlen.dat";

    // folder with trailing '/'
    explicit DrawsFile(QString folder, QString name = DefaultName);

    QString path() const { return folder_ + name_; }
    bool exists() const;

    // ScanDraws: every whole record; bytes after the last whole record are ignored.
    // Throws DrawsFileError when the file is missing or cannot be read.
    QList<DrawRecord> readAll() const;
    int count() const;                       // throws like readAll
    DrawRecord readAt(int index) const;      // throws on a missing file or a bad index

    // CreateEmptyDrawsFile: creates or empties the file (atomically: a failure keeps it).
    void createEmpty() const;
    // AppendDraw: writes after the last whole record (over trailing bytes) and syncs. A step
    // that fails cuts the file back to the records it had, removes a file it had to create,
    // and throws. Once the sync succeeded the records are in the file, and a failing close
    // does not make it a failure.
    void append(const DrawRecord& r) const;
    void append(const QList<DrawRecord>& rs) const;
    // PutDrawInOrder: rewrites the file so that r stands in date order and replaces the
    // records of its date; Wednesday draws before 04.06.1986 are dropped on the way.
    void putInOrder(const DrawRecord& r) const;
    // RemoveDrawsOfDate: rewrites the file without the records of that exact date.
    void removeOfDate(double date) const;
    // Replaces the whole file with these records in one step; a failure keeps the old file.
    void replaceAll(const QList<DrawRecord>& records) const { rewrite(records); }

    // MigrateLegacyDraws: converts "Zahlen.dat" (16-byte records) into "ZahlenUK.dat".
    // Returns false when nothing could be converted, with a German reason in *error; the
    // draws file then does not exist, so a later call converts again.
    static bool migrateLegacy(const QString& folder, QString* error = nullptr);

    // Called where a missing draws file would be created empty: while "Zahlen.dat" lies
    // beside a missing "ZahlenUK.dat", converts it instead, so an empty file never takes
    // the place of a conversion that failed. Returns true when it converted, false when
    // there was nothing to convert; throws DrawsFileError when the conversion failed.
    bool convertPendingLegacy() const;

    // 04.06.1986 as day count: Wednesday draws before it are dropped by putInOrder.
    static double wednesdayCutoff();

private:
    // Replaces the draws file with the records in one atomic step; on any failure the draws
    // file stays as it was.
    void rewrite(const QList<DrawRecord>& records) const;

    QString folder_;
    QString name_;
};

} // namespace zp
