#pragma once
// The settings of the main window and its dialogs, bound value by value to the control or
// field that holds them. One table of {settings name, kind, how to read it into its place,
// how to take it back} drives the loading at start-up and the saving at shutdown.
#include <QHash>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace zp {

class RegistryKey;
class TForm1;

class SettingsBinding {
public:
    explicit SettingsBinding(TForm1& form);
    ~SettingsBinding();

    // Reads the settings in their fixed order (throws RegistryError for a value outside
    // the groups that has the wrong type, which ends the start-up).
    void load();
    // Writes back what the start-up read and what the user changed since; values it never
    // read stay as they are stored, and one it never came to is not written while missing.
    // A value of the wrong type is written with its own. A settings file that could not be
    // read is left alone.
    void save();
    // the settings key every part of the program writes to
    static QString keyPath();

private:
    enum class Kind { Integer, Bool, Text, Date, Binary };
    struct Entry {
        QString name;
        Kind kind;
        std::function<QVariant()> get;               // the value the window holds now
        std::function<void(const QVariant&)> set;    // puts a stored value in place
    };

    void add(const QString& name, Kind kind, std::function<QVariant()> get, std::function<void(const QVariant&)> set);
    void buildTable();
    // Reads one value into its place; throws RegistryError for a wrong type. A missing
    // value leaves the place as it is.
    void read(const RegistryKey& key, const QString& name);
    // Runs one read of the named value, noting a wrong type (for reads outside read()).
    template <class F>
    auto readTracked(const QString& name, F readIt);
    QVariant stored(const RegistryKey& key, const Entry& e) const;
    void write(RegistryKey& key, const Entry& e) const;
    const Entry& entry(const QString& name) const;

    TForm1& form_;
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;
    QHash<QString, bool> read_;          // names the start-up took from the file
    QHash<QString, bool> reached_;       // names the start-up came to, stored or not
    QHash<QString, bool> failed_;        // names stored with a type their place cannot take
    QHash<QString, QVariant> atStart_;   // what each place held when the start-up ended
    bool unreadable_ = false;            // the file exists but could not be read
    bool loaded_ = false;
};

} // namespace zp
