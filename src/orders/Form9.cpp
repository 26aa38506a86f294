#include "orders/Form9.h"

#include "app/Box.h"
#include "app/Form1.h"
#include "common/SharedValues.h"
#include "display/MouseScroll.h"
#include "orders/Form14.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "reports/DirectPrinter.h"
#include "reports/FormVS.h"
#include "ui/EventHooks.h"
#include "ui/Ui.h"

#include <QMenu>

const char* const kUCSOReduceSample = "Now is the time for all good men to come to the aid of their country. The quick "
                                      "red fox jumped over the lazy brown dog. Very good fox. Bad Doggy! Where is the "
                                      "Kitty?";

namespace {
constexpr double kReduceRatio = 0.86;
constexpr uint32_t kPaper = 0xFFFFFF;
}

Form9::Form9() : VbForm(QStringLiteral("Form9"))
{
    setCaption(QStringLiteral("Michign UCSO"));
    clientDesign = true;
    setDesign(0, 0, 11910, 69765);
    setBackColor(VbColor(kPaper));
    FontSize = 9;

    BuildSheet(*this, table(), kPaper);
    DeviationServed = ctl<VbCheckBox>(QStringLiteral("DeviationServed"));
    Modified = ctl<VbCheckBox>(QStringLiteral("Modified"));
    Provisions = ctl<VbCheckBox>(QStringLiteral("Provisions"));
    Frame2 = ctl<VbFrame>(QStringLiteral("Frame2"));
    Frame7 = ctl<VbFrame>(QStringLiteral("Frame7"));
    Frame13 = ctl<VbFrame>(QStringLiteral("Frame13"));
    Picture1 = ctl<VbPictureBox>(QStringLiteral("Picture1"));
    Picture2 = ctl<VbPictureBox>(QStringLiteral("Picture2"));
    OtherText = ctl<VbTextArea>(QStringLiteral("OtherText"));
    for (int i = 0; i < 3; ++i) Reason[size_t(i)] = ctl<VbTextArea>(QStringLiteral("Reason"), i);

    // The menus take the container's menu bar, not one of the sheet's own.
    auto topMenu = [this](const char* name, const char* caption) {
        auto* m = new QMenu(QString::fromLatin1(caption), this);
        return add<VbMenu>(QString::fromLatin1(name), -1, m->menuAction());
    };
    auto item = [this](const char* name, const char* caption, VbMenu* parent) {
        return addMenuItem(QString::fromLatin1(name), QString::fromLatin1(caption), parent);
    };
    File = topMenu("File", "     File");
    SaveWorksheet = item("SaveWorksheet", "Save  Data To File", File);
    line1 = item("line1", "-", File);
    OpenWorksheet = item("OpenWorksheet", "Open Data From File", File);
    line3 = item("line3", "-", File);
    Quit = item("Quit", "Quit", File);
    Print = topMenu("Print", "     Print");
    PreviewPrintWS = item("PreviewPrintWS", "Preview And Print This UCSO", Print);
    line2 = item("line2", "-", Print);
    NameOfFont = topMenu("NameOfFont", "      Font");
    ChangeFont = item("ChangeFont", "Change UCSO Font", NameOfFont);
    Zoom = topMenu("Zoom", "     Size");
    ZoomIn = item("ZoomIn", "Reduce Sheet Size", Zoom);
    line5 = item("line5", "-", Zoom);
    ZoomOut = item("ZoomOut", "Full Size", Zoom);
    Preparer = topMenu("Preparer", "     Preparer Defaults");
    ChangeMargin = item("ChangeMargin", "Change Preparer's Default Name And Office", Preparer);

    SaveWorksheet->onClick([this]() { SaveWorksheet_Click(); });
    OpenWorksheet->onClick([this]() { OpenWorksheet_Click(); });
    Quit->onClick([this]() { Quit_Click(); });
    PreviewPrintWS->onClick([this]() { PreviewPrintWS_Click(); });
    ChangeFont->onClick([this]() { ChangeFont_Click(); });
    ZoomIn->onClick([this]() { ZoomIn_Click(); });
    ZoomOut->onClick([this]() { ZoomOut_Click(); });
    ChangeMargin->onClick([]() { ShowPreparerDefaults(); });

    // The three deviation boxes keep one state; a change by code counts too.
    QObject::connect(DeviationServed->box(), &QCheckBox::toggled, DeviationServed->box(),
        [this](bool) { deviationClicked(DeviationServed, Provisions, Modified); });
    QObject::connect(Modified->box(), &QCheckBox::toggled, Modified->box(),
        [this](bool) { deviationClicked(Modified, DeviationServed, Provisions); });
    QObject::connect(Provisions->box(), &QCheckBox::toggled, Provisions->box(),
        [this](bool) { deviationClicked(Provisions, DeviationServed, Modified); });

    for (const SheetRow* row : table().withFlag(SheetFlag::WidthLimited)) {
        auto* box = ctl<VbTextBox>(row->name, row->index);
        EventHooks hooks;
        hooks.keyDown = [this, box](int keyCode, int) { LimitTextToBoxWidth(*box, keyCode); };
        HookEvents(*box, std::move(hooks));
    }
    installQuoteFilter();
    placeLines();
}

