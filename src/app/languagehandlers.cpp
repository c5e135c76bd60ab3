// The main window's handlers of the language menu.
#include "app/mainform.h"

#include "app/forms.h"
#include "app/languageswitch.h"
#include "core/messagetexts.h"
#include "core/ui/framecontroller.h"
#include "calc/ui/calculationcontroller.h"
#include "draws/ui/drawnavigator.h"
#include "stats/ui/backtestcontroller.h"
#include "stats/ui/chartcontroller.h"
#include "platform/programfolder.h"
#include "platform/programtexts.h"
#include "platform/savefile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/filedialogs.h"

#include <QAction>

namespace zp {

void TForm1::connectLanguageHandlers()
{
    for (QAction* a : c_.languageActions) {
        const int index = a->property("languageIndex").toInt();
        connect(a, &QAction::triggered, this, [this, index] { applyLanguage(index); });
    }
    connect(c_.exportAction, &QAction::triggered, this, &TForm1::Export1Click);
}

void TForm1::applyLanguage(int index)
{
    using Handler = void (TForm1::*)();
    static constexpr Handler handlers[] = {&TForm1::Deutsch1Click,     &TForm1::Englisch1Click,
                                           &TForm1::Franzsisch1Click,  &TForm1::Spanisch1Click,
                                           &TForm1::Trkisch1Click,     &TForm1::Russisch1Click,
                                           &TForm1::Niederlndisch1Click, &TForm1::schechisch1Click,
                                           &TForm1::Polnisch1Click};
    if (index >= 0 && index < int(std::size(handlers)))
        (this->*handlers[index])();
}

void TForm1::Deutsch1Click() { chooseLanguage(0); }
void TForm1::Englisch1Click() { chooseLanguage(1); }
void TForm1::Franzsisch1Click() { chooseLanguage(2); }
void TForm1::Spanisch1Click() { chooseLanguage(3); }
void TForm1::Trkisch1Click() { chooseLanguage(4); }
void TForm1::Russisch1Click() { chooseLanguage(5); }
void TForm1::Niederlndisch1Click() { chooseLanguage(6); }
void TForm1::schechisch1Click() { chooseLanguage(7); }
void TForm1::Polnisch1Click() { chooseLanguage(8); }

void TForm1::chooseLanguage(int index)
{
    const lang::Language* l = lang::language(index);
    const QStringList messagesBefore = state_.messages.lines();
    const bool applied =
        DateiLaden1Click(programFolder() + QStringLiteral("land/") + lang::catalogueName(), QString::fromLatin1(l->code));
    // also after a failure: the captions the switch reached are the new language's
    calculation_->languageChanged();
    backTests_->languageChanged();
    // The menu ticks or unticks a clicked item itself; only a switch that went through
    // moves the mark.
    if (applied)
        checkedLanguage_ = index;
    for (QAction* a : c_.languageActions)
        a->setChecked(a->property("languageIndex").toInt() == checkedLanguage_);
    if (!applied) {
        // the language stays as it was; the texts the switch reached before it failed
        // stay too and get their room
        frame_->refreshScaling();
        return;
    }
    state_.sprache = index;
    usePlatformLanguage(QString::fromLatin1(l->qtCode));

    // Texts the program composed itself, which the language files cannot reach: the
    // catalogue holds the banner's built-in word, not the address from the settings.
    frame_->applyAddresses();
    state_.series.title = MessageTexts::reworded(state_.series.title, messagesBefore, state_.messages.lines());
    charts_->renderWhenShown();
    const QString sum = c_.drawSum->text();
    const qsizetype colon = sum.lastIndexOf(u':');
    if (colon >= 0)
        c_.drawSum->setText(drawSumText(sum.mid(colon + 1).trimmed().toInt()));
    c_.rewordStatus();
    // A scaled window places its pages by hand: laid out again once every text is in the
    // new language, as at a start in it.
    frame_->refreshScaling();
}

bool TForm1::DateiLaden1Click(const QString& cataloguePath, const QString& code)
{
    LanguageTargets t;
    t.forms = languageForms();
    t.cataloguePath = cataloguePath;
    t.filesFolder = programFolder() + QStringLiteral("land/");
    t.radio1 = {c_.superzahlOption};
    t.radio2 = {c_.ticketOption};
    t.radio3 = {c_.super6.mode, c_.spiel77.mode};
    t.messages = &state_.messages;
    LanguageResult r = applyLanguageFiles(t, code);
    r.problems.removeDuplicates();
    if (!r.finished) {
        Dialogs::current().showError(r.error);
        return false;
    }
    if (!r.problems.isEmpty())
        Dialogs::current().showMessage(r.problems.join(u'\n'));
    return true;
}

void TForm1::Export1Click()
{
    const QString path = FileDialogs::current().saveFileName(
        {QStringLiteral("txt"), translate(QStringLiteral("Textdatei|*.txt")), QString(), QString()});
    if (path.isEmpty())
        return;
    const lang::LabelCatalogue catalogue = exportCatalogue(languageForms());
    QString error;
    // the catalogue and its template belong together: both are written or neither
    if (!writeFilesTogether({{path, catalogue.catalogueBytes()},
                             {path + QStringLiteral(".trans"), catalogue.templateBytes()}},
                            &error))
        Dialogs::current().showError(error);
}

} // namespace zp
