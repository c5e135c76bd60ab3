#pragma once
#include <functional>
// Stand-ins for the modal boxes, the file dialogs and the sound: they record what the
// program asked and answer from queues.
#include "platform/ui/dialogs.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/sound.h"

#include <QList>
#include <QStringList>

namespace zp {

// Records every box and answers from queues (Yes and the given default when empty).
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() { setCurrent(this); }
    ~ScriptedDialogs() override { setCurrent(nullptr); }

    QStringList messages;    // showMessage texts
    QStringList errors;      // showError texts
    QStringList questions;   // askYesNo texts
    QStringList prompts;     // inputQuery prompts
    QList<bool> yesNoAnswers;
    QList<std::pair<bool, QString>> inputAnswers;  // (ok, text)
    std::function<void()> whileAsking;             // runs while a yes/no question is open
    std::function<void()> whileInput;              // runs while an input box is open

    void showMessage(const QString& text) override { messages << text; }
    void showError(const QString& text) override { errors << text; }
    bool askYesNo(const QString& text, const QString& /*caption*/, Preset /*preset*/ = Preset::Yes) override
    {
        questions << text;
        if (whileAsking)
            whileAsking();
        return yesNoAnswers.isEmpty() ? true : yesNoAnswers.takeFirst();
    }
    bool inputQuery(const QString& /*caption*/, const QString& prompt, QString& value) override
    {
        prompts << prompt;
        if (whileInput)
            whileInput();
        if (inputAnswers.isEmpty())
            return true;
        const auto [ok, text] = inputAnswers.takeFirst();
        // a cancelled box leaves the default alone, as the real one does
        if (ok)
            value = text;
        return ok;
    }
};

// Answers from a queue (empty: cancelled) and records the requests.
class ScriptedFileDialogs : public FileDialogs {
public:
    ScriptedFileDialogs() { setCurrent(this); }
    ~ScriptedFileDialogs() override { setCurrent(nullptr); }

    QStringList answers;
    QList<FileDialogRequest> requests;

    QString saveFileName(const FileDialogRequest& r) override { return next(r); }
    QString openFileName(const FileDialogRequest& r) override { return next(r); }

private:
    QString next(const FileDialogRequest& r)
    {
        requests << r;
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
};

class CountingSoundPlayer : public SoundPlayer {
public:
    CountingSoundPlayer() { setCurrent(this); }
    ~CountingSoundPlayer() override { setCurrent(nullptr); }
    void play(const QString& path) override
    {
        ++plays;
        last = path;
    }
    int plays = 0;
    QString last;
};

} // namespace zp
