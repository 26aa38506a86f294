/*
 * Supplies the fixed tables from which the two income windows can be laid out and captioned by one
 * shared body of code. Each of the two functions builds a constant IncomeTwin on its first call
 * and hands back a reference to that same object from then on, so nothing here depends on call
 * order or changes at run time. The values are matched to the struct's fields purely by position,
 * which ties both tables to the declaration order in the header. A field added, removed or moved
 * there has to be changed at the same place in both tables.
 */
#include "income/IncomeTwin.h"

// Row captions keep their own dots and blanks per window.
const IncomeTwin& ClaimIncomeTwin()
{
    // The run of strings after the caption arrays has no names to check it: leaving one out still
    // compiles, moves each later text into the field before it and leaves the last one empty. The
    // same holds inside the arrays, where a missing row caption shifts the following rows up and
    // blanks row 14. Captions stand in display order, which is not IncomeItem order: row 3 is the
    // FICA-only income, yet index 3 of the enum is Self, and row 6 is long term gains, which is LT
    // at index 10. Indexing captions by IncomeItem would therefore mislabel amounts.
    static const IncomeTwin twin{
        0, "Form12", QStringLiteral("CLAIMANT'S INCOME"), 11475, 150, 90, 6975,
        QStringLiteral("Adjustments To Gross Income For Fed Tax Calculation"),
        "Claim", "LabelC", "Claimant", "Claim",
        "Frame1", "Frame2", "Picture5", "Picture2", "Picture3", "Picture1", "Picture4", false,
        "Label15", "Label1", "Label12",
        "ClaimMFJ", "ClaimItemizedCheck", "ClaimSelfCheck", "ClaimGrossInc",
        false, false,
        {375, 720, 1050, 1410, 1755, 2085, 2445, 2805, 3165, 3510, 3870, 4230, 4575, 4935, 5475, 5805}, 300,
        60, 2850, 2895, 9750,
        {465, 825, 1185, 1545, 1905, 2265, 2625}, 8130,
        {
        QStringLiteral("Earned Wages and Salaries Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc).................................."),
        QStringLiteral("Qualified Tips (not above) Received as an Employee, Subject To FICA and State Tax but not Fed Tax.........................."),
        QStringLiteral("Overtime Premium (not above ) Received as an Employee, Subject To FICA/State Tax but not Fed Tax........................"),
        QStringLiteral("Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc).............................."),
        QStringLiteral("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)......................"),
        QStringLiteral("Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)..................................."),
        QStringLiteral("Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax)........................................................."),
        QStringLiteral("Active Military Pay (Subject to Federal Income Tax and FICA but not State Tax)......................................................."),
        QStringLiteral("Pensions (Subject to Fed Tax, Portion may be subject to State Tax)......................."),
        QStringLiteral("Income Subject to Federal Tax but not State Tax ( US Bond Interest, Etc)............................................................."),
        QStringLiteral("Income Subject to State Tax but not Federal Taxes (Interest on Out-of-State Munis, Etc)........................................."),
        QStringLiteral("Income Not Subject to Fed/State Taxes (Int. on MI Muni Bonds, Prior Alimony Ordered After 2018, Etc)........................."),
        QStringLiteral("Social Security Benefits Received (Portion May Be Subject to Fed Tax, but not State Tax).........................................."),
        QStringLiteral("Social Security Benefits Received by Children Based on This Party's Earnings Record (Not Taxed)................................"),
        QStringLiteral("Income Subject to Fed/State Tax but not FICA (Prior Alimony Ordered Before 2019, Unemployment).............................."),
        },
        {
        QStringLiteral("Child Support Paid for the Children of Other Relationships (See MCSFM 2.08)........................................................."),
        QStringLiteral("Health Insurance Paid for Other Children Obligated to Support (See MCSFM 2.08).................................................."),
        QStringLiteral("Court Ordered Term Life Insurance Paid when Children are the Beneficiaries (See MCSFM 2.07D).................................."),
        QStringLiteral("Mandatory Withholdings that are a Condition of Employment (Union Dues, Etc, MCSFM 2.07C)..................................."),
        QStringLiteral("Net Actual Cost of Mandatory Health Care Coverage for Claimant (as Individual, MCSFM 2.07F)...................................."),
        QStringLiteral("Alimony Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction......................................"),
        QStringLiteral("Alimony Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction.............................."),
        },
        QStringLiteral("Claimant"),
        QStringLiteral("Claimant's MFJ Status Requires Income Entries For New Spouse"),
        QStringLiteral("Claimant's MFJ Status Requires Prior Alimony Entries For New Spouse If Applicable"),
        QStringLiteral("Check this box if the Other Party (or the nonparent custodian) is the \"representative payee\" of "
                       "the Children's SS Benefits listed above"),
        QStringLiteral("Enter All As YEARLY Values "),
        QStringLiteral("Yearly IRA Deduction Entered on Schedule 1 (Up to $7,500, or $8,600 if over age 50)..............................."),
        QStringLiteral("Other Yearly Income Adjustments Entered on Form 1040 Schedule 1......................................................"),
        QStringLiteral("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions......................................"),
        QStringLiteral("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments)........................................."),
        QStringLiteral("Federal Tax Income Deductions Available Only To Self Employed Individuals"),
        QStringLiteral("See Program Documentation For Guidelines Regarding An Itemized Deduction Entry"),
        QStringLiteral("Check if Claimant is Age 65 or Older (adds $2050 to Standard  Deduction (HH/Single) or $1650 "
                       "(MFS/MFJ) and up to a $6K Senior Credit"),
        QStringLiteral("For MFJ, Check if Claimant's Spouse is Age 65 or Older (adds additional $1650 to Standard "
                       "Deduction and an additional $6K Senior Credit"),
        QStringLiteral("Claimant Uses the Standard Deduction for Federal Taxes ($16.1K for Single or MFS, $32.2K MFJ, $24.15K HH)"),
        QStringLiteral("Claimant Uses an Itemized Deduction for Federal Taxes (Enter Total Yearly Recurring Itemized Deductions)"),
        QStringLiteral("No Longer USed but Keep"),
        QStringLiteral("This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT"),
        QStringLiteral("Claimant has No Qualifying Children"),
        QStringLiteral("There is One Qualifying Child that resides with the Claimant at Least One Half of the Year"),
        QStringLiteral("There are Two Qualifying Children that reside with the Claimant at Least One Half of the Year"),
        QStringLiteral("There are Three or More Qualifying Children that reside with the Claimant at Least One Half of the Year"),
        QStringLiteral("Other Federal Tax Credits Taken on Form 1040............................."),
        QStringLiteral("Check Here To Apply An Additional $500 To The Claimant's Standard Deduction For Real Estate Taxes Paid"),
        QStringLiteral("Check one of the options below if the Claimant was born after 1946 and is age 67 or older as then el"
                       "igible to elect the MI Standard Deduction (20K for S/HH/MFS filers or 40K MFJ). The MI Standard Dedu"
                       "ction will be used in lieu of any MI Pension Deduction (if less than the MI Standard Deduction) or w"
                       "ill be applied if no Pension Income was entered on Tab 1. If Claimant was Born After 1952, electing "
                       "the MI Standard Deduction will only reduce state taxable income in certain situations in which case "
                       "the program will only apply if favorable."),
        QStringLiteral("Claimant Born between 1946 and 1952"),
        QStringLiteral("Claimant Born after 1952 but Age 67 or Older"),
        QStringLiteral("Claimant"), QStringLiteral("IMPUTE CLAIMANT'S INCOME"),
    };
    // The reference stays valid until the program ends, so callers may keep it, and the name
    // pointers inside refer to string literals that must not be freed. Positions are in twips,
    // 1440 to the inch, or 15 to a pixel at 96 dpi: the width 11475 comes to 765 pixels. The
    // sixteenth row top belongs to the total, so here the total row starts at 5805 and, being 300
    // high, ends at 6105. A change to the last item's top or to the height should keep the total
    // clear of its neighbours.
    return twin;
}

