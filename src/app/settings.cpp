// Start-up and shutdown of the main window: the settings are read value by value in a
// fixed order, with groups whose first failing value ends only that group.
#include "app/settings.h"
#include "platform/programtexts.h"

#include "app/forms.h"
#include "app/mainform.h"
#include "core/ui/framecontroller.h"
#include "calc/ui/tiprows.h"
#include "draws/drawsfile.h"
#include "online/clickscript.h"
#include "online/mailsettings.h"
#include "online/ui/browserform.h"
#include "platform/dates.h"
#include "platform/programfolder.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/savefile.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "print/ui/printsettingsdialog.h"
#include "print/ui/slippositionform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace zp {

namespace {

// The one settings path: load and save open it, keyPath returns it, and FormShow asks for the file
// behind it to clear leftovers of an interrupted save.
const QString kSettingsKey = QStringLiteral("\\SOFTWARE\\Quenzel\\Pilot59");

// A group ends at its first failing value; what was read before stays.
template <class F>
void group(F body)
{
    // Only RegistryError is caught, so any other exception still leaves the group and the
    // start-up. Each read applies its value at once, so values set before the throw are kept.
    try {
        body();
    } catch (const RegistryError&) {
    }
}

// Packs the four font flags as bold 1, italic 2, underline 4, strike-out 8; bold and underline
// give 5. The load decodes the same bits into the print font.
quint8 fontStyleBits(const QFont& f)
{
    return quint8((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) | (f.strikeOut() ? 8 : 0));
}

// Colours are kept as 0x00BBGGRR.
qint32 colourToValue(const QColor& c) { return qint32(c.red() | (c.green() << 8) | (c.blue() << 16)); }
// The inverse of colourToValue: 0x0000FF80 gives red 0x80, green 0xFF and blue 0. The top byte is
// ignored.
QColor valueToColour(qint32 v) { return QColor(v & 0xff, (v >> 8) & 0xff, (v >> 16) & 0xff); }

} // namespace

SettingsBinding::SettingsBinding(TForm1& form) : form_(form) {}
QString SettingsBinding::keyPath() { return kSettingsKey; }
SettingsBinding::~SettingsBinding() = default;

// The index holds the lower-case name and the entry's position before the push, so entry() finds a
// name in any case. The order of the adds is the order in which save writes.
void SettingsBinding::add(const QString& name, Kind kind, std::function<QVariant()> get,
                          std::function<void(const QVariant&)> set)
{
    index_.insert(name.toLower(), entries_.size());
    entries_.push_back({name, kind, std::move(get), std::move(set)});
}

// The name must be one that buildTable added; case does not matter.
const SettingsBinding::Entry& SettingsBinding::entry(const QString& name) const
{
    return entries_.at(index_.value(name.toLower()));
}

