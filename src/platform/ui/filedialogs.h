#pragma once
// Open and save dialogs behind one seam, so tests can choose the files.
#include <QString>
#include <QStringList>

namespace zp {

struct FileDialogRequest {
    QString defaultExt;    // without the dot
    QString filter;        // "Werteliste|*.zpw"
    QString fileName;      // proposed name
    QString folder;        // where the dialog opens; empty: the folder of fileName
};

// The path a dialog starts from: the proposed name in the request's folder when one is set.
QString startPath(const FileDialogRequest& r);

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path, or empty when the user cancelled.
    virtual QString saveFileName(const FileDialogRequest& r) = 0;
    virtual QString openFileName(const FileDialogRequest& r) = 0;

    static FileDialogs& current();
    static void setCurrent(FileDialogs* d);   // nullptr restores the Qt dialogs
};

class QtFileDialogs : public FileDialogs {
public:
    QString saveFileName(const FileDialogRequest& r) override;
    QString openFileName(const FileDialogRequest& r) override;
};

} // namespace zp
