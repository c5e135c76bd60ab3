/*
 * Prepares everything the external click-script program needs. A fixed placeholder table is built
 * from the twelve tip rows, the tip file path and the game flags, and fill substitutes it into a
 * template. Helper functions build the dated output path, the program path and the argument list,
 * and check their lengths against MaxTextLength. Templates are read with a size and NUL-byte
 * check, and filled scripts are written atomically. The settings in the program's registry key are
 * read and written here, with TEXT2 protected by the secret box under the fixed text2Context.
 */
#include "online/clickscript.h"

#include "platform/dates.h"
#include "platform/programtexts.h"
#include "platform/registry.h"
#include "platform/savefile.h"
#include "platform/secretbox.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace zp::clickscript {

namespace {

// Game flags appear in scripts as "JA" or "NEIN".
QString yesNo(bool b) { return b ? QStringLiteral("JA") : QStringLiteral("NEIN"); }

QString readText(const RegistryKey& key, const QString& name)
{
    const RegValue* v = key.find(name);
    // A missing value, or one that is not a string, reads as empty.
    return v && v->type == RegType::String ? v->text : QString();
}

} // namespace

std::vector<std::pair<QString, QString>> placeholderValues(const TipFieldTexts& rows, const QString& tipFilePath,
                                                           const Games& games)
{
    std::vector<std::pair<QString, QString>> table;
    // 12 rows of 6 numbers give 72 entries, plus 8 named placeholders, for 80 in total.
    table.reserve(80);
    for (int row = 0; row < 12; ++row)
        for (int i = 0; i < 6; ++i)
            table.emplace_back(QStringLiteral("[Z%1_%2]").arg(i + 1).arg(row + 1), rows[row][i]);
    // This placeholder always receives the same fixed English text.
    table.emplace_back(QStringLiteral("[MELDUNGFERTIG]"), QStringLiteral("Please ckeck the tip!"));
    table.emplace_back(QStringLiteral("[TIPPDATEI]"), tipFilePath);
    table.emplace_back(QStringLiteral("[MI]"), yesNo(games.wednesday));
    table.emplace_back(QStringLiteral("[SA]"), yesNo(games.saturday));
    // "[MISA]" is "JA" only when both Wednesday and Saturday are chosen.
    table.emplace_back(QStringLiteral("[MISA]"), yesNo(games.wednesday && games.saturday));
    table.emplace_back(QStringLiteral("[GLUECK]"), yesNo(games.glueck));
    table.emplace_back(QStringLiteral("[SPIEL77]"), yesNo(games.spiel77));
    table.emplace_back(QStringLiteral("[SUPER6]"), yesNo(games.super6));
    return table;
}

QString fill(const QString& templateText, const TipFieldTexts& rows, const QString& tipFilePath, const Games& games)
{
    QString text = templateText;
    // the brackets belong to each name, so "[Z1_1]" never matches inside "[Z1_10]"
    for (const auto& [name, value] : placeholderValues(rows, tipFilePath, games))
        text.replace(name, value, Qt::CaseSensitive);
    return text;
}

QString filledScriptPath(const QString& programFolder, double today)
{
    // floor drops the fraction of the day. programFolder is concatenated directly, so it must
    // already end with '/'.
    return programFolder + QStringLiteral("Tipps/") + dates::formatYmd(std::floor(today)) + QStringLiteral(".qks");
}

QString programFile(const QString& folder)
{
    QString f = folder;
    // Trailing slashes are stripped, but a lone "/" is kept by the loop and then cleared. So "/"
    // and "" both give "/Tastwerk.exe", and "C:/x//" gives "C:/x/Tastwerk.exe".
    while (f.endsWith(QLatin1Char('/')) && f.size() > 1)
        f.chop(1);
    if (f == QStringLiteral("/"))
        f.clear();
    return f + QLatin1Char('/') + QString::fromLatin1(ProgramFileName);
}

QStringList arguments(const QString& filledScript, const QString& zahl1, const QString& text1, const QString& zahl2,
                      const QString& text2)
{
    // lengthProblem names the arguments by position, so this order and its table must change
    // together.
    return {QStringLiteral("START"), filledScript, zahl1, text1, zahl2, text2};
}