// The getters and setters keep references to the main state's fields and pointers to controls, so
// these must live as long as the table. The form8 and form5 getters return an invalid QVariant
// while their form is missing, and write skips those entries. Their setters use the form directly,
// so those names are read only after the form exists.
void SettingsBinding::buildTable()
{
    entries_.clear();
    index_.clear();
    MainState& s = form_.state();
    const MainControls& c = form_.controls();
    // Binds an int field of the main state by reference; the setter converts with toInt, so a
    // stored text that is not a number sets 0.
    auto field = [this](const QString& name, qint32& f) {
        add(name, Kind::Integer, [&f] { return QVariant(f); }, [&f](const QVariant& v) { f = v.toInt(); });
    };
    auto text = [this](const QString& name, QLineEdit* e) {
        add(name, Kind::Text, [e] { return QVariant(e->text()); }, [e](const QVariant& v) { e->setText(v.toString()); });
    };
    auto radio = [this](const QString& name, RadioGroup* g) {
        add(name, Kind::Integer, [g] { return QVariant(g->itemIndex()); },
            [g](const QVariant& v) { g->setItemIndex(v.toInt()); });
    };

    field(QStringLiteral("NeuerSchein"), s.neuerSchein);
    const auto flags = flagFields();
    // flagFields and the flag boxes are parallel lists: the i-th box stores under the i-th setting
    // name.
    for (std::size_t i = 0; i < flags.size(); ++i) {
        QCheckBox* b = c.flagBoxes.at(i);
        // "Browser" may hold a text of older versions; it has its own reader
        add(QString::fromLatin1(flags[i].setting), Kind::Bool, [b] { return QVariant(b->isChecked()); },
            [b](const QVariant& v) { b->setChecked(v.toBool()); });
    }
    field(QStringLiteral("Spiel77Ja"), s.spiel77Ja);
    field(QStringLiteral("Super6Ja"), s.super6Ja);
    field(QStringLiteral("GlueckJa"), s.glueckJa);
    field(QStringLiteral("Land"), s.land);
    field(QStringLiteral("TippTop"), s.tippTop);
    field(QStringLiteral("TippLeft"), s.tippLeft);
    radio(QStringLiteral("RadioGroup1"), c.superzahlOption);
    radio(QStringLiteral("RadioGroup2"), c.ticketOption);
    field(QStringLiteral("Sprache"), s.sprache);
    const auto limits = limitFields();
    for (std::size_t i = 0; i < limits.size(); ++i) {
        UpDown* u = c.limitSpinners.at(i);
        add(QString::fromLatin1(limits[i].setting), Kind::Integer, [u] { return QVariant(u->position()); },
            [u](const QVariant& v) { u->setPosition(v.toInt()); });
    }
    // Six line edits per tip row, each stored under its objectName, so renaming a widget renames
    // its stored value.
    for (int row = 0; row < TipRowCount; ++row)
        for (int p = 0; p < 6; ++p) {
            QLineEdit* e = form_.tipRows().field(row, p);
            text(e->objectName(), e);
        }
    add(QStringLiteral("Losnummer"), Kind::Text, [&s] { return QVariant(s.losnummer); },
        [&s](const QVariant& v) { s.losnummer = v.toString(); });
    add(QStringLiteral("RadioF8"), Kind::Integer, [] { return forms().form8 ? QVariant(forms().form8->radioGroup1()->itemIndex()) : QVariant(); },
        [](const QVariant& v) { forms().form8->radioGroup1()->setItemIndex(v.toInt()); });
    for (int n = 1; n <= 23; ++n)
        add(QStringLiteral("Edit%1F8").arg(n), Kind::Text, [n] { return forms().form8 ? QVariant(forms().form8->edit(n)->text()) : QVariant(); },
            [n](const QVariant& v) { forms().form8->edit(n)->setText(v.toString()); });
    // The print font is read as one block below; each part is written on its own.
    add(QStringLiteral("DruckSchrift"), Kind::Binary,
        [] { return forms().form5 ? QVariant(QByteArray(1, char(fontStyleBits(forms().form5->speedButton1()->font())))) : QVariant(); }, {});
    // The four print-font entries have no setter and are written one by one; a red colour 255,0,0
    // is stored as 0x000000FF.
    add(QStringLiteral("DruckFontColor"), Kind::Integer,
        [] { return forms().form5 ? QVariant(colourToValue(forms().form5->printFontColour)) : QVariant(); }, {});
    add(QStringLiteral("DruckFontSize"), Kind::Integer,
        [] { return forms().form5 ? QVariant(forms().form5->speedButton1()->font().pointSize()) : QVariant(); }, {});
    add(QStringLiteral("DruckFontName"), Kind::Text,
        [] { return forms().form5 ? QVariant(forms().form5->speedButton1()->font().family()) : QVariant(); }, {});
    add(QStringLiteral("DruckPapier"), Kind::Integer, [] { return forms().form5 ? QVariant(forms().form5->comboBox1()->currentIndex()) : QVariant(); },
        [](const QVariant& v) { forms().form5->comboBox1()->setCurrentIndex(v.toInt()); });
    add(QStringLiteral("TippAbgabe"), Kind::Integer, [] { return forms().form5 ? QVariant(forms().form5->radioGroup2()->itemIndex()) : QVariant(); },
        [](const QVariant& v) { forms().form5->radioGroup2()->setItemIndex(v.toInt()); });
    text(QStringLiteral("ZWEIPREIS"), c.feeOneDraw);
    text(QStringLiteral("EINPREIS"), c.feeTwoDraws);
    text(QStringLiteral("URLEdit"), c.makerUrl);
    text(QStringLiteral("ProxyHostEdit"), c.proxyHost);
    text(QStringLiteral("ProxyPortEdit"), c.proxyPort);
    add(QStringLiteral("DrawServerURL"), Kind::Text, [&s] { return QVariant(s.drawServerUrl); },
        [&s](const QVariant& v) { s.drawServerUrl = v.toString(); });
    add(QStringLiteral("EvaluationPageURL"), Kind::Text, [&s] { return QVariant(s.evaluationPageUrl); },
        [&s](const QVariant& v) { s.evaluationPageUrl = v.toString(); });
    add(QStringLiteral("ScriptServerURL"), Kind::Text, [&s] { return QVariant(s.scriptServerUrl); },
        [&s](const QVariant& v) { s.scriptServerUrl = v.toString(); });
    add(QStringLiteral("ClickScriptDownloadURL"), Kind::Text, [&s] { return QVariant(s.clickScriptDownloadUrl); },
        [&s](const QVariant& v) { s.clickScriptDownloadUrl = v.toString(); });
    add(QStringLiteral("QuotaPageURL"), Kind::Text, [&s] { return QVariant(s.quotaPageUrl); },
        [&s](const QVariant& v) { s.quotaPageUrl = v.toString(); });
    add(QStringLiteral("SubmissionServiceURL"), Kind::Text, [&s] { return QVariant(s.submissionServiceUrl); },
        [&s](const QVariant& v) { s.submissionServiceUrl = v.toString(); });
    add(QStringLiteral("PortalURL"), Kind::Text, [&s] { return QVariant(s.portalUrl); },
        [&s](const QVariant& v) { s.portalUrl = v.toString(); });
    add(QStringLiteral("PortalPartnerRefURL"), Kind::Text, [&s] { return QVariant(s.portalPartnerRef); },
        [&s](const QVariant& v) { s.portalPartnerRef = v.toString(); });
    add(QStringLiteral("MakerSiteURL"), Kind::Text, [&s] { return QVariant(s.makerSiteUrl); },
        [&s](const QVariant& v) { s.makerSiteUrl = v.toString(); });
    // outside addresses of the frame's links and the draws-file tools
    auto address = [this](const char* name, QString* f) {
        // Keeps a pointer to the address string, so reads and writes go straight into the frame's
        // address block.
        add(QString::fromLatin1(name), Kind::Text, [f] { return QVariant(*f); }, [f](const QVariant& v) { *f = v.toString(); });
    };
    FrameAddresses& a = s.addresses;
    address("ProductPageURL", &a.productPageUrl);
    // linkUrls and LinkUrlSettings go together by index.
    for (std::size_t i = 0; i < a.linkUrls.size(); ++i)
        address(LinkUrlSettings[i], &a.linkUrls[i]);
    address("PortalName", &a.portalName);
    address("PortalPartnerURL", &a.portalPartnerUrl);
    address("DrawUploadURL", &a.drawUploadUrl);
    address("StatisticsSiteURL", &a.statisticsSiteUrl);
    DatePicker* start = c.analysisStartPicker;
    // No setter: the load reads this date itself, because the picker may refuse a day count. It is
    // written through writeDate as the day count in a double.
    add(QStringLiteral("DateTimePicker2"), Kind::Date, [start] { return QVariant(start->dayCount()); }, {});
    // the outer size; written only in the normal window state
    add(QStringLiteral("height"), Kind::Integer, [this] { return QVariant(form_.frameGeometry().height()); },
        [this](const QVariant& v) { form_.setOuterSize(-1, v.toInt()); });
    add(QStringLiteral("width"), Kind::Integer, [this] { return QVariant(form_.frameGeometry().width()); },
        [this](const QVariant& v) { form_.setOuterSize(v.toInt(), -1); });
}

