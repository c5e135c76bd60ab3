#include "app/forms.h"
#include "platform/savefile.h"

#include "app/mainform.h"
#include "calc/ui/cancelform.h"
#include "calc/ui/weightingform.h"
#include "draws/ui/drawentryform.h"
#include "online/ui/orderform.h"
#include "online/ui/mailclientform.h"
#include "online/ui/scriptchooserform.h"
#include "online/ui/browserengine.h"
#include "online/ui/browserform.h"
#include "print/ui/slippositionform.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/slipreportform.h"
#include "print/ui/printsettingsdialog.h"
#include "stats/ui/prizeform.h"

#include "platform/programtexts.h"
#include "platform/termsignals.h"

#include <QApplication>
#include <QPointer>

namespace zp {

Forms& forms()
{
    static Forms f;
    return f;
}

void beforeApplication()
{
    // first of all: a logout during the start must not kill the program unsaved
    installTerminationHandlers();
    prepareBrowserEngine();
}

TForm1* createForms(const QStringList& arguments)
{
    // The title names message boxes; as a display name it would be appended to every window title.
    QApplication::setApplicationName(QStringLiteral("Quenzels Daver"));
    // every form, input box and message box uses the main window's font
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    // every program starts German; the saved language follows at start-up
    ProgramTexts::instance().replace({});
    // files written together by a run that was killed midway get all their new contents or
    // keep all their old ones before anything reads them
    finishInterruptedWrites();
    Forms& f = forms();
    f.form1 = new TForm1;
    f.form1->setArguments(arguments);
    // The other forms belong to the main window so they go with it.
    QWidget* owner = f.form1;
    f.form5 = new TForm5(owner);
    connectPrintDialog(*f.form1, *f.form5);
    f.form3 = new TForm3(owner);
    f.form4 = new TForm4(owner);
    f.form6 = new TForm6(owner);
    f.form7 = new TForm7(owner);
    f.form8 = new TForm8(owner);
    f.form9 = new TForm9(owner);
    f.druckerwahl = new TDruckerwahl(owner);
    f.abgabe = new TAbgabe(owner);
    f.webbrow = new TWebbrow(owner);
    f.mailerForm = new TMailerForm(owner);
    f.qksForm = new TQKSForm(owner);
    return f.form1;
}

void destroyForms()
{
    delete forms().form1;
    forms() = Forms{};
}

} // namespace zp
