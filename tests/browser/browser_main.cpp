#include "online/ui/browserengine.h"
#include "platform/ui/programmodule.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The embedded browser refuses to start as root with its sandbox on, and the tests run
    // as root; the program itself never switches the sandbox off.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // as the program does before its application exists
    zp::prepareBrowserEngine();
    QApplication app(argc, argv);
    // the engine comes from the module in the built program folder
    zp::setProgramModuleFolder(QStringLiteral(ZP_BIN_DIR));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
