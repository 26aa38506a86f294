/*
 * Values a small business by its excess earnings: the constructor builds the notes, entry boxes,
 * question bars and locked result boxes, and the handlers do the rest. Calculate reads the entry
 * boxes through CheckEntries, which stores the figures that pass in kept_, and ValueBusiness turns
 * kept_ into the four results. The bars do not enter the calculation themselves; barChanged turns
 * their movement into a new multiplier text, measured from the position remembered in each bar's
 * OldValue field. Clear sets off the same handler, so the order of its steps matters.
 */
#include "calculators/Form21.h"

#include "app/Box.h"
#include "calculators/WholeFigures.h"

namespace {

// Joins the lines with a blank and a line break after each, so the breaks are fixed here and do
// not follow the width of the box. The conversion is from Latin-1: a typographic quote or dash
// saved as UTF-8 would come out as several wrong characters.
QString modelText()
{
    const char* const lines[] = {
        "This model uses the Excess Earnings Method to give a valuation to a small privately owned business",
        "as a marital asset. This method can be used to estimate the value of a technical or professional",
        "service business such as medical professionals, attorneys, accountants or other types of businesses",
        "where the owner is a sole proprietor working out of a small office or shop.",
        "",
        "Under the Excess Earnings Model, the value of a business is equal to the fair market value of the",
        "Tangible Assets of that business added to the Goodwill of that business.  In this model, Goodwill is",
        "estimated by taking the Excess Earnings of the business times an Earnings Multiplier (usually around",
        "3). Excess Earnings are simply the Net Earnings of the business (before Taxes) minus a fair and",
        "reasonable salary for the owner of that type of business.",
    };
    QString text;
    for (const char* line : lines)
        text += QString::fromLatin1(line) + QStringLiteral(" \n");
    return text;
}

// The pieces of this and the following notes are joined by the compiler with nothing between them,
// so each piece but the last must end in its own blank.
const char* const kMultiplierText
    = "There is art in estimating the Earnings Multiple (which can normally range, in this model, somewhere between "
      "1 and 5). A typical value is 3.  The types of questions shown here are relevant for most types of small "
      "businesses in coming up with the multiple. There may be other factors to consider depending on the nature of "
      "the business.";
const char* const kSalaryText
    = "What would it cost in salary and benefits to hire someone with the appropriate skills and experience to run "
      "and manage the business in place of the current owner?";
const char* const kAssetsText
    = "The value of Tangible Assets would be the fair market value of the business's hard assets and not replacement "
      "value. Receivables are often forgotten in valuation and (if applicable) are multiplied here by the likelihood "
      "of collection.";
const char* const kEarningsText
    = "Owner's Net Earnings are business income minus business expenses. Tax Rate is the owner's combined rate for "
      "State and Federal Taxes paid and FICA (as applicable).";

// Red is in the low byte, as in Visual Basic colours: 0x0000FF is pure red, and 0xFFFF80 is a
// light cyan, not a light yellow.
constexpr VbColor ResultColor = VbColor(0xFFFF80);
constexpr VbColor AnswerRed = VbColor(0x0000FF);

} // namespace

