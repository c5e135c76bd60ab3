/*
 * Walks the object tree of every form to collect its named controls of known kinds in a fixed
 * order, and reads or writes each kind's caption, hint and stored charset number through one set
 * of helpers. applyLanguageFiles uses that walk to put a catalogue and its optional translation
 * onto the controls. It then replaces the items of three radio-group lists, the message texts and
 * the program's own texts, in that order. The first unreadable file stops the switch, with the
 * controls already set keeping their new texts. Readable but damaged files only add problems.
 * exportCatalogue runs the same walk backwards to write the catalogue, and copyLanguageTexts
 * matches two instances of one form by control name.
 */
#include "app/languageswitch.h"

#include "app/forms.h"
#include "app/mainform.h"
#include "calc/ui/cancelform.h"
#include "calc/ui/weightingform.h"
#include "core/messagetexts.h"
#include "draws/ui/drawentryform.h"
#include "online/ui/browserform.h"
#include "online/ui/mailclientform.h"
#include "online/ui/orderform.h"
#include "online/ui/scriptchooserform.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slippositionform.h"
#include "print/ui/slipreportform.h"
#include "stats/ui/prizeform.h"
#include "platform/programtexts.h"
#include "platform/ui/controls.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

namespace zp {

namespace {

using Kind = LanguageComponent::Kind;

// Qt has no font character sets; the number is kept on the control so an export gives
// back what a catalogue put there. 1 is the platform's "default set".
constexpr char kCharsetProperty[] = "fontCharset";
// Returned by charsetOf for any control that never got the property from a catalogue or a copy.
constexpr int kDefaultCharset = 1;

// Dialogs and main windows count as forms; the walk skips them together with their whole subtree,
// since each is listed in languageForms on its own.
bool isForm(const QObject* o)
{
    return qobject_cast<const QDialog*>(o) || qobject_cast<const QMainWindow*>(o);
}

// A tab page's parent is the QStackedWidget that QTabWidget keeps inside itself, so the tab widget
// is two parents up; a page of a bare stacked widget gives null and is not a tab sheet.
QTabWidget* tabOwner(const QObject* o)
{
    auto* stack = qobject_cast<QStackedWidget*>(o->parent());
    if (!stack)
        return nullptr;
    return qobject_cast<QTabWidget*>(stack->parent());
}

// The order of the tests decides the kind of an object that matches more than one, e.g. a widget
// that is a tab page counts as TabSheet whatever its class; objects of no listed class are not
// collected, but the walk still goes into them.
std::optional<Kind> kindOf(QObject* o)
{
    if (qobject_cast<QAction*>(o) || qobject_cast<QMenu*>(o))
        return Kind::MenuItem;
    if (tabOwner(o))
        return Kind::TabSheet;
    if (qobject_cast<QLabel*>(o))
        return Kind::Label;
    if (qobject_cast<RadioGroup*>(o))
        return Kind::RadioGroup;
    if (qobject_cast<QGroupBox*>(o))
        return Kind::Panel;
    if (qobject_cast<QCheckBox*>(o))
        return Kind::CheckBox;
    if (qobject_cast<QRadioButton*>(o))
        return Kind::RadioButton;
    if (qobject_cast<QPushButton*>(o))
        return Kind::Button;
    if (qobject_cast<QToolButton*>(o))
        return Kind::SpeedButton;
    if (qobject_cast<QLineEdit*>(o))
        return Kind::Edit;
    // An exact class match: QLabel and QStackedWidget derive from QFrame too, and this keeps them,
    // and any other subclass, from counting as panels.
    if (o->metaObject() == &QFrame::staticMetaObject)
        return Kind::Panel;
    return std::nullopt;
}

// A page stack raises the page it shows to the end of its children, so opening a page
// would move its controls in the walk. Its pages are walked as they lie when it is made:
// each page added goes to the front, the first one shown to the end - last page first.
QObjectList walkOrder(QObject* o)
{
    // Example: a stack holding pages A, B, C yields C, B, A, followed by its other children in
    // child order, so the result does not depend on which page is shown now.
    auto* stack = qobject_cast<QStackedWidget*>(o);
    if (!stack)
        return o->children();
    QObjectList pages;
    for (int i = stack->count() - 1; i >= 0; --i)
        pages << stack->widget(i);
    QObjectList ordered;
    for (QObject* child : o->children())
        if (!pages.contains(child))
            ordered << child;
    return pages + ordered;
}

// Depth-first: each named control is recorded before its own children. Controls without a name, or
// with one starting "qt_" (Qt's internal children), are not recorded but are still descended into.
void walk(QObject* o, const QString& form, std::vector<LanguageComponent>& out)
{
    for (QObject* child : walkOrder(o)) {
        if (isForm(child))
            continue;   // a form of its own, walked as such
        const QString name = child->objectName();
        if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) {
            if (const auto kind = kindOf(child))
                out.push_back({child, *kind, form, name});
        }
        walk(child, form, out);
    }
}

// The vertical banner labels stand one letter a line; the files hold them as one word.
bool isVertical(const QString& text)
{
    // A text without a line break is never vertical, so a one-letter label stays horizontal.
    if (!text.contains(u'\n'))
        return false;
    // Example: "Q\nU\nE" is vertical, "QU\nE" is not; a line holding a single space still counts,
    // as in a banner word with a blank.
    for (const QString& line : text.split(u'\n'))
        if (line.size() > 1)
            return false;
    return true;
}

// Example: "ABC" becomes "A\nB\nC"; the inverse of removing the line breaks in captionOf.
QString vertical(const QString& word)
{
    QStringList letters;
    for (QChar c : word)
        letters << QString(c);
    return letters.join(u'\n');
}

// The static casts rely on kindOf having put the object in this kind; a RadioGroup or panel that
// is no QGroupBox gets no caption.
void setCaption(const LanguageComponent& c, const QString& caption)
{
    QObject* o = c.object;
    switch (c.kind) {
    case Kind::MenuItem:
        if (auto* m = qobject_cast<QMenu*>(o))
            m->setTitle(caption);
        else
            static_cast<QAction*>(o)->setText(caption);
        break;
    case Kind::Form:
        static_cast<QWidget*>(o)->setWindowTitle(caption);
        break;
    case Kind::TabSheet: {
        QTabWidget* tabs = tabOwner(o);
        tabs->setTabText(tabs->indexOf(static_cast<QWidget*>(o)), caption);
        break;
    }
    case Kind::Label: {
        auto* l = static_cast<QLabel*>(o);
        // The test looks at the label's current text, so a banner that is vertical stays vertical
        // in every language the files give it.
        l->setText(isVertical(l->text()) ? vertical(caption) : caption);
        break;
    }
    case Kind::RadioGroup:
    case Kind::Panel:
        if (auto* g = qobject_cast<QGroupBox*>(o))
            g->setTitle(caption);
        break;
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::Button:
    case Kind::SpeedButton:
        static_cast<QAbstractButton*>(o)->setText(caption);
        break;
    case Kind::Edit:
        break;   // an edit's text is the user's
    }
}

// Menus and actions carry the hint as status tip only; tab pages carry it on their tab; every
// other control gets it as tooltip and status tip.
void setHint(const LanguageComponent& c, const QString& hint)
{
    if (auto* m = qobject_cast<QMenu*>(c.object)) {
        m->menuAction()->setStatusTip(hint);
        return;
    }
    if (auto* a = qobject_cast<QAction*>(c.object)) {
        a->setStatusTip(hint);
        return;
    }
    if (c.kind == Kind::TabSheet) {
        QTabWidget* tabs = tabOwner(c.object);
        tabs->setTabToolTip(tabs->indexOf(static_cast<QWidget*>(c.object)), hint);
        return;
    }
    auto* w = static_cast<QWidget*>(c.object);
    w->setToolTip(hint);
    w->setStatusTip(hint);
    // an up-down's edit lies inside the spin box, which the mouse meets first
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w->parentWidget())) {
        spin->setToolTip(hint);
        spin->setStatusTip(hint);
    }
}

} // namespace

