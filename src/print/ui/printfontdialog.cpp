/*
 * Builds a dialog that embeds Qt's font chooser above a colour swatch button and OK/Cancel. The
 * chooser opens on shown_, the resolved form of the print font, while printFont_ keeps the font as
 * it was passed in. chooseColour and setColour keep colour_ and the swatch icon in step.
 * chosenFont compares the chooser's current font with shown_ to decide which of the two fonts to
 * hand back.
 */
#include "print/ui/printfontdialog.h"

#include "platform/programtexts.h"
#include "print/slippainter.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace zp {

namespace {

QString titleText() { return translate(QStringLiteral("Schriftart")); }
QString colourLabelText() { return translate(QStringLiteral("Farbe:")); }

} // namespace

// Both fonts are kept: printFont_ is what chosenFont may return unchanged, and shown_ is the
// reference it compares against.
PrintFontDialog::PrintFontDialog(const QFont& printFont, const QColor& colour, QWidget* parent)
    : QDialog(parent), printFont_(printFont), shown_(resolvedPrintFont(printFont))
{
    setObjectName(QStringLiteral("PrintFontDialog"));
    setWindowTitle(titleText());
    auto* layout = new QVBoxLayout(this);

    // Qt's font chooser, embedded without its own buttons
    fonts_ = new QFontDialog(this);
    fonts_->setObjectName(QStringLiteral("fontChooser"));
    // NoButtons leaves the decision to this dialog's own OK/Cancel box.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    // Qt::Widget turns the chooser from a top-level window into a child widget that the layout can
    // hold.
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setSizeGripEnabled(false);
    fonts_->setCurrentFont(shown_);
    layout->addWidget(fonts_);

    auto* colourRow = new QHBoxLayout;
    auto* label = new QLabel(colourLabelText(), this);
    colourButton_ = new QPushButton(this);
    colourButton_->setObjectName(QStringLiteral("colourButton"));
    colourButton_->setAutoDefault(false);
    colourButton_->setMinimumWidth(60);
    label->setBuddy(colourButton_);
    colourRow->addWidget(label);
    colourRow->addWidget(colourButton_);
    colourRow->addStretch();
    layout->addLayout(colourRow);
    // Must come after colourButton_ is created, because setColour writes the button's icon.
    setColour(colour);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(colourButton_, &QPushButton::clicked, this, &PrintFontDialog::chooseColour);
}

void PrintFontDialog::setColour(const QColor& colour)
{
    colour_ = colour;
    // A 40 x 14 pixel swatch; the icon size is set to the pixmap's size so it is not scaled down.
    QPixmap swatch(40, 14);
    swatch.fill(colour);
    colourButton_->setIcon(QIcon(swatch));
    colourButton_->setIconSize(swatch.size());
}

void PrintFontDialog::chooseColour()
{
    // getColor returns an invalid colour on cancel, and the old colour is then kept.
    const QColor chosen = QColorDialog::getColor(colour_, this);
    if (chosen.isValid())
        setColour(chosen);
}

QFont PrintFontDialog::chosenFont() const
{
    const QFont chosen = fonts_->currentFont();
    // If the user leaves the font as it opened, chosen equals shown_ and the original print font
    // comes back with its stored family; any change returns the chooser's font.
    return samePrintFont(chosen, shown_) ? printFont_ : chosen;
}

} // namespace zp
