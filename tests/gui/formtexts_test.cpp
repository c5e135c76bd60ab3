// Every text a user can read on a form, in every language: each is in every word list, and
// a switch puts each word list's wording on it, also on the forms the program makes anew.
#include "app/forms.h"
#include "app/languageswitch.h"
#include "core/languagefiles.h"
#include "draws/drawsfile.h"
#include "draws/ui/drawentry.h"
#include "calc/ui/calculationcontroller.h"
#include "calc/ui/weightingform.h"
#include "draws/ui/drawentryform.h"
#include "fixtures/drawfixtures.h"
#include "online/ui/mailclientform.h"
#include "print/ui/printerchoiceform.h"
#include "print/ui/printfontdialog.h"
#include "print/ui/slippreview.h"
#include "print/ui/slipreportform.h"
#include "platform/programtexts.h"
#include "program.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

struct Shown {
    QString where;     // form.control, the context a word list may give
    QString text;
};

// Data rather than words: numbers, addresses, draw lines with their dates, a value behind
// its word ("QS: 201", checked on its own).
bool isData(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2,}"));
    static const QRegularExpression address(QStringLiteral("^(https?://|www\\.)|^[\\w.-]+\\.(de|com|net|org|co\\.uk)$"));
    static const QRegularExpression date(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d\\d"));
    static const QRegularExpression value(QStringLiteral("^\\S+: \\d+$"));
    const QString t = text.trimmed();
    return !letters.match(t).hasMatch() || address.match(t).hasMatch() || date.match(t).hasMatch()
           || value.match(t).hasMatch();
}

// Qt's font chooser inside a form of ours speaks through Qt's own translations.
bool insideQtChooser(const QWidget* w, const QWidget* form)
{
    for (; w && w != form; w = w->parentWidget())
        if (qobject_cast<const QFontDialog*>(w))
            return true;
    return false;
}

QString vertical(const QString& text)
{
    // the banners stand one letter a line
    return text.contains(u'\n') && !text.split(u'\n').filter(QRegularExpression(QStringLiteral("^..+"))).size()
               ? QString(text).remove(u'\n')
               : text;
}

// The texts of one form as its user reads them; edits hold the user's own values.
QList<Shown> shownTexts(QWidget* form)
{
    QList<Shown> out;
    const QString formName = form->objectName();
    auto add = [&](const QObject* o, const QString& text) {
        if (!text.trimmed().isEmpty() && !isData(text))
            out.push_back({formName + u'.' + (o == form ? formName : o->objectName()), vertical(text)});
    };
    add(form, form->windowTitle());
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form && !w->isWindow())
            continue;
        if (w->isWindow() && w != form)
            continue;   // a form of its own
        if (insideQtChooser(w, form))
            continue;
        add(w, w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QTabBar*>(w->parentWidget()))
            add(w, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            add(w, e->placeholderText());
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->widget(i), tabs->tabText(i));
                add(tabs->widget(i), tabs->tabToolTip(i));
            }
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                add(w, c->itemText(i));
        if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                add(w, list->item(i)->text());
        // the roots of a tree are the program's words; below them come the system's names
        if (auto* tree = qobject_cast<QTreeWidget*>(w))
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                add(w, tree->topLevelItem(i)->text(0));
        // a box only the program writes into says its first words itself
        if (auto* box = qobject_cast<QPlainTextEdit*>(w); box && box->isReadOnly())
            for (const QString& line : box->toPlainText().split(u'\n'))
                add(w, line);
    }
    for (QAction* a : form->findChildren<QAction*>()) {
        if (a->isSeparator() || (a->parent() && !a->parent()->objectName().isEmpty() && qobject_cast<QWidget*>(a->parent())
                                 && static_cast<QWidget*>(a->parent())->window() != form))
            continue;
        if (!a->isVisible())
            continue;   // the hidden export for translators
        add(a, a->text());
        add(a, a->statusTip());
    }
    for (QMenu* m : form->findChildren<QMenu*>())
        add(m, m->title());
    return out;
}