// Builds the other party's table once and returns it by reference. Control names can't be carried
// over from the claimant's table, because the same name marks different things in the two windows:
// Frame1 is the gross income frame there and the allowable deductions frame here, and Label1 and
// Label12 trade places as the state tax and mortgage notes. Nor can names be put together from the
// prefix throughout: the gross income box is PayGrossInc, not PayerGrossInc, and the age and
// Michigan boxes start with Other. Code serving both windows has to take its names from the table
// it was given.
const IncomeTwin& PayerIncomeTwin()
{
    // Places are listed singly because the spacing is uneven: the deduction tops 405, 770, 1120
    // and 1470 are 365, 350 and 350 apart, while the claimant's run in even steps of 360. Seven
    // deduction captions serve nine amounts, since the two alimony rows each have a spouse amount
    // as well. The wording differs by more than the party's name, as in the row for untaxed
    // income, so one window's texts can't be made from the other's by replacement. Dollar limits
    // and ages in the captions are display text; editing them alters no calculation in these
    // tables.
    static const IncomeTwin twin{
        1, "Form13", QStringLiteral("OTHER PARTY'S INCOME"), 11445, 75, 60, 7005,
        QStringLiteral("Fed Tax Adjusted Gross Income "),
        "Payer", "LabelP", "Other", "Other",
        "Frame2", "Frame1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture1", true,
        "IRADeductLabel", "Label12", "Label1",
        "PayerMFJ", "PayerItemizedCheck", "PayerSelfCheck", "PayGrossInc",
        true, true,
        {405, 750, 1080, 1455, 1845, 2190, 2565, 2925, 3285, 3645, 4005, 4365, 4725, 5085, 5595, 5970}, 360,
        75, 2895, 2895, 9780,
        {405, 770, 1120, 1470, 1835, 2200, 2565}, 8115,
        {
        QStringLiteral("Earned Wages and Salaries, Subject to FICA and Fed/State Tax (Box 1 of Form W-2, Etc)..........................................."),
        QStringLiteral("Qualified Tips (not above) Received as an Employee, Subject To FICA and State Tax but not Fed Tax.........................."),
        QStringLiteral("Overtime Premium (not above ) Received as an Employee, Subject To FICA/State Tax but not Fed Tax........................"),
        QStringLiteral("Earned Income Only Subject to FICA (Included on Form W-2 but not in Box 1, 401K Contribs, Etc)..............................."),
        QStringLiteral("Business Income (Subject to SE/FICA Taxes and Fed/State Taxes)......................"),
        QStringLiteral("Short Term Capital Gains, Annuities, Interest (Subject to Fed/NII/State Tax but not FICA/SE)..................................."),
        QStringLiteral("Long Term Capital Gains (Subject to Lower Federal Tax Rates and NII Tax).........................................................."),
        QStringLiteral("Active Military Pay (Subject to Federal Income Tax and FICA but not State Tax)......................................................."),
        QStringLiteral(" Pensions (Subject to Fed Tax, Portion may be subject to State Tax)......................."),
        QStringLiteral("Income Subject to Federal Tax but not State Tax ( US Bond Interest, Etc)............................................................."),
        QStringLiteral("Income Subject to State Tax but not Federal Taxes (Interest on Out-of-State Munis, Etc)........................................."),
        QStringLiteral("Income Not Subject to Fed or State Tax (Interest on In-State Municipal Bonds, Etc)................................................"),
        QStringLiteral("Social Security Benefits Received (Portion May Be Subject to Fed Tax, but not State Tax).........................................."),
        QStringLiteral("Social Security Benefits Received by Children Based on This Party's Earnings Record (Not Taxed)................................"),
        QStringLiteral("Income Subject to Fed/State Tax but not FICA (Prior Alimony Ordered Before 2019, Unemployment).............................."),
        },
        {
        QStringLiteral("Child Support Paid for the Children of Other Relationships (See MCSFM 2.08)........................................................"),
        QStringLiteral("Health Insurance Paid for Other Children Obligated to Support (See MCSFM 2.08)................................................."),
        QStringLiteral("Court Ordered Term Life Insurance Paid when Children are the Beneficiaries (See MCSFM 2.07D)................................."),
        QStringLiteral("Mandatory Withholdings that are a Condition of Employment (Union Dues, Etc, MCSFM 2.07C)..................................."),
        QStringLiteral("Net Actual Cost of Mandatory Health Care Coverage for Other Party (as Individual, MCSFM 2.07F)................................"),
        QStringLiteral("Alimony Paid to Spouses from Prior Marriages (Ordered Before 2019) and a Fed AGI Deduction....................................."),
        QStringLiteral("Alimony Paid to Spouses from Prior Marriages (Ordered After 2018) and Not a Fed AGI Deduction.............................."),
        },
        QStringLiteral("Other Party"),
        QStringLiteral("Other Party's MFJ Status Requires Income Entries For New Spouse"),
        QStringLiteral("Other Party's Married Filing Jointly Status Requires Prior Alimony Entries For New Spouse If Applicable"),
        QStringLiteral("Check this box if the Claimant (or the nonparent custodian) is the \"representative payee\" of the "
                       "Children's SS Benefts listed above"),
        QStringLiteral("Enter All As YEARLY Values"),
        QStringLiteral("Yearly IRA Deduction Entered on Schedule 1 (Up to $7,500, or $8,600 if over age 50)..............................."),
        QStringLiteral("Other Yearly Income Adjustments Entered on Form 1040 Schedule 1......................................................"),
        QStringLiteral("SEP, SIMPLE, KEOGH and Other Self-employed Yearly Retirement Contributions........................................"),
        QStringLiteral("Self-employed Yearly Health Insurance Deduction (Up to 100% of Payments).........................................."),
        QStringLiteral("Federal Tax Income Adjustments Available Only To Self Employed Individuals"),
        QStringLiteral("See Program Documentation For Guidelines Regarding An Itemized Deduction Entry"),
        QStringLiteral("Check if Other Party is Age 65 or Older (adds $2050 to Standard Deduction (HH/Single) or $1650 "
                       "(MFS/MFJ) and up to a $6K Senior Credit"),
        QStringLiteral("For MFJ, Check if Other's Spouse is Age 65 or Older (adds additional $1650 to Standard Deduction "
                       "and an additional $6K Senior Credit"),
        QStringLiteral("Other Party Uses the Standard Deduction for Federal Taxes ($16.1K for Single or MFS, $32.2K MFJ, $24.15K HH)"),
        QStringLiteral("Other Party Uses an Itemized Deduction for Federal Taxes (Enter Total Yearly Recurring Itemized Deductions)"),
        QStringLiteral("No Longer Used"),
        QStringLiteral("Note: This Program Will Automatically Calculate Any Child Tax Credits And Child Care Credits, BUT"),
        QStringLiteral("Other Party has No Qualifying Children"),
        QStringLiteral("There is One Qualifying Child that resides with Other Party at Least One Half of the Year"),
        QStringLiteral("There are Two Qualifying Children that reside with Other Party at Least One Half of the Year"),
        QStringLiteral("There are Three or More Qualifying Children that reside with Other Party at Least One Half of the Year"),
        QStringLiteral("Other Federal Tax Credits Taken on Form 1040......................."),
        QStringLiteral("Check Here To Apply An Additional $500 To The Other Party's Standard Deduction For Real Estate Taxes Paid"),
        QStringLiteral("Check one of the options below if the Other Party was born after 1946 and is age 67 or older as then"
                       " eligible to elect the MI Standard Deduction (20K for S/HH/MFS filers or 40K MFJ). The MI Standard D"
                       "eduction will be used in lieu of any MI Pension Deduction (if less than the MI Standard Deduction) o"
                       "r will be applied if no Pension Income was entered on Tab 1. If Other Party was Born After 1952, ele"
                       "cting the MI Standard Deduction will only reduce state taxable income in certain situations in which"
                       " case the program will only apply if favorable."),
        QStringLiteral("Other Party Born between 1946 and 1952"),
        QStringLiteral("Other Party Born after 1952 but Age 67 or Older"),
        QStringLiteral("Other Party"), QStringLiteral("IMPUTE OTHER PARTY'S INCOME"),
    };
    // Long texts are split into adjacent literals that the compiler joins with nothing between
    // them, and some splits fall inside a word: "ele" and "cting" become "electing". A blank
    // belongs in a piece only where the finished sentence needs one, so rewrapping must carry the
    // existing blanks along. QStringLiteral lays out the string data at compile time, so building
    // the table copies no text, and callers that copy a QString out of it share that data until
    // they modify their copy.
    return twin;
}
