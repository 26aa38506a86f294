// Relations between whole runs of random cases typed through the windows
// (taxes, nets, child support, alimony): the parties' roles swapped mirror
// every figure; a case run again, saved and opened, cleared and typed again
// gives its first figures; more income never lowers the tax or the support;
// the same income typed another way or in another period, lines of nothing,
// the children in another order, the calculators on the result window and a
// net typed as computed agree with plain runs; fewer nights never raise the
// base support; the worksheet's columns and the order's sides follow the
// parties. TALLYRA_METAMORPHIC_CASES sets how many cases each relation draws
// (a few by default).
#include "ScriptedUi.h"
#include "CaseEntry.h"
#include "PictureLines.h"

#include "alimony/Form3.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "orders/Form9.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form5.h"
#include "childsupport/FormDepends.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "tax/TaxRunWindows.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace {

// The program as start-up leaves it.
ScriptedUi& Fresh()
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    return u;
}

struct PartyEntry {
    int status = 0; // 0 head, 1 single, 2 separate, 3 joint
    int exemptions = 1;
    int under17 = 0;
    int dayCare = 0, numCare = 0, premium = 0;
    QString city = QStringLiteral("Non-Listed Area");
    int wages = 0, tips = 0, overtime = 0, interest = 0, gains = 0, military = 0, spouseWages = 0;
    int dues = 0, lifeIns = 0;
    int busA = 0, busB = 0, benefits = 0;
    int secondMinors = -1; // a second family's minors, none when below 0
    int localTax = -1, stateTax = -1; // typed yearly taxes, none when below 0
    bool age65 = false;
    int itemized = 0;
    int pension = 0, pensionAge = 0;
    int period = 0; // 0 wages typed yearly, 1 monthly (a twelfth)
    bool eic = false;
    // The income window's amounts typed in another period (an IncomePeriod),
    // and the business and pension dialogs' (a DialogPeriod), each left there.
    int incomePeriod = 0, busPeriod = 0, pensionPeriod = 0;
    // Lines of nothing: a business and a public pension typed as 0, and an
    // income row typed 0.
    bool zeroLines = false;
    // Rows the other relations leave empty, typed yearly when not 0.
    struct Extras {
        int ficaOnly = 0, fedOnly = 0, stateOnly = 0, priorMaint = 0, taxFree = 0, childrenSS = 0;
        int priorSupport = 0, maintPaid = 0, priorHealth = 0, contributions = 0;
        int ira = 0, otherDeduct = 0, selfRetirement = 0, selfHealth = 0, otherCredits = 0;
        int publicPension = 0, milRail = 0, sCorp = 0, reit = 0, busTips = 0;
        bool localPension = true;
        bool repPayee = false; // the other side is payee of the children's benefits on this party's record
    } extras;
};

// What one amount of a period makes a year, as a fraction: typed x num / den.
struct PeriodFactor {
    int num, den;
};
PeriodFactor Factor(int period)
{
    switch (period) {
    case 1: return { 12, 1 };
    case 2: return { 365, 14 };
    case 3: return { 365, 7 };
    case 4: return { 14600, 7 };
    default: return { 1, 1 };
    }
}
// A yearly amount made a whole number of periods, and the amount typed per period.
int WholePeriods(int yearly, int period) { return yearly / Factor(period).num * Factor(period).num; }
int PerPeriod(int yearly, int period) { return yearly / Factor(period).num * Factor(period).den; }

struct Case {
    std::vector<int> claimNights; // per minor child
    PartyEntry claim, payer;
    int age = 40, years = 12, skill = 6;
    bool nonparent = false;
    int nonparentCare = 0, nonparentPremium = 0;
};

const char* const kCities[] = { "Non-Listed Area", "Detroit Resident", "Detroit Non-Res", "Lansing Resident",
    "G. Rapids Non-Res", "Highland Park Res", "Grayling Resident" };

int Pick(std::mt19937& g, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); }

int Amount(std::mt19937& g, int max, int zeroChance = 50)
{
    return Pick(g, 0, 99) < zeroChance ? 0 : Pick(g, 0, max);
}

