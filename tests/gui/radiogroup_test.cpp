/*
 * Checks that RadioGroup's item index follows whichever button gets checked, whether by mouse,
 * arrow key or accessibility toggle, and that `clicked` is counted once for each change. It also
 * checks that an index outside the items is kept with no button checked, including across new item
 * texts. Finally, such an index read from the settings at start must be written back unchanged
 * when the program closes. The helpers look at the group's QRadioButton children directly instead
 * of trusting the group's own report.
 */
#include "program.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QButtonGroup>
#include <QRadioButton>
#include <QTest>

using zp::RadioGroup;

namespace {

// The buttons are looked up as children of the group on every call, so a test sees whatever
// buttons exist after setItems.
QList<QRadioButton*> buttons(const RadioGroup& g) { return g.findChildren<QRadioButton*>(); }

bool noneChecked(const RadioGroup& g)
{
    for (QRadioButton* b : buttons(g))
        if (b->isChecked())
            return false;
    return true;
}

} // namespace

TEST(RadioGroupIndex, FollowsTheCheckedButtonHoweverItWasChecked)
{
    // Each way gets both the button checked before and the target, because the arrow key moves the
    // check away from the focused button rather than aiming at one.
    const struct {
        const char* how;
        std::function<void(QRadioButton* from, QRadioButton* to)> choose;
    } ways[] = {
        {"mouse", [](QRadioButton*, QRadioButton* to) { QTest::mouseClick(to, Qt::LeftButton); }},
        {"arrow key", [](QRadioButton* from, QRadioButton*) {
             // Focus on button 0 lets Key_Down move the check to button 1, the next in the group.
             from->setFocus();
             QTest::keyClick(from, Qt::Key_Down);
         }},
        {"accessibility toggle", [](QRadioButton*, QRadioButton* to) {
             QAccessibleInterface* a = QAccessible::queryAccessibleInterface(to);
             ASSERT_TRUE(a && a->actionInterface());
             a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
         }},
    };
    for (const auto& w : ways) {
        // A fresh window and group per way keeps the checked state and the change count from
        // carrying over.
        QWidget window;
        auto* g = new RadioGroup(QStringLiteral("RadioGroup2"), QStringLiteral("Tippschein abgeben bei..."),
                                 {QStringLiteral("Click-Script"), QStringLiteral("Tipp24")}, 1, &window);
        // Starting on item 0 makes choosing button 1 a real change that must count exactly once.
        g->setItemIndex(0);
        int changes = 0;
        QObject::connect(g, &RadioGroup::clicked, [&] { ++changes; });
        window.show();
        // Key events reach the focused button only in an active window, so the test waits for
        // activation before choosing.
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        w.choose(buttons(*g).at(0), buttons(*g).at(1));
        EXPECT_TRUE(buttons(*g).at(1)->isChecked()) << w.how;
        EXPECT_EQ(g->itemIndex(), 1) << w.how;
        EXPECT_EQ(changes, 1) << w.how;
    }
}

TEST(RadioGroupIndex, AnIndexOutsideTheItemsIsKeptWithNoButtonChecked)
{
    RadioGroup g(QStringLiteral("RadioGroup1"), QStringLiteral("Superzahl Option"),
                 {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    int changes = 0;
    QObject::connect(&g, &RadioGroup::clicked, [&] { ++changes; });
    g.setItemIndex(1);
    for (int stored : {5, -1, -7}) {
        g.setItemIndex(stored);
        EXPECT_EQ(g.itemIndex(), stored);
        EXPECT_TRUE(noneChecked(g)) << stored;
    }
    // Four changes: the setItemIndex(1) before the loop plus the three out-of-range values 5, -1
    // and -7, each counted although no button becomes checked.
    EXPECT_EQ(changes, 4);
    // new item texts (a language switch) keep it too
    g.setItemIndex(5);
    // Replacing the texts must not clamp or reset the stored index 5.
    g.setItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    EXPECT_EQ(g.itemIndex(), 5);
    EXPECT_TRUE(noneChecked(g));
    g.setItemIndex(2);
    EXPECT_TRUE(buttons(g).at(2)->isChecked());
}

TEST(RadioGroupIndex, StoredSuperzahlOptionOutsideTheItemsSurvivesStartAndClose)
{
    Program p;
    // The setting is written before start, so the form reads 5 when it creates the group.
    p.editSettings([](zp::RegistryKey& k) { k.writeInteger(QStringLiteral("RadioGroup1"), 5); });
    zp::TForm1& f = p.start();
    RadioGroup* option = zpt::ctl<RadioGroup>(&f, QStringLiteral("RadioGroup1"));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->itemIndex(), 5);
    EXPECT_TRUE(noneChecked(*option));
    p.stop();
    // Closing writes the index back as it was read, 5, and not a clamped value.
    EXPECT_EQ(p.settings().readInteger(QStringLiteral("RadioGroup1")), 5);
}
