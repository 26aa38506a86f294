/*
 * Lays out a read-only reference window with three tabbed pages: a note on the score, a score
 * table by income and one by education. The constructor builds every page from fixed texts in
 * design units and leaves the income page in front. ShowEducationTable gets the one form, applies
 * the tab settings, rescales the note and only then shows it, while Form_Load colours the tabs
 * from the saved scheme. No entry is read and no shared value is written.
 */
#include "alimony/Form2.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/TabFitting.h"
#include "display/TabPaint.h"
#include "ui/RichTextBox.h"
#include "ui/VbTabControl.h"

namespace {

const char* const kAbout
    = "<p>The Education Skills Score, in reference to these tables, is a continuum based on how marketable the "
      "claimant is given his/her education and skills. The question to ask is does the claimant possess the sort of "
      "education or training that makes him/her marketable (at the defined level) in the short to mid run. Education "
      "equivalents and/or gross income potential should be considered. The scale should also be used in relation to "
      "the claimant's past labor market history. See the program documentation for further information and "
      "direction on this score.</p>";

// The byte order is blue, green, red, so 0xFF0000 is blue and 0x0000FF is red, the reverse of the
// usual web notation.
const VbColor kBlue(0xFF0000);
const VbColor kRed(0x0000FF);

} // namespace

Form2::Form2()
    : VbForm(QStringLiteral("Form2"))
{
    // The tab control fills the designed height: the frame comes on top.
    clientDesign = true;
    setDesign(0, 0, 7920, 3675);
    centred = true;
    setCaption(QStringLiteral("Education/Skills Reference Table"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    setBackColor(VbColor(0x404040u));

    SSTab1 = add<VbTabControl>(CtlSpec { QStringLiteral("SSTab1"), -1, { 120, 120, 7725, 3495 } },
        QStringList { QStringLiteral("About Score"), QStringLiteral("Score By Income"),
            QStringLiteral("Score By Education") });

    RichTextBox1 = add<RichTextBox>(
        CtlSpec { QStringLiteral("RichTextBox1"), -1, { 1350, 810, 5055, 2535 }, 9, false, SSTab1 },
        QString::fromLatin1(kAbout));
    RichTextBox1->setDocumentFontSize(9);
    SSTab1->addToPage(RichTextBox1, 0);

    // One counter names the labels of both frames in the order they are made, so a label inserted
    // in the income table also renumbers every label of the education table.
    int labels = 0;
    auto label = [this, &labels](VbFrame* frame, TwipsRect r, const char* caption, VbColor color, bool bold) {
        auto* l = add<VbLabel>(
            CtlSpec { QStringLiteral("Label%1").arg(++labels), -1, r, 8.25f, bold, frame }, QString::fromLatin1(caption));
        l->setForeColor(color);
        l->setWordWrap(true);
        return l;
    };

    Frame2 = add<VbFrame>(CtlSpec { QStringLiteral("Frame2"), -1, { 1230, 600, 4875, 2535 }, 8.25f, false, SSTab1 },
        QString());
    SSTab1->addToPage(Frame2, 1);
    label(Frame2, { 240, 300, 3000, 255 }, "Present Income Potential", kBlue, true);
    label(Frame2, { 3690, 300, 900, 255 }, "Score", kBlue, true);
    const char* const incomes[][2] = { { "$0 - $20,000", "14-15" }, { "$20,000 - $32,000", "11-13" },
        { "$32,000 - $45,000", "8-11" }, { "$45,000 - $55,000", "6-8" }, { "$55,000 - $84,000", "3-6" },
        { "$84,000 +", "0-2" } };
    // The rows are 255 high and step by 276: the six tops run from 570 to 570 + 5 * 276 = 1950,
    // and the last row ends at 2205, inside the frame's height of 2535. A further row would end at
    // 2481.
    float top = 570;
    for (const auto& row : incomes) {
        label(Frame2, { 600, top, 2900, 255 }, row[0], Colors::ButtonText, false);
        label(Frame2, { 3690, top, 900, 255 }, row[1], kRed, true);
        top += 276;
    }

    Frame1 = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 1230, 600, 4875, 2535 }, 8.25f, false, SSTab1 },
        QString());
    SSTab1->addToPage(Frame1, 2);
    label(Frame1, { 210, 300, 2400, 255 }, "Level of Education", kBlue, true);
    label(Frame1, { 2760, 300, 900, 255 }, "Score", kBlue, true);
    label(Frame1, { 3990, 300, 800, 255 }, "Range", kBlue, true);
    // Each row carries its own top and height because the college credits row takes two lines: it
    // starts at 1080, is 420 high, and so the next row starts at 1500 where an even step of 240
    // would give 1320.
    struct Level {
        float top, height;
        const char *level, *score, *range;
    };
    for (const Level& row : std::initializer_list<Level> { { 600, 240, "No High School Diploma", "15", "(13-15)" },
             { 840, 240, "High School Diploma", "12", "(11-13)" },
             { 1080, 420, "College Credits (at least 30,\nbut no degree)", "9", "(8-11)" },
             { 1500, 240, "College Degree", "6", "(5-8)" }, { 1740, 240, "Master's Degree", "3", "(2-5)" },
             { 1980, 240, "PhD/Professional Degree", "0", "(0-2)" } }) {
        label(Frame1, { 240, row.top, 2450, row.height }, row.level, Colors::ButtonText, false);
        label(Frame1, { 2820, row.top, 600, 240 }, row.score, kRed, true);
        label(Frame1, { 3960, row.top, 800, 240 }, row.range, Colors::ButtonText, false);
    }
    // The design shows the income page.
    SSTab1->setTab(1);
}

void Form2::Form_Load()
{
    // The scheme is read from the settings at load, not in the constructor, so the tabs follow the
    // choice saved by then.
    PaintTabsForScheme(*SSTab1, GetSetting(Prefs::ButtonApp, Prefs::Section, QStringLiteral("ScreenDefault")));
}

void ShowEducationTable()
{
    Form2& table = forms().get<Form2>();
    ApplyTabFormSettings(table);
    // The note's own font follows the screen like the window's.
    table.RichTextBox1->setDocumentFontSize(Sng(9.0 * shared().FontScale));
    table.Show(true);
}
