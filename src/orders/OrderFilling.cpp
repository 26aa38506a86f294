#include "orders/OrderFilling.h"

#include "app/Form1.h"
#include "childsupport/BaseSupportSchedule.h"
#include "childsupport/ChildSupport.h"
#include "common/Numbers.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "income/IncomeForm.h"
#include "casefile/CaseOpen.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "ui/Ui.h"

#include <QPointer>
#include <algorithm>
#include <array>

namespace {

const QString kShared = QStringLiteral("Shared");
const QString kNonparent = QStringLiteral("ThirdSepHouse");
const QString kOrdinaryMedical = QStringLiteral("$200 per child per year.");
const QString kNoMandate = QStringLiteral(" No Ins Mandate: Adj Net<133% Poverty Level");
const QString kPerMonth = QStringLiteral(" Per Month");
// Monthly net below which no party is ordered to insure the children.
constexpr float kInsuranceNetFloor = 1238;

enum Row { Support, Adj, Total, OrdMed, Care, Other, SS, Grand, RowCount };
const char* const kRowStems[RowCount] = {"Support", "Adj", "Total", "OrdMed", "Care", "Other", "SS", "Grand"};

// Column headings of family size k over the order's grid and the addendum's.
constexpr int kOrderHeads[6] = {20, 21, 22, 24, 30, 185};
constexpr int kAddendumHeads[6] = {151, 166, 187, 192, 124, 53};

struct CopyBoxes {
    std::array<std::array<VbTextBox*, 6>, RowCount> grid{};
    VbTextBox* pPercent = nullptr;
    VbTextBox* dPercent = nullptr;
    VbTextBox* annualOrdMed = nullptr;
    VbTextBox* pIns = nullptr;
    VbTextBox* dIns = nullptr;
};

// Every box the fillers and the column display touch, looked up once per
// sheet: a lookup by name walks the sheet's thousand controls.
struct SheetBoxes {
    QPointer<Form9> sheet;
    CopyBoxes copy[2];
    // The same companions in the form without Friend-of-the-Court services.
    CopyBoxes second;
    std::array<VbControl*, 6> child{}, overnights{}, orderHead{}, addendumHead{};
    VbControl* rightNights[2] = {nullptr, nullptr};
};

SheetBoxes& Boxes()
{
    static SheetBoxes boxes;
    Form9& sheet = forms().get<Form9>();
    if (boxes.sheet == &sheet)
        return boxes;
    boxes = SheetBoxes{};
    boxes.sheet = &sheet;
    auto text = [&sheet](const QString& name, int index) { return sheet.ctl<VbTextBox>(name, index); };
    for (int e = 0; e < 2; ++e) {
        CopyBoxes& c = boxes.copy[e];
        for (int row = 0; row < RowCount; ++row)
            for (int k = 1; k <= 6; ++k)
                c.grid[size_t(row)][size_t(k - 1)] = text(QString::fromLatin1(kRowStems[row]) + QString::number(k), e);
        c.pPercent = text(QStringLiteral("PPercent"), e);
        c.dPercent = text(QStringLiteral("DPercent"), e);
        c.annualOrdMed = text(QStringLiteral("AnnualOrdMed"), e);
        c.pIns = text(QStringLiteral("PIns"), e);
        c.dIns = text(QStringLiteral("DIns"), e);
    }
    boxes.second.pPercent = text(QStringLiteral("PPercent2"), -1);
    boxes.second.dPercent = text(QStringLiteral("DPercent2"), -1);
    boxes.second.annualOrdMed = text(QStringLiteral("AnnualOrdMed2"), -1);
    boxes.second.pIns = text(QStringLiteral("PIns2"), -1);
    boxes.second.dIns = text(QStringLiteral("DIns2"), -1);
    for (int k = 1; k <= 6; ++k) {
        const size_t i = size_t(k - 1);
        boxes.child[i] = sheet.control(QStringLiteral("Child%1").arg(k));
        boxes.overnights[i] = sheet.control(QStringLiteral("OChild%1").arg(k));
        boxes.orderHead[i] = sheet.control(QStringLiteral("t"), kOrderHeads[i]);
        boxes.addendumHead[i] = sheet.control(QStringLiteral("t"), kAddendumHeads[i]);
    }
    boxes.rightNights[0] = sheet.control(QStringLiteral("t"), 41);
    boxes.rightNights[1] = sheet.control(QStringLiteral("t"), 42);
    return boxes;
}

// Boxes have no change handlers: a box that already shows the text is left.
void Put(VbTextBox* box, const QString& text)
{
    if (box && box->Text() != text)
        box->setText(text);
}

// What one fill shows; every text starts empty, as the fill clears first.
struct FillTexts {
    std::array<std::array<QString, 6>, RowCount> grid;
    QString pPercent, dPercent, annualOrdMed, pIns, dIns;
    QString& cell(Row row, int k) { return grid[size_t(row)][size_t(k - 1)]; }
};

// The representative-payee box of an income window; it starts ticked, so a
// window not loaded reads as a freshly loaded one.
bool RepPayeeTicked(const char* window)
{
    auto* f = dynamic_cast<IncomeForm*>(forms().find(QString::fromLatin1(window)));
    return !f || !f->RepPayee || f->RepPayee->Value() == 1;
}

QString InsuranceLimit(float yearlyGross, float monthlyNet)
{
    if (!(monthlyNet >= kInsuranceNetFloor))
        return kNoMandate;
    // As the worksheet figures it: a loss gave "-$100 Per Month".
    const double limit = MaxReasonablePremium(yearlyGross);
    return FormatNumber(limit, QStringLiteral("$##,###,##0")) + kPerMonth;
}

// Whole dollars before the pattern sees them: an amount under half a dollar
// below zero shows as the printed order reads it, without a minus sign.
QString GridAmount(float amount, const QString& pattern) { return FormatNumber(RoundDollars(double(amount)), pattern); }

// A yearly benefit as its monthly credit, whole dollars.
QString BenefitCredit(float monthlyInSingle) { return GridAmount(monthlyInSingle, QStringLiteral("$###,###")); }

// Benefits typed negative were never paid to the children: they are no
// credit, as the worksheet's note gives none, not an addition to support.
float PaidBenefits(float yearly) { return yearly > 0 ? yearly : 0.0f; }

} // namespace

