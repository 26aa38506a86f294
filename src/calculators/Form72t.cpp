#include "calculators/Form72t.h"

#include "app/Box.h"
#include "calculators/WholeFigures.h"
#include "common/Numbers.h"
#include "ui/Ui.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>

#include <algorithm>
#include <cmath>

namespace {
// The wheel, over the table's rows or its scroll bar, turns the table by
// three of its rows a notch (the bar's own wheel went by three 50-twip
// arrow steps, under half a row on a large screen), never past a page.
class WheelByRows : public QObject {
public:
    WheelByRows(QObject* parent, QScrollBar* bar, std::function<float()> rowHeight)
        : QObject(parent)
        , bar_(bar)
        , rowHeight_(std::move(rowHeight))
    {
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Wheel || !bar_->isVisible()) return false;
        auto* wheel = static_cast<QWheelEvent*>(e);
        pending_ += wheel->angleDelta().y();
        const int notches = pending_ / 120;
        pending_ -= notches * 120;
        const int step = std::min(bar_->pageStep(), std::max(1, int(std::lround(3 * rowHeight_()))));
        bar_->setValue(bar_->value() - notches * step);
        return true;
    }

private:
    QScrollBar* bar_;
    std::function<float()> rowHeight_;
    int pending_ = 0; // a fine wheel's part of a notch
};

constexpr VbColor ResultCyan = VbColor(0xFFFFC0);
constexpr float PictureDesignTop = -75;
constexpr float PictureDesignLeft = -30;
constexpr float PictureDesignWidth = 7095;
constexpr float ViewDesignHeight = 5280;
}

