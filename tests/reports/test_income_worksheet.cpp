/*
 * Prints IncomeWorksheet values with PrintIncomeWorksheet and checks which words come out and
 * where they stand on the PDF page. printSheet runs the printout, reads the words with their
 * positions and groups them into lines; lineStarting then finds a row by its caption, and xOf
 * turns a column given in millimetres into the PDF's points. The sheet from sampleSheet gives
 * every party and spouse its own range of amounts, so a printed figure tells which column it came
 * from. Tests change single fields of that sheet before printing. The last ones look at the state
 * the printer is left in and at cancelled and failing printouts.
 */
#include "PdfText.h"
#include "ScriptedUi.h"

#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/PrintIncomeReport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
// A point is 1/72 inch and an inch is 25.4 mm, so 17 mm is about 48.2 points.
constexpr double PtPerMm = 72.0 / 25.4;

using Line = std::vector<PdfWord>;

// The words of a page grouped into printed lines, top to bottom.
std::vector<Line> linesOf(const PdfPageWords& page)
{
    std::vector<PdfWord> words = page.words;
    // Orders words by line first and from left to right within a line. Tops up to one point apart
    // count as the same line, because words of one line can differ slightly in height. This relies
    // on neighbouring lines being clearly more than a point apart.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        return a.yMin < b.yMin - 1 || (std::abs(a.yMin - b.yMin) <= 1 && a.xMin < b.xMin);
    });
    std::vector<Line> lines;
    for (const auto& w : words) {
        // Compares with the first word of the current line, so small differences cannot add up
        // along the line. A new line gets its first word at once, so front() has something to
        // read.
        if (lines.empty() || std::abs(lines.back().front().yMin - w.yMin) > 1) lines.emplace_back();
        lines.back().push_back(w);
    }
    return lines;
}

// Joins the words with single blanks, whatever the distance between them on the paper. Gaps and
// columns must therefore be checked through xMin and xMax.
QString textOf(const Line& line)
{
    QStringList parts;
    for (const auto& w : line) parts << w.text;
    return parts.join(u' ');
}

// Searches from the top and returns the first match, or nullptr. The pointer leads into the vector
// passed in, so that vector has to outlive it.
const Line* lineStarting(const std::vector<Line>& lines, const QString& start)
{
    for (const auto& l : lines)
        if (textOf(l).startsWith(start)) return &l;
    return nullptr;
}

// One printout as read back: lines[i] holds the words of pages[i] grouped into lines. Page indices
// start at 0 here, while the PDF tools count from 1.
struct Printed {
    std::vector<PdfPageWords> pages;
    QString pdf;
    std::vector<std::vector<Line>> lines;
    // The x in points of a position in millimetres from the printable area's left edge.
    double xOf(double mm) const { return originX + mm * PtPerMm; }
    // Taken by printSheet from the "Earned Wages" caption on the first page: its left edge less 17
    // mm. Columns are thus measured relative to the captions, whatever margin the printer has. It
    // stays 0 if that row is not found.
    double originX = 0;
};

// Neither party files jointly or itemizes unless a test sets it. The bases 10000, 20000, 30000 and
// 40000 mark the claimant, the other party and their two new spouses.
IncomeWorksheet sampleSheet()
{
    IncomeWorksheet s;
    s.caseName = QStringLiteral("Doe v Doe");
    s.caseNumber = QStringLiteral("26-1234-DM");
    // Spreads the offsets so that each field has its own number. For the other party income[13] is
    // $20,014, adjustments[0] is $20,100, itemizedTotal is $20,500 and deductions[2] is $20,702.
    auto fill = [](WorksheetColumn& c, float base) {
        for (int i = 0; i < 15; ++i) c.income[i] = base + float(i + 1);
        // Deliberately not the sum of the items: a base of 20000 gives 300,000, whereas the items
        // add up to 300,120. A total worked out while printing would be noticed.
        c.totalIncome = base * 15;
        for (int i = 0; i < 4; ++i) c.adjustments[i] = base + float(100 + i);
        c.itemizedTotal = base + 500;
        c.otherFederalCredits = base + 600;
        for (int i = 0; i < 6; ++i) c.deductions[i] = base + float(700 + i);
    };
    fill(s.claim, 10000);
    fill(s.payer, 20000);
    fill(s.claimSpouse, 30000);
    fill(s.payerSpouse, 40000);
    return s;
}

