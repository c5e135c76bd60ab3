// The window frame: scaling with the height, the hint echo, the link labels and banners.
#include "program.h"
#include "core/ui/framecontroller.h"
#include "core/languagefiles.h"
#include "fixtures/drawfixtures.h"

#include <QDir>
#include <QLayout>
#include <QToolTip>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QRadioButton>
#include <QFile>

#include <QDesktopServices>
#include <QEnterEvent>
#include <QFrame>
#include <QPushButton>
#include <QToolButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTest>
#include <QUrl>

#include <map>

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList& schemes) : schemes_(schemes)
    {
        for (const QString& s : schemes_)
            QDesktopServices::setUrlHandler(s, this, "open");
    }
    ~UrlCatcher() override
    {
        for (const QString& s : schemes_)
            QDesktopServices::unsetUrlHandler(s);
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
private:
    QStringList schemes_;
};

std::map<QWidget*, std::pair<QRect, QFont>> geometryOf(QWidget* root)
{
    std::map<QWidget*, std::pair<QRect, QFont>> g;
    // explicitly hidden widgets (the tab bar's scroll arrows) keep stale geometry
    for (QWidget* w : root->findChildren<QWidget*>())
        if (!w->isHidden())
            g[w] = {w->geometry(), w->font()};
    return g;
}

// Every page as the user has seen it: a page is laid out when it is first opened.
void openEveryPage(QTabWidget* tabs)
{
    auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    const int current = stack->currentIndex();
    for (int i = 0; i < stack->count(); ++i) {
        stack->setCurrentIndex(i);
        for (QTabWidget* inner : stack->widget(i)->findChildren<QTabWidget*>())
            openEveryPage(inner);
    }
    stack->setCurrentIndex(current);
    QApplication::processEvents();
}

void resizeTo(zp::TForm1& f, int w, int h)
{
    f.resize(w, h);
    QApplication::processEvents();
}

} // namespace

TEST(FrameScaling, TwiceTheHeightDoublesAndTheWayBackIsExact)
{
    Program p;
    zp::TForm1& f = p.start();
    QWidget* pages = f.controls().pages;
    const QSize designed = f.size();
    openEveryPage(f.controls().pages);
    const auto before = geometryOf(pages);
    QWidget* panel8 = zpt::ctl<QFrame>(&f, QStringLiteral("Panel8"));
    QLineEdit* edit1 = p.field(0, 0);
    const int panelWidth = panel8->width();
    const int editWidth = edit1->width();
    const int pixels = pages->font().pixelSize();

    resizeTo(f, designed.width(), designed.height() * 2);
    EXPECT_EQ(f.state().lastHeight, designed.height() * 2);
    EXPECT_EQ(panel8->width(), panelWidth * 2);
    EXPECT_EQ(edit1->width(), editWidth * 2);
    EXPECT_EQ(pages->font().pixelSize(), pixels * 2);
    EXPECT_EQ(edit1->font().pixelSize(), pixels * 2);
    // the status bar is not scaled
    EXPECT_EQ(f.controls().statusPanels[0]->width(), 150);
    EXPECT_GT(f.width(), designed.width());   // the wider pages get the width they need

    // many odd steps add up no rounding drift
    for (int h : {designed.height() * 13 / 10, designed.height() * 17 / 10, designed.height() + 7, designed.height() * 3 / 2})
        resizeTo(f, f.width(), h);
    resizeTo(f, designed.width(), designed.height());
    EXPECT_EQ(f.size(), designed);
    const auto after = geometryOf(pages);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [w, g] : before) {
        EXPECT_EQ(after.at(w).first, g.first) << w->objectName().toStdString();
        EXPECT_EQ(after.at(w).second, g.second) << w->objectName().toStdString();
    }
}

TEST(FrameScaling, WidthAloneChangesNothing)
{
    Program p;
    zp::TForm1& f = p.start();
    const int pixels = f.controls().pages->font().pixelSize();
    resizeTo(f, f.width() + 150, f.height());
    EXPECT_EQ(f.controls().pages->font().pixelSize(), pixels);
}