void FillSupportGrid(SupportGridCopy which)
{
    const auto& s = shared();
    Form1& caseWindow = forms().get<Form1>();
    const bool plaintiffIsClaimant = caseWindow.PlaintiffOption->Value();
    const bool defendantIsClaimant = caseWindow.DefendantOption->Value();
    const bool parents = s.CustodyCode == kShared;
    const int n = std::clamp<int>(s.MinorChildren, 0, 6);

    // 1. Only the current run shows: every text starts empty.
    FillTexts out;

    // 2. Shares of additional medical expenses; without a role the claimant
    // stands on the defendant's side.
    const QString claimShare = FormatNumber(s.ClaimIncomeShare, QStringLiteral("##.0%"));
    const QString payerShare = FormatNumber(s.PayerIncomeShare, QStringLiteral("##.0%"));
    out.pPercent = plaintiffIsClaimant ? claimShare : payerShare;
    out.dPercent = plaintiffIsClaimant ? payerShare : claimShare;

    // 3.
    out.annualOrdMed = kOrdinaryMedical;

    // 4. Health-insurance cost limits, not in nonparent custody.
    if (s.CustodyCode != kNonparent) {
        const QString claim = InsuranceLimit(s.ClaimGrossIncome, s.ClaimMonthlyNet);
        const QString payer = InsuranceLimit(s.PayerGrossIncome, s.PayerMonthlyNet);
        out.pIns = plaintiffIsClaimant ? claim : payer;
        out.dIns = plaintiffIsClaimant ? payer : claim;
    }

    // 5. Outside parent custody the grid holds the defendant's obligation.
    const float defendantOMShare = defendantIsClaimant ? s.ClaimOMSupplementShare : s.PayerOMSupplementShare;
    const float defendantPremium = defendantIsClaimant ? s.ClaimCustodianPremiumShare : s.PayerCustodianPremiumShare;
    const float defendantBenefits
        = PaidBenefits(defendantIsClaimant ? s.ClaimChildrenSocialSecurity : s.PayerChildrenSocialSecurity);

    // 6. Base support and ordinary medical.
    for (int k = n; k >= 1; --k) {
        out.cell(Support, k) = GridAmount(TierBaseSupport(k), QStringLiteral("$###,##0"));
        float om;
        if (parents) {
            om = TierOMSupplement(k);
        } else {
            // From five children on the whole share: column 6 shows what 5 shows.
            const float perChild = defendantOMShare / float(std::min(n, 5));
            om = float(std::min(k, 5)) * perChild;
        }
        out.cell(OrdMed, k) = GridAmount(om, QStringLiteral("$###,##0"));
    }

    // 7. Premium adjustment.
    for (int k = 1; k <= n; ++k)
        out.cell(Adj, k) = GridAmount(parents ? s.HealthPremiumAdjust : defendantPremium, QStringLiteral("$###,###"));

    // Child care stands in one column: the case's size, six for none.
    const int careColumn = n >= 1 && n <= 5 ? n : 6;

    // 8. Benefit credit. In parent custody the column's direction picks the
    // paying side, and only that side's payee box counts. The direction is
    // that of the amounts the column holds: child care a column does not
    // hold must not turn a credit against the party who pays there, nor
    // cents the column does not show.
    const bool claimPayee = parents && RepPayeeTicked("Form12");
    const bool payerPayee = parents && RepPayeeTicked("Form13");
    for (int k = 1; k <= n; ++k) {
        if (!parents) {
            out.cell(SS, k) = BenefitCredit(-defendantBenefits / 12.0f);
            continue;
        }
        const float care = k == careColumn ? s.DayCareSupplement : 0.0f;
        const double t = RoundDollars(double(TierBaseSupport(k))) + RoundDollars(double(TierOMSupplement(k)))
            + RoundDollars(double(s.HealthPremiumAdjust)) + RoundDollars(double(care));
        if (t > 0) {
            if (payerPayee)
                out.cell(SS, k) = BenefitCredit(-PaidBenefits(s.PayerChildrenSocialSecurity) / 12.0f);
        } else if (claimPayee) {
            out.cell(SS, k) = BenefitCredit(PaidBenefits(s.ClaimChildrenSocialSecurity) / 12.0f);
        }
    }

    // 9. Child care, signed as the grid holds it.
    const float care = !parents && defendantIsClaimant ? -s.DayCareSupplement : s.DayCareSupplement;
    out.cell(Care, careColumn) = GridAmount(care, QStringLiteral("$###,###"));

    // The order writes element 0 and the single boxes of its form without
    // Friend-of-the-Court services; the addendum element 1 alone.
    const SheetBoxes& all = Boxes();
    const bool order = which == SupportGridCopy::Order;
    const CopyBoxes& c = all.copy[order ? 0 : 1];
    for (int row = 0; row < RowCount; ++row)
        for (size_t i = 0; i < 6; ++i) Put(c.grid[size_t(row)][i], out.grid[size_t(row)][i]);
    const std::pair<VbTextBox* CopyBoxes::*, const QString*> companions[] = {{&CopyBoxes::pPercent, &out.pPercent},
        {&CopyBoxes::dPercent, &out.dPercent}, {&CopyBoxes::annualOrdMed, &out.annualOrdMed},
        {&CopyBoxes::pIns, &out.pIns}, {&CopyBoxes::dIns, &out.dIns}};
    for (const auto& [member, text] : companions) {
        Put(c.*member, *text);
        if (order)
            Put(all.second.*member, *text);
    }
}

