#pragma once
// A save or open dialog of the main window that several actions share: each sets its own
// filter and default extension and puts the previous ones back afterwards, so the dialog
// keeps what it held for the next action.
#include "platform/ui/filedialogs.h"

#include <QObject>

namespace zp {

class SharedFileDialog : public QObject {
    Q_OBJECT
public:
    enum class Kind { Save, Open };
    SharedFileDialog(const QString& name, Kind kind, QObject* parent = nullptr);

    QString defaultExt = QStringLiteral("txt");
    QString filter = QStringLiteral("Textdatei|*.txt");
    QString fileName;
    QString folder;   // where it opens; empty: the folder of fileName

    // Shows the dialog through the seam; empty when cancelled. A chosen name stays, and
    // its folder is where the dialog opens next.
    QString execute();

    // Sets filter and extension for one action; the destructor puts the old ones back.
    class Use {
    public:
        Use(SharedFileDialog& d, const QString& ext, const QString& filter);
        ~Use();
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

    private:
        SharedFileDialog& d_;
        QString ext_;
        QString filter_;
    };

private:
    Kind kind_;
};

} // namespace zp
