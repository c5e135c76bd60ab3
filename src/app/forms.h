#pragma once
// The program's global form references, created in a fixed order at start and alive until
// the end.
#include <QStringList>

namespace zp {

class TForm1;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TDruckerwahl;
class TAbgabe;
class TWebbrow;
class TMailerForm;
class TQKSForm;

struct Forms {
    TForm1* form1 = nullptr;
    TForm5* form5 = nullptr;
    TForm3* form3 = nullptr;
    TForm4* form4 = nullptr;
    TForm6* form6 = nullptr;
    TForm7* form7 = nullptr;
    TForm8* form8 = nullptr;
    TForm9* form9 = nullptr;
    TDruckerwahl* druckerwahl = nullptr;
    TAbgabe* abgabe = nullptr;
    TWebbrow* webbrow = nullptr;
    TMailerForm* mailerForm = nullptr;
    TQKSForm* qksForm = nullptr;
};

Forms& forms();

// What the program sets up before its application object is made: the end on a
// termination signal, and what the browser engine needs from the start.
void beforeApplication();

// Hauptprogramm without the message loop: titles the application and creates the forms in
// their order. Returns the main window (not yet shown).
TForm1* createForms(const QStringList& arguments);
// Deletes the forms again (tests create several programs in one process).
void destroyForms();

} // namespace zp
