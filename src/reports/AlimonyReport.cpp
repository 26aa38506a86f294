#include "reports/AlimonyReport.h"

#include "alimony/AlimonyModel.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "reports/PreviewDocument.h"
#include "reports/ReportWriting.h"

#include <algorithm>
#include <optional>

using namespace ReportGrid;

namespace {

QString Fmt(double value, const char* pattern) { return FormatNumber(value, QString::fromLatin1(pattern)); }
QString Num(int value) { return QString::number(value); }

struct Writer {
    PreviewDocument& doc;
    const AlimonyReportInputs& in;
    const SharedValues& s = shared();

    double upperTop = 0, leftBottom = 0, tableTop = 0;

    void font(double size, bool bold)
    {
        doc.DocFontSize(size);
        doc.DocFontBold(bold);
    }
    void line(const QString& text = QString()) { doc.DocParagraph(text); }

    void title()
    {
        if (in.claimantName.isEmpty() || in.claimantName == QStringLiteral(" ")) {
            line(QStringLiteral("Alimony Report"));
            line();
        } else {
            WriteLabelledLine(doc, QStringLiteral("Alimony Report For:  "), in.claimantName);
        }
        if (!in.caseNumber.isEmpty() && in.caseNumber != QStringLiteral(" ")) {
            WriteLabelledLine(doc, QStringLiteral("Case Number:  "), in.caseNumber);
        }
        line();
        WritePreparerLines(doc, ReadPreparerBlock());
        line();
        line();
    }

    QString awardSentence() const
    {
        const float award = in.suggestedAward;
        if (award <= 0)
            return QStringLiteral(" No Alimony Is Recommended");
        const QString yearly = Fmt(award, "$###,###,##0");
        const QString monthly = Fmt(MonthlyAlimony(award), "$###,###,##0");
        if (in.caseScore >= 25)
            return QStringLiteral(" Recommended Alimony Is ") + yearly + QStringLiteral(" Per Year  Or  ") + monthly
                + QStringLiteral(" Per Month.");
        return QStringLiteral(" If Alimony Is Awarded, ") + yearly + QStringLiteral(" Per Year  Or  ") + monthly
            + QStringLiteral(" Per Month Is Suggested.");
    }

    void leftUpperBlock()
    {
        font(14, true);
        upperTop = doc.DocY();
        line(QStringLiteral("Case Score Summary"));
        font(10, false);
        line();
        doc.DocText(QStringLiteral("The Case Score on a Scale of 0 to 100 is: "));
        font(10, true);
        {
            // The score box takes any text: one too long for the line goes on
            // over the next lines of this column, not across the case data.
            const double margin = doc.DocMarginRight();
            doc.DocMarginRight(PageWidth - (CaseDataX - doc.DocTextWidth(QStringLiteral(" "))));
            line(in.caseScoreText);
            doc.DocMarginRight(margin);
        }
        font(10, false);
        line();
        line(in.strengthText);
        line();
        font(14, true);
        line(QStringLiteral("Alimony Recommendations"));
        font(10, false);
        line();
        line(in.termLine1);
        line(in.termLine2);
        line();
        font(14, true);
        line(QStringLiteral("Suggested Alimony Award"));
        font(10, false);
        line();
        // Before the case data: a suggestion too wide for it (an income of
        // 1e30) is set smaller.
        doc.DocTextWithin(awardSentence(), CaseDataX - doc.DocTextWidth(QStringLiteral(" ")));
        line();
        line();
        line();
        leftBottom = doc.DocY();
    }

