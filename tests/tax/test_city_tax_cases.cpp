// City income tax through the windows, every listed place, resident and
// non-resident, against a small model of the city income tax rules: the
// resident pays on the income the cities tax, the non-resident on what was
// earned, each less the place's amount per exemption, at the place's rate.
#include "ScriptedUi.h"
#include "CaseEntry.h"

#include "alimony/Form3.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "childsupport/Form5.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "pension_business/BusinessDialog.h"
#include "pension_business/PensionDialog.h"
#include "tax/TaxRunWindows.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <random>
#include <gtest/gtest.h>

namespace {

// The two names are the exact entries handed to ChooseCity, so their uneven spellings ("Highland
// Park Res") have to stay as they are. The amount is in dollars per exemption and the rate is a
// fraction, 0.024 for 2.4%. Callers halve the rate for a non-resident before they pass it to
// Model.
struct Place {
    const char* resident;
    const char* nonResident;
    double perExemption;
    double residentRate;
};

// The ordinances' exemption and resident rate of each listed place; the
// non-resident rate is half the resident one everywhere.
const Place kPlaces[] = {
    { "Albion Resident", "Albion Non-Res", 600, 0.01 },
    { "Battle Crk Resident", "Battle Crk Non-Res", 750, 0.01 },
    { "Benton Harbor Resident", "Benton Harbor Non-Res", 750, 0.01 },
    { "Big Rapids Resident", "Big Rapids Non-Res", 600, 0.01 },
    { "Detroit Resident", "Detroit Non-Res", 600, 0.024 },
    { "East Lansing Resident", "East Lansing Non-Res", 600, 0.01 },
    { "Flint Resident", "Flint Non-Res", 600, 0.01 },
    { "G. Rapids Resident", "G. Rapids Non-Res", 600, 0.015 },
    { "Grayling Resident", "Grayling Non-Res", 3000, 0.01 },
    { "Hamtramck Resident", "Hamtramck Non-Res", 600, 0.01 },
    { "Highland Park Res", "Highland Park Non-Res", 600, 0.02 },
    { "Hudson Resident", "Hudson Non-Res", 1000, 0.01 },
    { "Ionia Resident", "Ionia Non-Res", 700, 0.01 },
    { "Jackson Resident", "Jackson Non-Res", 600, 0.01 },
    { "Lansing Resident", "Lansing Non-Res", 600, 0.01 },
    { "Lapeer Resident", "Lapeer Non-Res", 600, 0.01 },
    { "Muskegon Resident", "Muskegon Non-Res", 600, 0.01 },
    { "Pontiac Resident", "Pontiac Non-Res", 600, 0.01 },
    { "Port Huron Resident", "Port Huron Non-Res", 600, 0.01 },
    { "Portland Resident", "Portland Non-Res", 1000, 0.01 },
    { "Saginaw Resident", "Saginaw Non-Res", 750, 0.015 },
    { "Springfield Resident", "Springfield Non-Res", 750, 0.01 },
    { "Walker Resident", "Walker Non-Res", 600, 0.01 },
};

// One column of a party's income window, yearly.
struct Column {
    // Business and the two capital gain amounts may be negative for a loss. Military, federalOnly,
    // stateOnly, taxFree and socialSecurity enter neither formula of Model. They are typed all the
    // same, so that a city tax which picks one of them up differs from the model.
    double wages = 0, tips = 0, overtime = 0, ficaOnly = 0, business = 0, shortTerm = 0, longTerm = 0,
           military = 0, pension = 0, federalOnly = 0, stateOnly = 0, taxFree = 0, socialSecurity = 0,
           otherTaxed = 0;
};

// The tables fill this by position after the two columns, so a new field belongs at the end, with
// a default. While joint is false the spouse column is ignored by Model and typed as blanks by
// EnterParty.
struct PartyCase {
    const char* name;
    Column own, spouse;
    bool joint = false;
    int exemptions = 1;
    bool pensionsExemptLocally = true;
    // These three lower a resident's income only, and the last one counts only for joint filers.
    double ira = 0, priorAlimonyPaid = 0, spousePriorAlimonyPaid = 0;
};

// separate: filing separately, where a capital loss counts up to 1,500.
double Model(const PartyCase& p, bool resident, double rate, double perExemption, double alimony = 0,
    bool separate = false)
{
    // Payroll-only earnings are left out here but counted in earned below, while gains, taxed
    // pensions and otherTaxed count here and not there. The same column can therefore give two
    // quite different bases.
    auto residentPart = [](const Column& c, bool pensionsExempt) {
        return c.wages + c.tips + c.overtime + c.business + c.shortTerm + c.longTerm
            + (pensionsExempt ? 0 : c.pension) + c.otherTaxed;
    };
    auto earned = [](const Column& c) {
        // A business loss does not eat into a non-resident's wages. With wages of 40,000 and a
        // loss of 8,000 the non-resident base stays 40,000, while the resident base falls to
        // 32,000.
        return c.wages + c.tips + c.overtime + c.ficaOnly + std::max(c.business, 0.0);
    };
    double income;
    if (resident) {
        // alimony is signed: the payee's award comes in as a positive amount and the payer's as a
        // negative one. The non-resident branch does not look at it.
        income = residentPart(p.own, p.pensionsExemptLocally) - p.ira - p.priorAlimonyPaid + alimony;
        // Short-term and long-term amounts, and those of both spouses when joint, are netted
        // before the limit is applied, so one spouse's gain can absorb the other's loss.
        double gains = p.own.shortTerm + p.own.longTerm;
        if (p.joint) {
            income += residentPart(p.spouse, p.pensionsExemptLocally) - p.spousePriorAlimonyPaid;
            gains += p.spouse.shortTerm + p.spouse.longTerm;
        }
        // A net capital loss counts only as far as the federal tax takes it.
        const double limit = separate ? 1'500 : 3'000;
        // The whole loss is already in income, so the part beyond the limit is added back. Wages
        // of 40,000 with a loss of 9,000 give 31,000, then 9,000 - 3,000 = 6,000 is returned and
        // 37,000 remains.
        if (gains < -limit)
            income += -gains - limit;
    } else {
        income = earned(p.own) + (p.joint ? earned(p.spouse) : 0);
    }
    // Continuing that case with two exemptions of 600 at 0.024: 37,000 - 1,200 = 35,800, and the
    // tax of 859.20 rounds to 859. Exemptions larger than the income make this negative, which
    // becomes 0 below.
    const double tax = rate * (income - perExemption * p.exemptions);
    return tax < 0 ? 0 : RoundDollars(tax);
}

// Fixed notation with two decimals keeps the cents. The default format of QString::number has six
// significant digits and would turn 123,456.78 into 123457.
QString Amount(double v) { return QString::number(v, 'f', 2); }

// Types a column of a party's income window; the business and pension
// amounts go through their dialogs.
void TypeColumn(IncomeForm& w, int party, int column, const Column& c, const PartyCase& p)
{
    // The cast is unchecked, so freshUi() has to have installed the scripted interface before this
    // runs.
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    const std::pair<IncomeItem, double> items[] = { { IncomeItem::Earned, c.wages }, { IncomeItem::Tips, c.tips },
        { IncomeItem::OT, c.overtime }, { IncomeItem::EarnedExempt, c.ficaOnly }, { IncomeItem::ST, c.shortTerm },
        { IncomeItem::LT, c.longTerm }, { IncomeItem::Military, c.military }, { IncomeItem::FedOnly, c.federalOnly },
        { IncomeItem::StOnly, c.stateOnly }, { IncomeItem::Free, c.taxFree }, { IncomeItem::SS, c.socialSecurity },
        { IncomeItem::PriorMaint, c.otherTaxed } };
    // A zero is typed as an empty text and not skipped, because several tests reuse one set of
    // windows and an amount from the previous case would otherwise stay in its box.
    for (const auto& [item, v] : items)
        Type(w.box(item, column), v ? Amount(v) : QString());
    // Both dialogs every time, so that no amount of an earlier case stays.
    u.modalActions.push_back([party, column, v = c.business](VbForm&) {
        // This runs while the dialog is open: it fills the box and leaves through the dialog's own
        // exit button. The amount is captured by value, so the queued action does not depend on
        // the column still existing.
        BusinessDialog& b = BusinessDialogOf(party);
        Type(b.AWages[size_t(column)], v ? Amount(v) : QString());
        b.ExitOut->click();
    });
    // The click comes after its action is queued, because the modal dialog it opens needs the
    // script to fill and close it. The pension dialog below follows the same order, one action for
    // each click.
    w.ButtonPlus1->click();
    u.modalActions.push_back([party, column, v = c.pension, exempt = p.pensionsExemptLocally](VbForm&) {
        PensionDialog& d = PensionDialogOf(party);
        Type(d.PrivatePension[size_t(column)], v ? Amount(v) : QString());
        // The exemption setting belongs to the party and not to a column. TypeColumn runs twice
        // for a party and sets the same value both times.
        d.LocalPension->setValue(exempt ? 1 : 0);
        d.ExitOut->click();
    });
    w.Test->click();
}

// Party 0 is the claimant and party 1 the payer. A case that is not joint makes the claimant head
// of household and the payer single. A test that needs another status has to set it after this
// call, or it is overwritten here.
void EnterParty(Form1& f, int party, const PartyCase& p)
{
    const bool claimant = party == 0;
    (claimant ? f.ClaimHeadHouse : f.PayerSingle)->setValue(!p.joint);
    (claimant ? f.ClaimMFJ : f.PayerMFJ)->setValue(p.joint);
    (claimant ? f.ClaimDependents : f.PayerDependents)->setText(QString::number(p.exemptions));
    IncomeForm& w = IncomeFormOf(party);
    w.Show();
    // The spouse column is switched on or off before its boxes are typed, and the yearly view is
    // chosen before any amount because the amounts in Column are yearly.
    w.ShowNewSpouseColumn(p.joint);
    w.Yearly_Click();
    TypeColumn(w, party, 0, p.own, p);
    // Without a joint return an empty column is typed, which clears spouse amounts left by an
    // earlier joint case.
    TypeColumn(w, party, 1, p.joint ? p.spouse : Column {}, p);
    Type(w.yearlyBox(YearlyBox::IRADeduct), p.ira ? Amount(p.ira) : QString());
    Type(w.deductionBox(FormulaDeduction::PriorMaintPaid), p.priorAlimonyPaid ? Amount(p.priorAlimonyPaid) : QString());
    Type(w.deductionBox(FormulaDeduction::PriorMaintPaid1),
        p.spousePriorAlimonyPaid ? Amount(p.spousePriorAlimonyPaid) : QString());
    w.Exitout_Click();
}

void RunSupport(Form1& f)
{
    // Needs the scripted interface from freshUi(), as TypeColumn does.
    ScriptedUi& u = static_cast<ScriptedUi&>(ui());
    forms().get<Form5>().Hide();
    f.Show();
    // The answers are assigned and not appended, so unused ones from an earlier run do not pile
    // up. Clearing the messages makes a later MessagesShown report this run alone.
    u.answers = { "No", "No", "No", "No" };
    u.messages.clear();
    f.ChildSupportButton->click();
}

// The order matters: ChoicesChangedBetweenRunsAndReopened takes the entry at index 8, the taxed
// pension, and the last one, the joint case with a spouse in business. New cases go between those
// two.
const PartyCase kCases[] = {
    { "wages only", { .wages = 50'000 }, {}, false, 3 },
    { "no exemption", { .wages = 50'000 }, {}, false, 0 },
    { "six exemptions", { .wages = 50'000 }, {}, false, 6 },
    { "investments", { .wages = 40'000, .shortTerm = 5'000, .longTerm = 3'000 }, {}, false, 2 },
    { "capital loss", { .wages = 40'000, .longTerm = -9'000 }, {}, false, 2 },
    { "business profit", { .wages = 10'000, .business = 30'000 }, {}, false, 2 },
    { "business loss", { .wages = 40'000, .business = -8'000 }, {}, false, 2 },
    { "pension exempt", { .wages = 30'000, .pension = 20'000 }, {}, false, 2, true },
    { "pension taxed", { .wages = 30'000, .pension = 20'000 }, {}, false, 2, false },
    { "alimony received before 2019", { .wages = 30'000, .otherTaxed = 12'000 }, {}, false, 2 },
    { "alimony paid before 2019", { .wages = 60'000 }, {}, false, 2, true, 0, 6'000 },
    { "IRA deduction", { .wages = 60'000 }, {}, false, 2, true, 5'000 },
    { "payroll-only earnings", { .wages = 40'000, .ficaOnly = 5'000 }, {}, false, 3 },
    { "tips and overtime", { .wages = 30'000, .tips = 5'000, .overtime = 3'000 }, {}, false, 3 },
    { "untaxed items", { .wages = 30'000, .military = 4'000, .federalOnly = 1'000, .stateOnly = 2'000,
                           .taxFree = 3'000, .socialSecurity = 6'000 }, {}, false, 3 },
    { "joint", { .wages = 40'000, .shortTerm = 1'000 }, { .wages = 30'000, .ficaOnly = 2'000, .shortTerm = 2'000 },
        true, 4 },
    { "joint, spouse in business", { .wages = 40'000 }, { .business = 25'000, .pension = 9'000 }, true, 2, false },
};

} // namespace

// Each case typed for both parties; every place chosen for the claimant as
// resident and for the other party as non-resident, then the other way round.
// The city tax, its place in the state and local tax and in the monthly net.
TEST(CityTaxCases, EveryPlaceResidentAndNonResident)
{
    // Counts the checks where the model expects a tax above zero. Each case makes 23 places x 2 x
    // 2 parties = 92 checks, and the closing test wants more than 40 a case on average, so the
    // comparison cannot pass on zeros alone.
    int taxed = 0;
    for (const PartyCase& pc : kCases) {
        SCOPED_TRACE(pc.name);
        ScriptedUi& u = freshUi();
        UseTaxRunWindows();
        TwoChildCase c;
        Form1& f = EnterTwoChildCase(c);
        EnterParty(f, 0, pc);
        EnterParty(f, 1, pc);
        SharedValues& s = shared();
        // Without a city: the state tax alone and the net it leaves.
        ChooseCity(f, true, "Non-Listed Area");
        ChooseCity(f, false, "Non-Listed Area");
        RunSupport(f);
        EXPECT_EQ(MessagesShown(u), "");
        // Copied before any city is chosen, because the runs below overwrite the shared values.
        // They are the baseline against which the effect of each city is measured.
        const float stateAlone[2] = { s.ClaimStateLocalTax, s.PayerStateLocalTax };
        const float netAlone[2] = { s.ClaimMonthlyNet, s.PayerMonthlyNet };
        // The share splits a joint return's tax between the party and the new spouse. It stays 1
        // for the others, so one set of formulas can serve both.
        const float share[2] = { pc.joint ? s.ClaimMFJShare : 1.0f, pc.joint ? s.PayerMFJShare : 1.0f };
        for (const Place& place : kPlaces) {
            for (int claimantResident : { 1, 0 }) {
                SCOPED_TRACE(claimantResident ? place.resident : place.nonResident);
                ChooseCity(f, true, claimantResident ? place.resident : place.nonResident);
                ChooseCity(f, false, claimantResident ? place.nonResident : place.resident);
                RunSupport(f);
                EXPECT_EQ(MessagesShown(u), "");
                const float city[2] = { s.ClaimCityTax, s.PayerCityTax };
                const float stateLocal[2] = { s.ClaimStateLocalTax, s.PayerStateLocalTax };
                const float net[2] = { s.ClaimMonthlyNet, s.PayerMonthlyNet };
                for (int party : { 0, 1 }) {
                    // Party 0 follows claimantResident and party 1 is the opposite, so one run
                    // covers both rates of a place.
                    const bool resident = (party == 0) == bool(claimantResident);
                    const double rate = resident ? place.residentRate : place.residentRate / 2;
                    const double expected = Model(pc, resident, rate, place.perExemption);
                    EXPECT_FLOAT_EQ(city[party], expected) << "party " << party << (resident ? " resident" : " non-res");
                    taxed += expected > 0;
                    // Joint filers: state and city together take the party's share.
                    const double withCity = pc.joint
                        ? RoundDollars((double(stateAlone[party]) / share[party] + expected) * share[party])
                        : double(stateAlone[party]) + expected;
                    // Joint filers get a dollar of tolerance, since dividing a rounded part by its
                    // share need not give back the exact tax of the return. The others have to
                    // match exactly.
                    EXPECT_NEAR(stateLocal[party], withCity, pc.joint ? 1.0 : 0.0) << "party " << party;
                    // Uses the measured rise in state and local tax and not the expected one, so
                    // an error in that tax is not reported a second time as an error in the net.
                    // The yearly rise is spread over 12 months.
                    EXPECT_NEAR(net[party], netAlone[party] - (stateLocal[party] - stateAlone[party]) / 12.0, 0.01)
                        << "party " << party;
                }
            }
        }
    }
    // Every case owes some city tax somewhere.
    EXPECT_GT(taxed, int(std::size(kCases)) * 40);
}

// Wages at, just below and just above each count's exemptions, and where the
// tax is half a dollar either side: the tax starts above the exemptions and
// rounds half a dollar up. One place of each exemption and rate.
TEST(CityTaxCases, IncomesAroundTheExemptions)
{
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    Form1& f = EnterTwoChildCase({});
    SharedValues& s = shared();
    const char* const places[] = { "Albion", "Battle Crk", "Detroit", "G. Rapids", "Grayling", "Highland Park",
        "Hudson", "Ionia", "Saginaw" };
    for (int n = 0; n <= 6; ++n) {
        // The steps sit around half a dollar at the different rates. At 0.01, 49 over gives 0.49
        // and no tax, while 50 gives 0.50 and a tax of 1. At 0.024 the change falls between 20
        // (0.48) and 21 (0.504), and 62.5 gives 1.50, which rounds to 2.
        for (double over : { -1.0, 0.0, 1.0, 20.0, 21.0, 49.0, 50.0, 62.5, 99.0 }) {
            PartyCase pc { "", {}, {}, false, n };
            for (const char* name : places) {
                // The iterator is dereferenced straight away, so each name in places has to begin
                // a resident entry of kPlaces.
                const Place& place = *std::find_if(std::begin(kPlaces), std::end(kPlaces),
                    [name](const Place& p) { return QString::fromLatin1(p.resident).startsWith(QLatin1String(name)); });
                pc.own.wages = place.perExemption * n + over;
                // With no exemptions, one dollar below them would mean wages of -1, so that
                // combination is skipped.
                if (pc.own.wages < 0)
                    continue;
                SCOPED_TRACE(QStringLiteral("%1 exemptions, wages %2").arg(n).arg(pc.own.wages).toStdString());
                for (int party : { 0, 1 }) {
                    IncomeForm& w = IncomeFormOf(party);
                    w.Show();
                    w.Yearly_Click();
                    // Only the wages and the exemptions are typed again. The model knows nothing
                    // but these two, so the starting case must hold no other income that a city
                    // taxes.
                    Type(w.box(IncomeItem::Earned, 0), QString::number(pc.own.wages, 'f', 2));
                    w.Exitout_Click();
                    (party ? f.PayerDependents : f.ClaimDependents)->setText(QString::number(n));
                }
                ChooseCity(f, true, place.resident);
                ChooseCity(f, false, place.nonResident);
                RunSupport(f);
                EXPECT_EQ(MessagesShown(u), "");
                EXPECT_FLOAT_EQ(s.ClaimCityTax, Model(pc, true, place.residentRate, place.perExemption)) << name;
                EXPECT_FLOAT_EQ(s.PayerCityTax, Model(pc, false, place.residentRate / 2, place.perExemption)) << name;
            }
        }
    }
}

// After a run: the claimant's filing status, residence and city changed on
// the case window alone, back and forth, and the case saved and opened again.
// Each run's city taxes are the model's for the case as it then stands.
TEST(CityTaxCases, ChoicesChangedBetweenRunsAndReopened)
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    Form1& f = EnterTwoChildCase({});
    PartyCase joint = kCases[std::size(kCases) - 1];
    PartyCase payer = kCases[8]; // a taxed pension
    EnterParty(f, 0, joint);
    EnterParty(f, 1, payer);
    SharedValues& s = shared();
    // The income windows are not typed again for this variant. The spouse's business and pension
    // stay entered, and the run has to leave them out because of the filing status alone.
    PartyCase alone = joint;
    alone.joint = false;
    alone.exemptions = 3;
    const struct {
        const char* claimCity;
        const char* payerCity;
        bool joint;
    } steps[] = {
        { "Detroit Resident", "Flint Non-Res", true },
        { "Detroit Resident", "Flint Non-Res", false },
        { "Detroit Non-Res", "Flint Resident", false },
        { "Detroit Non-Res", "Flint Resident", true },
        { "Saginaw Resident", "Detroit Resident", true },
        { "Detroit Resident", "Flint Resident", true },
    };
    // Takes the resident rate from the place and halves it for a non-resident, so callers pass the
    // place as listed.
    auto check = [&](bool claimResident, const Place& claimPlace, bool payerResident, const Place& payerPlace,
                     const PartyCase& claim) {
        EXPECT_FLOAT_EQ(s.ClaimCityTax,
            Model(claim, claimResident, claimPlace.residentRate / (claimResident ? 1 : 2), claimPlace.perExemption));
        EXPECT_FLOAT_EQ(s.PayerCityTax,
            Model(payer, payerResident, payerPlace.residentRate / (payerResident ? 1 : 2), payerPlace.perExemption));
    };
    auto place = [](const char* entry) -> const Place& {
        // Compares the whole entry, resident or non-resident, and so needs the exact spelling from
        // kPlaces.
        return *std::find_if(std::begin(kPlaces), std::end(kPlaces), [entry](const Place& p) {
            return QLatin1String(p.resident) == QLatin1String(entry) || QLatin1String(p.nonResident) == QLatin1String(entry);
        });
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.claimCity) + " / " + step.payerCity + (step.joint ? ", joint" : ", alone"));
        f.Show();
        f.ClaimMFJ->setValue(step.joint);
        f.ClaimHeadHouse->setValue(!step.joint);
        // Three exemptions alone against two when joint, so the box has to change with the status.
        // As a Detroit resident the claimant owes (40,000 - 1,800) x 0.024 = 916.80, so 917, when
        // alone, and (74,000 - 1,200) x 0.024 = 1,747.20, so 1,747, when joint.
        f.ClaimDependents->setText(QString::number(step.joint ? joint.exemptions : alone.exemptions));
        ChooseCity(f, true, step.claimCity);
        ChooseCity(f, false, step.payerCity);
        RunSupport(f);
        EXPECT_EQ(MessagesShown(u), "");
        const bool claimResident = !QByteArray(step.claimCity).contains("Non-Res");
        const bool payerResident = !QByteArray(step.payerCity).contains("Non-Res");
        check(claimResident, place(step.claimCity), payerResident, place(step.payerCity), step.joint ? joint : alone);
    }
    // These are the results of the last step and serve as the reference for the rest of the test.
    // That step has to stay Detroit Resident and Flint Resident, filed jointly, because the
    // entries are named again below.
    const float claimCity = s.ClaimCityTax, payerCity = s.PayerCityTax;
    const float claimNet = s.ClaimMonthlyNet, payerNet = s.PayerMonthlyNet;

    // A non-listed area with a typed tax, then the city again.
    ChooseCity(f, true, "Non-Listed Area");
    // The typed amount is the city tax itself: no exemption or rate is applied to it, and the
    // dollar sign is accepted.
    Type(f.ClaimLocalTax, QStringLiteral("$750"));
    RunSupport(f);
    EXPECT_FLOAT_EQ(s.ClaimCityTax, 750);
    // Choosing a listed city again has to displace the typed 750 and bring back the computed tax.
    ChooseCity(f, true, "Detroit Resident");
    RunSupport(f);
    EXPECT_FLOAT_EQ(s.ClaimCityTax, claimCity);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("city.ALM"));
    // Queued before the click, so that the file name is ready when saving asks for it. The same
    // holds for opening below. The directory is deleted with dir, which therefore has to outlive
    // the reopened case.
    u.fileNames.push_back(path);
    f.Save->click();
    {
        ScriptedUi& again = freshUi();
        InitScreenAndForms();
        UseTaxRunWindows();
        again.fileNames.push_back(path);
        Form1& g = forms().get<Form1>();
        g.Show();
        g.Open->click();
        EXPECT_EQ(g.ClaimLocalTaxCombo->Text(), QStringLiteral("Detroit Resident"));
        EXPECT_EQ(g.PayerLocalTaxCombo->Text(), QStringLiteral("Flint Resident"));
        // The box for a typed tax belongs to the non-listed choice, so it must not come back with
        // the 750 typed before saving.
        EXPECT_FALSE(g.ClaimLocalTax->Visible());
        RunSupport(g);
        EXPECT_EQ(MessagesShown(again), "");
        EXPECT_FLOAT_EQ(s.ClaimCityTax, claimCity);
        EXPECT_FLOAT_EQ(s.PayerCityTax, payerCity);
        EXPECT_NEAR(s.ClaimMonthlyNet, claimNet, 0.01);
        EXPECT_NEAR(s.PayerMonthlyNet, payerNet, 0.01);
    }
}

// Alimony through the alimony window. Taxed to the payee, the claimant's
// city taxes the award as a resident's income and not as a non-resident's,
// and the other party's resident base is less the award; taxed to the payer,
// neither base moves.
TEST(CityTaxCases, AlimonyInTheCityBases)
{
    for (const bool payee : { true, false }) {
        for (const bool claimResident : { true, false }) {
            SCOPED_TRACE(std::string(payee ? "taxed to the payee, " : "taxed to the payer, ")
                + (claimResident ? "claimant resident" : "claimant non-resident"));
            ScriptedUi& u = freshUi();
            UseTaxRunWindows();
            Form1& f = EnterNoChildCase();
            (payee ? f.OptionTaxedToPayee : f.OptionTaxedToPayer)->setValue(true);
            ChooseCity(f, true, claimResident ? "Detroit Resident" : "Detroit Non-Res");
            ChooseCity(f, false, claimResident ? "Lansing Non-Res" : "Lansing Resident");
            u.answers = { "No", "No", "No", "No" };
            u.messages.clear();
            f.AlimonyButton->click();
            SharedValues& s = shared();
            EXPECT_EQ(MessagesShown(u), "");
            // With an award of zero, taxing the payee and taxing the payer would give the same
            // bases and the test would show nothing, so it stops here.
            ASSERT_GT(s.AlimonyAward, 0);
            const double taxed = payee ? s.AlimonyAward : 0;
            // The wages and the single exemption have to agree with what EnterNoChildCase enters.
            PartyCase claim { "", { .wages = 30'000 }, {}, false, 1 };
            PartyCase payer { "", { .wages = 100'000 }, {}, false, 1 };
            EXPECT_FLOAT_EQ(s.ClaimCityTax, Model(claim, claimResident, claimResident ? 0.024 : 0.012, 600, taxed));
            // The two parties always differ in residence. With an award of 12,000 taxed to the
            // payee, a resident claimant owes (42,000 - 600) x 0.024 = 993.60, so 994. A resident
            // payer owes (88,000 - 600) x 0.01 = 874. For the non-resident payer Model ignores the
            // award.
            EXPECT_FLOAT_EQ(s.PayerCityTax, Model(payer, !claimResident, claimResident ? 0.005 : 0.01, 600, -taxed));
        }
    }
}

// Random cases, both parties, every filing status, pensions exempt or taxed,
// any place as resident or non-resident or none: the city tax is the model's.
TEST(CityTaxCases, RandomCasesAgainstTheModel)
{
    // The fixed seed repeats the same cases on each run with the same standard library; the
    // distribution's mapping may differ between libraries. An added or removed draw changes the
    // cases after it.
    std::mt19937 gen(20261214);
    auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    // chance is the percentage of calls that give an amount at all; the rest give 0. A negative lo
    // lets losses through.
    auto amount = [&](int hi, int chance = 50, int lo = 0) -> double {
        if (pick(1, 100) > chance)
            return 0;
        const double v = pick(lo, hi);
        // Now and then cents, as a pay stub gives them.
        return pick(1, 4) == 1 ? v + pick(1, 99) / 100.0 : v;
    };
    auto column = [&]() {
        Column c;
        c.wages = amount(150'000, 85);
        c.tips = amount(20'000, 20);
        c.overtime = amount(15'000, 20);
        c.ficaOnly = amount(10'000, 20);
        c.business = std::round(amount(80'000, 30, -30'000));
        c.shortTerm = amount(10'000, 30);
        c.longTerm = amount(30'000, 30, -20'000);
        c.military = amount(20'000, 10);
        c.pension = std::round(amount(40'000, 25));
        c.federalOnly = amount(5'000, 10);
        c.stateOnly = amount(5'000, 10);
        c.taxFree = amount(5'000, 10);
        c.socialSecurity = amount(30'000, 15);
        c.otherTaxed = amount(15'000, 15);
        return c;
    };
    const int count = 60;
    int taxed = 0;
    ScriptedUi& u = freshUi();
    UseTaxRunWindows();
    Form1& f = EnterTwoChildCase({});
    SharedValues& s = shared();
    for (int k = 0; k < count; ++k) {
        PartyCase pc[2];
        int status[2];
        const Place* place[2];
        bool resident[2], listed[2];
        for (int party : { 0, 1 }) {
            PartyCase& p = pc[party];
            p.own = column();
            status[party] = pick(0, 3); // head, single, separate, joint
            p.joint = status[party] == 3;
            if (p.joint)
                p.spouse = column();
            // A joint return has at least two exemptions, one for each spouse, while the others
            // may have none.
            p.exemptions = pick(p.joint ? 2 : 0, 6);
            p.pensionsExemptLocally = pick(0, 3) != 0;
            p.ira = amount(7'000, 20);
            p.priorAlimonyPaid = amount(10'000, 10);
            p.spousePriorAlimonyPaid = p.joint ? amount(8'000, 20) : 0;
            EnterParty(f, party, p);
            // Has to come after EnterParty, which knows only joint or not and would put the
            // claimant back to head and the payer back to single. The options stand in the order
            // of the status numbers.
            VbOptionButton* options[2][4] = { { f.ClaimHeadHouse, f.ClaimSingle, f.ClaimMarried, f.ClaimMFJ },
                { f.PayerHeadHouse, f.PayerSingle, f.PayerMarried, f.PayerMFJ } };
            for (int i = 0; i < 4; ++i)
                options[party][i]->setValue(i == status[party]);
            // Drawn even when the party ends up in the non-listed area, because the rate and the
            // failure text below read the place either way.
            place[party] = &kPlaces[pick(0, int(std::size(kPlaces)) - 1)];
            resident[party] = pick(0, 1);
            listed[party] = pick(0, 5) != 0;
            ChooseCity(f, party == 0,
                !listed[party] ? "Non-Listed Area" : resident[party] ? place[party]->resident : place[party]->nonResident);
        }
        // Neither tax can be -1 after a completed run, so a run that stops early fails even where
        // the expected tax is 0.
        s.ClaimCityTax = s.PayerCityTax = -1;
        RunSupport(f);
        std::string trace = "case " + std::to_string(k);
        // Messages do not fail this test by themselves. They go into the trace, so that a wrong
        // tax is shown together with what the program said.
        for (const auto& m : u.messages)
            trace.append("\n").append(m.title.toStdString()).append(": ").append(m.text.toStdString());
        SCOPED_TRACE(trace);
        const float city[2] = { s.ClaimCityTax, s.PayerCityTax };
        for (int party : { 0, 1 }) {
            const PartyCase& p = pc[party];
            const double rate = resident[party] ? place[party]->residentRate : place[party]->residentRate / 2;
            // The non-listed area expects no city tax, as no amount is typed for it. Status 2,
            // filing separately, selects the lower loss limit: a net loss of 9,000 then lowers a
            // resident's income by 1,500 and not by 3,000.
            const double expected
                = listed[party] ? Model(p, resident[party], rate, place[party]->perExemption, 0, status[party] == 2) : 0;
            EXPECT_FLOAT_EQ(city[party], expected) << "party " << party << " " << place[party]->resident
                                                   << (resident[party] ? " resident" : " non-res");
            taxed += expected > 0;
        }
    }
    EXPECT_GT(taxed, count / 2);
}