// The path must be set before printing, and the file is read only afterwards. The file name is the
// same each time, so a second call with the same folder replaces the first printout.
Printed printSheet(ScriptedUi& u, QTemporaryDir& dir, const IncomeWorksheet& sheet)
{
    u.pdfPath = dir.filePath(QStringLiteral("worksheet.pdf"));
    PrintIncomeWorksheet(sheet);
    Printed p;
    p.pdf = u.pdfPath;
    p.pages = PdfWords(u.pdfPath);
    for (const auto& page : p.pages) p.lines.push_back(linesOf(page));
    // The captions stand at 17 mm.
    if (!p.lines.empty())
        if (const Line* l = lineStarting(p.lines[0], QStringLiteral("Earned Wages"))) p.originX = l->front().xMin - 17 * PtPerMm;
    return p;
}

// The title line includes the column headings, which stand at the same height. The page must
// exist, so tests assert the number of pages before they ask for a title.
QString pageTitle(const Printed& p, int page)
{
    const Line* l = lineStarting(p.lines[page], QStringLiteral("Gross Yearly Income"));
    return l ? textOf(*l) : QString();
}
}

// Goes through all four combinations of joint filing. When both parties file jointly, the
// claimant's joint page comes before the other party's.
TEST(IncomeWorksheet, OnePageAndAJointPageForEachPartyFilingJointly)
{
    // A nullptr title means that there is no such page, and its check is skipped.
    struct Case {
        bool claimMFJ, payerMFJ;
        int pages;
        const char* page2;
        const char* page3;
    };
    const char* claimantJoint = "Gross Yearly Income For Claimant (Mother) and New Spouse (Filing Jointly) Claimant Claimant's";
    const char* payerJoint = "Gross Yearly Income For Other Party and New Spouse (Filing Jointly) Other Party Other Party's";
    const Case cases[] = {
        {false, false, 1, nullptr, nullptr},
        {true, false, 2, claimantJoint, nullptr},
        {false, true, 2, payerJoint, nullptr},
        {true, true, 3, claimantJoint, payerJoint},
    };
    for (const Case& c : cases) {
        // A fresh start for each case, so that no case sees the printer or messages of the one
        // before.
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        s.claimFilesJointly = c.claimMFJ;
        s.payerFilesJointly = c.payerMFJ;
        const Printed p = printSheet(u, dir, s);
        // Guards the page indices used below. On failure the two flags are printed, so "10" means
        // that only the claimant files jointly.
        ASSERT_EQ(int(p.pages.size()), c.pages) << c.claimMFJ << c.payerMFJ;
        EXPECT_EQ(pageTitle(p, 0), QStringLiteral("Gross Yearly Income Claimant Other Party"));
        if (c.page2) {
            EXPECT_EQ(pageTitle(p, 1), QString::fromLatin1(c.page2));
        }
        if (c.page3) {
            EXPECT_EQ(pageTitle(p, 2), QString::fromLatin1(c.page3));
        }
        // Every page has its own heading block.
        for (int i = 0; i < c.pages; ++i) {
            EXPECT_NE(lineStarting(p.lines[i], QStringLiteral("Case Name: Doe v Doe")), nullptr) << i;
            EXPECT_NE(lineStarting(p.lines[i], QStringLiteral("Case Number: 26-1234-DM")), nullptr) << i;
        }
    }
}

// textOf puts one blank between words however far apart they are, so the double blank can only be
// seen by measuring the gaps.
TEST(IncomeWorksheet, TheOtherPartysJointTitleHasTwoBlanksBeforeNewSpouse)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    IncomeWorksheet s = sampleSheet();
    s.payerFilesJointly = true;
    const Printed p = printSheet(u, dir, s);
    ASSERT_EQ(p.pages.size(), 2u);
    const Line* title = lineStarting(p.lines[1], QStringLiteral("Gross Yearly Income For Other Party and New Spouse"));
    ASSERT_NE(title, nullptr);
    // Words: Gross Yearly Income For Other Party and New ...
    const Line& w = *title;
    // The words are counted from 0: "Other" is 4, "Party" 5, "and" 6 and "New" 7. The gap inside
    // "Other Party" serves as the width of one blank in this font and size.
    const double oneBlank = w[5].xMin - w[4].xMax; // "Other" to "Party"
    const double twoBlanks = w[7].xMin - w[6].xMax; // "and" to "New"
    EXPECT_NEAR(twoBlanks, 2 * oneBlank, 0.3);
}

