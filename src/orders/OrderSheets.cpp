/*
 * Leads from a finished calculation to an order sheet. RunUCSO and RunUSSO hide the result window,
 * show the shared container with one of its two toolbars, show the sheet at its top, note it in
 * PreviewReturnForm and then fill its boxes. The two Apply functions load and fit the sheets
 * beforehand. UseOrderSheets hands these routes to the result windows as callbacks, which must be
 * installed before those windows' commands can reach a sheet.
 */
#include "orders/OrderSheets.h"

#include "app/Fitting.h"
#include "display/OrderSheetFitting.h"
#include "alimony/AlimonyModel.h"
#include "alimony/AlimonyWindowLinks.h"
#include "childsupport/ResultWindowLinks.h"
#include "app/Box.h"
#include "childsupport/ChildSupport.h"
#include "common/Numbers.h"
#include "common/SharedValues.h"
#include "orders/OrderFilling.h"
#include "orders/Form14.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"

#include <cmath>

OrderLinks& orderLinks()
{
    // Made on the first call and shared by every caller; the entries stay empty until their owners
    // assign them.
    static OrderLinks links;
    return links;
}

void ApplyUCSOFormSettings()
{
    MDIForm1& container = forms().get<MDIForm1>();
    FitOrderSheet(forms().get<Form9>());
    FitOrderContainer(container);
}

void ApplyUSSOFormSettings()
{
    // Called only to have the container loaded; its fitting is left to ApplyUCSOFormSettings.
    forms().get<MDIForm1>();
    FitOrderSheet(forms().get<Form11>());
}

void RunUCSO()
{
    auto& s = shared();
    // As the result window's "Show Tier Hide Tier": the run also fills the grids.
    if (s.ShowTiers == 0)
        s.ShowTiers = 1;
    else if (s.ShowTiers == 1)
        s.ShowTiers = 0;
    // Must follow the flip, so that the run sees the new ShowTiers. A second run flips it back.
    CalculateChildSupport();
    Form9& sheet = forms().get<Form9>();
    const bool noFriend = s.UCSOFriendMode == QStringLiteral("NoFriend");
    sheet.Frame2->setVisible(noFriend);
    sheet.Frame7->setVisible(noFriend);
    if (s.CustodyCode == QStringLiteral("ThirdSepHouse"))
        ShowMessage(QStringLiteral("To Generate A UCSO for Each Party In A Nonparental Custody Case, Alternately Change "
                                   "The Plaintiff/Defendant Designations On The Data Entry Screen."),
            0, QStringLiteral("Nonparental Custody UCSO"));
    if (VbForm* result = forms().find(QStringLiteral("Form5"))) result->Hide();
    MDIForm1& container = forms().get<MDIForm1>();
    container.Show();
    // Both sheets share one container, so each run shows its own toolbar and hides the other's.
    container.Picture1->setVisible(true);
    container.Picture2->setVisible(false);
    sheet.Show();
    PlaceSheetAtTop(sheet);
    s.PreviewReturnForm = QStringLiteral("Frm9");
    // A new run starts nonparent custody's nights empty: what the sheet holds
    // was typed, or written for the parents' custody, before it.
    if (s.CustodyCode == QStringLiteral("ThirdSepHouse"))
        for (int i = 1; i <= 6; ++i)
            sheet.ctl<VbTextBox>(QStringLiteral("OChild%1").arg(i))->setText(QString());
    // Runs after the boxes above are emptied, so nonparent custody is not totalled with the old
    // entries in place.
    container.CalculateWS();
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    ShowUCSOChildColumns();
}

void RunUSSO()
{
    auto& s = shared();
    if (VbForm* result = forms().find(QStringLiteral("Form3"))) result->Hide();
    MDIForm1& container = forms().get<MDIForm1>();
    Form11& sheet = forms().get<Form11>();
    if (VbForm* other = forms().find(QStringLiteral("Form9"))) other->Hide();
    container.Show();
    container.Picture1->setVisible(false);
    container.Picture2->setVisible(true);
    sheet.Show();
    PlaceSheetAtTop(sheet);
    // The return key is spelled "Frm11", unlike the lookup name "Form11".
    s.PreviewReturnForm = QStringLiteral("Frm11");
    FillPreparerBlocks(sheet, ReadPreparerSettings());
    // The month's amount the result window shows for the same award.
    sheet.SpouseSup->setText(FormatNumber(MonthlyAlimony(s.AlimonyAward), QStringLiteral("$##,###,##0")));
}

void UseOrderSheets()
{
    // Calling this again only replaces the same entries. The saveCase and printer entries are not
    // set here.
    alimonyWindowLinks().runUSSO = []() { RunUSSO(); };
    alimonyWindowLinks().changeName = []() { ShowPreparerDefaults(); };
    resultWindowLinks().runUCSO = []() { RunUCSO(); };
    orderLinks().openUCSO = []() { OpenUCSO(); };
    orderLinks().openUSSO = []() { OpenUSSO(); };
    resultWindowLinks().changeName = []() { ShowPreparerDefaults(); };
}
