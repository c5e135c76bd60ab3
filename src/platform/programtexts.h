#pragma once
// The program's own texts beyond the controls' captions and the message table: message
// boxes, composed labels, list items, step texts. Each is written in German where it is
// used and looked up here by that German wording:
//
//     zp::translate(QStringLiteral("Die Datei %1 fehlt.")).arg(path)
//
// German, and any text the chosen language lacks, stays as written. Keep the German text
// one literal inside the call, so the check of the word lists finds it.
#include <QHash>
#include <QObject>
#include <QReadWriteLock>
#include <QString>

#include <functional>

namespace zp {

QString translate(const QString& german);

// A text kept as the way to word it rather than as its words, so that it can be said
// again in the language chosen later: a message by its number, a translated text with its
// values.
using Wording = std::function<QString()>;

// A translation gets the blanks that end its German text (word lists lose them).
QString withTrailingBlanksOf(const QString& german, QString translated);

// The platform's own texts (the buttons of message boxes, file dialogs) from Qt's
// translation for a language code of Qt's ("de", "en", "es", ...); German when Qt has none.
void usePlatformLanguage(const QString& qtCode);

// The texts of the chosen language; forms that put such texts on their controls when
// they are made follow changed() to put them there again.
class ProgramTexts : public QObject {
    Q_OBJECT
public:
    static ProgramTexts& instance();

    // German -> translation; empty for German.
    void replace(QHash<QString, QString> texts);
    QString lookUp(const QString& german) const;

    // "texte.txt.en": pairs of lines, German then translation; a line break inside a
    // text is written "\n".
    static QString fileName(const QString& code);
    static QHash<QString, QString> fromLines(const QStringList& lines);
    static QStringList toLines(const QHash<QString, QString>& texts);

signals:
    void changed();

private:
    // the e-mail sender reads its messages from its own thread
    mutable QReadWriteLock lock_;
    QHash<QString, QString> texts_;
};

} // namespace zp
