#pragma once
// The indexed table of composed user-visible texts, German by default.
#include <QString>
#include <QStringList>

namespace zp {

class MessageTexts {
public:
    static constexpr int Count = 56;
    MessageTexts();

    // The text at position n; empty past the last line.
    QString at(int n) const;
    QString operator[](int n) const { return at(n); }
    // Replaces the whole table (a language's message file); no merge, no length check.
    void replaceAll(const QStringList& lines) { lines_ = lines; }
    const QStringList& lines() const { return lines_; }

    static QStringList germanDefaults();

    // A text composed from the lines of one table, composed again from another: each run
    // of the text that is a line of before (the longest first) becomes that line of after.
    static QString reworded(const QString& text, const QStringList& before, const QStringList& after);

private:
    QStringList lines_;
};

} // namespace zp
