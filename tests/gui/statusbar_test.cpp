// The main window's status bar: either panel ends a text too long for it in "…" and shows
// it whole under the mouse, and a language switch words anew what the panels show.
#include "drawserver.h"
#include "program.h"

#include "core/languagefiles.h"
#include "draws/ui/drawupdate.h"
#include "fixtures/drawfixtures.h"
#include "platform/programtexts.h"

#include <QDir>
#include <QPushButton>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

using fixtures::day;

TEST(StatusBar, EitherPanelEndsALongTextInAnEllipsisAndShowsItWholeOnHover)
{
    Program p;
    zp::TForm1& f = p.start();
    const QString hint = f.controls().calculate->toolTip();
    const struct {
        int panel;
        QString text;
    } cases[] = {
        {0, QStringLiteral("Failed : 404 HTTP/1.0 404 Not Found")},
        {0, QStringLiteral("12.12.2026 pas encore disponible !")},
        {1, hint + QStringLiteral(" und noch einmal dasselbe: ") + hint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        f.controls().setStatusText(c.panel, c.text);
        auto* panel = qobject_cast<zp::ElidingLabel*>(f.controls().statusPanels[std::size_t(c.panel)]);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->text(), c.text);
        const QString shown = panel->shownText();
        EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(c.text.startsWith(shown.chopped(1)));
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(shown), panel->contentsRect().width());
        QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), panel->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(panel, &hover);
        EXPECT_EQ(QToolTip::text(), c.text);

        f.controls().setStatusText(c.panel, QStringLiteral("Loading"));
        EXPECT_EQ(panel->shownText(), QStringLiteral("Loading"));
    }
    EXPECT_EQ(f.controls().statusPanels[0]->width(), 150);
}

// What the program put into the panels, said again in each language after a switch from
// the menu: the draw update's texts, the end of a calculation, a control's hint.
TEST(StatusBar, ALanguageSwitchWordsAnewWhatThePanelsShow)
{
    Program p;
    DrawServer server;
    // 10.10.2009 is not drawn yet: the server answers 500
    p.home.writeFile("ZahlenUK.dat", fixtures::bytesOf(fixtures::syntheticHistory(30, day(2009, 10, 7))));
    p.editSettings([&](zp::RegistryKey& k) { k.writeString("DrawServerURL", server.base()); });
    const QDir shipped(QStringLiteral(ZP_BIN_DIR "/land"));
    QDir().mkpath(p.home.path("land"));
    for (const QString& name : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(name), p.home.path("land/" + name));
    zp::TForm1* f = &p.start();
    f->drawUpdate().today = [] { return day(2009, 10, 10); };
    const zp::MainControls& c = f->controls();
    auto said = [](const char* german) { return [german] { return zp::translate(QString::fromUtf8(german)); }; };

    struct Scene {
        const char* what;
        std::function<void()> act;
        std::function<QString()> panel0, panel1;   // each in the language chosen; none: not checked
    };
    const Scene scenes[] = {
        {"draw not there yet", [&] { f->ZiffernpilotClick(); },
         [] { return QStringLiteral("10.10.2009") + zp::translate(QStringLiteral(" noch nicht da!")); },
         said("Not guarantee the accuracy of the numbers!")},
        {"request without an answer", [&] {
             f->state().drawServerUrl = QStringLiteral("http://127.0.0.1:9");
             f->ZiffernpilotClick();
         },
         said("Loading"), nullptr},
        {"calculation done", [&] { zpt::ctl<QAction>(f, "Berechnen1")->trigger(); }, nullptr, [f] { return f->state().messages[26]; }},
        {"hint", [&] {
             QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
             QApplication::sendEvent(c.calculate, &enter);
         },
         nullptr, [&c] { return c.calculate->toolTip(); }},
    };
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.what);
        f->applyLanguage(0);
        s.act();
        QStringList german = {zpt::statusText(f, 0), zpt::statusText(f, 1)};
        // Russian and French, then every language in turn, then German again
        QList<int> order = {5, 2};
        for (const zp::lang::Language& l : zp::lang::languages())
            order << l.index;
        order << 0;
        for (int index : order) {
            f->applyLanguage(index);
            SCOPED_TRACE(zp::lang::language(index)->code);
            if (s.panel0)
                EXPECT_EQ(zpt::statusText(f, 0), s.panel0());
            if (s.panel1)
                EXPECT_EQ(zpt::statusText(f, 1), s.panel1());
            if (index == 5)   // Russian shares no word with German
                for (int panel : {0, 1})
                    if (panel == 0 ? bool(s.panel0) : bool(s.panel1))
                        EXPECT_NE(zpt::statusText(f, panel), german[panel]);
        }
    }
}

} // namespace