// The title names the role for a mother or a Parent 1 but leaves it out for a father; the heading
// row under it names the role in all cases.
TEST(IncomeWorksheet, ClaimantJointTitleFollowsTheClaimantsRole)
{
    struct Case {
        bool mother, father;
        const char* title;
        const char* roleUnderClaimant;
    };
    const Case cases[] = {
        {false, true, "Gross Yearly Income For Claimant and New Spouse (Filing Jointly) Claimant Claimant's", "(Father) New Spouse"},
        {true, false, "Gross Yearly Income For Claimant (Mother) and New Spouse (Filing Jointly) Claimant Claimant's", "(Mother) New Spouse"},
        {false, false, "Gross Yearly Income For Claimant (Parent 1) and New Spouse (Filing Jointly) Claimant Claimant's", "(Parent 1) New Spouse"},
        // Father is tested first.
        {true, true, "Gross Yearly Income For Claimant and New Spouse (Filing Jointly) Claimant Claimant's", "(Father) New Spouse"},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        s.claimantIsMother = c.mother;
        s.claimantIsFather = c.father;
        s.claimFilesJointly = true;
        const Printed p = printSheet(u, dir, s);
        ASSERT_EQ(p.pages.size(), 2u);
        EXPECT_EQ(pageTitle(p, 1), QString::fromLatin1(c.title));
        EXPECT_NE(lineStarting(p.lines[1], QString::fromLatin1(c.roleUnderClaimant)), nullptr) << c.roleUnderClaimant;
    }
}