TEST(HintEcho, HintStaysInTheSecondPanelAfterTheMouseLeft)
{
    Program p;
    zp::TForm1& f = p.start();
    auto enter = [](QWidget* w) {
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
    };
    auto leave = [](QWidget* w) {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(w, &e);
    };
    // one control of each kind, and a row label of the fifteen labels
    QWidget* controls[] = {f.tipRows().lockLabel(3), f.controls().searchHistory, f.controls().calculate,
                           f.controls().tipDistribution, zpt::checkBox(&f, 16), zpt::upDown(&f, 12), f.controls().bannerRight};
    for (QWidget* w : controls) {
        w->setToolTip(QStringLiteral("Hinweis von ") + w->objectName());
        enter(w);
        leave(w);
        EXPECT_EQ(zpt::statusText(&f, 1), QStringLiteral("Hinweis von ") + w->objectName());
        EXPECT_TRUE(f.controls().statusPanels[1]->isVisible());
    }
    // an empty hint empties the panel
    f.controls().calculate->setToolTip(QString());
    enter(f.controls().calculate);
    EXPECT_EQ(zpt::statusText(&f, 1), QString());

    // the passing status message no longer covers the panels
    QStatusTipEvent tip(QStringLiteral("vorbei"));
    QApplication::sendEvent(&f, &tip);
    EXPECT_TRUE(f.statusBar()->currentMessage().isEmpty());
}

TEST(HintEcho, BitmapAndPlainPushButtonsEachReachTheirOwnHandler)
{
    Program p;
    zp::TForm1& f = p.start();
    using Kind = zp::FrameController::HintKind;
    const zp::MainControls& c = f.controls();
    const std::pair<QWidget*, Kind> cases[] = {
        {c.calculate, Kind::BitmapButton},         {c.tipText, Kind::BitmapButton},
        {c.handIn, Kind::BitmapButton},            {c.enterDraw, Kind::BitmapButton},
        {c.deleteDraw, Kind::BitmapButton},        {c.updateDatabase, Kind::BitmapButton},
        {c.parameterBackTest, Kind::BitmapButton}, {c.drawComparison, Kind::BitmapButton},
        {c.rebuildFromStart, Kind::BitmapButton},  {c.exportText, Kind::BitmapButton},
        {c.super6.positions.front(), Kind::BitmapButton}, {c.spiel77.positions.back(), Kind::BitmapButton},
        {c.tipDistribution, Kind::PushButton},     {c.pairsSearch, Kind::PushButton},
        {c.rebuildComplete, Kind::PushButton},     {c.superzahlRare, Kind::PushButton},
        {c.searchHistory, Kind::SpeedButton},
    };
    std::vector<std::pair<QObject*, Kind>> seen;
    QObject::connect(&f.frame(), &zp::FrameController::hintMouseMove, &f,
                     [&seen](Kind kind, QObject* sender) { seen.emplace_back(sender, kind); });
    for (const auto& [w, kind] : cases) {
        seen.clear();
        QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(w, &e);
        ASSERT_EQ(seen.size(), 1u) << w->objectName().toStdString();
        EXPECT_EQ(seen[0].first, w);
        EXPECT_EQ(seen[0].second, kind) << w->objectName().toStdString();
    }
}

