/*
 * On each click, fetches the e-mail client and fills it with the current rows, today's date and
 * the evaluation address.
 */
#include "online/ui/tipmailcontroller.h"

#include "online/ui/mailclientform.h"

#include <QDate>

namespace zp {

// url_ refers to the caller's string, which must outlive the controller.
TipMailController::TipMailController(std::function<TipFieldTexts()> fields, const QString& evaluationPageURL,
                                     std::function<TMailerForm*()> form)
    : showMail([](TMailerForm& f, const TipMail& m) { return f.showTipMail(m); }),
      fields_(std::move(fields)), url_(evaluationPageURL), form_(std::move(form))
{
}

void TipMailController::SpeedButton36Click()
{
    TMailerForm* form = form_();
    if (!form)
        return;
    const TipMail mail = buildTipMail(fields_(), QDate::currentDate(), url_);
    showMail(*form, mail);
}

} // namespace zp