    void caseData()
    {
        ReportWideLines columnLines(doc);
        doc.DocY(upperTop);
        font(14, true);
        doc.DocX(CaseDataX);
        line(QStringLiteral("Case Data"));
        font(10, false);
        line();
        // One value column for the block, whether or not its sample row is written.
        const double valueX = CaseDataX + doc.DocTextWidth(QStringLiteral(" Claimant's % Of Nights"));
        // "= 100.0%", all the nights with one parent, would end inside the
        // quarter inch a printer does not reach: it is set smaller there.
        auto pair = [&](const QString& label, const QString& value) {
            doc.DocX(CaseDataX);
            doc.DocText(label);
            doc.DocX(valueX);
            doc.DocTextWithin(QStringLiteral(" = ") + value, PageWidth - 360);
            line();
        };
        auto at = [&](const QString& text) {
            doc.DocX(CaseDataX);
            line(text);
        };
        pair(QStringLiteral(" Years Of Marriage"), NumberText(s.YearsOfMarriage));
        pair(QStringLiteral(" Age Of Claimant"), NumberText(s.ClaimantAge));
        pair(QStringLiteral(" Claimant Ed/Skill"), NumberText(s.SkillScore));
        line();
        pair(QStringLiteral(" Number Of Children"), Num(s.ChildrenBorn));
        pair(QStringLiteral(" Number Of Minors"), Num(s.MinorChildren));
        if (s.CustodyCode == QStringLiteral("Split")) {
            line();
            at(QStringLiteral("    - Split Custody -"));
            pair(QStringLiteral(" Claimant's Children"), Num(s.ClaimSplitChildren));
            pair(QStringLiteral(" Other's Children"), Num(s.PayerSplitChildren));
        }
        if (s.CustodyCode == QStringLiteral("Shared")) {
            line();
            at(QStringLiteral("    - Av. Parenting Time - "));
            pair(QStringLiteral(" Claimant's Av. Nights"), Fmt(s.ClaimAverageNights, "##0.0"));
            pair(QStringLiteral(" Other's Av. Nights"), Fmt(s.PayerAverageNights, "##0.0"));
            pair(QStringLiteral(" Claimant's % Of Nights"), Fmt(Sng(double(s.ClaimAverageNights) / 365.0), "##0.0%"));
            pair(QStringLiteral(" Other's % Of Nights"), Fmt(Sng(double(s.PayerAverageNights) / 365.0), "##0.0%"));
        }
        line();
        at(QStringLiteral(" St. Exempts/Children < Age 17"));
        at(QStringLiteral(" Claimant = ") + Num(s.ClaimStateExemptions) + QStringLiteral("/") + Num(s.ClaimChildrenUnder17));
        at(QStringLiteral(" Other Party = ") + Num(s.PayerStateExemptions) + QStringLiteral("/")
            + Num(s.PayerChildrenUnder17));
        line();
        doc.DocX(CaseDataX);
        doc.DocText(QStringLiteral(" Claimant's File Status: "));
        line(FilingStatusAbbreviation(s.ClaimFilingStatus));
        doc.DocX(CaseDataX);
        doc.DocText(QStringLiteral(" Other's File Status: "));
        line(FilingStatusAbbreviation(s.PayerFilingStatus));
        if (s.ChildrenBorn != 0) {
            at(QStringLiteral(" "));
            switch (s.CaregiverCode) {
            case 1: at(QStringLiteral(" Primary Caregiver: Claimant")); break;
            case 2: at(QStringLiteral(" Caregiving: Shared Equally")); break;
            case 3: at(QStringLiteral(" Primary Caregiver: Other")); break;
            default: break;
            }
        }
        line();
        line();
    }

    void tableHeading()
    {
        doc.DocY(std::max(leftBottom, doc.DocY()));
        QString claimWord, payerHeading = QStringLiteral("Other Party "), payerWord;
        const QString& c = s.CustodyCode;
        if (c == QStringLiteral("NoMinors"))
            claimWord = payerWord = QStringLiteral("(no minors)");
        else if (c == QStringLiteral("Cust"))
            claimWord = QStringLiteral("(custodial)"), payerWord = QStringLiteral("(non-custodial)");
        else if (c == QStringLiteral("NonCust"))
            claimWord = QStringLiteral("(non-custodial)"), payerWord = QStringLiteral("(custodial)");
        else if (c == QStringLiteral("Shared"))
            claimWord = payerWord = QStringLiteral(" ");
        else if (c == QStringLiteral("Split"))
            claimWord = payerWord = QStringLiteral("(split custody)");
        else if (c == QStringLiteral("ThirdSepHouse"))
            claimWord = payerWord = QStringLiteral("(Nonparent Custody)"), payerHeading = QStringLiteral("Other ");
        font(14, true);
        doc.DocText(QStringLiteral("Claimant "));
        font(13, false);
        doc.DocText(claimWord);
        font(14, true);
        doc.DocX(PayerLabelX);
        doc.DocText(payerHeading);
        font(13, false);
        doc.DocText(payerWord);
        font(14, true);
        doc.DocX(CaseDataX);
        line(QStringLiteral("Present Value"));
        line();
        font(10, false);
        tableTop = doc.DocY();
    }

