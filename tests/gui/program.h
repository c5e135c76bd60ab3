#pragma once
// Runs the whole program in-process on a throw-away program folder and settings home.
#include "app/forms.h"
#include "app/mainform.h"
#include "calc/ui/tiprows.h"
#include "doubles.h"
#include "platform/programfolder.h"
#include "platform/registry.h"
#include "platform/ui/controls.h"
#include "print/ui/printsettingsdialog.h"
#include "testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// Tests find the window's controls by their designed names, as a user reads them.
namespace zpt {

template <class T = QWidget>
T* ctl(const QObject* root, const QString& name)
{
    T* w = root->findChild<T*>(name);
    if (!w)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return w;
}
inline QCheckBox* checkBox(const QObject* root, int n) { return ctl<QCheckBox>(root, QStringLiteral("CheckBox%1").arg(n)); }
inline zp::UpDown* upDown(const QObject* root, int n) { return ctl<zp::UpDown>(root, QStringLiteral("UpDown%1").arg(n)); }
// Runs f once the modal print dialog shows (gives up after a few hundred event-loop passes).
inline void whenPrintDialogShows(std::function<void()> f, int tries = 500)
{
    QTimer::singleShot(0, [f, tries] {
        zp::TForm5* d = zp::forms().form5;
        if (d && d->isVisible()) {
            f();
            return;
        }
        if (tries > 0)
            whenPrintDialogShows(f, tries - 1);
    });
}
inline QString statusText(const zp::TForm1* f, int panel) { return f->controls().statusPanels.at(std::size_t(panel))->text(); }

} // namespace zpt

class Program {
public:
    Program() { zp::setProgramFolderOverride(home.programFolder()); }
    ~Program()
    {
        stop();
        zp::setProgramFolderOverride(QString());
    }

    zp::TForm1& start(const QStringList& args = {})
    {
        main = zp::createForms(args);
        main->show();
        QApplication::processEvents();
        return *main;
    }
    // Closes the main window through its close handler, as the close box does.
    void stop()
    {
        if (!main)
            return;
        main->close();
        zp::destroyForms();
        main = nullptr;
    }
    zp::RegistryKey settings() const
    {
        zp::RegistryKey key(QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59"));
        key.open();
        return key;
    }
    template <class F>
    void editSettings(F f) const
    {
        zp::RegistryKey key = settings();
        f(key);
        key.save();
    }
    QLineEdit* field(int row, int pos) const { return main->tipRows().field(row, pos); }

    TestHome home;
    zp::ScriptedDialogs dialogs;
    zp::CountingSoundPlayer sound;
    zp::TForm1* main = nullptr;
};