// Controls are created parent first, because each takes its frame's pointer as it is made. The
// handlers are attached only after every control exists and has its starting value, so nothing set
// during construction runs them.
Form21::Form21()
    : CalculatorWindow(QStringLiteral("Form21"))
{
    // Hides the inherited frame() for the rest of the constructor. These frames sit directly on
    // the window and keep their captions at 8.25 points.
    auto frame = [this](const char* name, TwipsRect r, const char* caption) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, true }, QString::fromLatin1(caption));
        f->setForeColor(Colors::ActiveCaption);
        return f;
    };
    // Reads Frame1 at the moment of the call, as bar does below, so Frame1 must be created before
    // the first question row.
    auto red = [&](const char* name, TwipsRect r, const char* caption) {
        auto* l = label(name, r, Frame1, QString::fromLatin1(caption), true);
        l->setForeColor(AnswerRed);
        return l;
    };
    // Locked against typing, but still written by Calculate and emptied by Clear. The result
    // colour replaces the white that box() is given.
    auto result = [&](const char* name, TwipsRect r, VbControl* in) {
        auto* b = box(name, r, in, Colors::White, true);
        b->setLocked(true);
        b->setBackColor(ResultColor);
        return b;
    };
    // The scroll bar is shown even when the text fits, so the width left for the text stays the
    // same whatever its length.
    auto notes = [this](const char* name, TwipsRect r, VbControl* in, const QString& text) {
        auto* t = add<VbTextArea>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, text);
        t->edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setBackColor(Colors::White);
        t->setForeColor(VbColor(0));
        return t;
    };
    // Gives three positions: -1 for the answer on the left, 0 for neutral, 1 for the answer on the
    // right. Small and large change are both 1, so an arrow and a click in the track move it
    // equally far.
    auto bar = [this](const char* name, float top) {
        auto* b = add<VbScrollBar>(CtlSpec { QString::fromLatin1(name), -1, { 2100, top, 4000, 200 }, 8.25f, false, Frame1 },
            Qt::Horizontal);
        b->setMin(-1);
        b->setMax(1);
        b->setSmallChange(1);
        b->setLargeChange(1);
        b->setValue(0);
        // A question's bar is the user's answer: turned in passing, the wheel
        // moved the multiplier and so the business's value.
        TurnsWithWheelOnlyWithFocus(*b->bar());
        return b;
    };

    // Rectangles are left, top, width and height in twips. Frames are 75 apart: this one ends at
    // 60 + 2355 = 2415 and the next starts at 2490, so a changed height has to be carried to the
    // frames below.
    Frame2 = frame("Frame2", { 60, 60, 7845, 2355 }, "Excess Earnings Model");
    Text2 = notes("Text2", { 90, 210, 7695, 2055 }, Frame2, modelText());

    Frame1 = frame("Frame1", { 60, 2490, 7845, 4605 }, "Excess Earnings Multiplier");
    Label1 = label("Label1", { 120, 420, 1845, 285 }, Frame1, QStringLiteral("Earnings Multiplier"), true);
    Multiplier = box("Multiplier", { 390, 690, 675, 345 }, Frame1, Colors::White, true);
    // The typical value, which belongs to all five bars standing in the middle; Clear restores the
    // same pair.
    Multiplier->setText(QStringLiteral("3"));
    Text6 = notes("Text6", { 1770, 240, 5955, 1125 }, Frame1,
        QString::fromLatin1(kMultiplierText) + QString(144, u' ') + u'\n');

    Label6 = label("Label6", { 120, 1410, 7515, 225 }, Frame1,
        QStringLiteral("1) Does Business Have Many Competitors Or Is It One Of Few Providers In The Local Service Area?"));
    Label3 = red("Label3", { 2100, 1620, 1815, 225 }, "Many Competitors");
    Label24 = red("Label24", { 3900, 1650, 435, 195 }, "<-> ");
    Label25 = red("Label25", { 4740, 1620, 2085, 225 }, "Few Competitors");
    // Bar numbers do not follow the question numbers: questions 1 to 5 use HScroll2, HScroll4,
    // HScroll1, HScroll3 and HScroll5.
    HScroll2 = bar("HScroll2", 1830);

    Label7 = label("Label7", { 120, 2070, 7515, 225 }, Frame1,
        QStringLiteral("2) Is Business New (2 years or less) Or Well Established (10 or more years) And/Or Well Known?"));
    Label5 = red("Label5", { 2100, 2250, 1395, 225 }, "New Business ");
    Label26 = red("Label26", { 3900, 2280, 435, 195 }, "<-> ");
    Label27 = red("Label27", { 4740, 2250, 2085, 225 }, "Well Established");
    HScroll4 = bar("HScroll4", 2460);

    Label8 = label("Label8", { 120, 2700, 7545, 225 }, Frame1,
        QStringLiteral("3) In Recent Years, Have Business Profits Been Stable, Decreasing Or Increasing?"));
    Label2 = red("Label2", { 2130, 2910, 1815, 225 }, "Profits Decreasing");
    Label28 = red("Label28", { 3900, 2910, 435, 195 }, "<-> ");
    Label29 = red("Label29", { 4740, 2910, 2085, 225 }, "Profits Increasing");
    HScroll1 = bar("HScroll1", 3120);

    Label9 = label("Label9", { 120, 3330, 7545, 225 }, Frame1,
        QStringLiteral("4) Is Business Dependent On A Few Customers Or Does It Have A Broad Customer Base?"));
    Label4 = red("Label4", { 2100, 3510, 1725, 225 }, "Few Customers");
    Label30 = red("Label30", { 3900, 3540, 435, 195 }, "<-> ");
    Label31 = red("Label31", { 4740, 3510, 2085, 225 }, "Many Customers");
    HScroll3 = bar("HScroll3", 3720);

    Label10 = label("Label10", { 120, 3930, 7905, 225 }, Frame1,
        QStringLiteral("5) Is This A Highly Desirable Business That If For Sale Would Attract Many Potential Buyers?"));
    Label11 = red("Label11", { 2100, 4110, 1695, 225 }, "Low Attraction");
    Label32 = red("Label32", { 3900, 4140, 435, 195 }, "<-> ");
    Label33 = red("Label33", { 4770, 4110, 2085, 225 }, "Highly Desirable");
    HScroll5 = bar("HScroll5", 4320);

    Frame3 = frame("Frame3", { 60, 7170, 7845, 1155 }, "Fair Market Annual Salary");
    Text4 = notes("Text4", { 90, 210, 5295, 795 }, Frame3, QString::fromLatin1(kSalaryText) + u'\n');
    Label12 = label("Label12", { 5550, 180, 2025, 405 }, Frame3, QStringLiteral("Owner's Fair And Resonable Salary/Yr"), true);
    FairSalary = box("FairSalary", { 5490, 630, 2055, 345 }, Frame3, Colors::White, true);

    Frame4 = frame("Frame4", { 7980, 60, 3975, 3375 }, "Net Tangible Business Assets");
    Text16 = notes("Text16", { 60, 210, 3825, 1125 }, Frame4, QString::fromLatin1(kAssetsText) + u'\n');
    Label13 = label("Label13", { 180, 1410, 1815, 375 }, Frame4, QStringLiteral("Value of Hard Business Assets"));
    HardAssets = box("HardAssets", { 2370, 1380, 1455, 345 }, Frame4);
    Label15 = label("Label15", { 180, 1830, 1965, 195 }, Frame4, QStringLiteral("Accounts Receivable"));
    Receivables = box("Receivables", { 2370, 1770, 1455, 345 }, Frame4);
    Label20 = label("Label20", { 180, 2160, 2115, 435 }, Frame4,
        QStringLiteral("Likelihood of Receivable Collection (as decimal)"));
    Likelihood = box("Likelihood", { 2820, 2160, 1005, 345 }, Frame4);
    Label14 = label("Label14", { 180, 2700, 1845, 225 }, Frame4, QStringLiteral("Business Liabilities"));
    Liabilities = box("Liabilities", { 2370, 2550, 1455, 345 }, Frame4);
    Label19 = label("Label19", { 180, 3030, 1845, 285 }, Frame4, QStringLiteral("Net Tangible Assets"), true);
    // Sits among the entry boxes but is a result, as is NetEarnings below; neither belongs in
    // entries_.
    NetAssets = result("NetAssets", { 2370, 2970, 1485, 345 }, Frame4);

    Frame5 = frame("Frame5", { 7980, 3510, 3975, 2805 }, "Business Income and Expenses");
    Text17 = notes("Text17", { 60, 210, 3825, 885 }, Frame5, QString::fromLatin1(kEarningsText) + QString(26, u' ') + u'\n');
    Label16 = label("Label16", { 150, 1170, 2295, 435 }, Frame5,
        QStringLiteral("Business Income (Before Taxes and Expenses)"));
    Income = box("Income", { 2520, 1170, 1305, 345 }, Frame5);
    Label17 = label("Label17", { 150, 1620, 2265, 405 }, Frame5,
        QStringLiteral("Business Expenses (Excluding Owner's Salary)"));
    Expenses = box("Expenses", { 2520, 1560, 1305, 345 }, Frame5);
    Label18 = label("Label18", { 150, 2070, 1845, 225 }, Frame5, QStringLiteral("Net Earnings of Owner"), true);
    NetEarnings = result("NetEarnings", { 2520, 1950, 1335, 345 }, Frame5);
    Label23 = label("Label23", { 150, 2340, 1995, 405 }, Frame5,
        QStringLiteral("Owner's Marginal Tax Rate     (as decimal)"));
    TaxRate = box("TaxRate", { 2520, 2340, 1335, 345 }, Frame5);

    // Ends at 6390 + 1935 = 8325, level with Frame3 in the left column (7170 + 1155).
    Frame6 = frame("Frame6", { 7980, 6390, 3975, 1935 }, "Business Value (Excess Earnings Model)");
    Label21 = label("Label21", { 120, 330, 1815, 195 }, Frame6, QStringLiteral("Business Value"), true);
    Value = result("Value", { 2250, 240, 1635, 345 }, Frame6);
    Label22 = label("Label22", { 120, 570, 2145, 465 }, Frame6,
        QStringLiteral("Business Value (with Tax on Excess Earnings)"), true);
    ValuePostTax = result("ValuePostTax", { 2250, 630, 1635, 345 }, Frame6);
    Calculate = button("Calculate", { 90, 1020, 2535, 405 }, Frame6, "Calculate Business Value");
    Clear = button("Clear", { 2730, 1020, 1185, 405 }, Frame6, "Clear Data");
    About = button("About", { 90, 1470, 1905, 405 }, Frame6, "About This Model");
    Return = button("Return", { 2100, 1470, 1815, 405 }, Frame6, "Return");

    // The position in this list is the only link between a box and its figure: CheckEntries uses
    // the same index for the texts, the refused entry and kept_. The order must therefore stay the
    // one CheckBusinessEntries and ValueBusiness work with, whatever the layout on screen.
    entries_ = { Multiplier, FairSalary, HardAssets, Receivables, Likelihood, Liabilities, Income, Expenses, TaxRate };

    Calculate->onClick([this]() { Calculate_Click(); });
    Clear->onClick([this]() { Clear_Click(); });
    // Each bar is paired with its own OldValue field, passed by reference so that barChanged can
    // update it. A crossed pair would measure one bar's move from another bar's position.
    HScroll1->onChange([this]() { barChanged(HScroll1, OldValue1); });
    HScroll2->onChange([this]() { barChanged(HScroll2, OldValue2); });
    HScroll3->onChange([this]() { barChanged(HScroll3, OldValue3); });
    HScroll4->onChange([this]() { barChanged(HScroll4, OldValue4); });
    HScroll5->onChange([this]() { barChanged(HScroll5, OldValue5); });

    // Return and About get no handler above because this call wires them, so it has to come after
    // both buttons are created.
    buildFrame();
}

