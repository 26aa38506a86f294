#include "common/Settings.h"

#include "casefile/Windows1252.h"
#include "common/Numbers.h"
#include "common/WholeFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {
struct FileLines {
    qint64 size = -1;
    QDateTime modified;
    QHash<QString, QString> values; // "section/key" -> the text after its "="
};

QHash<QString, FileLines>& lineCache()
{
    static QHash<QString, FileLines> cache;
    return cache;
}

// The value of section/key as the file's line has it, after its "=". The
// file is read again only when it has changed.
std::optional<QString> LineValue(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    FileLines& lines = lineCache()[path];
    if (lines.size != info.size() || lines.modified != info.lastModified()) {
        lines = FileLines{info.size(), info.lastModified(), {}};
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        QString section;
        for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
            const QString line = raw.trimmed();
            if (line.startsWith(u'[')) {
                section = line.endsWith(u']') ? line.mid(1, line.size() - 2) : QString();
                continue;
            }
            const qsizetype eq = line.indexOf(u'=');
            if (eq > 0) {
                const QString key = section + u'/' + line.left(eq).trimmed();
                if (!lines.values.contains(key)) lines.values.insert(key, line.mid(eq + 1).trimmed());
            }
        }
    }
    if (const auto it = lines.values.constFind(name); it != lines.values.constEnd()) return *it;
    return std::nullopt;
}

// The settings layer's own writing quotes a value holding a semicolon or a
// double quote, and writes a backslash only doubled, ahead of a quote or as
// the escape of a control character. A line that has one otherwise was
// written by a person: a Windows folder with single backslashes
// ("C:\Users\Pat\Cases" read as "C:sersatases"), an office "Smith; Jones"
// (read as "Smith", the rest a comment), a nickname in quotes (read without
// them). A folder such as "C:\temp", all of whose backslashes stand before
// an escape's letter, cannot be told from a stored tab and reads as before.
bool WrittenByHand(const QString& line)
{
    static const QString escapes = QStringLiteral("\\\"abfnrtvx01234567");
    if (line.startsWith(u'"') || line.startsWith(u'@')) return false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u';' || line[i] == u'"') return true;
        if (line[i] == u'\\') {
            if (i + 1 < line.size() && escapes.contains(line[i + 1])) {
                ++i;
                continue;
            }
            return true;
        }
    }
    return false;
}

// The line of a value edited by hand, which is the user's text as it
// stands; nothing for one the settings layer reads as written.
std::optional<QString> HandEditedText(const QSettings& s, const QString& name)
{
    const QVariant v = s.value(name);
    // A value edited by hand with a comma and no quotes reads as a list; it
    // is still the user's text, not a missing one for start-up to replace,
    // and read as the line has it ("Smith,Jones" is no "Smith, Jones").
    const bool list = v.typeId() == QMetaType::QStringList;
    const auto line = LineValue(s.fileName(), name);
    if (line && (list || WrittenByHand(*line))) return line;
    if (list) return v.toStringList().join(QStringLiteral(", "));
    return std::nullopt;
}

QString text(const QSettings& s, const QString& name)
{
    if (const auto typed = HandEditedText(s, name)) return *typed;
    return s.value(name).toString();
}

// The text of a settings file saved again by hand in another encoding: UTF-16
// (with or without its mark) or a one-byte code page, in some lines or all.
// Empty for UTF-8.
QString ForeignText(const QByteArray& bytes)
{
    if (const auto wide = casefile::DecodeUtf16(bytes)) return *wide;
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError()) return QString();
    // Line by line: a value typed in an editor's code page into a file the
    // program wrote leaves the lines written as UTF-8 readable as such.
    QStringList lines;
    for (const QByteArray& line : bytes.split('\n')) {
        QStringDecoder lineUtf8(QStringConverter::Utf8);
        const QString read = lineUtf8(line);
        lines << (lineUtf8.hasError() ? casefile::DecodeWindows1252(line) : read);
    }
    return lines.join(u'\n');
}

