#pragma once
// The e-mail of the tip rows: fills the e-mail client with the rows and the evaluation link
// and shows it.
#include "online/tipmail.h"

#include <functional>

namespace zp {

class TMailerForm;

class TipMailController {
public:
    // fields: the texts of the tip rows now; evaluationPageURL: the setting, read at each
    // click; form: the program's e-mail client.
    TipMailController(std::function<TipFieldTexts()> fields, const QString& evaluationPageURL,
                      std::function<TMailerForm*()> form);

    // Shows the filled form modally; tests replace it to look at the form without a modal loop.
    std::function<int(TMailerForm&, const TipMail&)> showMail;

    void SpeedButton36Click();

private:
    std::function<TipFieldTexts()> fields_;
    const QString& url_;
    std::function<TMailerForm*()> form_;
};

} // namespace zp