// Chooses the reader by the entry's kind. A reader's RegistryError passes on to readTracked, which
// records the failure.
QVariant SettingsBinding::stored(const RegistryKey& key, const Entry& e) const
{
    switch (e.kind) {
    case Kind::Integer: return key.readInteger(e.name);
    case Kind::Bool: return key.readBool(e.name);
    case Kind::Text: return key.readString(e.name);
    case Kind::Date: return key.readDate(e.name);
    case Kind::Binary: return key.readBinary(e.name);
    }
    return {};
}

// Records the lower-case name as failed and rethrows, so the enclosing group, or else the load,
// ends. Save then writes that entry with its current value, replacing the stored value of the
// wrong type.
template <class F>
auto SettingsBinding::readTracked(const QString& name, F readIt)
{
    try {
        return readIt();
    } catch (const RegistryError&) {
        failed_.insert(name.toLower(), true);
        throw;
    }
}

// Marks the name as reached before the existence check. A missing value leaves the field or
// control as it was, so defaults set before the call stay. Only a read that succeeds marks it as
// read.
void SettingsBinding::read(const RegistryKey& key, const QString& name)
{
    const Entry& e = entry(name);
    reached_.insert(e.name.toLower(), true);
    if (!key.valueExists(e.name))
        return;
    const QVariant v = readTracked(e.name, [&] { return stored(key, e); });
    if (e.set)
        e.set(v);
    read_.insert(e.name.toLower(), true);
}

