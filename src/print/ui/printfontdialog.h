#pragma once
// "Schriftart" of the print dialog: the print font and its colour in one dialog. It opens
// on the font as it is printed (the substitute the font system uses for a missing family).
#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QPushButton;

namespace zp {

class PrintFontDialog : public QDialog {
    Q_OBJECT
public:
    PrintFontDialog(const QFont& printFont, const QColor& colour, QWidget* parent = nullptr);

    QFontDialog* fonts() const { return fonts_; }
    QPushButton* colourButton() const { return colourButton_; }
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    // The chosen font; the print font itself while the shown font was left as it opened,
    // so a stored family the font system substitutes stays stored.
    QFont chosenFont() const;

private:
    void chooseColour();

    QFont printFont_;
    QFont shown_;
    QColor colour_;
    QFontDialog* fonts_ = nullptr;
    QPushButton* colourButton_ = nullptr;
};

} // namespace zp
