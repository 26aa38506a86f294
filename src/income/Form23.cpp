#include "income/Form23.h"
#include "income/ImputeTables.h"

#include "app/Fitting.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "pension_business/PartyWindows.h"
#include "ui/AmountBox.h"

namespace {
constexpr VbColor kResultBack = VbColor(0xFFFFC0u);

enum Choice { NotImputed, MinimumWage, Median };

struct LinePlace {
    float x1, y1, x2, y2;
};
// Line1, Line2, Line3 as designed.
constexpr LinePlace kLines[3] = { { -60, 2775, 8280, 2760 }, { -30, 4170, 8280, 4170 }, { -30, 1320, 8280, 1320 } };
}

Form23::Form23()
    : VbForm(QStringLiteral("Form23"))
{
    // The designed height holds the title bar and the whole frame.
    setDesign(0, 0, 8475, 5895);
    centred = true;
    setCaption(QStringLiteral("Impute Income"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    closeOnEscape();
    FontSize = 12;

    Frame1 = add<VbFrame>(CtlSpec { QStringLiteral("Frame1"), -1, { 120, 90, 8265, 5265 } }, QString(), false);
    auto option = [this](const char* name, const TwipsRect& r, const QString& caption, VbControl* in, float size) {
        auto* o = add<VbOptionButton>(CtlSpec { QString::fromLatin1(name), -1, r, size, true, in }, caption);
        return o;
    };
    auto label
        = [this](const char* name, const TwipsRect& r, const QString& caption, float size = 8.25f, bool bold = false) {
              return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, size, bold, Frame1 }, caption);
          };
    auto result = [this](const char* name, const TwipsRect& r) {
        auto* b = add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, Frame1 });
        b->setBackColor(kResultBack);
        b->setLocked(true);
        return b;
    };
    auto note = [this](const char* name, const TwipsRect& r, const QString& text) {
        auto* t = add<VbTextArea>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, Frame1 }, text);
        t->setLocked(true);
        t->edit()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return t;
    };

    DoNotImpute = option("DoNotImpute", { 90, 0, 5625, 270 }, QStringLiteral("Do Not Impute"), Frame1, 9.75f);
    DoNot = note("DoNot", { 390, 330, 7545, 915 },
        QStringLiteral(
            "If either of the Income Imputation Options are selected below, then this party's income will be "
            "Imputed and entered as Earned Wages. The Median Income Tables are based on the US Bureau of "
            "Census Current Population Survey (CPS) published in 2025 using 2024 data. Minimum Wage for each "
            "state is current as of 1/1/2026. 40 Hour work week is assumed.\n"));
    Line3 = add<VbLine>(QStringLiteral("Line3"), -1, kLines[2].x1, kLines[2].y1, kLines[2].x2, kLines[2].y2, Frame1);
    WageImpute = option(
        "WageImpute", { 90, 1410, 5625, 270 }, QStringLiteral("Impute Using 2026 State Min Wage"), Frame1, 9.75f);
    Label2 = label("Label2", { 120, 1980, 975, 225 }, QStringLiteral("Select State"));
    WageCombo
        = add<VbComboBox>(CtlSpec { QStringLiteral("WageCombo"), -1, { 1200, 1935, 2925, 315 }, 8.25f, false, Frame1 },
            QStringList(), true);
    WageCombo->setFontName(QStringLiteral("MS Sans Serif"));
    Label3 = label("Label3", { 4860, 1680, 2235, 195 }, QStringLiteral("Minimum Hourly Wage Rate"));
    Hourly = result("Hourly", { 7050, 1530, 1095, 375 });
    Label6 = label("Label6", { 4860, 2070, 2115, 195 }, QStringLiteral("Minimum Gross Income/Mo."));
    MoMin = result("MoMin", { 7050, 1920, 1095, 375 });
    Label7 = label("Label7", { 4860, 2460, 2115, 195 }, QStringLiteral("Minimum Gross Income/Yr."));
    YrMin = result("YrMin", { 7050, 2310, 1095, 375 });
    Line1 = add<VbLine>(QStringLiteral("Line1"), -1, kLines[0].x1, kLines[0].y1, kLines[0].x2, kLines[0].y2, Frame1);
    MedianImpute = option("MedianImpute", { 120, 2850, 6750, 270 },
        QStringLiteral("Impute Using 2025 US Census Median Income Tables"), Frame1, 9.75f);
    Frame2 = add<VbFrame>(
        CtlSpec { QStringLiteral("Frame2"), -1, { 60, 3150, 1215, 855 }, 8.25f, false, Frame1 }, QString());
    Option1 = option("Option1", { 90, 180, 885, 315 }, QStringLiteral("Male"), Frame2, 8.25f);
    Option2 = option("Option2", { 90, 540, 1035, 255 }, QStringLiteral("Female"), Frame2, 8.25f);
    Frame3 = add<VbFrame>(
        CtlSpec { QStringLiteral("Frame3"), -1, { 1350, 3150, 2805, 885 }, 8.25f, false, Frame1 }, QString());
    CPSAll = option("CPSAll", { 60, 210, 2565, 315 }, QStringLiteral("All Workers (FT and  PT)"), Frame3, 8.25f);
    CPSFull = option("CPSFull", { 60, 540, 2565, 255 }, QStringLiteral("Only Full Time Workers"), Frame3, 8.25f);
    Label1 = label("Label1", { 4290, 3510, 375, 315 }, QStringLiteral("Age"), 8.25f, true);
    AgeCombo
        = add<VbComboBox>(CtlSpec { QStringLiteral("AgeCombo"), -1, { 4800, 3450, 915, 315 }, 8.25f, false, Frame1 },
            QStringList(), true);
    AgeCombo->setFontName(QStringLiteral("MS Sans Serif"));
    Label5 = label("Label5", { 4860, 3150, 2115, 225 }, QStringLiteral("Median Gross Income/Mo."));
    GrossMedian = result("GrossMedian", { 7050, 3030, 1095, 375 });
    Label8 = label("Label8", { 4860, 3840, 2115, 225 }, QStringLiteral("Median Gross Income/Yr."));
    GrossMedianYr = result("GrossMedianYr", { 7050, 3660, 1095, 375 });
    Line2 = add<VbLine>(QStringLiteral("Line2"), -1, kLines[1].x1, kLines[1].y1, kLines[1].x2, kLines[1].y2, Frame1);
    Label4 = label("Label4", { 210, 4200, 7395, 255 },
        QStringLiteral("Note on using Historical Earnings to Impute Income"), 9.75f, true);
    History = note("History", { 390, 4470, 7335, 735 },
        QStringLiteral(
            "By using the \"Entry Time Period\" Menu at the top of the Tabbed Income Entry Form, you can impute "
            "income by entering Historical Earnings for this party under any time frame (Hourly, Weekly, "
            "Semi-Weekly, Monthly, or Yearly). \n"));
    for (VbLine* l : { Line1, Line2, Line3 })
        l->BorderWidth = 4;
    for (VbOptionButton* o : { DoNotImpute, WageImpute, MedianImpute })
        o->setForeColor(Colors::ActiveCaption);

    DoNotImpute->setValue(true);
    Option1->setValue(true);
    CPSAll->setValue(true);
    WageCombo->setText(QStringLiteral("Michigan"));
    AgeCombo->setText(QStringLiteral("15-24"));
    choose(NotImputed);

    DoNotImpute->onClick([this]() { choose(NotImputed); });
    WageImpute->onClick([this]() { choose(MinimumWage); });
    MedianImpute->onClick([this]() { choose(Median); });
    // Only a choice from a list looks up; typed text does not.
    WageCombo->onClick([this]() { LookUpMinimumWage(); });
    AgeCombo->onClick([this]() { LookUpMedianIncome(); });
    for (VbOptionButton* o : { CPSAll, CPSFull, Option1, Option2 })
        o->onClick([this]() { LookUpMedianIncome(); });
}

