#pragma once
// The language switch: puts the captions and hints of a language onto every form's
// controls, found by form and object name, and writes the catalogue of those controls for
// translators. It is the one place that addresses controls by name, because the language
// files do.
#include "core/languagefiles.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class QObject;
class QWidget;

namespace zp {

class MessageTexts;
class RadioGroup;

// One control the switch can translate, in walk order.
struct LanguageComponent {
    enum class Kind { MenuItem, Label, Panel, Button, SpeedButton, Form, CheckBox, RadioButton, TabSheet, RadioGroup, Edit };
    QObject* object = nullptr;
    Kind kind = Kind::Label;
    QString form;
    QString name;
};

// The program's forms in their creation order, as the catalogue lists them.
QList<QWidget*> languageForms();

// The controls of the forms, form by form in the order given, each form followed by its
// controls in creation order; controls of another form inside it are left to that form.
std::vector<LanguageComponent> languageComponents(const QList<QWidget*>& forms);

QString captionOf(const LanguageComponent& c);
QString hintOf(const LanguageComponent& c);
int charsetOf(const LanguageComponent& c);

// The catalogue of the forms as they stand now (the export's rules decide which controls).
lang::LabelCatalogue exportCatalogue(const QList<QWidget*>& forms);

struct LanguageTargets {
    QList<QWidget*> forms;                 // in creation order
    QString cataloguePath;                 // program folder + "land/bezeich.txt"
    QString filesFolder;                   // folder of the radio and message files, with '/'
    QList<QPointer<RadioGroup>> radio1;    // Radio1.txt
    QList<QPointer<RadioGroup>> radio2;    // Radio2.txt
    QList<QPointer<RadioGroup>> radio3;    // Radio3.txt
    MessageTexts* messages = nullptr;
};

struct LanguageResult {
    bool finished = true;     // false: a file could not be read and the switch stopped there
    bool catalogueFound = true;
    int applied = 0;          // controls that got texts
    QString error;            // why it stopped
    QStringList problems;     // damaged files the switch went on with
};

// Puts the texts of one form's controls onto the same-named controls of another form of
// its kind: a form made anew shows the language the switch gave the one made at start.
void copyLanguageTexts(QWidget* from, QWidget* to);

// Applies the language with the given code (DateiLaden1Click).
LanguageResult applyLanguageFiles(const LanguageTargets& targets, const QString& code);

} // namespace zp