// Matches the remembered positions to the 0 the constructor gave the bars; otherwise the first
// move of a bar would be measured from a wrong start.
void Form21::Form_Load()
{
    OldValue1 = OldValue2 = OldValue3 = OldValue4 = OldValue5 = 0;
}

// Sets result to 1 when an entry is refused, after moving the focus to its box and showing the
// message, and to 0 when all are accepted.
void Form21::CheckEntries(int& result)
{
    std::array<QString, BusinessEntryCount> texts;
    for (int e = 0; e < BusinessEntryCount; ++e)
        texts[e] = entries_[e]->Text();
    // The refused entry comes back as an index into entries_. As 0 is a valid index, that of the
    // multiplier, only a negative value means that none was refused.
    const BusinessEntryCheck check = CheckBusinessEntries(texts);
    // Each entry that passed is kept, also when a later one is refused.
    const int passed = check.refused >= 0 ? check.refused : BusinessEntryCount;
    // If Likelihood is refused, at index 4, the figures 0 to 3 are replaced and 4 onwards keep
    // what an earlier check stored.
    for (int e = 0; e < passed; ++e)
        kept_[e] = check.kept[e];
    if (check.refused >= 0) {
        entries_[check.refused]->SetFocus();
        ShowMessage(check.message, 0, QStringLiteral("Entry Error"));
        result = 1;
        return;
    }
    result = 0;
}

