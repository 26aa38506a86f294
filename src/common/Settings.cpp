#include "common/Settings.h"

#include "common/Numbers.h"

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
        if (s.status() == QSettings::AccessError) ReportSettingsWriteFailure(s.fileName());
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

std::function<void(const QString&)>& failureHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

std::unique_ptr<SettingsStore>& current()
{
    static std::unique_ptr<SettingsStore> store = std::make_unique<UserSettingsStore>();
    return store;
}
}

void setSettingsWriteFailureHandler(std::function<void(const QString& file)> handler)
{
    failureHandler() = std::move(handler);
}

void ReportSettingsWriteFailure(const QString& file)
{
    if (const auto& handler = failureHandler()) handler(file);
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

bool ReadColorSetting(const QString& text, VbColor& color)
{
    double v = 0;
    if (!ReadNumeric(text, v) || !(v > -2147483648.5 && v < 2147483647.5)) return false;
    const uint32_t value = static_cast<uint32_t>(CLngHalfEven(v));
    // The last system colour is the tooltip's face (24).
    if (value & 0x80000000u) {
        if ((value & 0x7FFFFFFFu) > 0x18u) return false;
    } else if (value > 0xFFFFFFu) {
        return false;
    }
    color = VbColor(value);
    return true;
}