zp::lang::Dictionary wordList(const QString& code)
{
    const zp::lang::LinesFile f =
        zp::lang::readLines(QStringLiteral(ZP_FIXTURES "/../../resources/translations/") + code + QStringLiteral(".txt"));
    EXPECT_EQ(f.state, zp::lang::FileState::Read) << code.toStdString();
    return zp::lang::Dictionary::parse(f.lines.join(u'\n'));
}

QList<QString> codes()
{
    QList<QString> out;
    for (const zp::lang::Language& l : zp::lang::languages())
        if (l.index != 0)
            out << QString::fromLatin1(l.code);
    return out;
}

class FormTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // a short history, so the entry form opens and the draw panel shows a draw
        zp::DrawsFile(p.home.programFolder()).append(fixtures::syntheticHistory(40, zp::dates::today() - 1));
        const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
        QDir().mkpath(p.home.path("land"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
        f = &p.start();
        p.dialogs.messages.clear();
    }
    // Every form the user can open, the made-anew ones made as the program makes them:
    // the entry form through its button, the weighting form as the calculation makes it.
    QMap<QString, QList<Shown>> everyForm()
    {
        // the printer chooser fills its tree when it opens
        zp::forms().druckerwahl->Button1Click();
        QMap<QString, QList<Shown>> m;
        for (QWidget* form : zp::languageForms())
            if (form)
                m.insert(form->objectName(), shownTexts(form));
        zp::DrawEntry& entry = f->drawEntry();
        const auto exec = entry.execForm;
        entry.execForm = [&m](zp::TForm3& form) {
            m.insert(QStringLiteral("Form3 (Eingeben)"), shownTexts(&form));
            return int(QDialog::Rejected);
        };
        f->BitBtn8Click();
        entry.execForm = exec;
        m.insert(QStringLiteral("Form6 (Berechnung)"), shownTexts(static_cast<zp::CalculationView&>(*f).newWeightingForm()));
        // the report preview and the print dialogs, made when the user opens them
        zp::TForm4& report = *zp::forms().form4;
        zp::SlipPreview preview(report);
        m.insert(QStringLiteral("SlipPreview"), shownTexts(&preview));
        zp::SlipPageSetup setup(report.pageLayout());
        m.insert(QStringLiteral("SlipPageSetup"), shownTexts(&setup));
        zp::PrintFontDialog fonts(QFont(), Qt::black);
        m.insert(QStringLiteral("PrintFontDialog"), shownTexts(&fonts));
        return m;
    }

    Program p;
    zp::TForm1* f = nullptr;
};

TEST_F(FormTexts, EveryShownTextIsInEveryWordList)
{
    const QMap<QString, QList<Shown>> german = everyForm();
    ASSERT_TRUE(german.contains(QStringLiteral("Form3 (Eingeben)")));
    for (const QString& code : codes()) {
        const zp::lang::Dictionary d = wordList(code);
        QStringList missing;
        for (const QList<Shown>& form : german)
            for (const Shown& s : form)
                if (!d.translate(s.text, s.where) && !missing.contains(s.text))
                    missing << s.where + QStringLiteral(": ") + s.text;
        EXPECT_TRUE(missing.isEmpty()) << code.toStdString() << ".txt lacks:\n" << missing.join(u'\n').toStdString();
    }
}

// The switch table: after a switch every form shows the word list's wording, and German
// again gives back every text the program started with.
TEST_F(FormTexts, EachLanguageReachesEveryFormAndGermanComesBack)
{
    const QMap<QString, QList<Shown>> german = everyForm();
    // pages the user opened move in their stack; the switch still finds their controls
    f->controls().pages->setCurrentWidget(f->controls().databasePage);
    f->controls().calcPages->setCurrentIndex(2);
    for (const zp::lang::Language& l : zp::lang::languages()) {
        const QString code = QString::fromLatin1(l.code);
        f->applyLanguage(l.index);
        const QMap<QString, QList<Shown>> now = everyForm();
        ASSERT_EQ(now.keys(), german.keys());
        const zp::lang::Dictionary d = l.index == 0 ? zp::lang::Dictionary() : wordList(code);
        QStringList wrong;
        for (auto it = german.begin(); it != german.end(); ++it) {
            const QList<Shown>& before = it.value();
            const QList<Shown>& after = now.value(it.key());
            // a translated empty text drops out of the list; compare by place
            QMultiMap<QString, QString> shown;
            for (const Shown& s : after)
                shown.insert(s.where, s.text);
            for (const Shown& s : before) {
                const QString expected = l.index == 0 ? s.text : d.translate(s.text, s.where).value_or(s.text);
                if (isData(expected))
                    continue;
                if (!shown.values(s.where).contains(expected))
                    wrong << QStringLiteral("%1 (%2): „%3“ shows %4")
                                 .arg(s.where, it.key(), expected, shown.values(s.where).join(QStringLiteral(" / ")));
            }
        }
        EXPECT_TRUE(wrong.isEmpty()) << code.toStdString() << ":\n" << wrong.join(u'\n').toStdString();
    }
    EXPECT_TRUE(p.dialogs.errors.isEmpty()) << p.dialogs.errors.join(u'\n').toStdString();
}

} // namespace