// Hiding the role choice removes the whole row from the parties' page, so the amounts begin right
// under the title. A joint page keeps its second heading row, because that row also carries "New
// Spouse".
TEST(IncomeWorksheet, RoleRowOnlyWhileTheRoleChoiceIsShown)
{
    struct Case {
        bool mother, father, shown;
        const char* page1Row; // nullptr: no role row
    };
    const Case cases[] = {
        {true, false, true, "(Mother) (Father)"},
        {false, true, true, "(Father) (Mother)"},
        {false, false, true, "(Parent 1) (Parent 2)"},
        {true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        s.claimantIsMother = c.mother;
        s.claimantIsFather = c.father;
        s.roleRowShown = c.shown;
        // Gives every case a joint page, so both kinds of page are checked with the same role
        // settings.
        s.payerFilesJointly = true;
        const Printed p = printSheet(u, dir, s);
        ASSERT_EQ(p.pages.size(), 2u);
        // The line after the title row.
        const auto& l1 = p.lines[0];
        // Uses an iterator instead of lineStarting because the line after the title is wanted as
        // well.
        auto title = std::find_if(l1.begin(), l1.end(), [](const Line& l) { return textOf(l).startsWith(QStringLiteral("Gross Yearly")); });
        ASSERT_NE(title, l1.end());
        const QString next = textOf(*(title + 1));
        if (c.page1Row) {
            EXPECT_EQ(next, QString::fromLatin1(c.page1Row));
        }
        else EXPECT_TRUE(next.startsWith(QStringLiteral("Earned Wages"))) << next.toStdString();
        // The joint page always has its second heading row.
        const auto& l2 = p.lines[1];
        auto jt = std::find_if(l2.begin(), l2.end(), [](const Line& l) { return textOf(l).startsWith(QStringLiteral("Gross Yearly")); });
        ASSERT_NE(jt, l2.end());
        const QString jointRow = textOf(*(jt + 1));
        // Without roles "New Spouse" is alone in the row, but it must still stand over the second
        // column at 170 mm and not move left.
        if (!c.shown) {
            EXPECT_EQ(jointRow, QStringLiteral("New Spouse"));
            EXPECT_NEAR((jt + 1)->front().xMin, p.xOf(170), 1.0);
        } else {
            // The leading blank demands a word before "New Spouse", and the next check rules out
            // that this word is another "New Spouse".
            EXPECT_TRUE(jointRow.endsWith(QStringLiteral(" New Spouse"))) << jointRow.toStdString();
            EXPECT_FALSE(jointRow.startsWith(QStringLiteral("New Spouse")));
        }
    }
}

// On the parties' page the line for the itemized deduction is always kept, even when it is empty,
// so the rows below never move. On a joint page the line is there only if that party itemizes.
TEST(IncomeWorksheet, ItemizedRowOnThePartiesPageAndOnAJointPage)
{
    struct Case {
        bool claimItemizes, payerItemizes;
        const char* page1Row; // the words of the row, empty when the line is empty
        // With 1 the credit follows directly, with 2 the itemized row is in between. When only the
        // other party itemizes it is 1, as this joint page belongs to the claimant.
        int jointGapLines; // lines from "Type of Deduction" to "Earned Income Credit" on the claimant's joint page
    };
    const Case cases[] = {
        {false, false, "", 1},
        {true, false, "Itemized Deduction $10,500", 2},
        {false, true, "Itemized Deduction $20,500", 1},
        {true, true, "Itemized Deduction $10,500 $20,500", 2},
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        s.claim.itemizes = c.claimItemizes;
        s.payer.itemizes = c.payerItemizes;
        s.claimFilesJointly = true;
        const Printed p = printSheet(u, dir, s);
        ASSERT_EQ(p.pages.size(), 2u);
        for (int page = 0; page < 2; ++page) {
            const auto& lines = p.lines[page];
            const Line* type = lineStarting(lines, QStringLiteral("Type of Deduction"));
            const Line* eic = lineStarting(lines, QStringLiteral("Earned Income Credit"));
            const Line* other = lineStarting(lines, QStringLiteral("Other Federal Tax Credits"));
            ASSERT_TRUE(type && eic && other);
            // The line height is measured on the page itself, from two rows that follow each
            // other, so the test does not depend on the font's size.
            const double pitch = other->front().yMin - eic->front().yMin;
            const double gap = eic->front().yMin - type->front().yMin;
            const int expectedGap = page == 0 ? 2 : c.jointGapLines;
            EXPECT_NEAR(gap, expectedGap * pitch, 0.5) << page << " " << c.claimItemizes << c.payerItemizes;
            const Line* row = lineStarting(lines, QStringLiteral("Itemized Deduction"));
            if (page == 0) {
                const QString expect = QString::fromLatin1(c.page1Row);
                // A missing row gives a null QString, which compares equal to the empty text of
                // the first case.
                EXPECT_EQ(row ? textOf(*row) : QString(), expect);
                // A lone amount of the other party must keep to the second column and not slip
                // into the claimant's empty one.
                if (row && c.payerItemizes && !c.claimItemizes) {
                    EXPECT_NEAR(row->back().xMin, p.xOf(170), 1.0);
                }
            } else {
                EXPECT_EQ(row != nullptr, c.claimItemizes);
                if (row) {
                    EXPECT_EQ(textOf(*row), QStringLiteral("Itemized Deduction $10,500"));
                    // On a joint page this row has a single figure, set at 157 mm, between the
                    // columns at 146 and 170.
                    EXPECT_NEAR(row->back().xMin, p.xOf(157), 1.0);
                }
            }
        }
        const Line* type1 = lineStarting(p.lines[0], QStringLiteral("Type of Deduction"));
        EXPECT_EQ(textOf(*type1), QStringLiteral("Type of Deduction %1 %2")
                                      .arg(c.claimItemizes ? "Itemized" : "Standard", c.payerItemizes ? "Itemized" : "Standard"));
    }
}

// Checks on the other party's joint page which rows have a figure for the new spouse and where a
// row's last word stands: 170 mm for a second column, 146 for the party alone, 157 for a single
// figure between the columns.
TEST(IncomeWorksheet, JointPageColumns)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    IncomeWorksheet s = sampleSheet();
    s.payerFilesJointly = true;
    s.payer.earnedIncomeCredit = true;
    const Printed p = printSheet(u, dir, s);
    ASSERT_EQ(p.pages.size(), 2u);
    const auto& lines = p.lines[1];
    struct Case {
        const char* start;
        // The end of the printed line, with enough of the caption to show that nothing stands
        // between it and the amounts. "$20,001 $40,001" are the party's and the spouse's
        // income[0].
        const char* text;
        double lastX; // mm of the last word
    };
    const Case cases[] = {
        // Party and new spouse.
        {"Earned Wages", "(Box 1 of Form W-2, Etc) $20,001 $40,001", 170},
        {"Total Income", "Total Income From All Sources $300,000 $600,000", 170},
        // The children's social security: the party alone at 146.
        {"Social Security Benefits Received by Children", "(Not Taxed) $20,014", 146},
        {"Yearly IRA", "Yearly IRA Tax Deduction Taken on Form 1040 $20,100", 157},
        {"Self-employed Yearly Health", "(Up to 100% of Payments) $20,103", 157},
        {"Type of Deduction", "Type of Deduction Standard", 157},
        {"Earned Income Credit", "Earned Income Credit Yes", 157},
        {"Other Federal Tax Credits", "Child Care Credits) $20,600", 157},
        {"Alimony Paid to Spouses from Prior Marriages (Ordered Before", "Deduction $20,700 $40,700", 170},
        {"Alimony Paid to Spouses from Prior Marriages (Ordered After", "Deduction $20,701 $40,701", 170},
        {"Yearly Health Insurance Paid", "(See MCSFM 2.08) $20,702", 146},
        {"Court Ordered Yearly Life", "(See MCSFM 2.07D) $20,703", 146},
        {"Yearly Mandatory Withholdings", "(Union Dues, Etc.) $20,704", 146},
        {"Yearly Net Cost", "Coverage for Self $20,705", 146},
    };
    for (const Case& c : cases) {
        const Line* l = lineStarting(lines, QString::fromLatin1(c.start));
        ASSERT_NE(l, nullptr) << c.start;
        // Since the line has to end with this text, a spouse's amount in a row meant for the party
        // alone would fail here.
        EXPECT_TRUE(textOf(*l).endsWith(QString::fromLatin1(c.text))) << textOf(*l).toStdString();
        EXPECT_NEAR(l->back().xMin, p.xOf(c.lastX), 1.0) << c.start;
    }
    // On the parties' page the same rows have both parties at 146 and 170.
    const Line* ira = lineStarting(p.lines[0], QStringLiteral("Yearly IRA"));
    ASSERT_NE(ira, nullptr);
    EXPECT_TRUE(textOf(*ira).endsWith(QStringLiteral("$10,100 $20,100")));
    EXPECT_NEAR(ira->back().xMin, p.xOf(170), 1.0);
    // Amounts contain no blanks, so the last two words of a row are its two columns.
    EXPECT_NEAR((ira->end() - 2)->xMin, p.xOf(146), 1.0);
}