Form72t::Form72t()
    : CalculatorWindow(QStringLiteral("Form72t"))
{
    auto result = [&](const char* name, TwipsRect r) {
        auto* b = box(name, r, Frame17, ResultCyan);
        b->setLocked(true);
        return b;
    };

    Frame16 = frame("Frame16", { 120, 90, 4560, 5085 }, "IRA Holder's Personal And Account Status", nullptr, true);
    Frame7 = bare("Frame7", { 240, 240, 4095, 645 }, Frame16);
    Label1 = label("Label1", { 120, 270, 1815, 255 }, Frame7, "IRA Holder's Name");
    HolderName = box("HolderName", { 1620, 180, 2325, 375 }, Frame7);
    Frame2 = frame("Frame2", { 240, 1003, 4095, 675 }, "Current Age of IRA Holder", Frame16);
    CurrentAgeYrs = box("CurrentAgeYrs", { 180, 210, 615, 375 }, Frame2);
    Label3 = label("Label3", { 900, 300, 1605, 255 }, Frame2, "Yrs (59 Maximum)");
    Frame3 = frame("Frame3", { 210, 1766, 4125, 675 }, "Holder's Age When 72(t) Withdrawals End", Frame16);
    AgeEndYrs = box("AgeEndYrs", { 210, 210, 615, 375 }, Frame3);
    Label2 = label("Label2", { 960, 300, 2865, 225 }, Frame3, "Yrs (Minimum 5 yrs from Current Age)");
    Frame8 = frame("Frame8", { 180, 2529, 4140, 760 }, "Current Balance in IRA Account", Frame16);
    IRAAmount = box("IRAAmount", { 210, 240, 2055, 405 }, Frame8);
    Frame5 = frame("Frame5", { 150, 3375, 4200, 765 }, "120% of Federal Mid-Term Interest Rate", Frame16);
    InterestRate = box("InterestRate", { 150, 210, 735, 405 }, Frame5);
    Label6 = label("Label6", { 1050, 330, 1815, 225 }, Frame5, "(As a Percentage)");
    AboutInterest = button("AboutInterest", { 3510, 210, 525, 435 }, Frame5, "?");
    Frame4 = frame("Frame4", { 180, 4200, 4170, 795 }, "Expected Interest Earned on IRA Account", Frame16);
    IraInterestRate = box("IraInterestRate", { 150, 240, 735, 405 }, Frame4);
    Label10 = label("Label10", { 1050, 420, 1815, 225 }, Frame4, "(As a Percentage)");

    Frame14 = bare("Frame14", { 120, 5265, 4560, 1485 }, nullptr);
    Frame13 = frame("Frame13", { 150, 210, 4215, 1095 }, "72(t) Method (for projected account balance)", Frame14);
    MethodMin = option("MethodMin", { 240, 270, 2625, 195 }, Frame13, "Life Expectancy (Minimum)");
    MethodAmort = option("MethodAmort", { 240, 540, 1815, 195 }, Frame13, "Amortization");
    MethodAnnuity = option("MethodAnnuity", { 240, 810, 1815, 195 }, Frame13, "Annuity");
    About = button("About", { 2400, 510, 1695, 495 }, Frame13, "About These Methods");

    Frame19 = bare("Frame19", { 120, 6840, 4545, 975 }, nullptr);
    Run72TReport = button("Run72TReport", { 105, 225, 2715, 495 }, Frame19, "Calculate 72(t) Withdrawals");
    Return = button("Return", { 2955, 225, 1455, 495 }, Frame19, "Return");
    // Made after the buttons, so that in a screen image it covers them.
    TradeMark = bare("TradeMark", { 0, 30, 4575, 945 }, Frame19);
    TradeMark->setBackColor(Colors::White);
    lblCompanyProduct = brand(TradeMark, "lblCompanyProduct", 180, 3975, "72(t) IRA Withdrawal Calculator");
    lblProductName = brand(TradeMark, "lblProductName", 495, 3975, "Tallyra for Michigan");
    TradeMark->setVisible(false);

    Frame17 = frame("Frame17", { 4770, 60, 7155, 1965 }, "Allowable Penalty-Free Withdrawals (By 72(t) Method)", nullptr,
        true);
    Label8 = label("Label8", { 3330, 240, 1605, 195 }, Frame17, "Yearly Withdrawal");
    Label9 = label("Label9", { 5400, 240, 1605, 225 }, Frame17, "Monthly Withdrawals");
    Label4 = label("Label4", { 180, 630, 2715, 225 }, Frame17, "Life Expectancy (Minimum) Method");
    LEYearly = result("LEYearly", { 3000, 480, 2055, 405 });
    LEMonthly = result("LEMonthly", { 5220, 480, 1875, 405 });
    Label5 = label("Label5", { 1170, 1080, 1665, 225 }, Frame17, "Amortization Method");
    AmortYearly = result("AmortYearly", { 3000, 960, 2055, 405 });
    AmortMonthly = result("AmortMonthly", { 5220, 960, 1875, 405 });
    Label7 = label("Label7", { 1470, 1530, 1335, 225 }, Frame17, "Annuity Method");
    AnnuityYearly = result("AnnuityYearly", { 3000, 1440, 2055, 405 });
    AnnuityMonthly = result("AnnuityMonthly", { 5190, 1440, 1875, 405 });

    Frame12 = frame("Frame12", { 4755, 2115, 7185, 5715 }, IraTableCaption, nullptr, true);
    VScroll1 = add<VbScrollBar>(CtlSpec { QStringLiteral("VScroll1"), -1, { 6780, 270, 285, 5355 }, 8.25f, false, Frame12 },
        Qt::Vertical);
    VScroll1->setMin(0);
    VScroll1->setMax(10000);
    VScroll1->setSmallChange(50);
    Picture2 = add<VbPictureBox>(
        CtlSpec { QStringLiteral("Picture2"), -1, { 210, 300, 6615, ViewDesignHeight }, 8.25f, false, Frame12 }, true);
    Picture2->setBackColor(Colors::WindowBackground);
    Picture2->setForeColor(Colors::WindowText);
    Picture1 = add<VbPictureBox>(CtlSpec { QStringLiteral("Picture1"), -1,
                                      { PictureDesignLeft, PictureDesignTop, PictureDesignWidth, 20000 }, 8.25f, false, Picture2 },
        false);
    Picture1->setBackColor(Colors::White);
    Picture1->setForeColor(VbColor(0));
    HScroll1 = add<VbScrollBar>(
        CtlSpec { QStringLiteral("HScroll1"), -1, { 210, 5295, 6615, 285 }, 8.25f, false, Frame12 }, Qt::Horizontal);
    HScroll1->setMin(0);
    HScroll1->setMax(0);
    HScroll1->setSmallChange(50);
    HScroll1->setVisible(false);

    MethodAnnuity->setValue(true);

    Run72TReport->onClick([this]() { Run72TReport_Click(); });
    VScroll1->onChange([this]() { VScroll1_Change(); });
    auto* wheel = new WheelByRows(this, VScroll1->bar(), [this]() { return Picture1->TextHeight(); });
    for (QWidget* w : { Picture2->widget(), Picture1->widget(), static_cast<QWidget*>(VScroll1->bar()) })
        w->installEventFilter(wheel);
    HScroll1->onChange([this]() { HScroll1_Change(); });

    buildFrame();
}

void Form72t::RemoveForm72CurrencyChars(QString& text) { RemoveDollarsAndCommas(text); }

void Form72t::refuse(const IraRefusal& r)
{
    if (auto* b = ctl<VbTextBox>(r.focus)) b->SetFocus();
    ui().beep();
    ShowMessage(r.message, 0, QStringLiteral("Entry Error"));
}

int16_t Form72t::CheckDataEntry4()
{
    IraEntries e;
    e.CurrentAgeYrs = CurrentAgeYrs->Text();
    e.AgeEndYrs = AgeEndYrs->Text();
    e.IRAAmount = IRAAmount->Text();
    e.InterestRate = InterestRate->Text();
    e.IraInterestRate = IraInterestRate->Text();
    e.MethodAmort = MethodAmort->Value();
    e.MethodAnnuity = MethodAnnuity->Value();
    e.MethodMin = MethodMin->Value();
    if (const auto refusal = CheckIraEntries(e, kept)) {
        refuse(*refusal);
        return 1;
    }
    return 0;
}

void Form72t::Run72TReport_Click()
{
    if (CheckDataEntry4() == 1) return;
    CalculateIRAWithdrawals();
}