void Form23::choose(int choice)
{
    DoNot->setEnabled(choice == NotImputed);
    for (VbControl* c : { (VbControl*)Label2, (VbControl*)Label3, (VbControl*)Label6, (VbControl*)Label7,
             (VbControl*)WageCombo, (VbControl*)Hourly, (VbControl*)MoMin })
        c->setEnabled(choice == MinimumWage);
    for (VbControl* c :
        { (VbControl*)Option1, (VbControl*)Option2, (VbControl*)Label1, (VbControl*)Label5, (VbControl*)Label8,
            (VbControl*)GrossMedian, (VbControl*)AgeCombo, (VbControl*)CPSAll, (VbControl*)CPSFull })
        c->setEnabled(choice == Median);
    for (VbControl* c : { (VbControl*)YrMin, (VbControl*)GrossMedianYr, (VbControl*)History })
        c->setEnabled(false);
    Label4->setEnabled(true);
    // Each choice starts the sex again at "Male".
    Option1->setValue(true);
}

void Form23::Form_Load()
{
    WageCombo->combo()->addItems(MinimumWageEntries());
    AgeCombo->combo()->addItems(MedianAgeBrackets());
    WageCombo->setText(QStringLiteral("Michigan"));
    AgeCombo->setText(QStringLiteral("15-24"));
    LookUpMedianIncome();
    LookUpMinimumWage();
}

