#pragma once
// The per-user settings store: application, section, key, string value. A
// missing value reads as the empty text; values are compared exactly.
#include "common/VbColor.h"

#include <QString>
#include <functional>
#include <memory>

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString get(const QString& app, const QString& section, const QString& key) const = 0;
    virtual void save(const QString& app, const QString& section, const QString& key, const QString& value) = 0;
};

// The counsel side ("DefendantCounsel", "PlaintiffCounsel") reads back as
// this copy of the program last saved it, whatever another copy saved since.
QString GetSetting(const QString& app, const QString& section, const QString& key);
void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value);

// A colour as the settings keep it, decimal text (signed for a system colour).
// False, and the colour untouched, for a text that is no colour a window can
// show: no number, beyond 32 bits, or a system colour the screen has not.
bool ReadColorSetting(const QString& text, VbColor& color);

// A store that could not write the user's settings file (its folder or the
// file not writable, the disk full) reports it here: what it was given is
// gone at the next start. The program tells the user; unset, nothing is said.
void setSettingsWriteFailureHandler(std::function<void(const QString& file)> handler);
void ReportSettingsWriteFailure(const QString& file);

// The store in use: the user's own (QSettings) unless a test installed another.
SettingsStore& settingsStore();
void setSettingsStore(std::unique_ptr<SettingsStore> store);
// A store held in memory, for tests.
std::unique_ptr<SettingsStore> makeMemorySettingsStore();

namespace Prefs {
inline const QString Section = QStringLiteral("UserPrefs");
inline const QString ButtonApp = QStringLiteral("Quorvane2026");
inline const QString ProgramApp = QStringLiteral("Tallyra_Mi");
inline const QString DataApp = QStringLiteral("Tallyra_2026_Mi");
// The program's own colour scheme; the system's is "Sys".
inline const QString ProgramScheme = QStringLiteral("QV");
inline const QString SystemScheme = QStringLiteral("Sys");
}