namespace {

QString bottomTitle(const zp::TForm1& f)
{
    // the axis holds it as rich text
    const QList<QAbstractAxis*> axes = f.controls().chart->chart()->axes(Qt::Horizontal);
    return axes.isEmpty() ? QString() : axes.first()->titleText().replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
}

// Texts the program composed itself follow a switch from the menu: the banner keeps the
// address from the settings, the chart's summary line and the sum label change wording.
TEST(ComposedTexts, FollowTheSwitchFromTheMenu)
{
    Program p;
    zp::DrawsFile(p.home.programFolder()).append(fixtures::syntheticHistory(40, zp::dates::today() - 1));
    p.editSettings([](zp::RegistryKey& k) { k.writeString(QStringLiteral("MakerURL"), QStringLiteral("https://www.hersteller.test/")); });
    const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
    QDir().mkpath(p.home.path("land"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
    zp::TForm1& f = p.start();
    const zp::MainControls& c = f.controls();
    const QString banner = c.bannerLeft->text();
    ASSERT_TRUE(banner.startsWith(QStringLiteral("W\nW\nW\n.\nH")));
    f.SpeedButton2Click();   // the number distribution
    c.pages->setCurrentWidget(c.diagramPage);
    QApplication::processEvents();
    ASSERT_TRUE(c.chart->isVisible());
    const QString sum = c.drawSum->text();
    ASSERT_TRUE(sum.startsWith(QStringLiteral("QS: ")));
    const QString number = sum.mid(4);
    ASSERT_TRUE(bottomTitle(f).startsWith(QStringLiteral("Zahlenverteilung")));

    QLineEdit* subject = zp::forms().mailerForm->ledSubject;
    struct Case { void (zp::TForm1::*handler)(); const char* opening; const char* sum; const char* subject; const char* yes; };
    const Case cases[] = {
        {&zp::TForm1::Englisch1Click, "Number distribution", "Sum: ", "Please give your message a subject", "&Yes"},
        {&zp::TForm1::Russisch1Click, "Распределение чисел", "Сумма: ", "Укажите тему вашего сообщения", "&Да"},
        {&zp::TForm1::Deutsch1Click, "Zahlenverteilung", "QS: ", "Bitte vergeben Sie einen Betreff für Ihre Nachricht", "&Ja"},
    };
    for (const Case& k : cases) {
        (f.*k.handler)();
        QApplication::processEvents();
        EXPECT_EQ(c.bannerLeft->text(), banner) << k.opening;
        EXPECT_TRUE(f.state().series.title.startsWith(QString::fromUtf8(k.opening))) << f.state().series.title.toStdString();
        EXPECT_TRUE(bottomTitle(f).startsWith(QString::fromUtf8(k.opening))) << bottomTitle(f).toStdString();
        EXPECT_EQ(c.drawSum->text(), QString::fromUtf8(k.sum) + number);
        // the preset subject follows the language
        EXPECT_EQ(subject->text(), QString::fromUtf8(k.subject));
        // and the platform's own buttons of the message boxes
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(k.yes));
    }
    // one the user wrote stays
    subject->setText(QStringLiteral("Meine Tipps"));
    f.Englisch1Click();
    EXPECT_EQ(subject->text(), QStringLiteral("Meine Tipps"));
}

} // namespace
