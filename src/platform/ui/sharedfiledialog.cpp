/*
 * Wraps one open or save dialog whose filter, extension, name and folder persist between calls.
 * execute passes them to the current FileDialogs and records the choice, and Use swaps in a filter
 * and extension for one scope.
 */
#include "platform/ui/sharedfiledialog.h"

#include "platform/programtexts.h"

#include <QFileInfo>

namespace zp {

SharedFileDialog::SharedFileDialog(const QString& name, Kind kind, QObject* parent) : QObject(parent), kind_(kind)
{
    setObjectName(name);
}

QString SharedFileDialog::execute()
{
    // the filter's name is German where it is set (Tippdatei, Textdatei)
    const FileDialogRequest r{defaultExt, translate(filter), fileName, folder};
    const QString chosen = kind_ == Kind::Save ? FileDialogs::current().saveFileName(r)
                                               : FileDialogs::current().openFileName(r);
    // A cancel leaves fileName and folder as they were for the next call.
    if (!chosen.isEmpty()) {
        fileName = chosen;
        folder = QFileInfo(chosen).absolutePath();
    }
    return chosen;
}

SharedFileDialog::Use::Use(SharedFileDialog& d, const QString& ext, const QString& filter)
    : d_(d), ext_(d.defaultExt), filter_(d.filter)
{
    d_.defaultExt = ext;
    d_.filter = filter;
}

SharedFileDialog::Use::~Use()
{
    d_.defaultExt = ext_;
    d_.filter = filter_;
}

} // namespace zp
