// The child support order sheet made ready for its printers' tests: a fresh
// interface, the sheet's settings, its boxes set by name, one rendering, and
// measures in the order font apart from the printers.
#pragma once

#include "DocRuns.h"
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "orders/Form9.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "reports/PreviewDocument.h"

#include <gtest/gtest.h>

// Starts each test with a fresh interface and default order links, then lets it fill the sheet by
// control name and render the order into a document it can read back. The printers receive only
// that document, so boxes have to be set before print is called. Height and Width measure text in
// a separate document, using the order font held in the shared values.
struct OrderSheetTest : ::testing::Test {
    ScriptedUi* ui_ = nullptr;
    Form9* sheet = nullptr;

    void SetUp() override
    {
        ui_ = &freshUi();
        orderLinks() = OrderLinks{};
        ApplyUCSOFormSettings();
        shared().UCSOFriendMode = QStringLiteral("Friend");
        sheet = &forms().get<Form9>();
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }

    // A name that finds no text box fails the test but returns only from this helper, so the
    // caller's remaining lines still run.
    void setText(const char* name, const QString& text, int index = -1)
    {
        auto* box = sheet->ctl<VbTextBox>(QString::fromLatin1(name), index);
        ASSERT_NE(box, nullptr) << name << " " << index;
        box->setText(text);
    }
    void setCheck(const char* name, int value, int index = -1)
    {
        auto* box = sheet->ctl<VbCheckBox>(QString::fromLatin1(name), index);
        ASSERT_NE(box, nullptr) << name << " " << index;
        box->setValue(value);
    }

    static PreviewDocument print(bool services = true)
    {
        return Rendered(services ? PrintChildSupportOrder : PrintChildSupportOrderNoFriend);
    }
};

// A new document per call keeps one measurement's size and bold from reaching the next; the font
// is set up completely before measuring.
inline double OrderFontMeasure(const QString& text, double points, bool bold, bool height)
{
    PreviewDocument d;
    d.DocFontName(shared().OrderFormFont.Name);
    d.DocFitToFace(QStringLiteral("Tahoma")); // as the printers measure
    d.DocFontSize(points);
    d.DocFontBold(bold);
    return height ? d.DocTextHeight(text) : d.DocTextWidth(text);
}
inline double Height(const QString& text, double points, bool bold = false)
{
    return OrderFontMeasure(text, points, bold, true);
}
inline double Width(const QString& text, double points, bool bold = false)
{
    return OrderFontMeasure(text, points, bold, false);
}