TEST(FrameLinks, CaptionsFromTheSettingsAndThePortalSubstitution)
{
    Program p;
    p.editSettings([](zp::RegistryKey& k) {
        k.writeString(QStringLiteral("ProductPageURL"), QStringLiteral("https://produkt.test/ziffernpilot"));
        k.writeString(QStringLiteral("MakerURL"), QStringLiteral("https://www.hersteller.test/"));
        k.writeString(QStringLiteral("OtherProduct1URL"), QStringLiteral("https://www.tippportal.test/start"));
        k.writeString(QStringLiteral("PortalName"), QStringLiteral("tippportal"));
        k.writeString(QStringLiteral("PortalPartnerURL"), QStringLiteral("https://partner.test/?p=59"));
    });
    UrlCatcher urls({QStringLiteral("https"), QStringLiteral("file")});
    zp::TForm1& f = p.start();
    const auto& links = f.controls().linkLabels;
    ASSERT_EQ(links.size(), 7u);
    EXPECT_EQ(links[0]->text(), QStringLiteral("https://produkt.test/ziffernpilot"));
    EXPECT_EQ(links[2]->text(), QStringLiteral("https://www.hersteller.test/"));
    EXPECT_TRUE(links[1]->text().isEmpty());   // nothing built in
    EXPECT_TRUE(f.controls().bannerLeft->text().startsWith(QStringLiteral("W\nW\nW\n.\nH")));

    // the links lie on their own page, the banner on the first
    f.controls().pages->setCurrentWidget(f.controls().internetPage);
    QTest::mouseClick(links[2], Qt::LeftButton);
    QTest::mouseClick(links[3], Qt::LeftButton);
    // a caption a language file replaced opens the new caption
    links[0]->setText(QStringLiteral("https://neu.test/"));
    QTest::mouseClick(links[0], Qt::LeftButton);
    QTest::mouseClick(links[1], Qt::LeftButton);   // empty: opens nothing
    f.controls().pages->setCurrentWidget(f.controls().tipPage);
    // banner and its panel open the product page, once per click
    QTest::mouseClick(f.controls().bannerRight, Qt::LeftButton);
    QWidget* panel9 = f.controls().bannerRight->parentWidget();
    QTest::mouseClick(panel9, Qt::LeftButton, {}, QPoint(panel9->width() / 2, panel9->height() - 2));
    f.controls().manualAction->trigger();
    ASSERT_EQ(urls.opened.size(), 6);
    EXPECT_EQ(urls.opened[0], QUrl(QStringLiteral("https://www.hersteller.test/")));
    EXPECT_EQ(urls.opened[1], QUrl(QStringLiteral("https://partner.test/?p=59")));
    EXPECT_EQ(urls.opened[2], QUrl(QStringLiteral("https://neu.test/")));
    EXPECT_EQ(urls.opened[3], QUrl(QStringLiteral("https://produkt.test/ziffernpilot")));
    EXPECT_EQ(urls.opened[4], QUrl(QStringLiteral("https://produkt.test/ziffernpilot")));
    EXPECT_EQ(urls.opened[5], QUrl::fromLocalFile(p.home.path(QStringLiteral("Ziffernpilot.pdf"))));
}



// In every language the window comes back to the size it had before the user made it
// taller and back again.
TEST(FrameScaling, EveryLanguageReturnsToItsWidth)
{
    for (const zp::lang::Language& l : zp::lang::languages()) {
        Program p;
        const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
        QDir().mkpath(p.home.path("land"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
        zp::TForm1& f = p.start();
        f.applyLanguage(l.index);
        QApplication::processEvents();
        const QSize before = f.size();
        resizeTo(f, before.width(), before.height() * 3 / 2);
        resizeTo(f, f.width(), before.height());
        EXPECT_EQ(f.size(), before) << l.code;
    }
}
#include "frame_test.moc"

// A hint longer than the second panel is cut with "…" at its end, never mid-word without a
// mark, and the panel shows it whole under the mouse; a short one stands as it is.
TEST(HintEcho, ALongHintEndsInAnEllipsisAndShowsWholeOnHover)
{
    Program p;
    zp::TForm1& f = p.start();
    auto* panel = qobject_cast<zp::ElidingLabel*>(f.controls().statusPanels[1]);
    ASSERT_TRUE(panel);
    QWidget* calculate = f.controls().calculate;
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));

    const QString longHint = calculate->toolTip() + QStringLiteral(" und noch einmal dasselbe: ") + calculate->toolTip();
    calculate->setToolTip(longHint);
    QApplication::sendEvent(calculate, &enter);
    EXPECT_EQ(panel->text(), longHint);
    const QString shown = panel->shownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longHint.startsWith(shown.chopped(1)));
    EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(panel, &hover);
    EXPECT_EQ(QToolTip::text(), longHint);

    calculate->setToolTip(QStringLiteral("Kurz"));
    QApplication::sendEvent(calculate, &enter);
    EXPECT_EQ(panel->shownText(), QStringLiteral("Kurz"));
}