std::vector<VbMenu*> Form9::menuBarMenus() const
{
    return {File, Print, NameOfFont, Zoom, Preparer};
}

void Form9::Form_Load()
{
    limiterBeepArmed_ = 0;
    forms().get<MDIForm1>().hostSheet(*this);
}

void Form9::Form_Activate()
{
    HookMouseWheel(this);
}

void Form9::mouseMoveEvent(QMouseEvent* e)
{
    VbForm::mouseMoveEvent(e);
    Form_MouseMove();
}

void Form9::Form_MouseMove()
{
    const int16_t turn = GetWheelDirection(this);
    if (turn != 0) ScrollSheetContainer(this, turn);
}

void Form9::Form_Unload(int& cancel)
{
    // The sheet never closes on its own: the program quits, or it stays, and
    // then keeps its wheel.
    cancel = 1;
    if (shared().QuitConfirmed != 1) AskToQuitProgram();
    if (shared().QuitConfirmed == 1) UnhookMouseWheel(this);
}

// ---------------------------------------------------------------- commands

void Form9::SaveWorksheet_Click()
{
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Hide();
    if (orderLinks().saveCase) orderLinks().saveCase();
    Show();
}

void Form9::OpenWorksheet_Click()
{
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Hide();
    if (orderLinks().openUCSO) orderLinks().openUCSO();
    if (VbForm* spousal = forms().find(QStringLiteral("Form11"))) spousal->Hide();
    Show();
}

void Form9::Quit_Click()
{
    AskToQuitProgram();
}

void Form9::PreviewPrintWS_Click()
{
    if (VbForm* mdi = forms().find(QStringLiteral("MDIForm1")))
        if (VbControl* toolbar = mdi->control(QStringLiteral("Picture1"))) toolbar->setVisible(false);
    Hide();
    FormVS& preview = OpenPreviewWindow(false);
    // Once for both passes: the second one's page totals count the
    // continuation pages the first one found.
    auto& s = shared();
    s.UCSOExtraPages = 0;
    s.AddendumExtraPages = 0;
    auto pass = [&preview]() {
        WritePreviewDocument(preview, PreviewKind::ChildSupportOrder, [](VbPreview& doc) {
            const auto& links = orderLinks();
            const auto& printer = shared().UCSOFriendMode == QStringLiteral("NoFriend")
                ? links.printChildSupportOrderNoFriend
                : links.printChildSupportOrder;
            if (printer) printer(doc);
        });
    };
    pass();
    preview.Show();
    pass();
}

void Form9::ChangeFont_Click()
{
    auto& font = shared().OrderFormFont;
    QFont chosen(font.Name);
    chosen.setPointSizeF(9);
    if (!ui().chooseFont(this, chosen)) return;
    const QString name = chosen.family();
    Printer().FontName = name;
    font.Name = name;
    font.Size = 9; // the dialog offers no other size
    Printer().FontSize = 9;
    for (VbControl* c : controls())
        if (c->hasFont()) c->setFontName(name);
    Picture1->setFontSize(9);
    RewrapTextAreas();
}

void Form9::ZoomIn_Click()
{
    auto& s = shared();
    if (s.UCSOSheetSize != QStringLiteral("Large")) return;
    s.UCSOSheetSize = QStringLiteral("Small");
    ReduceSheetSize();
}

void Form9::ZoomOut_Click()
{
    auto& s = shared();
    if (s.UCSOSheetSize != QStringLiteral("Small")) return;
    s.UCSOSheetSize = QStringLiteral("Large");
    RestoreSheetSize();
}

// ---------------------------------------------------------------- width limiter

