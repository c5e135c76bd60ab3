// The hourglass shows over windows on screen, and is taken back again; before any window is
// on screen (the start-up) nothing is changed.
#include "platform/ui/busycursor.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

Qt::CursorShape overrideShape()
{
    return QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::BitmapCursor;
}

TEST(BusyCursor, OnlyOverAWindowOnScreen)
{
    QWidget window;
    {
        const zp::BusyCursor busy;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    {
        const zp::BusyCursor busy;
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
        {
            const zp::NormalCursor normal;
            EXPECT_EQ(overrideShape(), Qt::ArrowCursor);
        }
        EXPECT_EQ(overrideShape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