namespace {

// Every control on the pages with its place in its parent; the parts a spin box, combo
// box, chart or tab bar places itself are left to it.
void placesOn(QWidget* parent, std::map<QWidget*, QRect>& out)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden())
            continue;
        out[w] = w->geometry();
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                placesOn(tabs->widget(i), out);
        } else if (!qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w)
                   && !qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QTabBar*>(w)) {
            placesOn(w, out);
        }
    }
}

std::map<QWidget*, QRect> pagePlaces(zp::TForm1& f)
{
    std::map<QWidget*, QRect> out;
    QTabWidget* pages = f.controls().pages;
    for (int i = 0; i < pages->count(); ++i)
        placesOn(pages->widget(i), out);
    return out;
}

QRect upButton(QSpinBox* spin)
{
    QStyleOptionSpinBox opt;
    opt.initFrom(spin);
    opt.rect = spin->rect();
    opt.frame = true;
    opt.subControls = QStyle::SC_All;
    opt.buttonSymbols = spin->buttonSymbols();
    return spin->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, spin);
}

} // namespace

// Twice the height: every control on every page twice as large and twice as far from its
// parent's corner, the check-box indicators and the spin-box buttons with them.
TEST(FrameScaling, TwiceTheHeightDoublesEverySizeAndPosition)
{
    Program p;
    zp::TForm1& f = p.start();
    openEveryPage(f.controls().pages);
    const auto before = pagePlaces(f);
    ASSERT_GT(before.size(), 300u);
    QCheckBox* box = zpt::checkBox(&f, 16);
    zp::UpDown* spin = zpt::upDown(&f, 12);
    const int indicator = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
    const QRect up = upButton(spin);

    resizeTo(f, f.width(), f.height() * 2);
    const auto after = pagePlaces(f);
    int wrong = 0;
    for (const auto& [w, r] : before) {
        const QRect twice(r.x() * 2, r.y() * 2, r.width() * 2, r.height() * 2);
        if (!after.count(w) || after.at(w) != twice) {
            if (++wrong <= 10)
                ADD_FAILURE() << w->metaObject()->className() << " " << w->objectName().toStdString() << ": "
                              << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " became "
                              << after.at(w).x() << "," << after.at(w).y() << " " << after.at(w).width() << "x"
                              << after.at(w).height();
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), indicator * 2);
    const QRect up2 = upButton(spin);
    EXPECT_EQ(up2.size(), up.size() * 2);
    EXPECT_EQ(up2.topLeft(), up.topLeft() * 2);
}

// A text that grows while the pages are scaled gets its room: the place the layouts give
// it at the designed size, scaled (text at a larger font may need a pixel or two more).
TEST(FrameScaling, ATextThatGrowsWhileScaledGetsItsRoom)
{
    Program p;
    zp::TForm1& f = p.start();
    resizeTo(f, f.width(), f.height() * 3 / 2);
    QLabel* sum = f.controls().drawSum;   // beside the draw, as wide as its text
    sum->setText(QStringLiteral("Сумма: 1234567"));
    const bool roomy = QTest::qWaitFor([sum] { return sum->width() >= sum->sizeHint().width() * 9 / 10; }, 5000);
    EXPECT_TRUE(roomy) << sum->width() << " for " << sum->sizeHint().width();
}