void Form9::LimitTextToBoxWidth(VbTextBox& box, int keyCode)
{
    const QString text = box.Text();
    Picture1->setFontName(shared().OrderFormFont.Name);
    Picture1->setFontSize(9);
    const float w = Picture1->TextWidth(text);
    if (keyCode == 8) {
        box.setLocked(false);
        limiterBeepArmed_ = 1;
        return;
    }
    // The box's width as designed, whatever the screen, the sheet's size or
    // the other sheet's size command: a quotient of the current width by the
    // shared scales drifts from it when either changed since the fitting.
    const float limit = box.design().width - 300;
    if (w > limit) {
        box.setLocked(true);
        if (limiterBeepArmed_ == 1) {
            limiterBeepArmed_ = 0;
            ui().beep();
        }
        return;
    }
    box.setLocked(false);
    limiterBeepArmed_ = 1;
}

// ---------------------------------------------------------------- deviation boxes

void Form9::deviationClicked(VbCheckBox* clicked, VbCheckBox* first, VbCheckBox* second)
{
    if (clicked->Value() != 0) {
        Frame13->setVisible(false);
        for (VbCheckBox* other : {first, second})
            if (other->Value() == 0) other->setValue(1);
    } else {
        Frame13->setVisible(true);
        for (VbCheckBox* other : {first, second})
            if (other->Value() == 1) other->setValue(0);
    }
}

// ---------------------------------------------------------------- size

void Form9::setFittedScales(float horizontal, float vertical, float font)
{
    fitH_ = horizontal;
    fitV_ = vertical;
    fitF_ = font;
    sizeFactor_ = 1;
}

void Form9::placeLines()
{
    const float h = float(double(fitH_) * sizeFactor_), v = float(double(fitV_) * sizeFactor_);
    for (const SheetRow* row : table().ofKind(SheetCtl::Line)) {
        auto* line = dynamic_cast<VbLine*>(control(row->name, row->index));
        if (!line) continue;
        line->X1 = row->x * h;
        line->Y1 = row->y * v;
        line->X2 = row->w * h;
        line->Y2 = row->h * v;
        line->update();
    }
}

void Form9::scalingPass()
{
    // From the design at the fitted scales times the size factor, so that
    // "Full Size" gives the fitted sheet back exactly. Shrinking sets the
    // font before the place, enlarging after it.
    const bool shrinking = shared().SheetReduceRatio <= 1;
    const float h = float(double(fitH_) * sizeFactor_), v = float(double(fitV_) * sizeFactor_),
                f = float(double(fitF_) * sizeFactor_);
    for (VbControl* c : controls()) {
        if (shrinking) c->fitFont(f);
        c->fitLeft(h);
        c->fitTop(v);
        c->fitHeight(v);
        c->fitWidth(h);
        if (!shrinking) c->fitFont(f);
    }
    placeLines();
}

void Form9::RewrapTextAreas()
{
    for (VbTextArea* box : {OtherText, Reason[0], Reason[1], Reason[2]}) {
        const float kept = box->Width();
        box->setWidth(1440);
        box->setWidth(kept);
    }
}

void Form9::ReduceSheetSize()
{
    Hide();
    OrigTextBoxWidth = OtherText->Width();
    Picture2->setFontSize(OtherText->FontSize());
    Picture2->setFontName(OtherText->FontName());
    QString measured = OtherText->Text();
    if (OtherText->Width() - 340 > Picture2->TextWidth(measured)) measured = QString::fromLatin1(kUCSOReduceSample);
    const float oldWidth = Picture2->TextWidth(measured);
    shared().SheetReduceRatio = kReduceRatio;
    sizeFactor_ = kReduceRatio;
    scalingPass();
    Picture2->setFontSize(OtherText->FontSize());
    Picture2->setFontName(OtherText->FontName());
    const float newWidth = Picture2->TextWidth(measured);
    if (oldWidth > 0) {
        const float width = float(340.0 + double(newWidth) / double(oldWidth) * (double(OrigTextBoxWidth) - 340.0));
        OtherText->setWidth(width);
        for (VbTextArea* r : Reason) r->setWidth(OtherText->Width());
    }
    RewrapTextAreas();
    Show();
    PlaceSheetAtTop(*this);
}

void Form9::RestoreSheetSize()
{
    Hide();
    shared().SheetReduceRatio = 1.0 / kReduceRatio;
    sizeFactor_ = 1;
    scalingPass();
    for (VbTextArea* box : {OtherText, Reason[0], Reason[1], Reason[2]}) box->setWidth(OrigTextBoxWidth);
    RewrapTextAreas();
    Show();
    PlaceSheetAtTop(*this);
}