// The order is the order the catalogue lists the forms in; an entry that is null is skipped by
// languageComponents.
QList<QWidget*> languageForms()
{
    const Forms& f = forms();
    return {f.form1, f.form5, f.form3, f.form4, f.form6, f.form7, f.form8, f.form9,
            f.druckerwahl, f.abgabe, f.webbrow, f.mailerForm, f.qksForm};
}

// Each form is listed as a Form component named by its object name, which also becomes the form
// field of all its controls.
std::vector<LanguageComponent> languageComponents(const QList<QWidget*>& forms)
{
    std::vector<LanguageComponent> out;
    for (QWidget* form : forms) {
        if (!form)
            continue;
        const QString name = form->objectName();
        out.push_back({form, Kind::Form, name, name});
        walk(form, name, out);
    }
    return out;
}

// The mirror of setCaption, read back for the export and for copyLanguageTexts; a vertical label
// returns its word, e.g. "Q\nU" gives "QU".
QString captionOf(const LanguageComponent& c)
{
    QObject* o = c.object;
    switch (c.kind) {
    case Kind::MenuItem:
        if (auto* m = qobject_cast<QMenu*>(o))
            return m->title();
        return static_cast<QAction*>(o)->text();
    case Kind::Form:
        return static_cast<QWidget*>(o)->windowTitle();
    case Kind::TabSheet: {
        QTabWidget* tabs = tabOwner(o);
        return tabs->tabText(tabs->indexOf(static_cast<QWidget*>(o)));
    }
    case Kind::Label: {
        const QString text = static_cast<QLabel*>(o)->text();
        return isVertical(text) ? QString(text).remove(u'\n') : text;
    }
    case Kind::RadioGroup:
    case Kind::Panel:
        if (auto* g = qobject_cast<QGroupBox*>(o))
            return g->title();
        return {};
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::Button:
    case Kind::SpeedButton:
        return static_cast<QAbstractButton*>(o)->text();
    case Kind::Edit:
        return static_cast<QLineEdit*>(o)->text();
    }
    return {};
}