// A start with a taller window and another language: the switch rebuilds the radio groups
// of the scaled pages, whose layouts must let go of the old items.
TEST(FrameScaling, AScaledStartInAnotherLanguage)
{
    Program p;
    const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
    QDir().mkpath(p.home.path("land"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
    int designedHeight = 0;
    {
        zp::TForm1& f = p.start();
        designedHeight = f.height();
        p.stop();
    }
    p.editSettings([designedHeight](zp::RegistryKey& k) {
        k.writeInteger(QStringLiteral("Sprache"), 5);
        k.writeInteger(QStringLiteral("height"), designedHeight * 2);
    });
    zp::TForm1& f = p.start();
    const zp::RadioGroup* group = f.controls().superzahlOption;
    const auto buttons = group->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), group->items().size());
    EXPECT_NE(group->items(), QStringList() << QStringLiteral("einfach per Zufall bestimmen"));
    // laid out again: one under the other inside the group, at twice the designed size
    for (int i = 1; i < buttons.size(); ++i)
        EXPECT_GT(buttons[i]->y(), buttons[i - 1]->y());
    EXPECT_EQ(group->layout()->count(), buttons.size());
    f.Deutsch1Click();
    f.Russisch1Click();
    EXPECT_EQ(group->layout()->count(), group->findChildren<QRadioButton*>().size());
}

namespace {

void copyShippedLanguages(const Program& p)
{
    const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
    QDir().mkpath(p.home.path("land"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
}

} // namespace

namespace {

// Every named control on the pages with its place, once the window has settled (a text
// that changed while the pages are scaled is placed again a moment later).
std::map<QString, QRect> settledPlaces(zp::TForm1& f)
{
    QTest::qWait(300);
    openEveryPage(f.controls().pages);
    std::map<QString, QRect> out;
    for (const auto& [w, r] : pagePlaces(f))
        if (!w->objectName().isEmpty())
            out[w->objectName()] = r;
    return out;
}

} // namespace

// In an enlarged window a switch places every control as a start in that language does: a
// label the program composes ("Summe: 201") gets the width its new text needs.
TEST(FrameScaling, ASwitchInAnEnlargedWindowPlacesAsAStartInThatLanguage)
{
    Program p;
    copyShippedLanguages(p);
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(fixtures::syntheticHistory(40, zp::dates::today() - 1)));
    const std::pair<int, int> switches[] = {{0, 2}, {0, 5}, {2, 0}};
    for (const auto& [from, to] : switches) {
        SCOPED_TRACE(std::to_string(from) + " to " + std::to_string(to));
        p.editSettings([from = from](zp::RegistryKey& k) {
            k.writeInteger(QStringLiteral("Sprache"), from);
            k.writeInteger(QStringLiteral("height"), 744);
            k.writeInteger(QStringLiteral("width"), 902);
        });
        zp::TForm1& switched = p.start();
        QTest::qWait(300);
        switched.applyLanguage(to);
        const std::map<QString, QRect> afterSwitch = settledPlaces(switched);
        const QSize switchedSize = switched.size();
        const QLabel* sum = switched.controls().drawSum;
        EXPECT_GE(sum->width(), sum->sizeHint().width()) << sum->text().toStdString();
        p.stop();

        p.editSettings([to = to](zp::RegistryKey& k) {
            k.writeInteger(QStringLiteral("height"), 744);
            k.writeInteger(QStringLiteral("width"), 902);
            EXPECT_EQ(k.readInteger(QStringLiteral("Sprache")), to);
        });
        zp::TForm1& started = p.start();
        const std::map<QString, QRect> atStart = settledPlaces(started);
        EXPECT_EQ(started.size(), switchedSize);
        ASSERT_EQ(afterSwitch.size(), atStart.size());
        int wrong = 0;
        for (const auto& [name, r] : atStart) {
            const QRect s = afterSwitch.at(name);
            if (s != r && ++wrong <= 10)
                ADD_FAILURE() << name.toStdString() << ": " << r.width() << "x" << r.height() << " at " << r.x() << ","
                              << r.y() << " at a start, " << s.width() << "x" << s.height() << " at " << s.x() << ","
                              << s.y() << " after the switch";
        }
        EXPECT_EQ(wrong, 0);
        p.stop();
    }
}
