#include "common/Settings.h"

#include <QMap>
#include <QSettings>

namespace {
QString text(const QSettings& s, const QString& name)
{
    const QVariant v = s.value(name);
    // A value edited by hand with a comma and no quotes reads as a list; it
    // is still the user's text, not a missing one for start-up to replace.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QStringLiteral(", "));
    return v.toString();
}

class UserSettingsStore : public SettingsStore {
public:
    QString get(const QString& app, const QString& section, const QString& key) const override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyra"), app);
        return text(s, section + u'/' + key);
    }
    void save(const QString& app, const QString& section, const QString& key, const QString& value) override
    {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyra"), app);
        const QString name = section + u'/' + key;
        // A value the file already holds is not written again: each write
        // replaces the whole file on disk.
        if (s.contains(name) && text(s, name) == value) return;
        s.setValue(name, value);
        s.sync();
    }
};

class MemorySettingsStore : public SettingsStore {
public:
    QString get(const QString& app, const QString& section, const QString& key) const override
    {
        return values_.value(app + u'\x1f' + section + u'\x1f' + key);
    }
    void save(const QString& app, const QString& section, const QString& key, const QString& value) override
    {
        values_.insert(app + u'\x1f' + section + u'\x1f' + key, value);
    }

private:
    QMap<QString, QString> values_;
};

std::unique_ptr<SettingsStore>& current()
{
    static std::unique_ptr<SettingsStore> store = std::make_unique<UserSettingsStore>();
    return store;
}
}

SettingsStore& settingsStore() { return *current(); }

void setSettingsStore(std::unique_ptr<SettingsStore> store) { current() = std::move(store); }

std::unique_ptr<SettingsStore> makeMemorySettingsStore() { return std::make_unique<MemorySettingsStore>(); }

QString GetSetting(const QString& app, const QString& section, const QString& key)
{
    return settingsStore().get(app, section, key);
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    settingsStore().save(app, section, key, value);
}
