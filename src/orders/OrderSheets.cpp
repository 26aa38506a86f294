#include "orders/OrderSheets.h"

#include "app/Fitting.h"
#include "display/OrderSheetFitting.h"
#include "alimony/AlimonyWindowLinks.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "orders/Form14.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"

#include <cmath>

OrderLinks& orderLinks()
{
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
    forms().get<MDIForm1>();
    FitOrderSheet(forms().get<Form11>());
}

void RunUCSO()
{
    auto& s = shared();
    Form9& sheet = forms().get<Form9>();
    const bool noFriend = s.UCSOFriendMode == QStringLiteral("NoFriend");
    sheet.Frame2->setVisible(noFriend);
    sheet.Frame7->setVisible(noFriend);
    if (VbForm* result = forms().find(QStringLiteral("Form5"))) result->Hide();
    MDIForm1& container = forms().get<MDIForm1>();
    container.Show();
    container.Picture1->setVisible(true);
    container.Picture2->setVisible(false);
    sheet.Show();
    PlaceSheetAtTop(sheet);
    s.PreviewReturnForm = QStringLiteral("Frm9");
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
    s.PreviewReturnForm = QStringLiteral("Frm11");
    WritePreparerBlocks(sheet);
    if (orderLinks().fillUSSO) orderLinks().fillUSSO();
}

void UseOrderSheets()
{
    alimonyWindowLinks().runUSSO = []() { RunUSSO(); };
    alimonyWindowLinks().changeName = []() { ShowPreparerDefaults(); };
    resultWindowLinks().runUCSO = []() { RunUCSO(); };
    resultWindowLinks().changeName = []() { ShowPreparerDefaults(); };
}
