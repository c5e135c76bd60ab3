/*
 * Checks that configHome uses XDG_CONFIG_HOME when it is set and not empty, and otherwise falls
 * back to .config in the home folder; an empty value counts as unset. The variable's prior state
 * is saved first, then put back or unset at the end, so later tests see the environment unchanged.
 */
#include "platform/programfolder.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zp;

TEST(ConfigHome, FromTheEnvironmentOrTheHomeFolder)
{
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    struct Case {
        const char* value;   // nullptr: unset
        QString expected;
    };
    const Case cases[] = {
        {"/tmp/anderswo", QStringLiteral("/tmp/anderswo")},
        {"", QDir::homePath() + QStringLiteral("/.config")},
        {nullptr, QDir::homePath() + QStringLiteral("/.config")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            qputenv("XDG_CONFIG_HOME", c.value);
        else
            qunsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(configHome(), c.expected);
    }
    if (wasSet)
        qputenv("XDG_CONFIG_HOME", saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