// Widgets return only their tooltip; setHint writes the same text to tooltip and status tip.
QString hintOf(const LanguageComponent& c)
{
    if (auto* m = qobject_cast<QMenu*>(c.object))
        return m->menuAction()->statusTip();
    if (auto* a = qobject_cast<QAction*>(c.object))
        return a->statusTip();
    if (c.kind == Kind::TabSheet) {
        QTabWidget* tabs = tabOwner(c.object);
        return tabs->tabToolTip(tabs->indexOf(static_cast<QWidget*>(c.object)));
    }
    return static_cast<QWidget*>(c.object)->toolTip();
}

int charsetOf(const LanguageComponent& c)
{
    const QVariant v = c.object->property(kCharsetProperty);
    return v.isValid() ? v.toInt() : kDefaultCharset;
}

// The form's own entry is keyed by an empty name, so two forms with different object names still
// pass the window title. A control is only updated when both name and kind agree. Where a name
// occurs twice, the later one walked wins. Edits keep their text and get only hint and charset.
void copyLanguageTexts(QWidget* from, QWidget* to)
{
    if (!from || !to)
        return;
    QHash<QString, LanguageComponent> source;
    for (const LanguageComponent& c : languageComponents({from}))
        source.insert(c.name == from->objectName() ? QString() : c.name, c);
    for (const LanguageComponent& c : languageComponents({to})) {
        const auto it = source.constFind(c.name == to->objectName() ? QString() : c.name);
        if (it == source.constEnd() || it->kind != c.kind)
            continue;
        if (c.kind != Kind::Edit)
            setCaption(c, captionOf(*it));
        setHint(c, hintOf(*it));
        c.object->setProperty(kCharsetProperty, charsetOf(*it));
    }
}

