#include <QCoreApplication>
#include <gtest/gtest.h>

// The logic tests need an event loop at most, never a window.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