    struct Column {
        bool claimant;
        double valueRight;
        float gross, deductions, stateLocal, payroll, federal, credits, dayCare, premium, net;
        QString filing;
    };

    Column column(bool claimant) const
    {
        if (claimant)
            return { true, ClaimValueRight, s.ClaimGrossIncome, s.ClaimAllowableDeductions, s.ClaimStateLocalTax,
                s.ClaimPayrollTax, s.ClaimFederalTax, s.ClaimTaxCredits, s.ClaimNetDayCareRounded, s.ClaimHealthPremium,
                in.claimNetWithAlimony, s.ClaimFilingStatus };
        return { false, PayerValueRight, s.PayerGrossIncome, s.PayerAllowableDeductions, s.PayerStateLocalTax,
            s.PayerPayrollTax, s.PayerFederalTax, s.PayerTaxCredits, s.PayerNetDayCareRounded, s.PayerHealthPremium,
            in.payerNetWithAlimony, s.PayerFilingStatus };
    }

    void row(const Column& c, const QString& label, const QString& amount, const QString& remark = QString())
    {
        if (!c.claimant)
            doc.DocX(PayerLabelX);
        doc.DocText(label);
        if (!remark.isEmpty()) {
            doc.DocFontSize(8);
            doc.DocText(remark);
            doc.DocFontSize(10);
        }
        WriteRightAligned(doc, c.valueRight, amount);
    }

    // Yearly child support from the claimant's side: received as "$", paid as "-$".
    QString childSupport(const Column& c) const
    {
        const float claim = s.ClaimChildSupport;
        const float yearly = Sng(double(claim) * 12.0);
        const float negated = Sng(-double(claim) * 12.0);
        const QString& code = s.CustodyCode;
        if (code == QStringLiteral("ThirdSepHouse")) {
            if (c.claimant)
                return claim > 0 ? Fmt(yearly, "$##,###,##0") : Fmt(negated, "-$##,###,##0");
            const float payer = s.PayerChildSupport;
            return payer > 0 ? Fmt(Sng(double(payer) * 12.0), "$##,###,##0")
                             : Fmt(Sng(-double(payer) * 12.0), "-$##,###,##0");
        }
        // With "NonCust" a positive amount is support the claimant pays.
        const bool receivesWhenPositive = (code != QStringLiteral("NonCust")) == c.claimant;
        if (claim > 0)
            return Fmt(yearly, receivesWhenPositive ? "$##,###,##0" : "-$##,###,##0");
        return Fmt(negated, receivesWhenPositive ? "-$##,###,##0" : "$##,###,##0");
    }

