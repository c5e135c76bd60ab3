#pragma once
// Click scripts: templates (".qks") with placeholders in square brackets, filled with the
// tip rows and game options, saved in "Tipps" and handed to the separate click-script
// program together with four free parameters. Also the settings of that program's key.
#include "core/tiptexts.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace zp {

class RegistryKey;

namespace clickscript {

constexpr const char* SettingsKeyPath = "\\SOFTWARE\\Quenzel\\Klickwerk\\Settings";
constexpr const char* ProgramFileName = "Tastwerk.exe";
constexpr const char* InstallerPath = "/dateien/Tastsetup.exe";
constexpr const char* Extension = "qks";
constexpr const char* Filter = "Quenzels Click Script|*.qks";
// Longest program path and longest single argument handed to the click-script program.
constexpr int MaxTextLength = 1024;
// Larger files are no click scripts; keeps a wrong choice from filling the memory.
constexpr qint64 MaxTemplateBytes = 1024 * 1024;

// The game boxes of the print-settings dialog at the moment of the hand-in.
struct Games {
    bool wednesday = false;   // "Mittwoch"
    bool saturday = false;    // "Samstag"
    bool glueck = false;      // "Glücksspirale"
    bool spiel77 = false;     // "Spiel 77"
    bool super6 = false;      // "Super 6"
};

// The placeholders and their values in the order they are replaced: "[Z1_1]" .. "[Z6_12]"
// (row outer, number inner), "[MELDUNGFERTIG]", "[TIPPDATEI]", "[MI]", "[SA]", "[MISA]",
// "[GLUECK]", "[SPIEL77]", "[SUPER6]".
std::vector<std::pair<QString, QString>> placeholderValues(const TipFieldTexts& rows, const QString& tipFilePath,
                                                           const Games& games);

// Every occurrence of each placeholder, in table order, each step over the whole text so far;
// unknown bracketed words stay as they are.
QString fill(const QString& templateText, const TipFieldTexts& rows, const QString& tipFilePath, const Games& games);

// "<programFolder>Tipps/yyyymmdd.qks" for today.
QString filledScriptPath(const QString& programFolder, double today);

// "<folder>/Tastwerk.exe"; an empty folder gives "/Tastwerk.exe".
QString programFile(const QString& folder);

// The click-script program's arguments: "START", the filled script, ZAHL1, TEXT1, ZAHL2,
// TEXT2; each value one argument, unchanged.
QStringList arguments(const QString& filledScript, const QString& zahl1, const QString& text1,
                      const QString& zahl2, const QString& text2);

// Empty when the program path and every argument fit MaxTextLength, else a German message
// naming the first one that does not.
QString lengthProblem(const QString& program, const QStringList& arguments);

// Reads a template whole. False with a German message when it cannot be read, is larger
// than MaxTemplateBytes or is no text (holds NUL bytes).
bool readTemplate(const QString& path, QString* text, QString* error);

// Writes the filled script atomically (UTF-8). False with a German message on failure; an
// older file of that name then stays whole.
bool writeFilledScript(const QString& path, const QString& text, QString* error);

// The values of the click-script program's key that this program uses.
struct Settings {
    QString path;     // "Path": the click-script program's folder, only read
    QString script;   // "Pilot59Script"
    QString zahl1;    // "Pilot59Zahl1"
    QString text1;    // "Pilot59Text1"
    QString zahl2;    // "Pilot59Zahl2"
    QString text2;    // "Pilot59Text2", clear here, protected in the key
};

// Missing values and values of another type read as empty; TEXT2 is unprotected (a value
// stored in clear is taken as it is; one that cannot be unprotected reads as empty).
Settings readSettings(const RegistryKey& key);
// Writes the five values of this program, TEXT2 protected. False with a German message
// when TEXT2 could not be protected; nothing is written then.
bool writeSettings(RegistryKey& key, const Settings& s, QString* error);

// The context the protected TEXT2 is bound to.
QByteArray text2Context();

} // namespace clickscript
} // namespace zp
