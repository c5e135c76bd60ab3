/*
 * Checks that saveTicketAndGames stores a ticket number and three game flags under one settings
 * key. Values already present keep their place, and values the call does not touch survive. New
 * names follow in a fixed order, and a file that cannot be read makes the call fail without being
 * replaced.
 */
#include "platform/registry.h"
#include "print/ticketsettings.h"
#include "testsupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59");

TEST(TicketSettings, WritesTheFourValuesInOrderAndKeepsTheRest)
{
    TestHome home;
    {
        // This block ends the test's own key object before saveTicketAndGames works on the same
        // key. The later open then reads back only what was saved.
        zp::RegistryKey key(kKey);
        ASSERT_TRUE(key.open());
        key.writeInteger(QStringLiteral("height"), 476);
        key.writeInteger(QStringLiteral("Super6Ja"), 1);
        ASSERT_TRUE(key.save());
    }
    // The braces give the ticket number, then the values for Spiel77Ja, Super6Ja and GlueckJa, as
    // the reads below show. Super6Ja changes from 1 to 0 in its old place, while the three new
    // names are appended.
    EXPECT_TRUE(zp::saveTicketAndGames(kKey, {QStringLiteral("0012345"), 1, 0, 1}));

    zp::RegistryKey key(kKey);
    ASSERT_TRUE(key.open());
    EXPECT_EQ(key.valueNames(),
              (QStringList{"height", "Super6Ja", "Losnummer", "Spiel77Ja", "GlueckJa"}));
    EXPECT_EQ(key.readString(QStringLiteral("Losnummer")), QStringLiteral("0012345"));
    EXPECT_EQ(key.readInteger(QStringLiteral("Spiel77Ja")), 1);
    EXPECT_EQ(key.readInteger(QStringLiteral("Super6Ja")), 0);
    EXPECT_EQ(key.readInteger(QStringLiteral("GlueckJa")), 1);
    EXPECT_EQ(key.readInteger(QStringLiteral("height")), 476);
}

TEST(TicketSettings, NewFileHoldsTheValuesInTheirOrder)
{
    TestHome home;
    // An empty ticket number is still written, and it reads back as an empty string.
    EXPECT_TRUE(zp::saveTicketAndGames(kKey, {QString(), 0, 1, 0}));
    zp::RegistryKey key(kKey);
    ASSERT_TRUE(key.open());
    EXPECT_EQ(key.valueNames(), (QStringList{"Losnummer", "Spiel77Ja", "Super6Ja", "GlueckJa"}));
    EXPECT_EQ(key.readString(QStringLiteral("Losnummer")), QString());
}

// a settings file that cannot be read is left alone and the caller hears of it
TEST(TicketSettings, UnreadableFileIsNotOverwritten)
{
    TestHome home;
    const QString file = zp::RegistryKey::fileForKey(kKey);
    ASSERT_TRUE(QDir().mkpath(file));   // a folder where the file belongs cannot be read
    EXPECT_FALSE(zp::saveTicketAndGames(kKey, {QStringLiteral("1"), 1, 1, 1}));
    EXPECT_TRUE(QFileInfo(file).isDir());
}

} // namespace
