#include "platform/secretbox.h"
#include "testsupport.h"
#include "online/mailtestsupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zp;

namespace {

class SecretBoxTest : public ::testing::Test {
protected:
    TestHome home;
};

} // namespace

TEST_F(SecretBoxTest, RoundTripKeepsTheTextAndStoresNothingReadable)
{
    const QString clear = QStringLiteral("Geheim äöü € 123");
    const SecretResult p = protectSecret(clear, "SMTP/Pass");
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    EXPECT_TRUE(isProtectedSecret(p.value));
    EXPECT_FALSE(p.value.contains(QStringLiteral("Geheim")));
    // a fresh nonce each time: equal passwords do not give equal values
    EXPECT_NE(protectSecret(clear, "SMTP/Pass").value, p.value);

    const SecretResult u = unprotectSecret(p.value, "SMTP/Pass");
    ASSERT_TRUE(u.ok) << u.error.toStdString();
    EXPECT_EQ(u.value, clear);
}

TEST_F(SecretBoxTest, KeyFileIsCreatedOnFirstUseForTheUserOnly)
{
    const QString keyFile = home.configHome() + QStringLiteral("/Quenzel/secret.key");
    EXPECT_EQ(secretKeyFile(), keyFile);
    EXPECT_FALSE(QFileInfo::exists(keyFile));
    ASSERT_TRUE(protectSecret(QStringLiteral("x")).ok);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(keyFile).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
    // the key stays: later values use the same one
    const QByteArray key = readAll(keyFile);
    ASSERT_TRUE(protectSecret(QStringLiteral("y")).ok);
    EXPECT_EQ(readAll(keyFile), key);
}

// A key creation killed midway leaves a copy of the key under a temporary name; the next use
// of the key removes it, as the next save does with a killed save's. A young one may be a
// creation under way in another instance, and names of other kinds are not ours.
TEST_F(SecretBoxTest, LeftoversOfAKilledKeyCreationGoWithTheNextUse)
{
    const QString folder = home.configHome() + QStringLiteral("/Quenzel/");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto leftover = [&](const QString& name, int ageSeconds) {
        writeAll(folder + name, QByteArray(32, 'k'));
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    };
    auto names = [&] { return QDir(folder).entryList(QDir::Files, QDir::Name); };
    leftover(QStringLiteral("secret.key.4711.tmp"), 3600);    // the process number, as first named
    leftover(QStringLiteral("secret.key.a1B2c3.tmp"), 3600);
    leftover(QStringLiteral("secret.key.815.tmp"), 0);
    leftover(QStringLiteral("secret.key.x1.tmp"), 3600);
    const SecretResult p = protectSecret(QStringLiteral("x"), "SMTP/Pass");
    ASSERT_TRUE(p.ok) << p.error.toStdString();
    EXPECT_EQ(names(), (QStringList{"secret.key", "secret.key.815.tmp", "secret.key.x1.tmp"}));

    // with the key in place, reading a value clears them too
    leftover(QStringLiteral("secret.key.Zz9Yy8.tmp"), 3600);
    leftover(QStringLiteral("secret.key.4712.tmp"), 3600);
    EXPECT_EQ(unprotectSecret(p.value, "SMTP/Pass").value, QStringLiteral("x"));
    EXPECT_EQ(names(), (QStringList{"secret.key", "secret.key.815.tmp", "secret.key.x1.tmp"}));
}

TEST_F(SecretBoxTest, ClearTextAndEmptyValuesPassThrough)
{
    for (const QString& stored : {QString(), QStringLiteral("altes Passwort")}) {
        const SecretResult u = unprotectSecret(stored);
        EXPECT_TRUE(u.ok);
        EXPECT_EQ(u.value, stored);
    }
    const SecretResult empty = protectSecret(QString());
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.value.isEmpty());
    // no key file is made for nothing
    EXPECT_FALSE(QFileInfo::exists(secretKeyFile()));
}

TEST_F(SecretBoxTest, ChangedValueOtherUseOrLostKeyFailWithAMessage)
{
    const QString stored = protectSecret(QStringLiteral("Passwort"), "SMTP/Pass").value;
    QString tampered = stored;
    tampered[tampered.size() - 3] = tampered.at(tampered.size() - 3) == QLatin1Char('A') ? QLatin1Char('B')
                                                                                      : QLatin1Char('A');
    const struct {
        const char* what;
        QString value;
        QByteArray context;
    } cases[] = {
        {"changed value", tampered, "SMTP/Pass"},
        {"other use", stored, "Klickwerk/TEXT2"},
        {"no base64", secretMarker() + QStringLiteral("***"), "SMTP/Pass"},
        {"too short", secretMarker() + QStringLiteral("AAAA"), "SMTP/Pass"},
    };
    for (const auto& c : cases) {
        const SecretResult u = unprotectSecret(c.value, c.context);
        EXPECT_FALSE(u.ok) << c.what;
        EXPECT_TRUE(u.value.isEmpty()) << c.what;
        EXPECT_FALSE(u.error.isEmpty()) << c.what;
    }
    ASSERT_TRUE(QFile::remove(secretKeyFile()));
    const SecretResult lost = unprotectSecret(stored, "SMTP/Pass");
    EXPECT_FALSE(lost.ok);
    EXPECT_TRUE(lost.error.contains(QStringLiteral("Schlüsseldatei")));
    // reading never makes a new key that could not open the old values anyway
    EXPECT_FALSE(QFileInfo::exists(secretKeyFile()));
}
