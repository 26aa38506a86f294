#include "orders/OrderSheets.h"

#include "app/Fitting.h"
#include "display/OrderSheetFitting.h"
#include "childsupport/ResultWindowLinks.h"
#include "common/SharedValues.h"
#include "orders/Form14.h"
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
    auto& s = shared();
    MDIForm1& container = forms().get<MDIForm1>();
    Form9& sheet = forms().get<Form9>();
    ApplyFormSettings(sheet);
    sheet.setFittedScales(s.HorizontalScale, s.VerticalScale, s.FontScale);
    sheet.placeLines();
    sheet.setLeft(0);
    sheet.setTop(0);
    s.OrderFormFont.Name = QStringLiteral("Tahoma");
    s.OrderFormFont.Size = 10;
    // The sheet itself, not its controls, takes the order font's name.
    sheet.FontSize = float(9.0 * s.FontScale);
    QFont face(s.OrderFormFont.Name);
    face.setPixelSize(std::max(1, int(std::lround(sheet.FontSize * 20.0 / sheet.tppY()))));
    sheet.setFont(face);
    // The multi-line boxes: wide enough for the sample line in their own size.
    const float width = MeasureOrderBoxWidth(*sheet.Picture1, *sheet.OtherText);
    for (VbTextArea* box : {sheet.OtherText, sheet.Reason[0], sheet.Reason[1], sheet.Reason[2]}) box->setWidth(width);
    FitOrderContainer(container);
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

void UseOrderSheets()
{
    resultWindowLinks().runUCSO = []() { RunUCSO(); };
    resultWindowLinks().changeName = []() { ShowPreparerDefaults(); };
}
