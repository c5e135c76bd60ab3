#include "core/calcparams.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

// The table drives the controls, the settings and the snapshot: a name used twice or a
// default outside its range would mix two settings up or clamp a stored value.
TEST(SettingsTable, NamesAreUniqueAndDefaultsLieInTheirRanges)
{
    QSet<QString> names;
    int fields = 0;
    for (const zp::FlagField& f : zp::flagFields()) {
        names << QString::fromLatin1(f.control).toLower() << QString::fromLatin1(f.setting).toLower();
        fields += 2;
    }
    for (const zp::LimitField& f : zp::limitFields()) {
        names << QString::fromLatin1(f.control).toLower() << QString::fromLatin1(f.buddy).toLower();
        EXPECT_LE(f.minimum, f.byDefault) << f.control;
        EXPECT_LE(f.byDefault, f.maximum) << f.control;
        fields += 2;
    }
    // a spinner's settings value carries its own name
    EXPECT_EQ(names.size(), fields);
    EXPECT_EQ(zp::flagFields().size(), 35u);
    EXPECT_EQ(zp::limitFields().size(), 21u);
}

TEST(SettingsTable, DefaultsComeFromTheTable)
{
    const zp::CalcParams p = zp::CalcParams::defaults();
    EXPECT_TRUE(p.saturdayDraws && p.wednesdayDraws && p.bonusCounts);
    EXPECT_FALSE(p.forcePair);
    EXPECT_EQ(p.sumMin, 50);
    EXPECT_EQ(p.sumMax, 250);
    EXPECT_EQ(p.maxRunsThousands, 50);
    EXPECT_EQ(&zp::flagField(&zp::CalcParams::linkPage), &zp::flagFields()[20]);
    EXPECT_STREQ(zp::flagField(&zp::CalcParams::linkPage).setting, "Browser");
}

} // namespace