// The settings layer reads its files as UTF-8 only. A file in another
// encoding read as noise: start-up found every value missing and wrote its
// defaults over the file, and the preparer's name, the data folder and the
// rest were gone; a name with an accent read with a replacement character.
// Such a file is written again as UTF-8, all it says kept, before it is read.
// True when it was.
bool KeepReadableAsUtf8(const QString& path)
{
    static QHash<QString, std::pair<qint64, QDateTime>> seen;
    const QFileInfo info(path);
    if (!info.exists()) return false;
    const std::pair<qint64, QDateTime> stamp{info.size(), info.lastModified()};
    if (const auto it = seen.constFind(path); it != seen.constEnd() && *it == stamp) return false;
    seen.insert(path, stamp);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QString text = ForeignText(in.readAll());
    in.close();
    if (text.isEmpty()) return false;
    // A disk that takes not all of it leaves the file as it was, to be
    // written again at the next read.
    if (!WriteWholeFile(path, text.toUtf8(), QStringLiteral("the settings")).isEmpty()) {
        seen.remove(path);
        return false;
    }
    const QFileInfo written(path);
    seen.insert(path, {written.size(), written.lastModified()});
    return true;
}

// Whether the file as it now stands holds every value of the settings
// layer's own plain names ("UserPrefs/PreparerName") and ends as that layer
// ends a line. A disk that fails the file's bytes on their way (full, a disk
// error) still leaves that layer saying they were written, the file empty
// or cut short in their place.
bool HoldsEveryValue(const QSettings& s)
{
    static const QRegularExpression plain(QStringLiteral("^\\w+/\\w+$"));
    const QStringList keys = s.allKeys();
    QFile file(s.fileName());
    if (!file.open(QIODevice::ReadOnly)) return keys.isEmpty();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || (!bytes.isEmpty() && !bytes.endsWith('\n'))) return false;
    return std::all_of(keys.begin(), keys.end(), [&s](const QString& key) {
        return !plain.match(key).hasMatch() || LineValue(s.fileName(), key).has_value();
    });
}

// The file as it stands before a save: read once, to tell whether the
// settings layer saw it and to put it back if the write fails.
struct FileAsItStands {
    bool exists = false;
    bool readWhole = false;
    QByteArray bytes;
};

FileAsItStands ReadAsItStands(const QString& path)
{
    FileAsItStands f;
    QFile file(path);
    f.exists = file.exists();
    if (file.open(QIODevice::ReadOnly)) {
        f.bytes = file.readAll();
        f.readWhole = file.error() == QFileDevice::NoError;
    }
    return f;
}

// Whether the file holds what the settings layer did not read: that layer
// takes a file whose bytes failed on their way in (a disk error, a share
// gone stale) for an empty one, and keeps it so until the file changes. A
// file that cannot be read now cannot be told to hold nothing.
bool UnseenByTheLayer(const FileAsItStands& file, const QSettings& s)
{
    if (!file.exists) return false;
    if (!file.readWhole) return true;
    if (!s.allKeys().isEmpty()) return false;
    const QList<QByteArray> lines = file.bytes.split('\n');
    return std::any_of(lines.begin(), lines.end(), [](const QByteArray& raw) {
        const QByteArray line = raw.trimmed();
        return line.indexOf('=') > 0 && !line.startsWith(';') && !line.startsWith('#');
    });
}

