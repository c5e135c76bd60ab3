#include "app/forms.h"
#include "app/mainform.h"
#include "app/sessionend.h"
#include "platform/termsignals.h"
#include "platform/programtexts.h"
#include "platform/ui/icons.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // first of all: a logout during the start must not kill the program unsaved
    zp::installTerminationHandlers();
    QApplication app(argc, argv);
    // The platform's own texts (dialog buttons and the like) are German until a language
    // is chosen.
    zp::usePlatformLanguage(QStringLiteral("de"));

    // the icons of the page the window opens on; read while the forms are built
    zp::prefetchStandardIcons({QStyle::SP_ArrowLeft, QStyle::SP_ArrowRight, QStyle::SP_BrowserReload,
                               QStyle::SP_DialogSaveButton, QStyle::SP_DialogOpenButton, QStyle::SP_TrashIcon,
                               QStyle::SP_MessageBoxInformation, QStyle::SP_FileDialogDetailedView});
    QStringList args = app.arguments();
    args.removeFirst();
    zp::TForm1* main = zp::createForms(args);
    zp::finishStandardIcons();
    zp::endWithSession(*main);
    main->show();
    const int rc = app.exec();
    zp::destroyForms();
    return rc;
}