// Export rules: menu items only when visible and always with charset "1". Labels and check boxes
// need some text and a caption that is no number. Panels, buttons and forms need some text, while
// radio buttons, tab sheets and radio groups are always written. Edits write their hint twice, as
// caption and hint.
lang::LabelCatalogue exportCatalogue(const QList<QWidget*>& forms)
{
    std::vector<lang::LabelEntry> entries;
    for (const LanguageComponent& c : languageComponents(forms)) {
        const QString caption = captionOf(c);
        const QString hint = hintOf(c);
        const QString charset = QString::number(charsetOf(c));
        const bool anyText = !caption.isEmpty() || !hint.isEmpty();
        bool write = false;
        switch (c.kind) {
        case Kind::MenuItem: {
            auto* m = qobject_cast<QMenu*>(c.object);
            // Hidden menu entries, such as the export command itself, stay out of the catalogue.
            const bool visible = m ? m->menuAction()->isVisible() : static_cast<QAction*>(c.object)->isVisible();
            if (visible)
                entries.push_back({c.form, c.name, caption, hint, QStringLiteral("1")});
            continue;
        }
        case Kind::Label:
        case Kind::CheckBox:
            write = anyText && !lang::isNumber(caption);
            break;
        case Kind::Panel:
        case Kind::Button:
        case Kind::SpeedButton:
        case Kind::Form:
            write = anyText;
            break;
        case Kind::RadioButton:
        case Kind::TabSheet:
        case Kind::RadioGroup:
            write = true;
            break;
        case Kind::Edit:
            if (!hint.isEmpty() && !lang::isNumber(hint))
                entries.push_back({c.form, c.name, hint, hint, charset});
            continue;
        }
        if (write)
            entries.push_back({c.form, c.name, caption, hint, charset});
    }
    return lang::LabelCatalogue(std::move(entries));
}

namespace {

// A code not found among lang::languages() is read with the Western European code page.
const char* codePageOf(const QString& code)
{
    for (const lang::Language& l : lang::languages())
        if (code == QLatin1String(l.code))
            return l.windowsCodePage;
    return "windows-1252";
}

// Reads one language file; a UTF-16 file without byte-order mark shows up as NUL
// characters and counts as unreadable rather than putting garbage on every control.
lang::LinesFile readFile(const QString& path, const char* codePage)
{
    // Only a file that was read is checked for NUL characters; a missing file keeps its state and
    // the caller decides.
    lang::LinesFile f = lang::readLines(path, codePage);
    if (f.state == lang::FileState::Read) {
        for (const QString& line : f.lines) {
            if (line.contains(QChar(0))) {
                f.state = lang::FileState::Unreadable;
                f.error = translate(QStringLiteral("Die Datei „%1“ hat eine unbekannte Kodierung. Sprachdateien sind "
                                         "UTF-8 oder UTF-16 mit Byte-Order-Mark.")).arg(path);
                f.lines.clear();
                break;
            }
        }
    }
    return f;
}

// Example: item 4 chosen in a list of 5, new list of 3: the selection moves to item 2. An index of
// -1 (nothing chosen) stays, as does one already beyond the old list.
void replaceItems(RadioGroup* group, const QStringList& items)
{
    const int index = group->itemIndex();
    const qsizetype before = group->items().size();
    group->setItems(items);
    // a shorter list keeps a selection: the last item (an index outside the old list stays)
    if (index < before && index >= items.size())
        group->setItemIndex(int(items.size()) - 1);
}

} // namespace