// Rounds to whole dollars with halves going away from zero, so 12.5 gives $13 and -0.5 gives -$1.
// A loss that rounds to nothing, such as -0.49, prints as $0 without a sign.
TEST(IncomeWorksheet, AmountsInWholeDollarsLeftAlignedAtTheirColumn)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0, "$0"}, {12.5f, "$13"}, {1000000, "$1,000,000"}, {-1234, "-$1,234"}, {0.49f, "$0"}, {-0.5f, "-$1"},
        // A business loss of cents beside an equal income: no dollar, no sign.
        {-0.3f, "$0"}, {-0.49f, "$0"}};
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        // The same value goes into both columns, so text and position are checked at 146 and at
        // 170 mm in one printout.
        s.claim.income[0] = c.value;
        s.payer.income[0] = c.value;
        const Printed p = printSheet(u, dir, s);
        const Line* l = lineStarting(p.lines[0], QStringLiteral("Earned Wages"));
        ASSERT_NE(l, nullptr);
        // Makes sure that there is a word before the last one, which is read next.
        ASSERT_GE(l->size(), 2u);
        const PdfWord& first = *(l->end() - 2);
        const PdfWord& second = l->back();
        EXPECT_EQ(first.text, QString::fromLatin1(c.text));
        EXPECT_EQ(second.text, QString::fromLatin1(c.text));
        EXPECT_NEAR(first.xMin, p.xOf(146), 1.0);
        EXPECT_NEAR(second.xMin, p.xOf(170), 1.0);
    }
}

