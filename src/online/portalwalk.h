#pragma once
// What the browser form does on the portal's pages, as plain data: the addresses it refuses,
// the step it takes after each completed page load, its step texts and the page scripts
// that find links and set form fields. No browser here; the form runs the scripts.
#include <QString>
#include <QStringList>

namespace zp::walk {

// Address filter: an address (compared in lower case) containing one of these is refused.
const QStringList& blockedWords();
bool isBlockedAddress(const QString& address);

// What the step timer does once a page has loaded, by the number of completed loads.
enum class Step {
    None,            // before the first load, and 3..5: the user works in the page
    OpenUploadPage,  // 1: follow the link to the upload page
    FillUploadForm,  // 2: lottery, tip file, months, subscription, submit
    Finished,        // 6: the tip is in the basket
};
Step stepFor(int uploadStep);

// The texts of the step label.
inline constexpr char kStartText[] = "Der Tipp wird übergeben";
inline constexpr char kOpenPageText[] = "Aufruf der Seite zur Übergabe der Tipps";
inline constexpr char kChooseLotteryText[] = "Auswahl der Lotterie";
inline constexpr char kSendFileText[] = "Übergabe der Datei mit Ihren Tipps";
inline constexpr char kReadInText[] = "Tipp werden eingelesen! Bitte überprüfen und \"Übernehmen\" anklicken";
inline constexpr char kBasketText[] =
    "Jetzt ist der Tipp im Warenkorb und kann \"Kauf abschließen\" abgegeben werden";

// Names the walk uses on the portal's upload page.
inline constexpr char kUploadLink[] = "upload";
inline constexpr char kUploadForm[] = "upload";
inline constexpr char kProductField[] = "product_type";
inline constexpr char kProductValue[] = "UK_LOTTO";
inline constexpr char kFileField[] = "comfort_file";
inline constexpr char kMonthField[] = "month";
inline constexpr char kSubscriptionField[] = "subscription";
inline constexpr char kBasketButton[] = "warenkorb";

// Commands a control value may carry instead of a value (any case).
inline constexpr char kSubmit[] = "SUBMIT";
inline constexpr char kOnChange[] = "ONCHANGE";
inline constexpr char kClick[] = "CLICK";

// The file field cannot take a value from a script; it is filled through its own chooser.
bool isFileField(const QString& controlName);

// Script answering the addresses of the document's links whose address contains linkText
// (any case), in document order.
QString linksScript(const QString& linkText);

// Script for one form control: in the document's form formName (answer "noform" when there
// is none) submit the form when value is SUBMIT, then for every element named controlName
// fire its change handler (ONCHANGE), click it (CLICK) or set its value; the file field is
// left alone and the answer is "file" when it was found. Otherwise the answer is "done".
// The arguments reach the page as string literals, never as code.
QString controlScript(const QString& formName, const QString& controlName, const QString& value);
inline constexpr char kNoFormAnswer[] = "noform";
inline constexpr char kFileAnswer[] = "file";

// Script giving the document's first element named name the focus; answers whether it has it.
QString focusScript(const QString& name);

} // namespace zp::walk