QString lengthProblem(const QString& program, const QStringList& args)
{
    // The program path is checked before the arguments, so it is the first problem reported.
    if (program.size() > MaxTextLength)
        return translate(QStringLiteral("Der Pfad des Klickhelfers ist länger als %1 Zeichen.")).arg(MaxTextLength);
    // Index 1 uses a translated label. Any index beyond the six names would be reported as "?".
    static const char* const names[] = {"START", "Pfad des Click-Scripts", "ZAHL1", "TEXT1", "ZAHL2", "TEXT2"};
    for (qsizetype i = 0; i < args.size(); ++i)
        if (args[i].size() > MaxTextLength)
            return translate(QStringLiteral("Der Wert von %1 ist länger als %2 Zeichen."))
                .arg(i == 1 ? translate(QStringLiteral("Pfad des Click-Scripts")) : QString::fromLatin1(i < 6 ? names[i] : "?"))
                .arg(MaxTextLength);
    return {};
}

bool readTemplate(const QString& path, QString* text, QString* error)
{
    QFile f(path);
    // An empty path or a folder is refused before any attempt to open it.
    if (path.isEmpty() || QFileInfo(path).isDir() || !f.open(QIODevice::ReadOnly)) {
        *error = translate(QStringLiteral("Das Click-Script „%1“ konnte nicht gelesen werden.")).arg(path);
        return false;
    }
    // Reading one byte more than the limit tells an exactly 1 MiB file, which passes, apart from a
    // larger one, which is refused.
    const QByteArray bytes = f.read(MaxTemplateBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        *error = translate(QStringLiteral("Das Click-Script „%1“ konnte nicht gelesen werden.")).arg(path);
        return false;
    }
    // A NUL byte is taken as the sign of a binary file.
    if (bytes.size() > MaxTemplateBytes || bytes.contains('\0')) {
        *error = translate(QStringLiteral("Die Datei „%1“ ist kein Click-Script (keine Textdatei).")).arg(path);
        return false;
    }
    *text = text::decode(bytes);
    return true;
}

bool writeFilledScript(const QString& path, const QString& text, QString* error)
{
    // A folder at the target path gets its own message before the atomic write is attempted.
    if (QFileInfo(path).isDir()) {
        *error = translate(QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: Dort liegt ein Ordner.")).arg(path);
        return false;
    }
    return writeFileAtomically(path, text.toUtf8(), error);
}

// protectSecret and unprotectSecret must both use these same bytes for TEXT2.
QByteArray text2Context() { return QByteArrayLiteral("Klickwerk/Pilot59Text2"); }

Settings readSettings(const RegistryKey& key)
{
    Settings s;
    s.path = readText(key, QStringLiteral("Path"));
    s.script = readText(key, QStringLiteral("Pilot59Script"));
    s.zahl1 = readText(key, QStringLiteral("Pilot59Zahl1"));
    s.text1 = readText(key, QStringLiteral("Pilot59Text1"));
    s.zahl2 = readText(key, QStringLiteral("Pilot59Zahl2"));
    const SecretResult clear = unprotectSecret(readText(key, QStringLiteral("Pilot59Text2")), text2Context());
    // When TEXT2 cannot be unprotected, it reads as empty rather than as the stored text.
    s.text2 = clear.ok ? clear.value : QString();
    return s;
}

bool writeSettings(RegistryKey& key, const Settings& s, QString* error)
{
    // Protection is done first, so if it fails nothing is written. "Path" is never written here.
    const SecretResult hidden = protectSecret(s.text2, text2Context());
    if (!hidden.ok) {
        *error = hidden.error;
        return false;
    }
    key.writeString(QStringLiteral("Pilot59Script"), s.script);
    key.writeString(QStringLiteral("Pilot59Zahl1"), s.zahl1);
    key.writeString(QStringLiteral("Pilot59Text1"), s.text1);
    key.writeString(QStringLiteral("Pilot59Zahl2"), s.zahl2);
    key.writeString(QStringLiteral("Pilot59Text2"), hidden.value);
    // The values are only staged by writeString; the result reported is that of saving the key.
    return key.save(error);
}

} // namespace zp::clickscript
