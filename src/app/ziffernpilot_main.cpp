#include "app/forms.h"
#include "app/mainform.h"
#include "app/sessionend.h"
#include "platform/programtexts.h"

#include <QApplication>

int main(int argc, char** argv)
{
    zp::beforeApplication();
    QApplication app(argc, argv);
    // The platform's own texts (dialog buttons and the like) are German until a language
    // is chosen.
    zp::usePlatformLanguage(QStringLiteral("de"));

    QStringList args = app.arguments();
    args.removeFirst();
    zp::TForm1* main = zp::createForms(args);
    zp::endWithSession(*main);
    main->show();
    const int rc = app.exec();
    zp::destroyForms();
    return rc;
}