void ShowUCSOChildColumns()
{
    auto& s = shared();
    s.WorkingChildCount = s.MinorChildren;
    const int n = s.WorkingChildCount;
    if (n < 1)
        return;
    const int m = std::min(n, 6);
    SheetBoxes& all = Boxes();
    auto show = [](VbControl* c, bool on) {
        if (c)
            c->setVisible(on);
    };
    for (int k = 1; k <= 6; ++k) {
        const bool on = k <= m;
        const size_t i = size_t(k - 1);
        for (const CopyBoxes& c : all.copy)
            for (const auto& row : c.grid) show(row[i], on);
        show(all.child[i], on);
        show(all.overnights[i], on);
        show(all.orderHead[i], on);
        show(all.addendumHead[i], on);
    }
    for (VbControl* c : all.rightNights) show(c, m >= 2);
}

// ---------------------------------------------------------------- preparer blocks

namespace {

QString Pref(const char* key)
{
    return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key));
}

} // namespace

PreparerSettings ReadPreparerSettings()
{
    auto& s = shared();
    PreparerSettings p;
    p.name = s.PreparerNameSetting = Pref("PreparerName");
    p.office = s.PreparerOfficeSetting = Pref("PreparerOffice");
    p.bar = Pref("PreparerBar");
    p.phone = Pref("PreparerPhone");
    p.address1 = Pref("PreparerAddress1");
    p.address2 = Pref("PreparerAddress2");
    p.circuit = Pref("PreparerCircuit");
    p.county = Pref("PreparerCounty");
    p.courtAddress1 = Pref("CourtAddress1");
    p.courtAddress2 = Pref("CourtAddress2");
    p.courtPhone = Pref("CourtPhone");
    p.nameCheck = Pref("UCSONameCheck");
    p.circuitCheck = Pref("UCSOCircuitCheck");
    return p;
}

