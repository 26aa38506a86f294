#pragma once
// The help's one source (docs/help/manual.txt) and the two documents made
// from it: the user manual in the rich text the preview reads, and one HTML
// page per window for the desktop's browser.
//
// The source, line by line:
//   % ...            a note for the writers, never shown
//   = id | Title     a new page (the first one is the contents)
//   == Heading       a heading inside the page
//   - text           an item of a list
//   1. text          a numbered step (the number is kept as typed)
//   text             a paragraph; a blank line ends it
// A line that starts with none of these continues the block above it.
// Inside the text: **bold**, <<page-id|words>> a link to another page and
// [[key|figure]] a figure the program gives for a worked example; the figure
// is shown as typed and a test compares it with the program's.
#include <QByteArray>
#include <QString>
#include <vector>

struct HelpBlock {
    enum Kind { Heading, Paragraph, Item, Step };
    Kind kind = Paragraph;
    QString text;  // with its inline marks
    QString label; // a step's number ("1.")
    int line = 0;  // where it starts in the source
};

struct HelpPage {
    QString id;    // the page's file name without ".html"
    QString title;
    std::vector<HelpBlock> blocks;
};

struct HelpFigure {
    QString key;
    QString text;
    int line = 0;
};

struct HelpManual {
    std::vector<HelpPage> pages;
    std::vector<HelpFigure> figures; // in the order they stand
    QString error;                   // empty when the source reads
    const HelpPage* page(const QString& id) const;
};

HelpManual ParseHelpSource(const QString& source);

// A block's words without marks: what a reader sees.
QString HelpPlainText(const QString& marked);

// The whole manual as rich text: a title, the contents, then every page but
// the first as a chapter.
QByteArray HelpManualRtf(const HelpManual& manual);

// One page as a standalone HTML document, with links to the contents and to
// the pages before and after it.
QString HelpPageHtml(const HelpManual& manual, std::size_t index);