PartyEntry RandomParty(std::mt19937& g, int minors, int withMost)
{
    PartyEntry p;
    const int r = Pick(g, 0, 9);
    p.status = withMost > 0 ? (r < 6 ? 0 : r < 8 ? 3 : r < 9 ? 1 : 2) : (r < 6 ? 1 : r < 8 ? 3 : 2);
    p.exemptions = Pick(g, p.status == 3 ? 2 : 1, 4);
    p.under17 = Pick(g, 0, minors);
    if (withMost > 0 && p.status != 2 && Pick(g, 0, 1)) {
        p.dayCare = Pick(g, 50, 1500);
        p.numCare = Pick(g, 1, withMost);
    }
    p.premium = Amount(g, 600);
    p.city = QString::fromLatin1(kCities[Pick(g, 0, 6)]);
    const int scale = Pick(g, 0, 3);
    const int top = scale == 0 ? 25'000 : scale == 1 ? 60'000 : scale == 2 ? 150'000 : 600'000;
    p.wages = Amount(g, top, 15);
    p.tips = Amount(g, top / 5, 75);
    p.overtime = Amount(g, top / 5, 75);
    p.interest = Amount(g, 5'000, 70);
    p.gains = Amount(g, 20'000, 80);
    p.military = Amount(g, 30'000, 90);
    if (p.status == 3)
        p.spouseWages = Amount(g, 120'000, 30);
    p.dues = Amount(g, 1'500, 70);
    p.busA = Amount(g, top / 2, 75);
    if (Pick(g, 0, 7) == 0)
        p.busA = -Pick(g, 1, 60'000);
    if (Pick(g, 0, 7) == 0)
        p.gains = -Pick(g, 1, 20'000);
    if (Pick(g, 0, 9) == 0)
        p.wages = 0;
    p.busB = Amount(g, top / 4, 90);
    p.benefits = Amount(g, 30'000, 90);
    if (Pick(g, 0, 5) == 0)
        p.secondMinors = Pick(g, 0, 4);
    if (p.city == QLatin1String("Non-Listed Area") && Pick(g, 0, 3) == 0)
        p.localTax = Pick(g, 0, 2'000);
    if (Pick(g, 0, 6) == 0)
        p.stateTax = Pick(g, 0, 8'000);
    p.age65 = Pick(g, 0, 9) == 0;
    if (Pick(g, 0, 5) == 0)
        p.itemized = Pick(g, 5'000, 60'000);
    if (Pick(g, 0, 6) == 0) {
        p.pension = Pick(g, 1'000, 80'000);
        p.pensionAge = Pick(g, 0, 5);
    }
    p.lifeIns = Amount(g, 1'000, 80);
    p.eic = Pick(g, 0, 1);
    return p;
}

Case RandomCase(std::mt19937& g)
{
    Case c;
    const int minors = Pick(g, 1, 4);
    int claimMost = 0;
    for (int i = 0; i < minors; ++i) {
        const int n = Pick(g, 0, 3) == 0 ? Pick(g, 0, 365) : Pick(g, 0, 1) ? Pick(g, 220, 330) : Pick(g, 35, 145);
        c.claimNights.push_back(n);
        claimMost += n > 182 ? 1 : 0;
    }
    if (Pick(g, 0, 4) == 0) {
        c.nonparent = true;
        c.nonparentCare = Amount(g, 1'200);
        c.nonparentPremium = Amount(g, 500);
    }
    c.age = Pick(g, 25, 70);
    c.years = Pick(g, 1, c.age - 14);
    c.skill = Pick(g, 0, 15);
    c.claim = RandomParty(g, minors, c.nonparent ? 0 : claimMost);
    c.payer = RandomParty(g, minors, c.nonparent ? 0 : minors - claimMost);
    if (c.claim.under17 + c.payer.under17 > minors)
        c.payer.under17 = minors - c.claim.under17;
    return c;
}

Case Swapped(const Case& c)
{
    Case s;
    for (int n : c.claimNights)
        s.claimNights.push_back(365 - n);
    s.claim = c.payer;
    s.payer = c.claim;
    s.nonparent = c.nonparent;
    s.nonparentCare = c.nonparentCare;
    s.nonparentPremium = c.nonparentPremium;
    s.age = c.age;
    s.years = c.years;
    s.skill = c.skill;
    return s;
}

QString Money(int v) { return QString::number(v); }

void EnterParty(Form1& f, int party, const PartyEntry& p)
{
    const bool claim = party == 0;
    VbOptionButton* status[] = { claim ? f.ClaimHeadHouse : f.PayerHeadHouse, claim ? f.ClaimSingle : f.PayerSingle,
        claim ? f.ClaimMarried : f.PayerMarried, claim ? f.ClaimMFJ : f.PayerMFJ };
    status[p.status]->setValue(true);
    (claim ? f.ClaimDependents : f.PayerDependents)->setText(Money(p.exemptions));
    (claim ? f.ClaimDepend17 : f.PayerDepend17)->setText(Money(p.under17));
    (claim ? f.ClaimDayCare : f.OtherDayCare)->setText(Money(p.dayCare));
    (claim ? f.ClaimNumCare : f.PayerNumCare)->setText(Money(p.numCare));
    (claim ? f.ClaimHealthCare : f.OtherHealthCare)->setText(Money(p.premium));
    (claim ? f.ClaimantSecondFamily : f.PayerSecondFamily)->setValue(p.secondMinors >= 0 ? 1 : 0);
    if (p.secondMinors >= 0)
        (claim ? f.ClaimantSecondMinors : f.PayerSecondMinors)->setText(Money(p.secondMinors));
    ChooseCity(f, claim, p.city);
    if (p.localTax >= 0)
        Type(claim ? f.ClaimLocalTax : f.PayerLocalTax, Money(p.localTax));
    VbComboBox* state = claim ? f.ClaimStateTaxCombo : f.PayerStateTaxCombo;
    state->setText(p.stateTax >= 0 ? QStringLiteral("Other State") : QStringLiteral("Michigan"));
    if (claim)
        f.ClaimStateTaxCombo_Click();
    else
        f.PayerStateTaxCombo_Click();
    if (p.stateTax >= 0)
        Type(claim ? f.ClaimStateTax : f.PayerStateTax, Money(p.stateTax));

    IncomeForm& w = IncomeFormOf(party);
    w.ShowNewSpouseColumn(p.status == 3);
    w.Yearly_Click();
    if (p.busA || p.busB) {
        static_cast<ScriptedUi&>(ui()).modalActions.push_back([&p, party](VbForm&) {
            BusinessDialog& b = BusinessDialogOf(party);
            b.PeriodCommand(DialogPeriod(p.busPeriod));
            if (p.busA) Type(b.AWages[0], Money(PerPeriod(p.busA, p.busPeriod)));
            if (p.busB) Type(b.BWages[0], Money(PerPeriod(p.busB, p.busPeriod)));
            if (p.zeroLines) Type(b.CWages[0], QStringLiteral("0"));
            if (p.extras.sCorp) Type(b.CPass[0], Money(p.extras.sCorp));
            if (p.extras.reit) Type(b.REIT[0], Money(p.extras.reit));
            if (p.extras.busTips) Type(b.ATips[0], Money(p.extras.busTips));
            b.ExitOut->click();
        });
        w.ButtonPlus1->click();
    } else if (p.zeroLines) {
        static_cast<ScriptedUi&>(ui()).modalActions.push_back([party](VbForm&) {
            BusinessDialog& b = BusinessDialogOf(party);
            Type(b.AWages[0], QStringLiteral("0"));
            b.ExitOut->click();
        });
        w.ButtonPlus1->click();
    }
    const PartyEntry::Extras& x = p.extras;
    if (p.pension || p.zeroLines || x.publicPension || x.milRail) {
        static_cast<ScriptedUi&>(ui()).modalActions.push_back([&p, party](VbForm&) {
            PensionDialog& d = PensionDialogOf(party);
            d.PeriodCommand(DialogPeriod(p.pensionPeriod));
            if (p.pension) {
                d.PensionAge[size_t(p.pensionAge)]->setValue(true);
                Type(d.PrivatePension[0], Money(PerPeriod(p.pension, p.pensionPeriod)));
            }
            if (p.zeroLines) Type(d.PublicPension[0], QStringLiteral("0"));
            if (p.extras.publicPension) Type(d.PublicPension[0], Money(p.extras.publicPension));
            if (p.extras.milRail) Type(d.MilRail[0], Money(p.extras.milRail));
            d.LocalPension->setValue(p.extras.localPension ? 1 : 0);
            d.ExitOut->click();
        });
        w.Test->click();
    }
    w.Age65->setValue(p.age65 ? 1 : 0);
    if (p.itemized) {
        w.ItemizedDeduction->setValue(true);
        Type(w.yearlyBox(YearlyBox::ItemizedAmount), Money(p.itemized));
    }
    if (p.period == 1) {
        w.Monthly_Click();
        Type(w.box(IncomeItem::Earned, 0), Money(p.wages / 12));
        w.Yearly_Click();
    }
    const std::pair<IncomeItem, int> items[] = { { IncomeItem::Earned, p.period == 1 ? 0 : p.wages },
        { IncomeItem::SS, p.benefits }, { IncomeItem::Tips, p.tips },
        { IncomeItem::OT, p.overtime }, { IncomeItem::ST, p.interest },
        { IncomeItem::LT, p.gains }, { IncomeItem::Military, p.military } };
    const int ip = p.incomePeriod;
    if (ip)
        w.PeriodCommand(IncomePeriod(ip));
    for (const auto& [item, amount] : items)
        if (amount) Type(w.box(item, 0), Money(PerPeriod(amount, ip)));
    if (p.zeroLines && !p.interest)
        Type(w.box(IncomeItem::ST, 0), QStringLiteral("0"));
    if (p.status == 3 && p.spouseWages)
        Type(w.box(IncomeItem::Earned, 1), Money(PerPeriod(p.spouseWages, ip)));
    if (p.dues) Type(w.deductionBox(FormulaDeduction::MandDues), Money(PerPeriod(p.dues, ip)));
    if (p.lifeIns) Type(w.deductionBox(FormulaDeduction::LifeIns), Money(PerPeriod(p.lifeIns, ip)));
    if (ip)
        w.Yearly_Click();
    const std::pair<IncomeItem, int> extraItems[] = { { IncomeItem::EarnedExempt, x.ficaOnly },
        { IncomeItem::FedOnly, x.fedOnly }, { IncomeItem::StOnly, x.stateOnly }, { IncomeItem::PriorMaint, x.priorMaint },
        { IncomeItem::Free, x.taxFree }, { IncomeItem::SSChild, x.childrenSS } };
    for (const auto& [item, amount] : extraItems)
        if (amount) Type(w.box(item, 0), Money(amount));
    const std::pair<FormulaDeduction, int> extraDeductions[] = { { FormulaDeduction::PriorChildSupport, x.priorSupport },
        { FormulaDeduction::PriorMaintPaid, x.maintPaid }, { FormulaDeduction::PriorHealth, x.priorHealth },
        { FormulaDeduction::Contributions, x.contributions } };
    for (const auto& [deduction, amount] : extraDeductions)
        if (amount) Type(w.deductionBox(deduction), Money(amount));
    const std::pair<YearlyBox, int> extraYearly[] = { { YearlyBox::IRADeduct, x.ira },
        { YearlyBox::OtherDeduct, x.otherDeduct }, { YearlyBox::SelfRetirementDeduct, x.selfRetirement },
        { YearlyBox::SelfHealthDeduct, x.selfHealth }, { YearlyBox::OtherCredits, x.otherCredits } };
    for (const auto& [box, amount] : extraYearly)
        if (amount) Type(w.yearlyBox(box), Money(amount));
    if (x.repPayee)
        w.RepPayee->setValue(1);
    w.EICCheck->setValue(p.eic ? 1 : 0);
    w.Exitout_Click();
}

// The alimony run asks who cared for the children, and a change of the
// children or custody clears the answer: unanswered, every alimony run stops
// there and a relation compares no alimony figure.
void AnswerCaregiver(Form1& f, const Case& c)
{
    VbOptionButton* caregiver[] = { f.CharOption1, f.CharOption2, f.CharOption3 };
    caregiver[c.age % 3]->setValue(true);
}

void EnterCase(const Case& c)
{
    Form1& f = forms().get<Form1>();
    f.Show();
    const int minors = int(c.claimNights.size());
    f.NumChild->setText(Money(minors));
    f.NumMinor->setText(Money(minors));
    (c.nonparent ? f.ThirdOption : f.SharedOption)->setValue(true);
    if (c.nonparent) {
        f.SepHouseOption->setValue(true);
        f.ThirdDayCare->setText(Money(c.nonparentCare));
        f.ThirdHealthCare->setText(Money(c.nonparentPremium));
        f.ThirdNumCare->setText(QStringLiteral("0"));
    }
    f.MomOption->setValue(true);
    f.ClaimantName->setText(QStringLiteral("Doe v. Doe"));
    f.ClaimAge->setText(Money(c.age));
    f.YrsMarriage->setText(Money(c.years));
    f.EdSkillScore->setText(Money(c.skill));
    double sum = 0;
    for (int n : c.claimNights)
        sum += n;
    const double average = sum / minors;
    f.ClaimDays->setText(QString::number(average, 'f', 1));
    f.PercentOfTimeValue->setText(QString::number(average / 365.0, 'f', 3));
    Form16& parenting = forms().get<Form16>();
    for (int i = 0; i < minors; ++i)
        Type(parenting.ClaimDays[size_t(i)], Money(c.claimNights[size_t(i)]));
    parenting.AssignTierVars();
    EnterParty(f, 0, c.claim);
    EnterParty(f, 1, c.payer);
    AnswerCaregiver(f, c);
}

struct PartyFigures {
    float payroll, federal, stateLocal, credits, careCredit, ctc, eic, additional, net, gross;
};

struct Figures {
    bool ran = false;
    bool alimonyRan = false;
    QString refusal;
    PartyFigures claim {}, payer {};
    float base = 0, care = 0, om = 0, premium = 0, claimShare = 0;
    QString support, support2;
    float award = 0, score = 0, claimWith = 0, payerWith = 0;
};

std::string Diff(const PartyFigures& a, const PartyFigures& b, const char* who, double tolerance = 0);

Figures RunCase()
{
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    u.messages.clear();
    Form1& f = forms().get<Form1>();
    f.ChildSupportButton->click();
    Figures r;
    for (const auto& m : u.messages)
        if (m.title == QStringLiteral("Entry Error"))
            r.refusal = m.text;
    if (!r.refusal.isEmpty())
        return r;
    r.ran = true;
    const SharedValues& s = shared();
    r.claim = { s.ClaimPayrollTax, s.ClaimFederalTax, s.ClaimStateLocalTax, s.ClaimTaxCredits,
        s.ClaimChildCareCredit, s.ClaimChildTaxCredit, s.ClaimEarnedIncomeCredit, s.ClaimAdditionalCTC,
        s.ClaimMonthlyNet, s.ClaimGrossIncome };
    r.payer = { s.PayerPayrollTax, s.PayerFederalTax, s.PayerStateLocalTax, s.PayerTaxCredits,
        s.PayerChildCareCredit, s.PayerChildTaxCredit, s.PayerEarnedIncomeCredit, s.PayerAdditionalCTC,
        s.PayerMonthlyNet, s.PayerGrossIncome };
    r.base = s.BaseSupport;
    r.care = s.DayCareSupplement;
    r.om = s.OMSupplement;
    r.premium = s.HealthPremiumAdjust;
    r.claimShare = s.ClaimIncomeShare;
    r.support = f.ChildSupport->Text();
    r.support2 = f.ChildSupport2->Text();
    Form5& result = forms().get<Form5>();
    if (result.isVisible())
        result.ReturnToDataCommand->click();
    u.messages.clear();
    f.AlimonyButton->click();
    for (const auto& m : u.messages)
        if (m.title == QStringLiteral("Entry Error"))
            r.refusal = QStringLiteral("alimony: ") + m.text;
    r.alimonyRan = r.refusal.isEmpty();
    r.award = s.AlimonyAward;
    r.score = s.AlimonyCaseScore;
    r.claimWith = s.ClaimNetWithAlimony;
    r.payerWith = s.PayerNetWithAlimony;
    Form3& alimony = forms().get<Form3>();
    if (alimony.isVisible())
        alimony.ReturnToDataCommand->click();
    return r;
}

// The case typed into a program just started, and run.
Figures RunAfresh(const Case& c)
{
    Fresh();
    EnterCase(c);
    return RunCase();
}

// Every figure alike; with a tolerance, the worksheet's unrounded figures may
// differ by the last place of single precision (sums taken in another order).
std::string Differences(const Figures& a, const Figures& b, double tolerance = 0)
{
    std::string d = Diff(a.claim, b.claim, "claim", tolerance) + Diff(a.payer, b.payer, "payer", tolerance);
    for (auto [x, y, name] : { std::tuple { a.base, b.base, "base" }, { a.care, b.care, "care" },
             { a.om, b.om, "om" }, { a.premium, b.premium, "premium" }, { a.award, b.award, "award" },
             { a.score, b.score, "score" }, { a.claimWith, b.claimWith, "claimWith" },
             { a.payerWith, b.payerWith, "payerWith" } })
        if (std::abs(double(x) - double(y)) > tolerance * std::max(1.0, std::abs(double(x))))
            d += std::string(" ") + name + " " + std::to_string(x) + " vs " + std::to_string(y);
    // The other party's box is hidden, and emptied as it shows, outside
    // nonparent custody: an earlier case's figure there is no figure.
    const bool nonparent = shared().CustodyCode == QStringLiteral("ThirdSepHouse");
    if (a.support != b.support || (nonparent && a.support2 != b.support2))
        d += " support " + a.support.toStdString() + "/" + a.support2.toStdString() + " vs " + b.support.toStdString()
            + "/" + b.support2.toStdString();
    if (a.refusal != b.refusal)
        d += " refusal " + a.refusal.toStdString() + " vs " + b.refusal.toStdString();
    return d;
}

std::string Describe(const Case& c)
{
    std::string d = c.nonparent ? "nonparent care " + std::to_string(c.nonparentCare) + " premium "
            + std::to_string(c.nonparentPremium) + " nights"
                                  : std::string("nights");
    for (int n : c.claimNights)
        d.append(" ").append(std::to_string(n));
    for (const PartyEntry* p : { &c.claim, &c.payer }) {
        d += p == &c.claim ? "\n claimant" : "\n other";
        d += " status " + std::to_string(p->status) + " ex " + std::to_string(p->exemptions) + " u17 "
            + std::to_string(p->under17) + " care " + std::to_string(p->dayCare) + "/" + std::to_string(p->numCare)
            + " prem " + std::to_string(p->premium) + " city " + p->city.toStdString() + " wages "
            + std::to_string(p->wages) + " tips " + std::to_string(p->tips) + " ot " + std::to_string(p->overtime)
             + " int " + std::to_string(p->interest) + " lt "
            + std::to_string(p->gains) + " mil " + std::to_string(p->military) + " sp "
            + std::to_string(p->spouseWages) + " dues " + std::to_string(p->dues) + " life "
            + std::to_string(p->lifeIns) + " busA " + std::to_string(p->busA) + " busB " + std::to_string(p->busB) + " ss "
            + std::to_string(p->benefits) + " period " + std::to_string(p->period) + " second " + std::to_string(p->secondMinors)
            + " localTax " + std::to_string(p->localTax) + " stateTax " + std::to_string(p->stateTax) + " age65 "
            + std::to_string(p->age65) + " itemized " + std::to_string(p->itemized) + " pension "
            + std::to_string(p->pension) + "@" + std::to_string(p->pensionAge) + " eic " + std::to_string(p->eic);
        const PartyEntry::Extras& x = p->extras;
        const int* v = &x.ficaOnly;
        const char* names[] = { "fica", "fedOnly", "stateOnly", "priorMaint", "taxFree", "childrenSS", "priorSupport",
            "maintPaid", "priorHealth", "contributions", "ira", "otherDeduct", "selfRet", "selfHealth", "otherCredits",
            "publicPension", "milRail", "sCorp", "reit", "busTips" };
        for (int i = 0; i < 20; ++i)
            if (v[i])
                d.append(" ").append(names[i]).append(" ").append(std::to_string(v[i]));
        if (!x.localPension)
            d.append(" no local pension exemption");
    }
    return d;
}

std::string Diff(const PartyFigures& a, const PartyFigures& b, const char* who, double tolerance)
{
    const char* names[] = { "payroll", "federal", "stateLocal", "credits", "careCredit", "ctc", "eic", "additional",
        "net", "gross" };
    const float* x = &a.payroll;
    const float* y = &b.payroll;
    std::string d;
    for (int i = 0; i < 10; ++i)
        if (std::abs(double(x[i]) - double(y[i])) > std::max(0.005, tolerance * std::abs(double(x[i]))))
            d += std::string(" ") + who + "." + names[i] + " " + std::to_string(x[i]) + " vs " + std::to_string(y[i]);
    return d;
}

int Cases(int fallback)
{
    const char* env = std::getenv("TALLYRA_METAMORPHIC_CASES");
    return env ? std::atoi(env) : fallback;
}

} // namespace

namespace {

// What differs between a case's run and the run of the case with the parties'
// roles swapped, each figure taken from the party it belongs to.
std::string MirrorDifferences(const Case& c, const Figures& a, const Figures& b)
{
    std::string d = Diff(a.claim, b.payer, "claim") + Diff(a.payer, b.claim, "payer");
    if (c.nonparent) {
        // Each parent owes the custodian: the two obligations change places.
        if (a.support != b.support2 || a.support2 != b.support)
            d += " support " + a.support.toStdString() + "/" + a.support2.toStdString() + " vs "
                + b.support.toStdString() + "/" + b.support2.toStdString();
    } else {
        for (auto [x, y, name] : { std::tuple { a.base, -b.base, "base" }, { a.care, -b.care, "care" },
                 { a.om, -b.om, "om" }, { a.premium, -b.premium, "premium" } })
            if (std::abs(double(x) - double(y)) > 0.02)
                d += std::string(" ") + name + " " + std::to_string(x) + " vs " + std::to_string(y);
    }
    return d;
}

// Amounts in the rows the random cases leave empty, for both parties.
void FillEveryRow(std::mt19937& g, Case& c)
{
    for (PartyEntry* p : { &c.claim, &c.payer }) {
        PartyEntry::Extras& x = p->extras;
        for (int* v : { &x.ficaOnly, &x.fedOnly, &x.stateOnly, &x.priorMaint, &x.taxFree, &x.childrenSS,
                 &x.priorSupport, &x.maintPaid, &x.priorHealth, &x.contributions, &x.ira, &x.otherDeduct,
                 &x.selfRetirement, &x.selfHealth, &x.otherCredits, &x.publicPension, &x.milRail, &x.sCorp, &x.reit,
                 &x.busTips })
            *v = Amount(g, 12'000, 65);
        x.localPension = Pick(g, 0, 1);
        x.repPayee = Pick(g, 0, 1);
    }
}

// Runs a case and its swapped twin; false when both refused. Counts the
// cases whose alimony was worked out, not refused.
bool RunBothWays(const Case& c, std::string& d, int& alimonyRuns)
{
    const Figures a = RunAfresh(c);
    const Figures b = RunAfresh(Swapped(c));
    if (a.ran != b.ran) {
        d = " one side refused: " + a.refusal.toStdString() + " | " + b.refusal.toStdString();
        return true;
    }
    if (!a.ran)
        return false;
    alimonyRuns += a.alimonyRan;
    if (a.claim.gross == 0 && a.payer.gross == 0 && (c.claim.wages || c.payer.wages))
        d += " no income reached the run";
    d += MirrorDifferences(c, a, b);
    return true;
}

} // namespace

namespace {

// Random cases, each run with the parties as drawn and swapped.
void ExpectSwapsMirror(unsigned seed, int n, bool everyRow)
{
    std::mt19937 g(seed);
    int ran = 0, faults = 0, alimonyRuns = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        if (everyRow)
            FillEveryRow(g, c);
        std::string d;
        if (!RunBothWays(c, d, alimonyRuns))
            continue;
        ++ran;
        if (!d.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(c);
    }
    std::printf("%d of %d cases ran, %d mirrored badly\n", ran, n, faults);
    // Awards compared only as two refusals would mirror whatever the run did.
    EXPECT_GT(alimonyRuns, 0) << "no case reached an alimony award";
}

} // namespace

TEST(Metamorphic, SwappingThePartiesMirrorsTheRun)
{
    ExpectSwapsMirror(20261214, Cases(8), false);
}

// The same with the rows the random cases leave empty: payroll-only, federal-
// only, state-only and tax-free income, prior maintenance, the children's
// benefits, the other formula deductions, the adjustments and other credits,
// public and military pensions with and without the local exemption, an
// S corporation, REIT income and business tips.
TEST(MetamorphicMore, SwappingThePartiesMirrorsEveryRow)
{
    ExpectSwapsMirror(4711, Cases(2), true);
}

// A case run twice, saved and opened, cleared and typed again gives the
// figures of its first run.
TEST(Metamorphic, SessionsGiveTheFirstRunsFigures)
{
    std::mt19937 g(1214);
    const int n = Cases(3);
    QTemporaryDir dir;
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const QString path = dir.filePath(QStringLiteral("case%1.ALM").arg(i));
        ScriptedUi* u = &Fresh();
        EnterCase(c);
        const Figures first = RunCase();
        if (!first.ran)
            continue;
        std::string d;
        if (std::string x = Differences(first, RunCase()); !x.empty())
            d += "\n again:" + x;
        u->fileNames.push_back(path);
        forms().get<Form1>().Save->click();
        // Cleared and typed again.
        u->answers = { "Yes" };
        forms().get<Form1>().ClearData->click();
        EnterCase(c);
        if (std::string x = Differences(first, RunCase()); !x.empty())
            d += "\n cleared:" + x;
        // Opened over another case.
        std::mt19937 other(i);
        EnterCase(RandomCase(other));
        RunCase();
        u->fileNames.push_back(path);
        forms().get<Form1>().Open->click();
        if (std::string x = Differences(first, RunCase()); !x.empty())
            d += "\n opened over another:" + x;
        // Opened afresh.
        u = &Fresh();
        u->fileNames.push_back(path);
        forms().get<Form1>().Show();
        forms().get<Form1>().Open->click();
        if (std::string x = Differences(first, RunCase()); !x.empty())
            d += "\n opened:" + x;
        if (!d.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(c);
    }
}

namespace {

// A party's income row typed again on the income window, yearly.
void SetIncome(int party, IncomeItem item, int amount)
{
    IncomeForm& w = IncomeFormOf(party);
    w.Yearly_Click();
    Type(w.box(item, 0), Money(amount));
    w.Exitout_Click();
}

// The number a support box shows.
double Dollars(QString text) { return text.remove(u'$').remove(u',').toDouble(); }
double Support(const Figures& f) { return Dollars(f.support); }
double Support2(const Figures& f) { return Dollars(f.support2); }

} // namespace

// More income for a party: never less tax before credits, a monthly net no
// more than the dollar's twelfth higher (but where a credit phases in), and
// from the other party more support, never less beyond a dollar's rounding.
TEST(Metamorphic, MoreIncomeNeverLowersTheTaxOrTheSupport)
{
    std::mt19937 g(777);
    const int n = Cases(3);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const Figures a = RunAfresh(c);
        if (!a.ran)
            continue;
        std::string d;
        for (int party : { 0, 1 }) {
            const PartyEntry& p = party == 0 ? c.claim : c.payer;
            const std::pair<IncomeItem, int> rows[]
                = { { IncomeItem::Earned, p.wages }, { IncomeItem::Tips, p.tips }, { IncomeItem::ST, p.interest },
                      { IncomeItem::LT, p.gains }, { IncomeItem::OT, p.overtime } };
            const auto [row, typed] = rows[size_t(Pick(g, 0, 4))];
            for (int raise : { 1, 1000 }) {
                const IncomeItem item = raise == 1 ? IncomeItem::Earned : row;
                const int was = raise == 1 ? p.wages : typed;
                SetIncome(party, item, was + raise);
                const Figures b = RunCase();
                SetIncome(party, item, was);
                if (!b.ran) {
                    d += " refused at +" + std::to_string(raise) + ": " + b.refusal.toStdString();
                    continue;
                }
                const PartyFigures& x = party == 0 ? a.claim : a.payer;
                const PartyFigures& y = party == 0 ? b.claim : b.payer;
                const std::string who = (party == 0 ? " claim+" : " payer+") + std::to_string(raise) + " in row "
                    + std::to_string(int(item));
                // More wages can leave less room under the wage base for the
                // self-employment tax: only the two together must not fall.
                // Each is rounded to the dollar.
                if (double(y.payroll) + y.federal < double(x.payroll) + x.federal - 1)
                    d += who + " federal/payroll fell " + std::to_string(x.federal) + "/" + std::to_string(x.payroll)
                        + " -> " + std::to_string(y.federal) + "/" + std::to_string(y.payroll);
                if (y.stateLocal < x.stateLocal && x.eic == 0 && y.eic == 0)
                    d += who + " state/local fell " + std::to_string(x.stateLocal) + " -> "
                        + std::to_string(y.stateLocal);
                const bool phaseIn = y.eic > x.eic || y.additional > x.additional || y.careCredit > x.careCredit
                    || y.ctc > x.ctc;
                // A joint filer carries a share of the joint tax and credits
                // that grows with the party's own income.
                const bool joint = p.status == 3;
                if (!phaseIn && !joint && (double(y.net) - x.net) * 12 > raise + 0.1)
                    d += who + " net rose " + std::to_string(x.net) + " -> " + std::to_string(y.net);
                // Support the other party pays this one, positive to the claimant.
                const double before = party == 1 ? Support(a) : -Support(a);
                const double after = party == 1 ? Support(b) : -Support(b);
                if (y.net >= x.net && after < before - 1)
                    d += who + " support fell " + std::to_string(before) + " -> " + std::to_string(after);
            }
        }
        const Figures again = RunCase();
        if (std::string x = Differences(a, again); !x.empty())
            d += "\n back to the case:" + x;
        if (!d.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(c);
    }
}

// The same case with a party's business income split otherwise between
// businesses A and B, or its wages typed as a monthly twelfth, gives the
// same figures.
TEST(Metamorphic, TheSameIncomeTypedAnotherWayGivesTheSameFigures)
{
    std::mt19937 g(4242);
    const int n = Cases(4);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        const int party = Pick(g, 0, 1);
        PartyEntry& p = party == 0 ? c.claim : c.payer;
        p.wages -= p.wages % 12;
        if (p.busA < 0 || p.busB < 0 || p.busA + p.busB == 0) {
            p.busA = Pick(g, 1, 80'000);
            p.busB = 0;
        }
        const Figures a = RunAfresh(c);
        if (!a.ran)
            continue;
        // The business income reached the run (a capital loss counts whole
        // against it).
        EXPECT_GE((party == 0 ? a.claim : a.payer).gross, float(p.wages + p.busA + p.busB + std::min(p.gains, 0)))
            << Describe(c);
        Case split = c;
        PartyEntry& q = party == 0 ? split.claim : split.payer;
        const int total = q.busA + q.busB;
        q.busA = Pick(g, 0, total);
        q.busB = total - q.busA;
        q.period = 1;
        const Figures b = RunAfresh(split);
        if (std::string x = Differences(a, b, 1e-6); !x.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << " party " << party << " split " << q.busA << "/" << q.busB << ":" << x
                          << "\n" << Describe(c);
    }
}

// The result window's bonus calculator gives the support a plain run with the
// bonus in the other party's wages gives, and leaves the case as it was.
TEST(Metamorphic, TheBonusCalculatorAgreesWithAPlainRun)
{
    std::mt19937 g(99);
    const int n = Cases(2);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const int bonus = Pick(g, 1, 40'000);
        ScriptedUi* u = &Fresh();
        EnterCase(c);
        const Figures a = RunCase();
        if (!a.ran)
            continue;
        Form1& f = forms().get<Form1>();
        f.ChildSupportButton->click();
        float with = -1e9f, without = -1e9f;
        u->modalActions.push_back([&](VbForm& w) {
            auto& calc = static_cast<FormBonusCS&>(w);
            Type(calc.Text2, Money(bonus));
            calc.ButtonPlus1->click();
            with = calc.SupportWithBonus;
            without = calc.SupportWithoutBonus;
            w.Hide();
        });
        forms().get<Form5>().BonusRun->action()->trigger();
        forms().get<Form5>().ReturnToDataCommand->click();
        std::string d;
        if (std::string x = Differences(a, RunCase()); !x.empty())
            d += "\n after the calculator:" + x;
        Case more = c;
        more.payer.wages += bonus;
        const Figures b = RunAfresh(more);
        const double plainWith = c.nonparent ? -Support2(b) : Support(b);
        const double plainWithout = c.nonparent ? -Support2(a) : Support(a);
        if (std::abs(plainWith - with) > 0.5 || std::abs(plainWithout - without) > 0.5)
            d += " calculator " + std::to_string(without) + " -> " + std::to_string(with) + ", plain runs "
                + std::to_string(plainWithout) + " -> " + std::to_string(plainWith);
        if (!d.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << " bonus " << bonus << ":" << d << "\n" << Describe(c);
    }
}

// The dependency and overnight calculator's revised support is the support a
// plain run of the case with those exemptions, children under 17 and every
// child's nights gives; the case it puts back runs as before.
TEST(Metamorphic, TheFlipCalculatorAgreesWithAPlainRun)
{
    std::mt19937 g(5150);
    const int n = Cases(2);
    int faults = 0, compared = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        c.nonparent = false;
        Case revised = c;
        const int nights = Pick(g, 0, 3) == 0 ? Pick(g, 0, 365) : Pick(g, 40, 325);
        for (int& k : revised.claimNights)
            k = nights;
        const int minors = int(c.claimNights.size());
        for (PartyEntry* p : { &revised.claim, &revised.payer }) {
            p->exemptions = Pick(g, p->status == 3 ? 2 : 1, 5);
            p->under17 = Pick(g, 0, minors);
            // The calculator keeps the care credit's children: a plain run
            // that refuses them at the new nights is no comparison.
        }
        if (revised.claim.under17 + revised.payer.under17 > minors)
            revised.payer.under17 = minors - revised.claim.under17;
        ScriptedUi* u = &Fresh();
        EnterCase(c);
        const Figures a = RunCase();
        if (!a.ran)
            continue;
        const Figures b = RunAfresh(revised);
        if (!b.ran)
            continue;

        u = &Fresh();
        EnterCase(c);
        RunCase();
        Form1& f = forms().get<Form1>();
        f.ChildSupportButton->click();
        forms().get<Form5>().RunFlip->action()->trigger();
        FormDepends& d = forms().get<FormDepends>();
        Type(d.ClaimNights, Money(nights));
        Type(d.PayerNights, Money(365 - nights));
        Type(d.ClaimDependents, Money(revised.claim.exemptions));
        Type(d.PayerDependents, Money(revised.payer.exemptions));
        Type(d.ClaimDepend17, Money(revised.claim.under17));
        Type(d.PayerDepend17, Money(revised.payer.under17));
        u->messages.clear();
        d.Calculate->click();
        const QStringList lines = Lines(*d.Picture4);
        d.Hide();
        forms().get<Form5>().ReturnToDataCommand->click();
        std::string diff;
        const QString expected = QStringLiteral(" Child Support/Mo After Revised Dependencies And/Or Overnights = ")
            + BonusAmount(Support(b)) + QStringLiteral(" (") + BonusAmount(12 * Support(b)) + QStringLiteral("/Yr)");
        ++compared;
        if (lines.value(1) != expected)
            diff += " calculator: " + lines.value(1).toStdString() + " plain run: " + expected.toStdString();
        for (const auto& m : u->messages)
            diff += " message: " + m.text.toStdString();
        if (std::string x = Differences(a, RunCase()); !x.empty())
            diff += "\n after the calculator:" + x;
        if (!diff.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << " nights " << nights << " exemptions " << revised.claim.exemptions << "/"
                          << revised.payer.exemptions << " under 17 " << revised.claim.under17 << "/"
                          << revised.payer.under17 << ":" << diff << "\n" << Describe(c);
    }
    std::printf("%d compared\n", compared);
}

// A party's net typed over on the result window as the run computed it gives
// the run's support; reset, the case runs as before.
TEST(Metamorphic, ATypedNetOfTheRunsOwnFigureChangesNothing)
{
    std::mt19937 g(8080);
    const int n = Cases(3);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        ScriptedUi* u = &Fresh();
        EnterCase(c);
        const Figures a = RunCase();
        if (!a.ran)
            continue;
        Form1& f = forms().get<Form1>();
        f.ChildSupportButton->click();
        Form5& r = forms().get<Form5>();
        const SharedValues& s = shared();
        std::string diff;
        for (int party : { 0, 1 }) {
            const float net = party == 0 ? s.ClaimPreAdjustNet : s.PayerPreAdjustNet;
            if (net < 0)
                continue;
            Type(party == 0 ? r.NewClaimNet : r.NewOtherNet, QString::number(double(net), 'f', 6));
            u->messages.clear();
            (party == 0 ? r.ChangeClaimant : r.ChangeOther)->click();
            for (const auto& m : u->messages)
                diff += " message: " + m.text.toStdString();
            if (f.ChildSupport->Text() != a.support || f.ChildSupport2->Text() != a.support2)
                diff += " typed net " + std::to_string(party) + ": " + f.ChildSupport->Text().toStdString() + "/"
                    + f.ChildSupport2->Text().toStdString() + " vs " + a.support.toStdString() + "/"
                    + a.support2.toStdString();
            (party == 0 ? r.ResetClaimant : r.ResetOther)->click();
        }
        r.ReturnToDataCommand->click();
        if (std::string x = Differences(a, RunCase()); !x.empty())
            diff += "\n after the reset:" + x;
        if (!diff.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << diff << "\n" << Describe(c);
    }
}

// A party's incomes, deductions, business and pension amounts typed weekly,
// every two weeks, monthly or by the hour (each a whole number of periods a
// year) give the figures of the same yearly amounts typed yearly.
TEST(MetamorphicMore, AnyEntryPeriodGivesTheSameFigures)
{
    std::mt19937 g(3650);
    const int n = Cases(2);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        const int party = Pick(g, 0, 1);
        PartyEntry& p = party == 0 ? c.claim : c.payer;
        p.period = 0;
        const int ip = Pick(g, 1, 4), bp = Pick(g, 1, 3), pp = Pick(g, 1, 3);
        for (int* a : { &p.wages, &p.tips, &p.overtime, &p.interest, &p.gains, &p.military, &p.benefits,
                 &p.spouseWages, &p.dues, &p.lifeIns })
            *a = WholePeriods(*a, ip);
        p.busA = WholePeriods(p.busA, bp);
        p.busB = WholePeriods(p.busB, bp);
        p.pension = WholePeriods(p.pension, pp);
        const Figures a = RunAfresh(c);
        Case typed = c;
        PartyEntry& q = party == 0 ? typed.claim : typed.payer;
        q.incomePeriod = ip;
        q.busPeriod = bp;
        q.pensionPeriod = pp;
        const Figures b = RunAfresh(typed);
        if (std::string x = Differences(a, b, 1e-6); !x.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << " party " << party << " periods " << ip << "/" << bp << "/" << pp << ":"
                          << x << "\n" << Describe(c);
    }
}

// A business, a pension and an income row typed as 0 change no figure.
TEST(MetamorphicMore, LinesOfNothingChangeNothing)
{
    std::mt19937 g(1010);
    const int n = Cases(1);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const Figures a = RunAfresh(c);
        Case zero = c;
        zero.claim.zeroLines = zero.payer.zeroLines = true;
        // A second family of no other minor children weighs the net by 1.
        for (PartyEntry* p : { &zero.claim, &zero.payer })
            if (p->secondMinors < 0 && Pick(g, 0, 1))
                p->secondMinors = 0;
        const Figures b = RunAfresh(zero);
        if (std::string x = Differences(a, b); !x.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << x << "\n" << Describe(c);
    }
}

// The children entered in another order: the case's support and every tax
// are the same (the family sizes below the case's own average the youngest
// children, so only they may differ).
TEST(MetamorphicMore, TheChildrenInAnyOrderGiveTheSameSupport)
{
    std::mt19937 g(606);
    const int n = Cases(2);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const Figures a = RunAfresh(c);
        Case shuffled = c;
        std::shuffle(shuffled.claimNights.begin(), shuffled.claimNights.end(), g);
        const Figures b = RunAfresh(shuffled);
        if (std::string x = Differences(a, b); !x.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << x << "\n" << Describe(c);
    }
}

// Fewer overnights for the claimant with every child never raise the base
// support the other party pays, nor lower what the claimant pays.
TEST(MetamorphicMore, MoreOvernightsForTheOtherPartyNeverRaiseTheBase)
{
    std::mt19937 g(1825);
    const int n = Cases(2);
    int faults = 0, compared = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        c.nonparent = false;
        c.claim.dayCare = c.claim.numCare = c.payer.dayCare = c.payer.numCare = 0;
        const Figures a = RunAfresh(c);
        Case fewer = c;
        const int d = Pick(g, 1, 120);
        for (int& k : fewer.claimNights)
            k = std::max(0, k - d);
        const Figures b = RunAfresh(fewer);
        if (!a.ran || !b.ran)
            continue;
        ++compared;
        std::string x;
        if (double(b.base) > double(a.base) + 1e-3)
            x += " base rose " + std::to_string(a.base) + " -> " + std::to_string(b.base);
        x += Diff(a.claim, b.claim, "claim") + Diff(a.payer, b.payer, "payer");
        if (!x.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << " claimant " << d << " nights fewer:" << x << "\n" << Describe(c);
    }
    EXPECT_GT(compared, 0);
}
// The worksheet's two party columns change places with the parties, each
// line as it was: the result window shows each person's figures whichever
// side the person was entered on.
TEST(MetamorphicMore, SwappingThePartiesSwapsTheWorksheetColumns)
{
    std::mt19937 g(1492);
    const int n = Cases(2);
    int faults = 0, compared = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        if (Pick(g, 0, 1))
            FillEveryRow(g, c);
        QStringList columns[2][2];
        bool ran[2] = {};
        for (int side : { 0, 1 }) {
            Fresh();
            EnterCase(side == 0 ? c : Swapped(c));
            auto& u = static_cast<ScriptedUi&>(ui());
            u.messages.clear();
            forms().get<Form1>().ChildSupportButton->click();
            Form5& r = forms().get<Form5>();
            ran[side] = r.isVisible();
            columns[side][0] = Lines(*r.Picture5);
            columns[side][1] = Lines(*r.Picture6);
        }
        if (!ran[0] || !ran[1])
            continue;
        ++compared;
        if ((columns[0][0] != columns[1][1] || columns[0][1] != columns[1][0]) && ++faults <= 10)
            ADD_FAILURE() << "case " << i << ":\n claimant " << columns[0][0].join(QStringLiteral(" | ")).toStdString()
                          << "\n swapped  " << columns[1][1].join(QStringLiteral(" | ")).toStdString() << "\n other    "
                          << columns[0][1].join(QStringLiteral(" | ")).toStdString() << "\n swapped  "
                          << columns[1][0].join(QStringLiteral(" | ")).toStdString() << "\n" << Describe(c);
    }
    EXPECT_GT(compared, 0);
}

namespace {

// An amount of the order's grid with its direction turned: "-$412" and "$412",
// a lone "$" or $0 and an empty box as they are.
QString Turned(const QString& amount)
{
    if (amount.isEmpty() || amount == QStringLiteral("$") || amount == QStringLiteral("$0"))
        return amount;
    return amount.startsWith(u'-') ? amount.mid(1) : QStringLiteral("-") + amount;
}

} // namespace

// The child support order filled for a case with the claimant as plaintiff is
// the order of the case with the parties swapped and the claimant as
// defendant: the same plaintiff's and defendant's shares and insurance limits;
// between the parents each grid amount with its direction turned (the grid
// signs a payment to the claimant positive), to a nonparent custodian the
// defendant's obligation as it was.
TEST(MetamorphicMore, SwappingThePartiesAndTheirPlacesOnTheOrderKeepsTheOrder)
{
    std::mt19937 g(1313);
    const int n = Cases(2);
    int faults = 0, compared = 0;
    const char* const rows[] = { "Support", "Adj", "OrdMed", "Care", "SS" };
    const char* const companions[] = { "PPercent", "DPercent", "AnnualOrdMed", "PIns", "DIns" };
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        FillEveryRow(g, c);
        QStringList grid[2], boxes[2];
        bool ran[2] = {};
        for (int side : { 0, 1 }) {
            Fresh();
            EnterCase(side == 0 ? c : Swapped(c));
            Form1& f = forms().get<Form1>();
            (side == 0 ? f.PlaintiffOption : f.DefendantOption)->setValue(true);
            const Figures r = RunCase();
            ran[side] = r.ran;
            Form9& sheet = forms().get<Form9>();
            for (int k = 1; k <= 6; ++k)
                for (const char* row : rows)
                    grid[side] << sheet.ctl<VbTextBox>(QString::fromLatin1(row) + QString::number(k), 0)->Text();
            for (const char* name : companions) {
                boxes[side] << sheet.ctl<VbTextBox>(QString::fromLatin1(name), 0)->Text();
                boxes[side] << sheet.ctl<VbTextBox>(QString::fromLatin1(name) + QStringLiteral("2"))->Text();
            }
        }
        if (!ran[0] || !ran[1])
            continue;
        ++compared;
        std::string d;
        if (boxes[0] != boxes[1])
            d += "\n boxes " + boxes[0].join(QStringLiteral(" | ")).toStdString() + "\n    vs " +
                boxes[1].join(QStringLiteral(" | ")).toStdString();
        for (int j = 0; j < grid[0].size(); ++j) {
            const QString expected = c.nonparent ? grid[0][j] : Turned(grid[0][j]);
            if (grid[1][j] != expected)
                d += "\n " + std::string(rows[j % 5]) + std::to_string(j / 5 + 1) + " " + grid[0][j].toStdString()
                    + " vs " + grid[1][j].toStdString();
        }
        if (!d.empty() && ++faults <= 10)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(c);
    }
    EXPECT_GT(compared, 0);
}

// A case with every row filled and its entries typed in other periods, saved
// and opened over a case with every row filled otherwise, and opened afresh,
// gives the figures of its first run (to the last place of single precision:
// amounts typed in a period are kept in the file as their yearly boxes show them).
TEST(MetamorphicMore, SessionsKeepEveryRow)
{
    std::mt19937 g(2112);
    const int n = Cases(1);
    QTemporaryDir dir;
    int faults = 0, compared = 0;
    for (int i = 0; i < n; ++i) {
        Case c = RandomCase(g);
        FillEveryRow(g, c);
        for (PartyEntry* p : { &c.claim, &c.payer }) {
            p->zeroLines = Pick(g, 0, 1);
            p->incomePeriod = Pick(g, 0, 4);
            p->busPeriod = Pick(g, 0, 3);
            p->pensionPeriod = Pick(g, 0, 3);
        }
        Case other = RandomCase(g);
        FillEveryRow(g, other);
        const QString path = dir.filePath(QStringLiteral("every%1.ALM").arg(i));
        ScriptedUi* u = &Fresh();
        EnterCase(c);
        const Figures first = RunCase();
        if (!first.ran)
            continue;
        ++compared;
        std::string d;
        u->fileNames.push_back(path);
        forms().get<Form1>().Save->click();
        u->answers = { "Yes" };
        forms().get<Form1>().ClearData->click();
        EnterCase(other);
        RunCase();
        u->fileNames.push_back(path);
        forms().get<Form1>().Open->click();
        if (std::string x = Differences(first, RunCase(), 1e-6); !x.empty())
            d += "\n opened over another:" + x;
        u = &Fresh();
        u->fileNames.push_back(path);
        forms().get<Form1>().Show();
        forms().get<Form1>().Open->click();
        if (std::string x = Differences(first, RunCase(), 1e-6); !x.empty())
            d += "\n opened:" + x;
        if (!d.empty() && ++faults <= 15)
            ADD_FAILURE() << "case " << i << ":" << d << "\n" << Describe(c);
    }
    EXPECT_GT(compared, 0);
}

// The parties called father and mother the other way round, or parents 1
// and 2, change no figure; children born beyond the minors change no child
// support figure.
TEST(MetamorphicMore, RoleWordsAndChildrenBornLeaveTheSupport)
{
    std::mt19937 g(77);
    const int n = Cases(1);
    int faults = 0;
    for (int i = 0; i < n; ++i) {
        const Case c = RandomCase(g);
        const Figures a = RunAfresh(c);
        const int role = Pick(g, 0, 1);
        Fresh();
        EnterCase(c);
        Form1& f = forms().get<Form1>();
        (role == 0 ? f.DadOption : f.SameSexOption)->setValue(true);
        const Figures b = RunCase();
        Fresh();
        EnterCase(c);
        forms().get<Form1>().NumChild->setText(Money(int(c.claimNights.size()) + Pick(g, 1, 3)));
        AnswerCaregiver(forms().get<Form1>(), c);
        Figures born = RunCase();
        // The alimony score counts the children born.
        born.award = a.award;
        born.score = a.score;
        born.claimWith = a.claimWith;
        born.payerWith = a.payerWith;
        const std::string x = Differences(a, b), y = Differences(a, born);
        if ((!x.empty() || !y.empty()) && ++faults <= 10)
            ADD_FAILURE() << "case " << i << " role " << role << ":" << x << "\n born:" << y << "\n" << Describe(c);
    }
}
