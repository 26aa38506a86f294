#include "reports/RtfReader.h"

#include <QSet>

#include <map>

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

// Word processors write a bullet or a sign from the Symbol or Wingdings face
// as the face's own byte (\'b7 is Symbol's bullet, \'a7 Wingdings' square),
// or as that byte in the private-use range (\u-3913 is U+F0B7).
enum class SymbolFace { None, Symbol, Wingdings };

// Symbol's bytes 0x20 to 0xFF; 0 where it has nothing.
const char16_t SymbolChars[224] = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212,
    0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B,
    0x003C, 0x003D, 0x003E, 0x003F, 0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
    0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F, 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5,
    0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3,
    0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0, // 0x20 to 0x7F
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, // 0x80 to 0x9F
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191,
    0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248,
    0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283,
    0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209, 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5,
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211,
    0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0, 0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0 // 0xA0 to 0xFF
};

// The Wingdings signs documents use as bullets and marks.
char16_t WingdingsChar(unsigned char byte)
{
    switch (byte) {
    case 0x20: return 0x0020;
    case 0x22: return 0x2702; // scissors
    case 0x28: return 0x260E; // telephone
    case 0x2A: return 0x2709; // envelope
    case 0x4A: return 0x263A;
    case 0x4C: return 0x2639;
    case 0x6C: return 0x25CF; // round bullet
    case 0x6E: return 0x25A0;
    case 0x6F: return 0x25A1;
    case 0x71: return 0x2751;
    case 0x72: return 0x2752;
    case 0x75: return 0x25C6;
    case 0x76: return 0x2756;
    case 0xA7: return 0x25AA; // small square bullet
    case 0xA8: return 0x25FB;
    case 0xD8: return 0x27A2; // arrowhead bullet
    case 0xE8: return 0x2794;
    case 0xF0: return 0x21E8;
    case 0xFB: return 0x2718;
    case 0xFC: return 0x2714; // check mark
    case 0xFD: return 0x2612;
    case 0xFE: return 0x2611;
    default: return 0;
    }
}

struct GroupState {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 12.0;
    bool keepNext = false;
    int unicodeSkip = 1; // \ucN
    bool skip = false; // inside a destination that is not text
    int font = -1; // \fN; -1 is the document's default (\deffN)
    bool fontName = false; // in the font table, where a font's name is text
    bool hidden = false; // \v: text the word processor neither shows nor prints
};

// Destinations whose content is never shown.
const QSet<QByteArray>& SkippedDestinations()
{
    static const QSet<QByteArray> names { "fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "headerl",
        "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote", "object", "nonshppict",
        "listtable", "listoverridetable", "revtbl", "rsidtbl", "latentstyles", "themedata", "colorschememapping",
        "datastore", "xmlnstbl", "fldinst", "filetbl", "generator", "userprops", "bkmkstart", "bkmkend",
        "xe", "tc", "tcn" }; // index and contents entries: marks, not text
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
            if (c == '\r' || c == '\n' || c == '\0') {
                // Line ends in rich text carry no meaning: a group begun on
                // the line before still begins with the word that follows.
                ++pos_;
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
            emitByte(static_cast<unsigned char>(c));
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
        if (state_.fontName) {
            if (ch == QLatin1Char(';'))
                endFontEntry();
            else
                fontEntryName_ += ch;
            return;
        }
        if (state_.skip || state_.hidden)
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

    SymbolFace currentFace() const
    {
        const auto it = symbolFonts_.find(state_.font >= 0 ? state_.font : defaultFont_);
        return it == symbolFonts_.end() ? SymbolFace::None : it->second;
    }

    // A byte of the text: a Windows-1252 character, or a sign of the face in use.
    void emitByte(unsigned char byte)
    {
        char16_t sign = 0;
        if (byte >= 0x20) {
            if (currentFace() == SymbolFace::Symbol)
                sign = SymbolChars[byte - 0x20];
            else if (currentFace() == SymbolFace::Wingdings)
                sign = WingdingsChar(byte);
        }
        emitChar(sign ? QChar(sign) : Windows1252Char(byte));
    }

    void endFontEntry()
    {
        const QString name = fontEntryName_.trimmed();
        if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
            symbolFonts_[fontEntry_] = SymbolFace::Symbol;
        else if (name.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0)
            symbolFonts_[fontEntry_] = SymbolFace::Wingdings;
        else
            symbolFonts_.erase(fontEntry_);
        fontEntryName_.clear();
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
            state_.fontName = word == "fonttbl";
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
            if (code >= 0xF020 && code <= 0xF0FF && currentFace() != SymbolFace::None)
                emitByteNoSkip(static_cast<unsigned char>(code - 0xF000));
            else if ((!state_.skip || state_.fontName) && code > 0 && code <= 0xFFFF)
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
        else if (word == "v")
            state_.hidden = on;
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
            state_.bold = state_.italic = state_.underline = state_.hidden = false;
            state_.pointSize = 12.0;
            state_.font = -1;
        } else if (word == "f" && hasParam) {
            if (state_.fontName) {
                fontEntry_ = static_cast<int>(param);
                fontEntryName_.clear();
            } else
                state_.font = static_cast<int>(param);
        } else if (word == "deff" && hasParam)
            defaultFont_ = static_cast<int>(param);
        else if (word == "par" || word == "line" || word == "sect" || word == "page")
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

    void emitByteNoSkip(unsigned char byte)
    {
        const int saved = pendingSkip_;
        pendingSkip_ = 0;
        emitByte(byte);
        pendingSkip_ = saved;
    }

    void controlSymbol(char c, bool atGroupStart)
    {
        if (c == '*') {
            if (atGroupStart) {
                state_.skip = true; // an optional destination this reader does not know
                state_.fontName = false;
            }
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
                emitByte(static_cast<unsigned char>(value));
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
    int defaultFont_ = 0;
    std::map<int, SymbolFace> symbolFonts_;
    int fontEntry_ = 0; // the font table's entry being read
    QString fontEntryName_;
};

} // namespace

namespace {
// A text editor that saved the file as UTF-8 may have put the byte-order
// mark before it.
constexpr char Utf8Mark[] = "\xEF\xBB\xBF";

QByteArrayView WithoutMark(const QByteArray& bytes)
{
    QByteArrayView view(bytes);
    return view.startsWith(Utf8Mark) ? view.sliced(3) : view;
}

bool IsRichText(const QByteArray& bytes) { return WithoutMark(bytes).trimmed().startsWith("{\\rtf"); }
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
    const QByteArrayView text = WithoutMark(rtf);
    if (!IsRichText(rtf)) {
        // Plain text: shown as it is, in the default style; UTF-8 after the mark.
        std::vector<RtfSpan> spans;
        RtfSpan s;
        if (text.size() < rtf.size())
            s.text = QString::fromUtf8(text);
        else
            for (char c : text)
                s.text += Windows1252Char(static_cast<unsigned char>(c));
        s.text.remove(QLatin1Char('\r'));
        s.text.remove(QChar(0));
        if (!s.text.isEmpty())
            spans.push_back(s);
        return spans;
    }
    const QByteArray body = text.size() == rtf.size() ? rtf : text.toByteArray();
    return Reader(body).run();
}
