// Start-up and shutdown of the main window: the settings are read value by value in a
// fixed order, with groups whose first failing value ends only that group.
#include "app/forms.h"
#include "app/mainform.h"
#include "calc/tiprows.h"
#include "draws/drawsfile.h"
#include "platform/dates.h"
#include "platform/dialogs.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "print/anders.h"
#include "print/spielwahl.h"

#include <QComboBox>
#include <QFile>
#include <QToolButton>
#include <functional>

namespace zp {

namespace {

// The one key that loadSettings and FormClose both open, so a value written at shutdown is read
// back under the same name at the next start-up.
const QString kSettingsKey = QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59");

// Builds the value name for check box n (n = 5 gives Chekcbox5); loading and saving both build
// their names here, so the two stay in step.
QString checkBoxValueName(int n) { return QStringLiteral("Chekcbox%1").arg(n); }

// Check boxes with a stored value: 1..20 and 22..35 (21 is kept under "Browser").
QList<int> storedCheckBoxes()
{
    QList<int> n;
    // Yields the 34 numbers 1..20 and 22..35 for FormClose's loop.
    for (int i = 1; i <= 35; ++i)
        if (i != 21)
            n << i;
    return n;
}

// A group ends at its first failing value; what was read before stays.
void group(const std::function<void()>& body)
{
    // Only a RegistryError is swallowed, and it skips only the rest of the body; anything set
    // before the throw keeps its new state, and any other exception leaves loadSettings.
    try {
        body();
    } catch (const RegistryError&) {
    }
}

// Each read runs only when the value exists, so a missing value leaves the control or field as it
// was; a value that exists but fails to read throws to the enclosing group, or out of loadSettings
// when no group surrounds it.
class Reader {
public:
    explicit Reader(const RegistryKey& key) : key_(key) {}
    bool has(const QString& name) const { return key_.valueExists(name); }
    void checkBox(QCheckBox* c, const QString& name) const
    {
        if (has(name))
            c->setChecked(key_.readBool(name));
    }
    void integer(qint32& field, const QString& name) const
    {
        if (has(name))
            field = key_.readInteger(name);
    }
    void upDown(UpDown* u, const QString& name) const
    {
        if (has(name))
            u->setPosition(key_.readInteger(name));
    }
    void text(QLineEdit* e, const QString& name) const
    {
        if (has(name))
            e->setText(key_.readString(name));
    }
    void radio(RadioGroup* g, const QString& name) const
    {
        if (has(name))
            g->setItemIndex(key_.readInteger(name));
    }
    const RegistryKey& key() const { return key_; }

private:
    const RegistryKey& key_;
};

// Packs the four font flags into one byte; bold and underlined gives 1 | 4 = 5, and the start-up
// unpacks the same bits.
quint8 fontStyleBits(const QFont& f)
{
    return quint8((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
}

// Colours are kept as 0x00BBGGRR.
qint32 colourToValue(const QColor& c) { return qint32(c.red() | (c.green() << 8) | (c.blue() << 16)); }
// Reverses colourToValue, so 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
QColor valueToColour(qint32 v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }

} // namespace

// Steps 5 to 7 of the start-up. A failure outside the groups propagates and ends the
// start-up.
static void loadSettings(TForm1& f)
{
    MainState& s = f.state();
    // Opening shows any warning the key reports, and when the key's file is missing it is saved at
    // once, so the file exists from then on.
    RegistryKey key(kSettingsKey);
    key.open();
    if (!key.warning().isEmpty())
        Dialogs::current().showMessage(key.warning());
    // the key is created when missing
    if (!QFile::exists(key.fileName()))
        key.save();
    const Reader r(key);

    // No group surrounds this read, so a failure here ends the whole start-up through FormShow.
    r.integer(s.neuerSchein, QStringLiteral("NeuerSchein"));

    group([&] {
        for (int n = 1; n <= 17; ++n)
            r.checkBox(f.checkBox(n), checkBoxValueName(n));
        // When neither 16 nor 17 is ticked after reading, both are ticked, so at least one of the
        // two is always on after loading.
        if (!f.checkBox(16)->isChecked() && !f.checkBox(17)->isChecked()) {
            f.checkBox(16)->setChecked(true);
            f.checkBox(17)->setChecked(true);
        }
        for (int n = 18; n <= 35; ++n)
            if (n != 21)
                r.checkBox(f.checkBox(n), checkBoxValueName(n));
        r.integer(s.spiel77Ja, QStringLiteral("Spiel77Ja"));
        r.integer(s.super6Ja, QStringLiteral("Super6Ja"));
        r.integer(s.glueckJa, QStringLiteral("GlueckJa"));
        // Without a stored value Land becomes 1 instead of keeping what the state held.
        s.land = r.has(QStringLiteral("Land")) ? key.readInteger(QStringLiteral("Land")) : 1;
        if (r.has(QStringLiteral("height")))
            f.setOuterSize(-1, key.readInteger(QStringLiteral("height")));
        if (r.has(QStringLiteral("width")))
            f.setOuterSize(key.readInteger(QStringLiteral("width")), -1);
        // The defaults 39 and 47 are set first, so a missing TippTop or TippLeft still leaves a
        // known position.
        s.tippTop = 39;
        s.tippLeft = 47;
        r.integer(s.tippTop, QStringLiteral("TippTop"));
        r.integer(s.tippLeft, QStringLiteral("TippLeft"));
    });

    // Both radio reads sit outside any group, so a wrong type here ends the start-up.
    r.radio(f.ctl<RadioGroup>("RadioGroup1"), QStringLiteral("RadioGroup1"));
    r.radio(f.ctl<RadioGroup>("RadioGroup2"), QStringLiteral("RadioGroup2"));

    // The slip-position form is made anew here and takes over from the first one.
    forms().form8 = new TForm8(&f);
    TForm8* form8 = forms().form8;

    group([&] {
        // Sprache becomes 0 when missing; as the first step of its group, a failure here also
        // skips the spinners and the tip fields.
        s.sprache = r.has(QStringLiteral("Sprache")) ? key.readInteger(QStringLiteral("Sprache")) : 0;
        for (int n = 1; n <= 21; ++n)
            r.upDown(f.upDown(n), QStringLiteral("UpDown%1").arg(n));
        for (int row = 0; row < TipRowCount; ++row)
            for (int p = 0; p < 6; ++p) {
                // Each tip field is stored under its own object name, the same name FormClose
                // writes it with.
                QLineEdit* e = f.tipRows().field(row, p);
                r.text(e, e->objectName());
            }
    });

    // Only 0 to 8 are applied; any other stored number leaves the language as it is.
    if (s.sprache >= 0 && s.sprache <= 8)
        f.applyLanguage(s.sprache);

    s.losnummer = r.has(QStringLiteral("Losnummer")) ? key.readString(QStringLiteral("Losnummer")) : QString();
    // The label is set from the state even when no number was stored.
    f.ctl<QLabel>("Losnummer")->setText(ticketLabelText(s));

    group([&] {
        for (int n = 1; n <= 23; ++n)
            r.text(form8->edit(n), QStringLiteral("Edit%1F8").arg(n));
        r.radio(form8->radioGroup1(), QStringLiteral("RadioF8"));
    });

    TForm5* form5 = forms().form5;
    // The font is taken only when DruckSchrift exists; colour, size and name are then read without
    // an existence check, and a style that is not exactly one byte long ends the start-up.
    if (r.has(QStringLiteral("DruckSchrift"))) {
        const QByteArray style = key.readBinary(QStringLiteral("DruckSchrift"));
        if (style.size() != 1)
            throw RegistryError("Ungültige Datengröße für 'DruckSchrift'");
        const qint32 colour = key.readInteger(QStringLiteral("DruckFontColor"));
        const qint32 size = key.readInteger(QStringLiteral("DruckFontSize"));
        const QString name = key.readString(QStringLiteral("DruckFontName"));
        QFont font = form5->speedButton1()->font();
        form5->printFontColour = valueToColour(colour);
        // A stored size of 0 or less keeps the button's current point size.
        if (size > 0)
            font.setPointSize(size);
        font.setFamily(name);
        // Same bit layout as fontStyleBits, so 5 turns on bold and underline.
        const quint8 bits = quint8(style.at(0));
        font.setBold(bits & 1);
        font.setItalic(bits & 2);
        font.setUnderline(bits & 4);
        font.setStrikeOut(bits & 8);
        form5->speedButton1()->setFont(font);
    }
    if (r.has(QStringLiteral("DruckPapier")))
        form5->comboBox1()->setCurrentIndex(key.readInteger(QStringLiteral("DruckPapier")));
    r.radio(form5->radioGroup2(), QStringLiteral("TippAbgabe"));

    group([&] {
        r.text(f.ctl<QLineEdit>("Edit81"), QStringLiteral("ZWEIPREIS"));
        r.text(f.ctl<QLineEdit>("Edit82"), QStringLiteral("EINPREIS"));
    });

    group([&] {
        if (!r.has(QStringLiteral("Browser")))
            return;
        // When Browser cannot be read as a bool, a non-empty text stored under it unticks box 21,
        // and an empty text leaves the box as it was.
        try {
            f.checkBox(21)->setChecked(key.readBool(QStringLiteral("Browser")));
        } catch (const RegistryError&) {
            if (!key.readString(QStringLiteral("Browser")).isEmpty())
                f.checkBox(21)->setChecked(false);
        }
    });

    group([&] {
        // tipsValid is set before the reads, so it stays true even when one of the three fails.
        s.tipsValid = true;
        r.text(f.ctl<QLineEdit>("URLEdit"), QStringLiteral("URLEdit"));
        r.text(f.ctl<QLineEdit>("ProxyHostEdit"), QStringLiteral("ProxyHostEdit"));
        r.text(f.ctl<QLineEdit>("ProxyPortEdit"), QStringLiteral("ProxyPortEdit"));
    });
    group([&] {
        if (r.has(QStringLiteral("DrawServerURL")))
            s.drawServerUrl = key.readString(QStringLiteral("DrawServerURL"));
    });

    if (r.has(QStringLiteral("DateTimePicker2"))) {
        // a date the picker cannot take fails like a value of the wrong type
        bool taken = false;
        // setDayCount reports whether the picker took the date; a refused date, or a read that
        // throws, puts the picker on picker1's minimum date.
        try {
            taken = f.picker2()->setDayCount(key.readDate(QStringLiteral("DateTimePicker2")));
        } catch (const RegistryError&) {
        }
        if (!taken)
            f.picker2()->setDate(f.picker1()->minimumDate());
    }

    // A start date later than seven days before today is reset to the picker's minimum date; a
    // date three days ago is reset, one ten days ago stays.
    if (f.picker2()->dayCount() > dates::today() - 7)
        f.picker2()->setDate(f.picker2()->minimumDate());
    // The spinner counts thousands: position 50 gives 50000 runs, replacing the 100000 FormShow
    // set.
    s.maxRuns = f.upDown(7)->position() * 1000;
    // An empty proxy host sets the port text to 80, whatever was stored.
    if (f.ctl<QLineEdit>("ProxyHostEdit")->text().isEmpty())
        f.ctl<QLineEdit>("ProxyPortEdit")->setText(QStringLiteral("80"));
}

void TForm1::FormShow()
{
    // Number and date texts use fixed formats (dd.mm.yyyy, decimal comma) through the
    // platform helpers, so nothing depends on the machine's locale here.
    state_.lastHeight = frameGeometry().height();
    // These values are set before loadSettings runs; maxRuns is replaced whenever loadSettings
    // gets to its end.
    state_.analysisEnd = dates::today();
    state_.programFolder = programFolder();
    state_.soundFile = QStringLiteral("yippee.wav");
    state_.maxRuns = 100000;
    state_.tipsValid = false;
    state_.calculationRunning = false;

    // On a registry error the message is shown and FormShow returns, skipping the draws file, the
    // random seed, the chart and startupDone_.
    try {
        loadSettings(*this);
    } catch (const RegistryError& e) {
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }

    state_.drawsFileName = QString::fromLatin1(DrawsFile::DefaultName);
    // Migration runs only when the default draws file is missing and the legacy one exists in the
    // program folder.
    if (!QFile::exists(state_.programFolder + state_.drawsFileName)
        && QFile::exists(state_.programFolder + QString::fromLatin1(DrawsFile::LegacyName)))
        DrawsFile::migrateLegacy(state_.programFolder);

    RandomGenerator::shared().randomizeFromClock();
    // Read after loadSettings, so it sees picker2 as the stored date and the seven-day reset left
    // it.
    state_.analysisStart = picker2()->dayCount();
    picker1()->setDate(QDate::currentDate());
    SpeedButton5Click();
    emit startupChartRequested();

    // "D" and a tip file: load it, print it and close. Loading and printing tip files
    // are not part of this program yet, so the window stays open.
    if (!arguments_.isEmpty() && arguments_.first() == QStringLiteral("D"))
        emit printRunRequested(arguments_.value(1));
    // Set last, so it is true only when every step above ran.
    startupDone_ = true;
}

void TForm1::FormClose()
{
    const MainState& s = state_;
    RegistryKey key(kSettingsKey);
    key.open();
    key.writeInteger(QStringLiteral("NeuerSchein"), s.neuerSchein);
    // Box 21 is skipped here and written as Browser further down.
    for (int n : storedCheckBoxes())
        key.writeBool(checkBoxValueName(n), checkBox(n)->isChecked());
    key.writeInteger(QStringLiteral("Spiel77Ja"), s.spiel77Ja);
    key.writeInteger(QStringLiteral("Super6Ja"), s.super6Ja);
    key.writeInteger(QStringLiteral("GlueckJa"), s.glueckJa);
    key.writeInteger(QStringLiteral("Land"), s.land);
    // The size is written only for a normal window, so a minimised, maximised or full-screen frame
    // keeps the stored size.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        key.writeInteger(QStringLiteral("height"), frameGeometry().height());
        key.writeInteger(QStringLiteral("width"), frameGeometry().width());
    }
    key.writeInteger(QStringLiteral("TippTop"), s.tippTop);
    key.writeInteger(QStringLiteral("TippLeft"), s.tippLeft);
    key.writeInteger(QStringLiteral("RadioGroup1"), ctl<RadioGroup>("RadioGroup1")->itemIndex());
    key.writeInteger(QStringLiteral("RadioGroup2"), ctl<RadioGroup>("RadioGroup2")->itemIndex());
    key.writeInteger(QStringLiteral("Sprache"), s.sprache);
    for (int n = 1; n <= 21; ++n)
        key.writeInteger(QStringLiteral("UpDown%1").arg(n), upDown(n)->position());
    // Written under each field's object name, matching the names the start-up reads.
    for (int row = 0; row < TipRowCount; ++row)
        for (int p = 0; p < 6; ++p) {
            const QLineEdit* e = tipRows_->field(row, p);
            key.writeString(e->objectName(), e->text());
        }
    key.writeString(QStringLiteral("Losnummer"), s.losnummer);
    key.writeString(QStringLiteral("ZWEIPREIS"), ctl<QLineEdit>("Edit81")->text());
    key.writeString(QStringLiteral("EINPREIS"), ctl<QLineEdit>("Edit82")->text());
    key.writeBool(QStringLiteral("Browser"), checkBox(21)->isChecked());
    key.writeString(QStringLiteral("URLEdit"), ctl<QLineEdit>("URLEdit")->text());
    key.writeString(QStringLiteral("ProxyHostEdit"), ctl<QLineEdit>("ProxyHostEdit")->text());
    key.writeString(QStringLiteral("ProxyPortEdit"), ctl<QLineEdit>("ProxyPortEdit")->text());
    key.writeString(QStringLiteral("DrawServerURL"), s.drawServerUrl);
    key.writeDate(QStringLiteral("DateTimePicker2"), picker2()->dayCount());

    // The dialog values are written only while the forms exist; otherwise their stored values stay
    // as they were.
    if (TForm8* form8 = forms().form8) {
        for (int n = 1; n <= 23; ++n)
            key.writeString(QStringLiteral("Edit%1F8").arg(n), form8->edit(n)->text());
        key.writeInteger(QStringLiteral("RadioF8"), form8->radioGroup1()->itemIndex());
    }
    if (TForm5* form5 = forms().form5) {
        const QFont font = form5->speedButton1()->font();
        // Writes one byte, the length the start-up demands before it reads the font.
        key.writeBinary(QStringLiteral("DruckSchrift"), QByteArray(1, char(fontStyleBits(font))));
        // Pure blue (0, 0, 255) is written as 0x00FF0000.
        key.writeInteger(QStringLiteral("DruckFontColor"), colourToValue(form5->printFontColour));
        key.writeInteger(QStringLiteral("DruckFontSize"), font.pointSize());
        key.writeString(QStringLiteral("DruckFontName"), font.family());
        key.writeInteger(QStringLiteral("TippAbgabe"), form5->radioGroup2()->itemIndex());
        key.writeInteger(QStringLiteral("DruckPapier"), form5->comboBox1()->currentIndex());
    }
    // A settings file that cannot be written is not worth stopping the shutdown for.
    key.save();
}

} // namespace zp