// The getter gives the value as it is now; an entry whose form is missing gives an invalid
// QVariant.
void SettingsBinding::write(RegistryKey& key, const Entry& e) const
{
    const QVariant v = e.get();
    if (!v.isValid())   // its form does not exist
        return;
    switch (e.kind) {
    case Kind::Integer: key.writeInteger(e.name, v.toInt()); break;
    case Kind::Bool: key.writeBool(e.name, v.toBool()); break;
    case Kind::Text: key.writeString(e.name, v.toString()); break;
    case Kind::Date: key.writeDate(e.name, v.toDouble()); break;
    case Kind::Binary: key.writeBinary(e.name, v.toByteArray()); break;
    }
}

// Steps 5 to 7 of the start-up. A failure outside the groups propagates and ends the
// start-up.
void SettingsBinding::load()
{
    // The table and all tracking sets are reset so that a second load starts fresh.
    buildTable();
    read_.clear();
    reached_.clear();
    failed_.clear();
    atStart_.clear();
    // Set before any read, so save applies its skip rules even when the load throws part-way.
    loaded_ = true;
    MainState& s = form_.state();
    const MainControls& c = form_.controls();
    // When the key cannot be opened, unreadable_ stops every later save from writing.
    RegistryKey key(kSettingsKey);
    if (!key.open()) {
        // never write over a file whose values could not be seen
        unreadable_ = true;
        Dialogs::current().showError(translate(QStringLiteral("Die Einstellungsdatei „%1“ konnte nicht gelesen werden. Das "
                                                    "Programm startet mit den Voreinstellungen und lässt die Datei "
                                                    "unverändert."))
                                         .arg(QDir::toNativeSeparators(key.fileName())));
    } else {
        // The key's own warning is shown only for a key that opened.
        if (!key.warning().isEmpty())
            Dialogs::current().showMessage(key.warning());
        // the key is created when missing
        if (!QFile::exists(key.fileName()))
            key.save();
    }
    // Maps a CalcParams flag member to its setting name.
    auto flagName = [](bool CalcParams::*m) { return QString::fromLatin1(flagField(m).setting); };

    try {
        // Outside any group: a failure here ends the whole start-up.
        read(key, QStringLiteral("NeuerSchein"));

        group([&] {
            const auto flags = flagFields();
            // check boxes 1..17 first: the day boxes are repaired before the others are read
            for (std::size_t i = 0; i < 17; ++i)
                read(key, QString::fromLatin1(flags[i].setting));
            // When both day boxes are unticked after the first 17 reads, both are ticked again;
            // stored false and false becomes true and true.
            QCheckBox* saturday = c.box(&CalcParams::saturdayDraws);
            QCheckBox* wednesday = c.box(&CalcParams::wednesdayDraws);
            if (!saturday->isChecked() && !wednesday->isChecked()) {
                saturday->setChecked(true);
                wednesday->setChecked(true);
            }
            // The link-page flag is skipped here and read in its own group further down, which
            // handles an older text value.
            for (std::size_t i = 17; i < flags.size(); ++i)
                if (flags[i].member != &CalcParams::linkPage)
                    read(key, QString::fromLatin1(flags[i].setting));
            read(key, QStringLiteral("Spiel77Ja"));
            read(key, QStringLiteral("Super6Ja"));
            read(key, QStringLiteral("GlueckJa"));
            // Defaults go in before the reads: Land 1, TippTop 39 and TippLeft 47 stay if their
            // value is missing or the group ended earlier.
            s.land = 1;
            read(key, QStringLiteral("Land"));
            read(key, QStringLiteral("height"));
            read(key, QStringLiteral("width"));
            s.tippTop = 39;
            s.tippLeft = 47;
            read(key, QStringLiteral("TippTop"));
            read(key, QStringLiteral("TippLeft"));
        });

        // Not in a group, so a value of the wrong type here ends the start-up.
        read(key, QStringLiteral("RadioGroup1"));
        read(key, QStringLiteral("RadioGroup2"));

        // The slip-position form is made anew here and takes over from the first one.
        forms().form8 = new TForm8(&form_);

        group([&] {
            // Language 0 stays if Sprache is missing or the group ends before it.
            s.sprache = 0;
            read(key, QStringLiteral("Sprache"));
            for (const LimitField& f : limitFields())
                read(key, QString::fromLatin1(f.setting));
            for (int row = 0; row < TipRowCount; ++row)
                for (int p = 0; p < 6; ++p)
                    read(key, form_.tipRows().field(row, p)->objectName());
        });

        // Only languages 0 to 8 are applied; any other stored number leaves the texts as they are.
        if (s.sprache >= 0 && s.sprache <= 8)
            form_.applyLanguage(s.sprache);

        // Cleared first, so a missing Losnummer leaves the ticket label built from an empty
        // number.
        s.losnummer.clear();
        read(key, QStringLiteral("Losnummer"));
        c.ticketLabel->setText(ticketLabelText(s));

        group([&] {
            for (int n = 1; n <= 23; ++n)
                read(key, QStringLiteral("Edit%1F8").arg(n));
            read(key, QStringLiteral("RadioF8"));
        });

        // All four font values count as reached together. They are read only when DruckSchrift
        // exists, and a failure among them is not inside a group, so it ends the start-up. The
        // font is changed only after all four have been read.
        TForm5* form5 = forms().form5;
        for (const char* n : {"DruckSchrift", "DruckFontColor", "DruckFontSize", "DruckFontName"})
            reached_.insert(QString::fromLatin1(n).toLower(), true);
        if (key.valueExists(QStringLiteral("DruckSchrift"))) {
            const QByteArray style = readTracked(QStringLiteral("DruckSchrift"), [&] {
                const QByteArray bits = key.readBinary(QStringLiteral("DruckSchrift"));
                // Any size other than one byte counts as a failure of DruckSchrift.
                if (bits.size() != 1)
                    throw RegistryError(translate(QStringLiteral("Ungültige Datengröße für '%1'"))
                                            .arg(QStringLiteral("DruckSchrift"))
                                            .toUtf8()
                                            .toStdString());
                return bits;
            });
            auto integer = [&](const QString& n) { return readTracked(n, [&] { return key.readInteger(n); }); };
            const qint32 colour = integer(QStringLiteral("DruckFontColor"));
            const qint32 size = integer(QStringLiteral("DruckFontSize"));
            const QString name = readTracked(QStringLiteral("DruckFontName"),
                                             [&] { return key.readString(QStringLiteral("DruckFontName")); });
            QFont font = form5->speedButton1()->font();
            form5->setPrintFontColour(valueToColour(colour));
            // A size of zero or less keeps the button's current point size.
            if (size > 0)
                font.setPointSize(size);
            font.setFamily(name);
            // The style byte 5, for example, sets bold and underline and clears italic and
            // strike-out.
            const quint8 bits = quint8(style.at(0));
            font.setBold(bits & 1);
            font.setItalic(bits & 2);
            font.setUnderline(bits & 4);
            font.setStrikeOut(bits & 8);
            form5->speedButton1()->setFont(font);
            for (const char* n : {"DruckSchrift", "DruckFontColor", "DruckFontSize", "DruckFontName"})
                read_.insert(QString::fromLatin1(n).toLower(), true);
        }
        read(key, QStringLiteral("DruckPapier"));
        read(key, QStringLiteral("TippAbgabe"));

        group([&] {
            read(key, QStringLiteral("ZWEIPREIS"));
            read(key, QStringLiteral("EINPREIS"));
        });

        group([&] {
            // A bool that fails to read has already been marked failed by readTracked. It is then
            // read as a text: a non-empty one unticks the box, an empty one leaves it. Being in
            // failed_, it is rewritten as a bool at save. A failing text read ends only this
            // group.
            const QString browser = flagName(&CalcParams::linkPage);
            reached_.insert(browser.toLower(), true);
            if (!key.valueExists(browser))
                return;
            try {
                read(key, browser);
            } catch (const RegistryError&) {
                // an older version kept a text here; a non-empty one means unticked
                if (!key.readString(browser).isEmpty())
                    c.box(&CalcParams::linkPage)->setChecked(false);
                read_.insert(browser.toLower(), true);
            }
        });

        group([&] {
            // Set before the reads, so it holds even when a proxy value fails.
            s.tipsValid = true;
            read(key, QStringLiteral("URLEdit"));
            read(key, QStringLiteral("ProxyHostEdit"));
            read(key, QStringLiteral("ProxyPortEdit"));
        });
        // Each URL has its own group, so one bad value does not keep the next ones from being
        // read.
        group([&] { read(key, QStringLiteral("DrawServerURL")); });
        group([&] { read(key, QStringLiteral("EvaluationPageURL")); });
        group([&] {
            read(key, QStringLiteral("SubmissionServiceURL"));
            read(key, QStringLiteral("PortalURL"));
            read(key, QStringLiteral("PortalPartnerRefURL"));
            read(key, QStringLiteral("MakerSiteURL"));
        });
        group([&] { read(key, QStringLiteral("ScriptServerURL")); });
        group([&] { read(key, QStringLiteral("ClickScriptDownloadURL")); });
        group([&] { read(key, QStringLiteral("QuotaPageURL")); });
        group([&] {
            for (const char* name : {"ProductPageURL", "PortalName", "PortalPartnerURL", "DrawUploadURL", "StatisticsSiteURL"})
                read(key, QString::fromLatin1(name));
            for (const char* name : LinkUrlSettings)
                read(key, QString::fromLatin1(name));
        });
        // Runs even when some address groups ended early; the addresses not read keep what they
        // held.
        form_.frame().applyAddresses();

        // Its read is done by hand. Either a throw or a day count the picker refuses falls back to
        // the draw picker's minimum date and marks the value failed.
        reached_.insert(QStringLiteral("datetimepicker2"), true);
        if (key.valueExists(QStringLiteral("DateTimePicker2"))) {
            // a date the picker cannot take fails like a value of the wrong type
            bool taken = false;
            try {
                taken = c.analysisStartPicker->setDayCount(key.readDate(QStringLiteral("DateTimePicker2")));
            } catch (const RegistryError&) {
            }
            if (!taken) {
                c.analysisStartPicker->setDate(c.drawDatePicker->minimumDate());
                failed_.insert(QStringLiteral("datetimepicker2"), true);
            } else {
                read_.insert(QStringLiteral("datetimepicker2"), true);
            }
        }

        // A start later than a week before today goes back to the picker's minimum: with today at
        // 45000, a stored 44995 is above 44993 and is reset.
        if (c.analysisStartPicker->dayCount() > dates::today() - 7)
            c.analysisStartPicker->setDate(c.analysisStartPicker->minimumDate());
        // The spinner counts in thousands: 100 gives 100000 runs, replacing the FormShow default.
        s.maxRuns = c.spinner(&CalcParams::maxRunsThousands)->position() * 1000;
        // With no proxy host, the port text is reset to 80.
        if (c.proxyHost->text().isEmpty())
            c.proxyPort->setText(QStringLiteral("80"));
    } catch (const RegistryError&) {
        // The snapshot is taken on failure too, so save can still tell which values the user
        // changed before closing.
        for (const Entry& e : entries_)
            atStart_.insert(e.name.toLower(), e.get());
        throw;
    }
    for (const Entry& e : entries_)
        atStart_.insert(e.name.toLower(), e.get());
}

