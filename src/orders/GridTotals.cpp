// "Calculate Support Order": the child support sheet's two support grids
// totalled column by column, the case number, the child captions and the
// payer's overnights.
#include "app/Form1.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"

#include <algorithm>
#include <cfloat>

namespace {

// The rows read, in reading order; the digit of a box is its column.
const char* const kReadRows[6] = {"Support", "Adj", "OrdMed", "Care", "Other", "SS"};
enum { S, A, O, C, X, B };

VbTextBox* GridBox(Form9& sheet, const char* row, int column, int copy)
{
    return sheet.ctl<VbTextBox>(QLatin1String(row) + QString::number(column), copy);
}

// One copy of the grid: every amount read before any total is written, then
// the six columns. Returns the column totals after the benefit-credit floor;
// claimantPays, when given, marks the columns the claimant owes, a credit
// that brings the claimant's amount to 0 or past it included.
std::array<float, 6> TotalGrid(Form9& sheet, int copy, int children, std::array<bool, 6>* claimantPays = nullptr)
{
    double amount[6][6] = {}; // [row][column]
    for (int row = 0; row < 6; ++row)
        for (int n = 1; n <= 6; ++n) {
            VbTextBox* box = GridBox(sheet, kReadRows[row], n, copy);
            double value = 0;
            // Not a number, or beyond what a single-precision total can hold:
            // it counts 0 and the box is emptied.
            if (!ReadEntryValue(box->Text(), value) || !FitsSingle(value)) {
                value = 0;
                box->setText(QString());
            }
            amount[row][n - 1] = value;
        }
    std::array<float, 6> totals{};
    for (int n = 1; n <= 6; ++n) {
        double a[6];
        for (int row = 0; row < 6; ++row) a[row] = amount[row][n - 1];
        const bool within = children >= n;
        // Amounts typed with cents: a total is signed by the whole dollars
        // it shows, so a few cents below zero is "$0", not "-$0".
        GridBox(sheet, "Total", n, copy)->setText(within ? FormatDollars(RoundDollars(a[S] + a[A])) : QString());
        // Several amounts near the single range's edge can still add up past
        // it: the total then stops at the largest single value.
        const double sum = a[S] + a[A] + a[B] + a[O] + a[C] + a[X];
        float g = Sng(std::clamp(sum, -double(FLT_MAX), double(FLT_MAX)));
        const double b = a[B];
        const double r = double(g) - b;
        bool shown = within;
        if (b > 0 && r < 0) {
            if (g > 0) g = 0;
            shown = true;
        } else if (b < 0 && r > 0) {
            if (g < 0) g = 0;
            shown = true;
        } else if (b != 0 && RoundDollars(r) == 0) {
            // The other rows leave nothing owed: a credit lessens a payment,
            // it makes none the other way.
            g = 0;
        }
        GridBox(sheet, "Grand", n, copy)->setText(shown ? FormatDollars(RoundDollars(g)) : QString());
        totals[size_t(n - 1)] = g;
        if (claimantPays)
            (*claimantPays)[size_t(n - 1)] = RoundDollars(g) < 0 || RoundDollars(r) < 0;
    }
    return totals;
}

// The captions of the six child labels for K children, K = 1 .. 6; a label
// past the K-th shows a blank.
const char* const kChildCaptions[6][6] = {
    {"Child 1 - Name", " ", " ", " ", " ", " "},
    {"Child 1 (Youngest) - Name", "Child 2 (Oldest) - Name", " ", " ", " ", " "},
    {"Child 1 (Youngest) - Name", "Child 2 (Middle) - Name", "Child 3 (Oldest) - Name", " ", " ", " "},
    {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (2nd Oldest) - Name",
        "Child 4 (Oldest) - Name", " ", " "},
    {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (Middle) - Name",
        "Child 4 (2nd Oldest) - Name", "Child 5 (Oldest) - Name", " "},
    {"Child 1 (Youngest) - Name", "Child 2 (2nd Youngest) - Name", "Child 3 (3rd Youngest) - Name",
        "Child 4 (3rd Oldest) - Name", "Child 5 (2nd Oldest) - Name", "Child 6 (Oldest) - Name"},
};
const int kChildLabels[6] = {110, 33, 31, 40, 39, 184};

} // namespace

void MDIForm1::CalculateWS()
{
    auto& s = shared();
    Form9& sheet = forms().get<Form9>();
    sheet.ctl<VbTextBox>(QStringLiteral("CaseNo"))->setText(forms().get<Form1>().CaseNumber->Text());
    const int n = s.MinorChildren;
    std::array<bool, 6> claimantPays{};
    VarGrand = TotalGrid(sheet, 0, n, &claimantPays);
    s.WorkingChildCount = int16_t(n);
    if (n >= 1) {
        const int k = std::min(n, 6);
        for (int i = 0; i < 6; ++i)
            if (VbControl* label = sheet.control(QStringLiteral("t"), kChildLabels[i]))
                label->setCaption(QString::fromLatin1(kChildCaptions[k - 1][i]));
        // The grid's sign names the payer between the parents. In nonparent
        // custody the case holds no nights (the parenting-time window is
        // closed to it): the boxes are the practitioner's, kept as typed or
        // as the case file brought them back.
        if (!forms().get<Form1>().ThirdOption->Value()) {
            const auto& nights = claimantPays[size_t(k - 1)] ? s.ClaimChildNights : s.PayerChildNights;
            for (int i = 0; i < 6; ++i)
                sheet.ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i + 1))
                    ->setText(i < k ? StrText(nights[size_t(i)]) : QString());
        }
    }
    CalculateAddendumWS();
}

void MDIForm1::CalculateAddendumWS()
{
    VarGrand = TotalGrid(forms().get<Form9>(), 1, shared().MinorChildren);
}