QString BarAndPhoneLine(const QString& bar, const QString& phone)
{
    return QStringLiteral("Bar No: ") + bar + QStringLiteral("  ") + QStringLiteral("Phone No: ") + phone;
}

void FillPreparerBlocks(VbForm& sheet, const PreparerSettings& p)
{
    const QString lines[5] = {p.name, p.office, BarAndPhoneLine(p.bar, p.phone), p.address1, p.address2};
    auto box = [&sheet](const char* stem, int j) {
        return sheet.ctl<VbTextBox>(QString::fromLatin1(stem) + QString::number(j));
    };
    // One side written; the other side's lines that equal it emptied, exactly
    // as typed (capitals and blanks count).
    auto writeSide = [&](const char* to, const char* other) {
        for (int j = 1; j <= 5; ++j)
            if (VbTextBox* b = box(to, j))
                b->setText(lines[j - 1]);
        for (int j = 1; j <= 5; ++j)
            if (VbTextBox* b = box(other, j); b && b->Text() == lines[j - 1])
                b->setText(QString());
    };
    const bool names = p.nameCheck == QStringLiteral("Yes");
    if (names && Pref("DefendantCounsel") == QStringLiteral("True"))
        writeSide("DAttorney", "PAttorney");
    if (names && Pref("PlaintiffCounsel") == QStringLiteral("True"))
        writeSide("PAttorney", "DAttorney");
    if (p.circuitCheck == QStringLiteral("Yes")) {
        const std::pair<const char*, const QString*> court[5] = {{"Circuit", &p.circuit}, {"County", &p.county},
            {"CourtAdd1", &p.courtAddress1}, {"CourtAdd2", &p.courtAddress2}, {"CourtPhone", &p.courtPhone}};
        for (const auto& [name, text] : court)
            if (auto* b = sheet.ctl<VbTextBox>(QString::fromLatin1(name)))
                b->setText(*text);
    }
}

// ---------------------------------------------------------------- opening a case on a sheet

namespace {

// The case file read; false when it was cancelled or refused (the refusal
// has said why), and then nothing goes on.
bool CaseOpened()
{
    const OpenOutcome outcome = OpenCase();
    auto& s = shared();
    if (s.OpenCancelled == 1) {
        s.OpenCancelled = 0;
        return false;
    }
    return outcome == OpenOutcome::Opened;
}

} // namespace

void OpenUCSO()
{
    if (!CaseOpened())
        return;
    ShowOpenedCaseOnUCSO();
    // Lets the sheet paint.
    WaitUntilPainted(&forms().get<Form9>(), 250);
}

void ShowOpenedCaseOnUCSO()
{
    auto& s = shared();
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1")))
        caseWindow->Hide();
    // The container is set before it shows: a click in the wait below must
    // not find the return to another case's result.
    MDIForm1& container = forms().get<MDIForm1>();
    Form9& sheet = forms().get<Form9>();
    container.ReturnCS->setEnabled(false);
    container.Picture1->setVisible(true);
    container.Picture2->setVisible(false);
    const bool noFriend = s.UCSOFriendMode == QStringLiteral("NoFriend");
    sheet.Frame2->setVisible(noFriend);
    sheet.Frame7->setVisible(noFriend);
    container.Show();
    if (VbForm* spousal = forms().find(QStringLiteral("Form11")))
        spousal->Hide();
    sheet.Show();
    PlaceSheetAtTop(sheet);
    s.PreviewReturnForm = QStringLiteral("Frm9");
    // No run checks the opened case, so the count of minors would be the
    // last case's where this one has none: its children's rows, totals and
    // nights would print on this order.
    int16_t minors = 0;
    if (forms().get<Form1>().MinorChildrenEntered(minors))
        s.MinorChildren = minors;
    container.CalculateWS();
    ShowUCSOChildColumns();
}

void OpenUSSO()
{
    if (!CaseOpened())
        return;
    MDIForm1& container = forms().get<MDIForm1>();
    container.ReturnALM->setEnabled(false);
    container.Picture1->setVisible(false);
    container.Picture2->setVisible(true);
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1")))
        caseWindow->Hide();
    container.Show();
    if (VbForm* child = forms().find(QStringLiteral("Form9")))
        child->Hide();
    Form11& sheet = forms().get<Form11>();
    sheet.Show();
    PlaceSheetAtTop(sheet);
    shared().PreviewReturnForm = QStringLiteral("Frm11");
}
