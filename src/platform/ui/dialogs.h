#pragma once
// Modal message and input boxes behind one seam, so tests can answer them.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace zp {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Plain message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // Error box of the platform (input/output errors and the like).
    virtual void showError(const QString& text) = 0;
    // Yes/No question; true for Yes. Return answers the default button, Esc always No.
    enum class Preset { Yes, No };
    virtual bool askYesNo(const QString& text, const QString& caption, Preset preset = Preset::Yes) = 0;
    // Input box; false when cancelled, value holds the default on entry.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;

    static Dialogs& current();
    static void setCurrent(Dialogs* d);   // nullptr restores the Qt boxes
};

class QtDialogs : public Dialogs {
public:
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool askYesNo(const QString& text, const QString& caption, Preset preset = Preset::Yes) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
};

} // namespace zp
