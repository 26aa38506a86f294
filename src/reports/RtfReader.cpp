#include "reports/RtfReader.h"

#include <QSet>

QChar Windows1252Char(unsigned char byte)
{
    // 0x80 to 0x9F differ from Latin-1; 0 marks the five unassigned bytes.
    static const char16_t high[32] = { 0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
        0x0160, 0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
        0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178 };
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t c = high[byte - 0x80];
        return c ? QChar(c) : QChar(QChar::ReplacementCharacter);
    }
    return QChar(static_cast<char16_t>(byte));
}

namespace {

struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 12.0;
    bool keepNext = false;
    int unicodeSkip = 1; // \ucN
    bool skip = false; // inside a destination that is not text
};

// Destinations whose content is never shown.
const QSet<QByteArray>& SkippedDestinations()
{
    static const QSet<QByteArray> names { "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl",
        "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "object", "nonshppict",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "latentstyles", "themedata", "colorschememapping",
        "datastore", "xmlnstbl", "fldinst", "filetbl", "generator", "userprops", "bkmkstart", "bkmkend" };
    return names;
}

class Reader {
public:
    explicit Reader(const QByteArray& in) : in_(in) {}

    std::vector<RtfSpan> run()
    {
        while (pos_ < in_.size()) {
            const char c = in_[pos_];
            if (c == '{') {
                ++pos_;
                stack_.push_back(state_);
                pendingSkip_ = 0;
                groupStart_ = true;
                continue;
            }
            if (c == '}') {
                ++pos_;
                if (!stack_.empty()) {
                    state_ = stack_.back();
                    stack_.pop_back();
                }
                pendingSkip_ = 0;
                groupStart_ = false;
                continue;
            }
            const bool atGroupStart = groupStart_;
            groupStart_ = false;
            if (c == '\\') {
                ++pos_;
                controlWord(atGroupStart);
                continue;
            }
            ++pos_;
            if (c == '\r' || c == '\n')
                continue; // line ends in rich text carry no meaning
            if (c == '\0')
                continue;
            emitChar(Windows1252Char(static_cast<unsigned char>(c)));
        }
        return std::move(spans_);
    }

private:
    void emitChar(QChar ch)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (state_.skip)
            return;
        if (spans_.empty() || !sameStyle(spans_.back())) {
            RtfSpan s;
            s.bold = state_.bold;
            s.italic = state_.italic;
            s.underline = state_.underline;
            s.pointSize = state_.pointSize;
            s.keepNext = state_.keepNext;
            spans_.push_back(s);
        }
        spans_.back().text += ch;
    }

    void emitText(const QString& text)
    {
        for (QChar ch : text)
            emitChar(ch);
    }

    bool sameStyle(const RtfSpan& s) const
    {
        return s.bold == state_.bold && s.italic == state_.italic && s.underline == state_.underline
            && s.pointSize == state_.pointSize && s.keepNext == state_.keepNext;
    }

    void controlWord(bool atGroupStart)
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_[pos_];
        if (!isAlpha(c)) {
            ++pos_;
            controlSymbol(c, atGroupStart);
            return;
        }
        QByteArray word;
        while (pos_ < in_.size() && isAlpha(in_[pos_]))
            word += in_[pos_++];
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && isDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        while (pos_ < in_.size() && isDigit(in_[pos_])) {
            hasParam = true;
            if (param < 100000000)
                param = param * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        if (negative)
            param = -param;
        if (pos_ < in_.size() && in_[pos_] == ' ')
            ++pos_; // the delimiting blank belongs to the control word

        if (word == "bin") {
            // Raw binary data of the given length follows.
            pos_ += hasParam && param > 0 ? param : 0;
            return;
        }
        if (atGroupStart && SkippedDestinations().contains(word)) {
            state_.skip = true;
            return;
        }
        if (word == "u") {
            long long code = param;
            if (code < 0)
                code += 65536;
            if (pendingSkip_ > 0) {
                --pendingSkip_;
                return;
            }
            if (!state_.skip && code > 0 && code <= 0xFFFF)
                emitCharNoSkip(QChar(static_cast<char16_t>(code)));
            pendingSkip_ = state_.unicodeSkip;
            return;
        }
        // Inside the fallback of \uN every control word counts as one character.
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        const int on = !hasParam || param != 0;
        if (word == "uc")
            state_.unicodeSkip = hasParam && param >= 0 ? static_cast<int>(param) : 1;
        else if (word == "b")
            state_.bold = on;
        else if (word == "i")
            state_.italic = on;
        else if (word == "ul")
            state_.underline = on;
        else if (word == "ulnone")
            state_.underline = false;
        else if (word == "fs") {
            if (hasParam && param > 0)
                state_.pointSize = param / 2.0;
        } else if (word == "keepn")
            state_.keepNext = on;
        else if (word == "pard")
            state_.keepNext = false;
        else if (word == "plain") {
            state_.bold = state_.italic = state_.underline = false;
            state_.pointSize = 12.0;
        } else if (word == "par" || word == "line" || word == "sect" || word == "page")
            emitText(QStringLiteral("\n"));
        else if (word == "tab" || word == "cell" || word == "nestcell")
            emitText(QStringLiteral("\t")); // a table's cells stay apart, a tab stop each
        else if (word == "row" || word == "nestrow")
            emitText(QStringLiteral("\n"));
        else if (word == "emdash")
            emitText(QString(QChar(0x2014)));
        else if (word == "endash")
            emitText(QString(QChar(0x2013)));
        else if (word == "emspace" || word == "enspace" || word == "qmspace")
            emitText(QStringLiteral(" "));
        else if (word == "bullet")
            emitText(QString(QChar(0x2022)));
        else if (word == "lquote")
            emitText(QString(QChar(0x2018)));
        else if (word == "rquote")
            emitText(QString(QChar(0x2019)));
        else if (word == "ldblquote")
            emitText(QString(QChar(0x201C)));
        else if (word == "rdblquote")
            emitText(QString(QChar(0x201D)));
        // Every other word changes nothing that is kept here.
    }

    void emitCharNoSkip(QChar ch)
    {
        const int saved = pendingSkip_;
        pendingSkip_ = 0;
        emitChar(ch);
        pendingSkip_ = saved;
    }

    void controlSymbol(char c, bool atGroupStart)
    {
        if (c == '*') {
            if (atGroupStart)
                state_.skip = true; // an optional destination this reader does not know
            return;
        }
        if (c == '\'') {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos_ < in_.size() && isHex(in_[pos_])) {
                value = value * 16 + hexValue(in_[pos_]);
                ++pos_;
                ++digits;
            }
            if (digits > 0)
                emitChar(Windows1252Char(static_cast<unsigned char>(value)));
            return;
        }
        if (c == '\r' || c == '\n') {
            emitText(QStringLiteral("\n")); // a backslash before a line end is \par
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emitChar(QChar::fromLatin1(c));
            break;
        case '~':
            emitChar(QChar(0x00A0));
            break;
        case '_':
            emitChar(QChar(0x2011));
            break;
        case '-': // optional hyphen: shown only where a line breaks
        default:
            if (pendingSkip_ > 0)
                --pendingSkip_;
            break;
        }
    }

    static bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
    static int hexValue(char c)
    {
        if (isDigit(c))
            return c - '0';
        return (c | 0x20) - 'a' + 10;
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    GroupState state_;
    std::vector<GroupState> stack_;
    std::vector<RtfSpan> spans_;
    int pendingSkip_ = 0;
    bool groupStart_ = false;
};

} // namespace

namespace {
bool IsRichText(const QByteArray& bytes) { return bytes.trimmed().startsWith("{\\rtf"); }
}

bool IsReadableText(const QByteArray& bytes)
{
    if (IsRichText(bytes))
        return true;
    // Text holds no control bytes but its line ends, tabs, form feeds, an old
    // editor's end-of-file mark and the zeros a padded file ends in (the
    // reader drops those); compressed or binary data is full of them.
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != 0 && b != '\t' && b != '\n' && b != '\v' && b != '\f' && b != '\r' && b != 0x1A)
            return false;
    }
    return true;
}

std::vector<RtfSpan> ReadRtf(const QByteArray& rtf)
{
    if (!IsRichText(rtf)) {
        // Plain text: shown as it is, in the default style.
        std::vector<RtfSpan> spans;
        RtfSpan s;
        for (char c : rtf)
            if (c != '\r' && c != '\0')
                s.text += Windows1252Char(static_cast<unsigned char>(c));
        if (!s.text.isEmpty())
            spans.push_back(s);
        return spans;
    }
    return Reader(rtf).run();
}