// A missing catalogue returns at once with finished still true and catalogueFound false, and no
// control is touched. The stop lambda returns a copy with the problems gathered so far, and the
// controls already set keep their new texts.
LanguageResult applyLanguageFiles(const LanguageTargets& t, const QString& code)
{
    LanguageResult result;
    auto stop = [&result](const QString& error) {
        result.finished = false;
        result.error = error;
        return result;
    };
    if (!QFileInfo::exists(t.cataloguePath)) {
        result.catalogueFound = false;
        return result;
    }
    const char* codePage = codePageOf(code);
    // The catalogue is always read as windows-1252; only the translation and the other language
    // files use the language's code page.
    const lang::LinesFile catalogueFile = readFile(t.cataloguePath, "windows-1252");
    if (catalogueFile.state != lang::FileState::Read)
        return stop(catalogueFile.error);
    int dropped = 0;
    const lang::LabelCatalogue catalogue = lang::LabelCatalogue::fromLines(catalogueFile.lines, &dropped);
    if (dropped)
        result.problems << translate(QStringLiteral("Die Datei „%1“ endet mitten in einem Eintrag; der letzte Eintrag "
                                          "wurde übergangen.")).arg(t.cataloguePath);

    const QString translationPath = t.cataloguePath + u'.' + code;
    // The translation file is the catalogue path with "." and the code appended; when it is
    // missing the lookup gets no translation lines, and only an unreadable one stops the switch.
    const lang::LinesFile translationFile = readFile(translationPath, codePage);
    if (translationFile.state == lang::FileState::Unreadable)
        return stop(translationFile.error);
    const bool translated = translationFile.state == lang::FileState::Read;

    lang::CatalogueLookup lookup(catalogue, translated ? &translationFile.lines : nullptr);
    // Distinct catalogue entries matched, so two controls hitting one entry count once. Example:
    // 500 entries with 480 hit report 20 unknown.
    QSet<int> hits;
    int incomplete = 0;
    for (const LanguageComponent& c : languageComponents(t.forms)) {
        const auto hit = lookup.find(c.form, c.name);
        if (!hit)
            continue;
        hits.insert(hit->entry);
        // A truncated file would blank every later control, the language menu included;
        // those controls keep the texts they have.
        if (hit->incomplete) {
            ++incomplete;
            continue;
        }
        setCaption(c, hit->caption);
        setHint(c, hit->hint);
        ++result.applied;
        // Menu items never get a charset property, and an entry without a charset leaves the
        // control's number as it is.
        if (c.kind == Kind::MenuItem || !hit->charset)
            continue;
        const auto charset = lang::charsetNumber(*hit->charset);
        if (!charset)
            continue;   // this control only; the walk goes on
        c.object->setProperty(kCharsetProperty, *charset);
    }
    if (incomplete)
        result.problems << translate(QStringLiteral("Die Sprachdatei „%1“ ist unvollständig: %2 Bedienelemente behalten "
                                          "ihre bisherigen Texte.")).arg(translationPath).arg(incomplete);
    const int unknown = catalogue.size() - int(hits.size());
    if (unknown > 0)
        result.problems << translate(QStringLiteral("%1 Einträge der Datei „%2“ passen zu keinem Bedienelement dieses "
                                          "Programms; sie wurden übergangen.")).arg(unknown).arg(t.cataloguePath);

    const QList<QPointer<RadioGroup>>* groups[] = {&t.radio1, &t.radio2, &t.radio3};
    // File i+1 feeds the groups of radio1, radio2 and radio3 in turn; a missing file leaves its
    // groups as they are without a problem.
    for (int i = 0; i < 3; ++i) {
        const QString path = t.filesFolder + lang::radioName(i + 1, code);
        const lang::LinesFile f = readFile(path, codePage);
        if (f.state == lang::FileState::Unreadable)
            return stop(f.error);
        if (f.state == lang::FileState::Missing)
            continue;
        if (f.lines.isEmpty()) {
            result.problems << translate(QStringLiteral("Die Datei „%1“ ist leer; die Auswahl bleibt, wie sie ist.")).arg(path);
            continue;
        }
        for (const QPointer<RadioGroup>& g : *groups[i]) {
            if (!g)
                continue;
            // A shorter list is still applied after the problem is noted; replaceItems then moves
            // a selection that fell off the end.
            if (f.lines.size() < g->items().size())
                result.problems << translate(QStringLiteral("Die Datei „%1“ enthält nur %2 von %3 Einträgen."))
                                       .arg(path).arg(f.lines.size()).arg(g->items().size());
            replaceItems(g, f.lines);
        }
    }

    const QString messagesPath = t.filesFolder + lang::messageName(code);
    const lang::LinesFile messages = readFile(messagesPath, codePage);
    if (messages.state == lang::FileState::Unreadable)
        return stop(messages.error);
    // Without a MessageTexts target the messages file is read, so an unreadable one still stops
    // the switch, but nothing is replaced.
    if (messages.state == lang::FileState::Read && t.messages) {
        t.messages->replaceAll(messages.lines);
        if (messages.lines.size() < MessageTexts::Count)
            result.problems << translate(QStringLiteral("Die Datei „%1“ enthält nur %2 von %3 Meldungen; die übrigen "
                                              "bleiben leer.")).arg(messagesPath).arg(messages.lines.size())
                                   .arg(MessageTexts::Count);
    }

    // the program's own texts; without a file of the language they are German
    const lang::LinesFile texts = readFile(t.filesFolder + ProgramTexts::fileName(code), codePage);
    if (texts.state == lang::FileState::Unreadable)
        return stop(texts.error);
    // A missing file installs an empty table, so texts of an earlier language do not linger.
    ProgramTexts::instance().replace(texts.state == lang::FileState::Read ? ProgramTexts::fromLines(texts.lines)
                                                                           : QHash<QString, QString>());
    return result;
}

} // namespace zp