class UserSettingsStore : public SettingsStore {
public:
    QString get(const QString& app, const QString& section, const QString& key) const override
    {
        if (const auto it = unsaved_.constFind(unsavedKey(app, section, key)); it != unsaved_.constEnd()) return *it;
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyra"), app);
        if (KeepReadableAsUtf8(s.fileName())) s.sync();
        return text(s, section + u'/' + key);
    }
    void save(const QString& app, const QString& section, const QString& key, const QString& value) override
    {
        const QString held = unsavedKey(app, section, key);
        unsaved_.remove(held);
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallyra"), app);
        if (KeepReadableAsUtf8(s.fileName())) s.sync();
        // A file this session could not even read: what it sets stands in
        // for values it never saw.
        const bool unread = s.status() == QSettings::AccessError;
        const QString name = section + u'/' + key;
        // Written, the file held this value alone: the preparer's name, the
        // data folder and every other value were gone. It is left as it is.
        const FileAsItStands before = ReadAsItStands(s.fileName());
        if (!unread && UnseenByTheLayer(before, s)) {
            unsaved_.insert(held, value);
            unread_.insert(held);
            ReportSettingsWriteFailure(s.fileName());
            return;
        }
        // What an earlier save of this file could not write goes in with
        // this one: the disk freed or the folder given back while the
        // program runs, the preparer's name typed meanwhile is kept. Not
        // what was set while the file could not be read: start-up took its
        // values for missing, and its defaults would replace them.
        const QString prefix = app + u'\x1f';
        QStringList flushed;
        for (auto it = unsaved_.cbegin(); it != unsaved_.cend(); ++it)
            if (it.key().startsWith(prefix) && !unread_.contains(it.key())) flushed << it.key();
        // A value the file already holds is not written again: each write
        // replaces the whole file on disk.
        if (flushed.isEmpty() && s.contains(name) && text(s, name) == value) return;
        // The whole file is written again: the values edited by hand go in
        // as they read, not as the settings layer took them apart.
        for (const QString& other : s.allKeys())
            if (other != name)
                if (const auto typed = HandEditedText(s, other)) s.setValue(other, *typed);
        for (const QString& k : flushed) {
            const QStringList parts = k.split(u'\x1f');
            s.setValue(parts[1] + u'/' + parts[2], unsaved_.value(k));
        }
        s.setValue(name, value);
        s.sync();
        lineCache().remove(s.fileName());
        bool failed = s.status() == QSettings::AccessError;
        if (!failed && !HoldsEveryValue(s)) {
            // What the file held goes back, the preparer's name and the rest
            // with it; they were gone at the next start.
            failed = true;
            if (before.readWhole)
                WriteWholeFile(s.fileName(), before.bytes, QStringLiteral("the settings"));
            else if (!before.exists)
                QFile::remove(s.fileName());
            lineCache().remove(s.fileName());
        }
        if (failed) {
            // What could not be written still holds until the program ends,
            // as the user is told: the preparer's name typed a moment ago,
            // the scheme and the start-up defaults read back as given.
            unsaved_.insert(held, value);
            if (unread) unread_.insert(held);
            else unread_.remove(held);
            ReportSettingsWriteFailure(s.fileName());
        } else {
            for (const QString& k : flushed) unsaved_.remove(k);
        }
    }

private:
    static QString unsavedKey(const QString& app, const QString& section, const QString& key)
    {
        return app + u'\x1f' + section + u'\x1f' + key;
    }
    QHash<QString, QString> unsaved_;
    QSet<QString> unread_;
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

// The counsel side travels with the case: a case file carries it and opening
// one stores it. With the program open twice, the side stored by the case
// the other copy opened is not this copy's case's side: its orders and its
// saves wrote the other case's. Each copy reads back the side it stored.
bool TravelsWithCase(const QString& app, const QString& section, const QString& key)
{
    return app == Prefs::ProgramApp && section == Prefs::Section
        && (key == QLatin1String("DefendantCounsel") || key == QLatin1String("PlaintiffCounsel"));
}

QHash<QString, QString>& storedHere()
{
    static QHash<QString, QString> values;
    return values;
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

void setSettingsStore(std::unique_ptr<SettingsStore> store)
{
    current() = std::move(store);
    storedHere().clear();
}

std::unique_ptr<SettingsStore> makeMemorySettingsStore() { return std::make_unique<MemorySettingsStore>(); }

QString GetSetting(const QString& app, const QString& section, const QString& key)
{
    if (TravelsWithCase(app, section, key))
        if (const auto it = storedHere().constFind(key); it != storedHere().constEnd()) return *it;
    return settingsStore().get(app, section, key);
}

void SaveSetting(const QString& app, const QString& section, const QString& key, const QString& value)
{
    settingsStore().save(app, section, key, value);
    if (TravelsWithCase(app, section, key)) storedHere().insert(key, value);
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