// Incomes of 1e30, which the income windows take, on both pages: each amount
// too wide for its column is set smaller, starting at its column and ending
// before the next one or the frame, so no word runs over another or off the
// paper; an amount that fits keeps its size.
TEST(IncomeWorksheet, AnAmountTooWideForItsColumnIsSetSmallerWithinIt)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    IncomeWorksheet s = sampleSheet();
    s.claimFilesJointly = true;
    s.claim.income[0] = 1e30;
    s.claim.totalIncome = 1e30;
    s.claimSpouse.income[0] = 1e30;
    // A negative amount is wider still by its sign, and it stands in the last column, where the
    // frame is the limit.
    s.payer.income[4] = -1e30;
    s.payer.adjustments[0] = 1e30;
    s.claim.deductions[2] = 1e30;
    const Printed p = printSheet(u, dir, s);
    ASSERT_EQ(p.pages.size(), 2u);
    // Looks over all words of both pages, while the table below only checks the amounts named in
    // it.
    const QStringList faults = PdfLayoutFaults(p.pages);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    const QString wide = FormatDollars(1e30);
    struct Where {
        size_t page;
        const char* caption;
        // The amount has to start at column and end by right. The first column's limit is 169,
        // just short of the next column at 170; the second column's limit is 190.
        double column, right; // millimetres
    };
    const Where cases[] = {
        { 0, "Earned Wages", 146, 169 }, { 0, "Total Income", 146, 169 }, { 0, "Business Income", 170, 190 },
        { 0, "Yearly IRA", 170, 190 }, { 0, "Yearly Health Insurance Paid", 146, 169 },
        { 1, "Earned Wages", 146, 169 }, { 1, "Earned Wages", 170, 190 },
    };
    for (const Where& w : cases) {
        SCOPED_TRACE(std::string(w.caption) + " at " + std::to_string(int(w.column)));
        const Line* l = lineStarting(p.lines[w.page], QString::fromLatin1(w.caption));
        ASSERT_NE(l, nullptr);
        const PdfWord* amount = nullptr;
        // Finds the amount by its place, as text alone could not tell two equal amounts in one row
        // apart. A word within one point of the column's left edge is taken.
        for (const PdfWord& word : *l)
            if (std::abs(word.xMin - p.xOf(w.column)) < 1.0) amount = &word;
        ASSERT_NE(amount, nullptr);
        // The amount must be complete, with or without the sign: it may be set smaller but not cut
        // short.
        EXPECT_TRUE(amount->text == wide || amount->text == QStringLiteral("-") + wide) << amount->text.toStdString();
        EXPECT_LE(amount->xMax, p.xOf(w.right) + 0.5);
    }
    // The neighbours keep the table's size and places.
    const Line* tips = lineStarting(p.lines[0], QStringLiteral("Qualified Tips"));
    ASSERT_NE(tips, nullptr);
    EXPECT_NEAR((tips->end() - 2)->xMin, p.xOf(146), 1.0);
    EXPECT_NEAR(tips->back().xMin, p.xOf(170), 1.0);
    const Line* wages = lineStarting(p.lines[0], QStringLiteral("Earned Wages"));
    // Two neighbouring steps, wages to tips and tips to overtime, must be equally high. The wages
    // row holds a shrunken amount, so this shows that a smaller size does not alter the line
    // height.
    EXPECT_NEAR(tips->front().yMin - wages->front().yMin,
        lineStarting(p.lines[0], QStringLiteral("Overtime Premium"))->front().yMin - tips->front().yMin, 0.2);
}

// Name, office and date are each printed unless their setting is exactly "No". A missing setting,
// an empty one and "no" in small letters all keep the line.
TEST(IncomeWorksheet, PreparerLinesFollowTheirSettings)
{
    struct Case {
        const char* nameCheck; // nullptr: no such setting
        const char* officeCheck;
        const char* dateCheck;
        bool name, office, date;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true, true, true},
        {"No", nullptr, nullptr, false, true, true},
        {"Yes", "No", "", true, false, true},
        {"no", "Yes", "No", true, true, false}, // only "No" exactly leaves a line out
    };
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerName"), QStringLiteral("Pat Preparer"));
        // A nullptr leaves the setting unsaved, which is a different case from saving an empty
        // text.
        auto set = [](const char* key, const char* v) {
            if (v) SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(v));
        };
        set("NameCheck", c.nameCheck);
        set("OfficeCheck", c.officeCheck);
        set("DateCheck", c.dateCheck);
        const Printed p = printSheet(u, dir, sampleSheet());
        const Line* name = lineStarting(p.lines[0], QStringLiteral("Prepared By:"));
        EXPECT_EQ(name != nullptr, c.name);
        if (name) {
            EXPECT_EQ(textOf(*name), QStringLiteral("Prepared By: Pat Preparer"));
        }
        // A missing office prints the label alone.
        const Line* office = lineStarting(p.lines[0], QStringLiteral("Office:"));
        EXPECT_EQ(office != nullptr, c.office);
        if (office) {
            EXPECT_EQ(textOf(*office), QStringLiteral("Office:"));
        }
        EXPECT_EQ(lineStarting(p.lines[0], QStringLiteral("Date:")) != nullptr, c.date);
        // The printout leaves the preparer's settings in shared(), where the office that was never
        // saved is an empty text.
        EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("Pat Preparer"));
        EXPECT_EQ(shared().PreparerOfficeSetting, QString());
    }
}