void SettingsBinding::save()
{
    // A file that could not be read is never written over, not even in part.
    if (unreadable_)
        return;
    // Without a load the table is built here, and since loaded_ stays false every entry is
    // written.
    if (!loaded_)
        buildTable();
    RegistryKey key(kSettingsKey);
    if (!key.open())
        return;
    // The size is written only when the window is neither minimized, maximized nor full screen.
    const bool normalState = !(form_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    for (const Entry& e : entries_) {
        const QString lower = e.name.toLower();
        if ((lower == QLatin1String("height") || lower == QLatin1String("width")) && !normalState)
            continue;
        // A value the start-up never took stays as stored unless the user changed its place;
        // one it never came to and that is not stored is left out, so the next start finds
        // its default rather than what a cut-short start left in its place. A value whose
        // type failed is written with its own, so the next start reads on.
        if (loaded_ && !failed_.contains(lower) && !read_.contains(lower) && atStart_.value(lower) == e.get()
            && (key.valueExists(e.name) || !reached_.contains(lower)))
            continue;
        write(key, e);
    }
    // The shutdown goes on; the old file stays whole and the user learns why.
    QString error;
    // A failed save reports its error and returns; the caller's close goes on.
    if (!key.save(&error))
        Dialogs::current().showError(error);
}

void TForm1::loadSettings() { settings_->load(); }

// Defaults are set before loadSettings, so values missing from the file keep them. Leftover
// temporary files are removed before any of those files is opened.
void TForm1::FormShow()
{
    // Number and date texts use fixed formats (dd.mm.yyyy, decimal comma) through the
    // platform helpers, so nothing depends on the machine's locale here.
    state_.lastHeight = designedHeight();
    state_.analysisEnd = dates::today();
    state_.programFolder = programFolder();
    // Set once here with the name held before the load, and again after the load with the default
    // draws-file name.
    history_.setFile(state_.programFolder, state_.drawsFileName);
    // saves killed midway in an earlier run left their temporary files beside these
    for (const QString& own : {state_.programFolder + QString::fromLatin1(DrawsFile::DefaultName),
                               RegistryKey::fileForKey(kSettingsKey),
                               RegistryKey::fileForKey(QString::fromLatin1(clickscript::SettingsKeyPath)),
                               MailSettingsFile::defaultPath()})
        removeSaveLeftovers(own);
    state_.soundFile = QStringLiteral("yippee.wav");
    state_.maxRuns = 100000;
    state_.tipsValid = false;
    state_.calculationRunning = false;

    // On a RegistryError the pages are still fitted and the error is shown, but the rest of the
    // start-up is skipped and startupDone_ stays false.
    try {
        loadSettings();
    } catch (const RegistryError& e) {
        frame_->fitToPages();
        Dialogs::current().showError(QString::fromUtf8(e.what()));
        return;
    }
    // the stored size and the language are in: nothing of the scaled pages is cut off
    frame_->fitToPages();

    // the browser form's caption names the portal
    if (TWebbrow* browser = forms().webbrow)
        browser->setPortalUrl(state_.portalUrl);

    state_.drawsFileName = QString::fromLatin1(DrawsFile::DefaultName);
    history_.setFile(state_.programFolder, state_.drawsFileName);

    RandomGenerator::shared().randomizeFromClock();
    // Taken after the load, so it holds the picker's date after the week rule.
    state_.analysisStart = c_.analysisStartPicker->dayCount();
    c_.drawDatePicker->setDate(QDate::currentDate());
    SpeedButton5Click();
    SpeedButton2Click();

    // "D" and a tip file: load it, print it and close (once the start-up has ended).
    if (!arguments_.isEmpty() && arguments_.first() == QStringLiteral("D"))
        emit printRunRequested(arguments_.value(1));
    startupDone_ = true;
}

// Every close of the main form saves, whether it comes from the close box, a signal or the
// session's end.
void TForm1::FormClose() { settings_->save(); }

} // namespace zp
