#pragma once
// Runs the whole program in-process on a throw-away program folder and settings home.
#include "app/forms.h"
#include "app/mainform.h"
#include "calc/tiprows.h"
#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "testsupport.h"

#include <QApplication>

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