    void writeColumn(const Column& c)
    {
        const QString prorated = c.filing == QStringLiteral("MFJ") ? QStringLiteral(" (prorated)") : QString();
        const bool minors = s.CustodyCode != QStringLiteral("NoMinors");
        row(c, QStringLiteral(" Gross Income"), Fmt(c.gross, "$##,###,##0"));
        row(c, QStringLiteral(" Alimony"), Fmt(in.award, c.claimant ? "$##,###,##0" : "-$##,###,##0"));
        if (s.ClaimAllowableDeductions > 0 || s.PayerAllowableDeductions > 0) {
            if (c.deductions > 0)
                row(c, QStringLiteral(" Allowable Deducts"), Fmt(c.deductions, "-$##,###,##0"));
            else
                line();
        }
        row(c, QStringLiteral(" State/Local Tax"),
            c.stateLocal >= 0 ? Fmt(c.stateLocal, "-$##,###,##0") : Fmt(-c.stateLocal, "+$##,###,##0"), prorated);
        row(c, QStringLiteral(" FICA/SE"), Fmt(c.payroll, "-$##,###,##0"));
        row(c, QStringLiteral(" Federal Tax"), Fmt(c.federal, "-$##,###,##0"), prorated);
        row(c, QStringLiteral(" Tax Credits"), Fmt(c.credits, "+$##,###,##0"), QStringLiteral(" (except care credit)"));
        if (minors) {
            row(c, QStringLiteral(" Child Support    "), childSupport(c));
            row(c, QStringLiteral(" Net Day Care Paid"), Fmt(Sng(double(c.dayCare) * 12.0), "-$##,###,##0"));
            row(c, QStringLiteral(" Health Ins Paid"), Fmt(Sng(double(c.premium) * 12.0), "-$##,###,##0"));
        }
        WriteRightAligned(doc, c.valueRight, QStringLiteral("------------"));
        row(c, c.claimant ? QStringLiteral(" Net Income") : QStringLiteral(" Net Income "), Fmt(c.net, "$##,###,##0"));
    }

    void table()
    {
        writeColumn(column(true));
        doc.DocY(tableTop);
        writeColumn(column(false));
        if (s.ClaimChildCare != 0 || s.PayerChildCare != 0) {
            line();
            doc.DocFontSize(8);
            line(QStringLiteral(" Note: Net Day Care Includes Any Child Care Tax Credit"));
            doc.DocFontSize(10);
            line();
        }
        line();
        font(10, true);
        line(in.taxNote);
        doc.DocFontBold(false);
        doc.DocFontSize(8);
    }

    // Not requested: nothing, the empty text, or a value not above 0.
    bool presentValueRequested(double& value) const
    {
        const Variant& pv = in.presentValue;
        if (pv.isEmpty() || (pv.isText() && pv.toText().isEmpty()))
            return false;
        if (pv.isNumber())
            value = pv.toDouble();
        else if (!ReadNumeric(pv.toText(), value))
            return false;
        return value > 0;
    }

    void presentValue()
    {
        const double pageMargin = doc.DocMarginRight();
        ReportWideLines columnLines(doc);
        doc.DocX(CaseDataX);
        doc.DocY(tableTop);
        // The column's lines end by the right margin, set smaller where they
        // would pass it: the discount rate prints as typed, and one typed to
        // many places wrapped back to the left margin, over the claimant's column.
        auto at = [&](const QString& text) {
            doc.DocX(CaseDataX);
            doc.DocTextWithin(text, PageWidth - pageMargin);
            line();
        };
        double value = 0;
        if (!presentValueRequested(value)) {
            font(8, false);
            at(QStringLiteral("No Present Value Calc Requested"));
            return;
        }
        font(10, false);
        at(QStringLiteral("  ") + Fmt(value, "$##,###,##0"));
        line();
        line();
        font(8, false);
        at(QStringLiteral("Duration In Years = ") + NumberText(in.presentValueYears));
        line();
        at(QStringLiteral("Tax Rate = ") + NumberText(in.presentValueTaxRate));
        line();
        at(QStringLiteral("Discount Rate = ") + in.discountText);
        line();
    }

    void footer()
    {
        font(8, false);
        WriteReportFooter(doc, AlimonyFooterY, AlimonyReportFooter);
        doc.DocFontSize(10);
        doc.DocEnd();
    }
};

} // namespace

void PrintAlimonyReport(PreviewDocument& doc, const AlimonyReportInputs& in)
{
    Writer w { doc, in };
    StartReport(doc);
    w.title();
    w.leftUpperBlock();
    w.caseData();
    w.tableHeading();
    w.table();
    w.presentValue();
    w.footer();
}