// Works from kept_, not from the boxes, so CheckEntries must come first and its refusal must end
// the run. On either early return the result boxes keep what they showed before.
void Form21::Calculate_Click()
{
    int refused = 0;
    CheckEntries(refused);
    if (refused == 1) return;
    const auto results = ValueBusiness(kept_);
    if (!results) {
        ShowMessage(QString::fromLatin1(BusinessValueTooLarge), 0, QStringLiteral("Entry Error"));
        return;
    }
    // Written only once all four results exist, so the boxes show figures from one and the same
    // set of entries.
    ShowWhole(*NetAssets, BusinessAmountText(results->netAssets));
    ShowWhole(*NetEarnings, BusinessAmountText(results->netEarnings));
    ShowWhole(*Value, BusinessAmountText(results->value));
    ShowWhole(*ValuePostTax, BusinessAmountText(results->postTax));
}

void Form21::Clear_Click()
{
    // Moving a bar below calculates from the text in this box, so it gets a plain number before
    // they are reset.
    Multiplier->setText(QStringLiteral("3"));
    for (VbTextBox* b : { FairSalary, HardAssets, Receivables, Liabilities, Likelihood, NetAssets, Income, Expenses,
             NetEarnings, TaxRate, Value, ValuePostTax })
        b->setText(QString());
    // Each bar that moves back runs its change and moves the multiplier;
    // the "3" written afterwards undoes that.
    for (VbScrollBar* b : { HScroll1, HScroll2, HScroll3, HScroll4, HScroll5 })
        b->setValue(0);
    // A bar going back from 1 to 0 reports a change of its own, which would leave the multiplier
    // off 3. The same handler has by now set that bar's OldValue to 0, so the next move counts
    // from the middle.
    Multiplier->setText(QStringLiteral("3"));
}

// Applies only the difference since the bar's last position to the text now in the multiplier box,
// so a typed multiplier is moved on from and not replaced. Dragging from -1 straight to 1 passes
// both ends to BarChange as one move.
void Form21::barChanged(VbScrollBar* bar, float& keptPosition)
{
    const float change = BarChange(bar->Value(), keptPosition);
    Multiplier->setText(MovedMultiplier(Multiplier->Text(), change));
    // Must follow BarChange, which needs the old position. After a move from 0 to 1 this holds 1,
    // so moving back is measured from 1 to 0 and takes the step off again.
    keptPosition = float(bar->Value());
    // Takes the focus off the bar, so the wheel does not turn it further until the user focuses it
    // again.
    Multiplier->SetFocus();
}
