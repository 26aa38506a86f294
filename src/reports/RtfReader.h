#pragma once
// A small reader for the rich text that word processors save: it keeps the
// words and the character style (bold, italic, underline, size) and drops
// everything else (fonts, colours, styles, pictures, document info).
#include <QByteArray>
#include <QString>
#include <vector>

struct RtfSpan {
    // Text of one style; '\t' is a tab, '\n' ends a line or a paragraph.
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    double pointSize = 12.0;
    // The paragraph this text ends is kept on the page of the line after it
    // (\keepn), as a heading is with its text.
    bool keepNext = false;
};

// Reads the rich text (bytes; text outside the ASCII range and every \'hh
// is taken as Windows-1252, but in the Symbol and Wingdings faces as their
// signs). Neighbouring text of the same style forms one span. A text that is
// not rich text at all is read as plain characters.
std::vector<RtfSpan> ReadRtf(const QByteArray& rtf);

// False for bytes that are neither rich text nor plain text: a PDF, a
// word processor's own format or any other binary file, which ReadRtf would
// turn into pages of stray characters.
bool IsReadableText(const QByteArray& bytes);

// The Unicode character of a Windows-1252 byte.
QChar Windows1252Char(unsigned char byte);