// A name or number made up only of blanks counts as empty. Each line left out moves "Prepared By:"
// up by one line height, while the blank line between the two blocks remains.
TEST(IncomeWorksheet, BlankCaseNameOrNumberLeavesItsLineOutButKeepsTheBlankLine)
{
    struct Case {
        const char* name;
        const char* number;
        int headingLines; // lines printed above the blank line
    };
    const Case cases[] = {{"Doe v Doe", "26-1", 2}, {"", "26-1", 1}, {" ", "26-1", 1}, {"Doe v Doe", " ", 1}, {"", "", 0}};
    // One entry for each case. The first case prints both lines and is what the others are
    // measured against.
    double preparedY[5] = {};
    double line12 = 0;
    int i = 0;
    for (const Case& c : cases) {
        ScriptedUi& u = freshUi();
        QTemporaryDir dir;
        IncomeWorksheet s = sampleSheet();
        s.caseName = QString::fromLatin1(c.name);
        s.caseNumber = QString::fromLatin1(c.number);
        const Printed p = printSheet(u, dir, s);
        EXPECT_EQ(lineStarting(p.lines[0], QStringLiteral("Case Name:")) != nullptr, QString::fromLatin1(c.name).trimmed() != "");
        EXPECT_EQ(lineStarting(p.lines[0], QStringLiteral("Case Number:")) != nullptr, QString::fromLatin1(c.number).trimmed() != "");
        const Line* prepared = lineStarting(p.lines[0], QStringLiteral("Prepared By:"));
        ASSERT_NE(prepared, nullptr);
        preparedY[i] = prepared->front().yMin;
        // Only the first case has both lines, so only it can give the height of a heading line.
        if (i == 0) {
            const Line* a = lineStarting(p.lines[0], QStringLiteral("Case Name:"));
            const Line* b = lineStarting(p.lines[0], QStringLiteral("Case Number:"));
            line12 = b->front().yMin - a->front().yMin;
        }
        ++i;
    }
    // A height near zero would make the comparisons below pass without any line having moved.
    ASSERT_GT(line12, 10);
    // Heights grow downwards, so a line left out makes the difference positive. With name and
    // number both empty it is two line heights; three would mean that the blank line had gone as
    // well.
    for (int k = 1; k < 5; ++k)
        EXPECT_NEAR(preparedY[0] - preparedY[k], (2 - cases[k].headingLines) * line12, 0.5) << k;
}

// A long case name, case number and preparer's office, with a joint page:
// heading lines wider than the table go on at their x on the next line, so
// nothing leaves the page or runs into another word, and the table still
// follows below.
TEST(IncomeWorksheet, LongHeadingLinesWrapWithinTheTable)
{
    ScriptedUi& u = freshUi();
    // Saved before printSheet, since the office is read from the settings and is not part of the
    // worksheet.
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("PreparerOffice"),
        QStringLiteral("Whitfield, Abernathy-Castellanos, Okonkwo & Rasmussen-Delacroix Family Law Associates PLLC"));
    QTemporaryDir dir;
    IncomeWorksheet s = sampleSheet();
    s.caseName = QStringLiteral("Alexandra Catherine Montgomery-Vanderbilt v. Maximilian Theodore Vanderbilt-Montgomery III");
    s.caseNumber = QStringLiteral("2026-0001234567-DM-HON.ELIZABETH-WHITFIELD-CIRCUIT-COURT-FAMILY-DIVISION-OAKLAND");
    // The heading is repeated on the joint page, so the wrapping is checked there too.
    s.claimFilesJointly = true;
    s.payer.income[0] = 1500000;
    const Printed p = printSheet(u, dir, s);
    ASSERT_EQ(p.pages.size(), 2u);
    const QStringList faults = PdfLayoutFaults(p.pages);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    for (size_t page = 0; page < p.pages.size(); ++page) {
        // Joins the whole page with blanks, because a wrapped name is spread over several lines.
        // It is found in one piece only if it breaks at blanks and its parts follow each other
        // directly.
        QStringList text;
        for (const Line& l : p.lines[page])
            text << textOf(l);
        const QString all = text.join(u' ');
        EXPECT_TRUE(all.contains(QStringLiteral(
            "Case Name: Alexandra Catherine Montgomery-Vanderbilt v. Maximilian Theodore Vanderbilt-Montgomery III")))
            << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("Whitfield, Abernathy-Castellanos, Okonkwo & Rasmussen-Delacroix Family "
                                                "Law Associates PLLC")));
        // Every heading line starts at or right of the heading's x and ends
        // within the table's width.
        const Line* title = lineStarting(p.lines[page], QStringLiteral("Gross Yearly Income"));
        ASSERT_NE(title, nullptr);
        // The lines run from top to bottom, so the loop can stop at the table's title: everything
        // above it is heading. Within a line front() is the leftmost word and back() the
        // rightmost.
        for (const Line& l : p.lines[page]) {
            if (l.front().yMin >= title->front().yMin)
                break;
            EXPECT_GE(l.front().xMin, p.xOf(15) - 0.5) << textOf(l).toStdString();
            EXPECT_LE(l.back().xMax, p.xOf(191) + 0.5) << textOf(l).toStdString();
        }
    }
}