void Form72t::CalculateIRAWithdrawals()
{
    // Everything is computed before anything is shown, so a result that is no
    // finite number leaves the earlier ones on the window.
    const IraOutcome out = CalculateIra(kept);
    if (!out.result) {
        refuse(out.refusal);
        return;
    }
    const IraResult& r = *out.result;
    VbTextBox* boxes[6] = { LEYearly, LEMonthly, AmortYearly, AmortMonthly, AnnuityYearly, AnnuityMonthly };
    for (int n = 0; n < 6; ++n)
        ShowWhole(*boxes[n], r.boxes[n]);
    Frame12->setCaption(r.caption);
    drawTable(r);
}

void Form72t::drawTable(const IraResult& r)
{
    // The table's width and its window's height as the last fitting made
    // them, whatever an earlier table widened or shortened: the frame, which
    // no code resizes, carries the fitting's scales.
    const float tableWidth = PictureDesignWidth * (Frame12->Width() / Frame12->design().width);
    const float viewHeight = ViewDesignHeight * (Frame12->Height() / Frame12->design().height);
    Picture1->Cls();
    // The columns stand at fixed twips while the fitting enlarges the font:
    // the font is kept small enough for a three-digit age, and for the
    // widest nine-digit figure and each heading a column takes, before the
    // next column starts.
    const float c = (tableWidth - 400) / 5;
    const float gap = 60;
    float shrink = 1;
    auto fit = [&](const QString& widest, float room) {
        const float w = Picture1->TextWidth(widest);
        if (w > room) shrink = std::min(shrink, room / w);
    };
    fit(QStringLiteral("888"), 600 - 100 - gap);
    for (const char* widest : { "-$888,888,888", "Begin Balance", "Expected Gain", "End Balance" })
        fit(QString::fromLatin1(widest), c - gap);
    if (shrink < 1) Picture1->setFontSize(Picture1->FontSize() * shrink);

    // A longer figure widens its column and moves the later ones right; the
    // table then scrolls sideways rather than draw figures over each other.
    const QString heads[5] = { QStringLiteral("Age"), QStringLiteral("Begin Balance"), QStringLiteral("Withdrawal"),
        QStringLiteral("Expected Gain"), QStringLiteral("End Balance") };
    float widest[5] = {};
    for (int n = 0; n < 5; ++n) {
        widest[n] = Picture1->TextWidth(heads[n]);
        for (const IraRow& row : r.rows)
            widest[n] = std::max(widest[n], Picture1->TextWidth(row.cells[n]));
    }
    // A widened column keeps a wider gap, so long figures side by side
    // still read as separate.
    const float wideGap = 3 * gap;
    float x[5] = { 100, 600, 0, 0, 0 };
    for (int n = 2; n < 5; ++n)
        x[n] = x[n - 1] + (widest[n - 1] + gap <= c ? c : widest[n - 1] + wideGap);
    // The design picture reaches under the vertical bar; only figures past
    // the window's right edge call for the sideways bar.
    const float contentRight = x[4] + widest[4] + wideGap;
    const float width = std::max(tableWidth, contentRight);
    if (width != Picture1->Width()) Picture1->setWidth(width);

    auto at = [&](float left, const QString& text, bool endLine = false) {
        Picture1->CurrentX = left;
        Picture1->Print(text, endLine);
    };
    Picture1->CurrentY = 150;
    for (int n = 0; n < 5; ++n)
        at(x[n], heads[n], n == 4);
    Picture1->Print(QString());
    for (const IraRow& row : r.rows)
        for (int n = 0; n < 5; ++n)
            at(x[n], row.cells[n], n == 4);

    // The sideways bar only when the table is wider than its window; it
    // takes the bottom of the window, so the rows above it stay in reach.
    const float hidden = contentRight + PictureDesignLeft - Picture2->Width();
    const bool sideways = hidden > 0;
    HScroll1->setVisible(sideways);
    Picture2->setHeight(sideways ? viewHeight - HScroll1->Height() : viewHeight);
    HScroll1->setMax(sideways ? int(std::ceil(hidden)) : 0);
    HScroll1->setLargeChange(std::max(1, int(Picture2->Width() * 0.9f)));
    if (!sideways) Picture1->setLeft(PictureDesignLeft);

    // Every row inside the picture, and the scroll bar reaching just past the
    // last row rather than over the blank rest of the picture.
    const float needed = Picture1->CurrentY + Picture1->TextHeight();
    if (Picture1->Height() < needed) Picture1->setHeight(needed);
    VScroll1->setMax(std::max(0, int(std::ceil(needed - Picture2->Height()))));
    // A click in the track, and the wheel, which moves no more than that,
    // turn the table by most of a window, as the sideways bar does.
    VScroll1->setLargeChange(std::max(1, int(Picture2->Height() * 0.9f)));
}

void Form72t::VScroll1_Change()
{
    const int v = VScroll1->Value();
    Picture1->setTop(v != 0 ? -float(v) : PictureDesignTop);
}

void Form72t::HScroll1_Change() { Picture1->setLeft(PictureDesignLeft - float(HScroll1->Value())); }