void Form23::LookUpMinimumWage()
{
    const QString rate = MinimumWageText(WageCombo->Text());
    if (!rate.isEmpty())
        Hourly->setText(rate);
    double hourly = 0;
    if (!ReadEntryValue(Hourly->Text(), hourly))
        hourly = 0;
    const double monthly = MonthlyMinimumWage(hourly);
    MoMin->setText(FormatNumber(monthly, QStringLiteral("$###,##0")));
    YrMin->setText(FormatNumber(12.0 * monthly, QStringLiteral("$###,##0")));
}

void Form23::LookUpMedianIncome()
{
    const QString median = MedianIncomeText(CPSFull->Value(), Option2->Value(), AgeCombo->Text());
    if (!median.isEmpty())
        GrossMedianYr->setText(median);
    double value = 0;
    if (!ReadEntryValue(GrossMedianYr->Text(), value))
        return;
    const double yearly = RoundDollars(value);
    const double monthly = RoundDollars(yearly / 12.0);
    GrossMedian->setText(FormatNumber(monthly, QStringLiteral("$##,###")));
}

void Form23::Form_Unload(int&)
{
    SharedValues& s = shared();
    int party;
    float SharedValues::*wages;
    if (s.ImputedParty == QLatin1String("Claimant")) {
        party = 0;
        wages = &SharedValues::ClaimWages;
    } else if (s.ImputedParty == QLatin1String("Other Party")) {
        party = 1;
        wages = &SharedValues::PayerWages;
    } else {
        return;
    }
    // "Do Not Impute" leaves the wages as they are. Whatever the choice, the
    // income window takes yearly amounts as it comes back (its activation).
    if (WageImpute->Value()) {
        double hourly = 0;
        if (!ReadEntryValue(Hourly->Text(), hourly))
            hourly = 0;
        // A year of the monthly minimum, as the window turns it on its
        // return. The window goes to yearly amounts at once: by way of
        // monthly ones the party's other amounts went there and back and
        // some came back a cent off.
        const double amount = double(Sng(MonthlyMinimumWage(hourly))) * 12.0;
        // An amount past the single range would be kept as infinite: the
        // wages stay as they are.
        if (!FitsSingle(amount)) return;
        IncomeYearly(party);
        s.*wages = Sng(amount);
    } else if (MedianImpute->Value()) {
        double amount = 0;
        if (!ReadEntryValue(GrossMedianYr->Text(), amount))
            amount = 0;
        if (!FitsSingle(amount)) return;
        IncomeYearly(party);
        s.*wages = Sng(amount);
    }
}

void OpenImputeDialog(int party)
{
    SharedValues& s = shared();
    s.ImputedParty = party == 0 ? QStringLiteral("Claimant") : QStringLiteral("Other Party");
    Form23& d = forms().get<Form23>();
    ApplyFormSettings(d);
    d.setCaption(
        party == 0 ? QStringLiteral("IMPUTE CLAIMANT'S INCOME") : QStringLiteral("IMPUTE OTHER PARTY'S INCOME"));
    // The fitting leaves lines as drawn: they are scaled here, always from their design places.
    VbLine* lines[3] = { d.Line1, d.Line2, d.Line3 };
    for (int i = 0; i < 3; ++i) {
        lines[i]->X1 = Sng(double(kLines[i].x1) * s.HorizontalScale);
        lines[i]->X2 = Sng(double(kLines[i].x2) * s.HorizontalScale);
        lines[i]->Y1 = Sng(double(kLines[i].y1) * s.VerticalScale);
        lines[i]->Y2 = Sng(double(kLines[i].y2) * s.VerticalScale);
        lines[i]->update();
    }
    d.Show(true);
}