// The starting face is used only for the first page's heading, so that page has one font more than
// the joint page.
TEST(IncomeWorksheet, FirstHeadingInTheStartingFaceJointPagesInTahoma)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    IncomeWorksheet s = sampleSheet();
    s.claimFilesJointly = true;
    printSheet(u, dir, s);
    // Runs the pdffonts tool, which has to be installed, limited to a single page through -f and
    // -l. It writes two header lines and then one line for each font.
    auto fonts = [&](int page) {
        QProcess pr;
        pr.start(QStringLiteral("pdffonts"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                 QString::number(page), u.pdfPath});
        pr.waitForFinished();
        return QString::fromUtf8(pr.readAllStandardOutput());
    };
    const QString page1 = fonts(1), page2 = fonts(2);
    EXPECT_TRUE(page1.contains(QStringLiteral("Tahoma")));
    // Takes off the header lines on both sides and expects exactly one font more on the first
    // page.
    EXPECT_EQ(page1.count(u'\n') - 2, page2.count(u'\n') - 2 + 1) << page1.toStdString() << page2.toStdString();
    EXPECT_TRUE(page2.contains(QStringLiteral("Tahoma")));
    // Printed again, the first heading is in the same face.
    printSheet(u, dir, s);
    // Compares the complete font list, so a first heading that took over the Tahoma left by the
    // previous printout would fail.
    EXPECT_EQ(fonts(1), page1);
}

// What is checked here is the state that the shared Printer() keeps after a worksheet, from which
// whatever is printed next with it starts.
TEST(IncomeWorksheet, LeavesThePrinterInTahomaEightWithTheLineWidthOfItsResolution)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    printSheet(u, dir, sampleSheet());
    const DirectPrinter& p = Printer();
    EXPECT_EQ(p.FontSize, 8);
    EXPECT_FALSE(p.FontBold);
    EXPECT_EQ(p.FillStyle, 0);
    EXPECT_EQ(p.ScaleMode(), DirectPrinter::Millimeters);
    EXPECT_EQ(p.Orientation(), DirectPrinter::Portrait);
    // The test printer draws at 1200 dots per inch.
    EXPECT_EQ(p.PrintQuality(), 1200);
    EXPECT_EQ(p.DrawWidth, 20);
}

// The worksheet is handed over as a function, so drawing can wait for the dialog's answer. After
// Cancel there is neither a file nor a message.
TEST(IncomeWorksheet, PrintWithDialogCancelledPrintsNothingAndSaysNothing)
{
    ScriptedUi& u = freshUi();
    QTemporaryDir dir;
    u.pdfPath = dir.filePath(QStringLiteral("none.pdf"));
    u.printerDialogAnswers = {false};
    const bool printed = PrintWithDialog(nullptr, [] { PrintIncomeWorksheet(sampleSheet()); });
    // False is returned for a cancelled dialog and for a failed printout alike; only the message
    // tells them apart.
    EXPECT_FALSE(printed);
    EXPECT_FALSE(QFile::exists(u.pdfPath));
    EXPECT_TRUE(u.messages.empty());
}

TEST(IncomeWorksheet, AFailingPrinterSaysSoAndNamesIt)
{
    ScriptedUi& u = freshUi();
    // This folder does not exist, so the output file cannot be opened.
    u.pdfPath = QStringLiteral("/nonexistent-folder/worksheet.pdf");
    const bool printed = PrintWithDialog(nullptr, [] { PrintIncomeWorksheet(sampleSheet()); });
    EXPECT_FALSE(printed);
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Printer Error"));
    // The quotes stand directly around the file name, so the message gives it without its folder.
    EXPECT_TRUE(u.messages[0].text.contains(QStringLiteral("\"worksheet.pdf\""))) << u.messages[0].text.toStdString();
    // A failed printout must not leave its document open, or the next one would not begin with a
    // new document.
    EXPECT_FALSE(Printer().documentOpen());
}
