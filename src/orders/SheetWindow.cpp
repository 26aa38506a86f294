#include "orders/SheetWindow.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "display/MouseScroll.h"
#include "display/OrderSheetFitting.h"
#include "orders/Form14.h"
#include "orders/MDIForm1.h"
#include "ui/EventHooks.h"
#include "ui/Ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <memory>
#include <limits>

const char* const kOrderReduceSample = "Now is the time for all good men to come to the aid of their country. The quick "
                                       "red fox jumped over the lazy brown dog. Very good fox. Bad Doggy! Where is the "
                                       "Kitty?";

namespace {
constexpr double kReduceRatio = 0.86;
constexpr uint32_t kPaper = 0xFFFFFF;
}

SheetWindow::SheetWindow(const QString& name, const SheetProfile& profile) : VbForm(name), profile_(profile)
{
    setCaption(QString::fromLatin1(profile.caption));
    clientDesign = true;
    setDesign(0, 0, profile.designWidth, profile.designHeight);
    setBackColor(VbColor(kPaper));
    FontSize = 9;

    BuildSheet(*this, table(), kPaper);
    Picture1 = ctl<VbPictureBox>(QStringLiteral("Picture1"));
    Picture2 = ctl<VbPictureBox>(QStringLiteral("Picture2"));
    for (const auto& [areaName, index] : profile.areas)
        areas_.push_back(ctl<VbTextArea>(QString::fromLatin1(areaName), index));
    OtherText = areas_.front();

    // The menus take the container's menu bar, not one of the sheet's own.
    for (const SheetMenuRow& row : profile.menus) {
        VbMenu* made = nullptr;
        if (row.parent < 0) {
            auto* m = new QMenu(QString::fromLatin1(row.caption), this);
            made = add<VbMenu>(QString::fromLatin1(row.name), -1, m->menuAction());
            topMenus_.push_back(made);
        } else {
            made = addMenuItem(QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                menuRows_[size_t(row.parent)]);
        }
        menuRows_.push_back(made);
        switch (row.command) {
        case SheetCommand::None: break;
        case SheetCommand::Save: made->onClick([this]() { SaveCommand(); }); break;
        case SheetCommand::Open: made->onClick([this]() { OpenCommand(); }); break;
        case SheetCommand::Quit: made->onClick([this]() { QuitCommand(); }); break;
        case SheetCommand::Preview: made->onClick([this]() { PreviewCommand(); }); break;
        case SheetCommand::Font: made->onClick([this]() { FontCommand(); }); break;
        case SheetCommand::Reduce: made->onClick([this]() { ReduceCommand(); }); break;
        case SheetCommand::Full: made->onClick([this]() { FullCommand(); }); break;
        case SheetCommand::Preparer: made->onClick([]() { ShowPreparerDefaults(); }); break;
        }
    }

    for (const SheetRow* row : table().withFlag(SheetFlag::WidthLimited)) {
        auto* box = ctl<VbTextBox>(row->name, row->index);
        EventHooks hooks;
        hooks.keyDown = [this, box](int keyCode, int) { LimitTextToBoxWidth(*box, keyCode); };
        HookEvents(*box, std::move(hooks));
        // The text before the latest change, whichever of Qt's two signals
        // for a user's edit comes first.
        auto seen = std::make_shared<std::pair<QString, QString>>(box->Text(), box->Text());
        QObject::connect(box->edit(), &QLineEdit::textChanged, box->edit(), [seen, box](const QString& now) {
            // The change signal of an edit the limiter has already taken back
            // arrives after the limiter's own: it no longer is the box's text.
            if (now != box->Text()) return;
            seen->first = seen->second;
            seen->second = now;
        });
        QObject::connect(box->edit(), &QLineEdit::textEdited, box->edit(), [this, box, seen](const QString& now) {
            LimitInsertionToBoxWidth(*box, seen->second == now ? seen->first : seen->second);
        });
    }
    // Saving shows the sheet again beside the preview of its order: an edit
    // there makes that preview another order than the sheet's.
    const auto edited = [this]() {
        if (isVisible()) ClosePreviewOf(profile_.previewKind);
    };
    for (const SheetRow& row : table().rows()) {
        VbControl* c = control(row.name, row.index);
        if (auto* t = dynamic_cast<VbTextBox*>(c))
            QObject::connect(t->edit(), &QLineEdit::textChanged, this, edited);
        else if (auto* a = dynamic_cast<VbTextArea*>(c))
            QObject::connect(a->edit(), &QPlainTextEdit::textChanged, this, edited);
        else if (auto* b = dynamic_cast<VbCheckBox*>(c))
            QObject::connect(b->box(), &QCheckBox::toggled, this, edited);
        else if (auto* o = dynamic_cast<VbOptionButton*>(c))
            QObject::connect(o->button(), &QRadioButton::toggled, this, edited);
    }
    installQuoteFilter();
    placeLines();
}

VbMenu* SheetWindow::menu(const char* name) const
{
    for (size_t i = 0; i < profile_.menus.size(); ++i)
        if (qstrcmp(profile_.menus[i].name, name) == 0) return menuRows_[i];
    return nullptr;
}

void SheetWindow::Form_Load()
{
    limiterBeepArmed_ = 0;
    forms().get<MDIForm1>().hostSheet(*this);
}

void SheetWindow::Form_Activate()
{
    HookMouseWheel(this);
}

void SheetWindow::mouseMoveEvent(QMouseEvent* e)
{
    VbForm::mouseMoveEvent(e);
    Form_MouseMove();
}

void SheetWindow::Form_MouseMove()
{
    const int16_t turn = GetWheelDirection(this);
    if (turn != 0) ScrollSheetContainer(this, turn);
}

void SheetWindow::Form_Unload(int& cancel)
{
    // The sheet never closes on its own: the program quits, or it stays and
    // keeps its wheel.
    cancel = 1;
    if (shared().QuitConfirmed != 1) AskToQuitProgram();
    if (shared().QuitConfirmed == 1) UnhookMouseWheel(this);
}

// ---------------------------------------------------------------- commands

void SheetWindow::SaveCommand()
{
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Hide();
    if (orderLinks().saveCase) orderLinks().saveCase();
    Show();
}

void SheetWindow::OpenCommand()
{
    if (VbForm* caseWindow = forms().find(QStringLiteral("Form1"))) caseWindow->Hide();
    if (const auto& open = orderLinks().*profile_.open) open();
    if (VbForm* other = forms().find(QString::fromLatin1(profile_.otherSheet))) other->Hide();
    Show();
}

void SheetWindow::keepReturnBox()
{
    QWidget* focus = QApplication::focusWidget();
    returnBox_ = focus && isAncestorOf(focus) ? focus : nullptr;
}

// At the sheet's top the box given back may stand below the first screen.
void SheetWindow::keepReturnBoxInSight()
{
    QWidget* focus = QApplication::focusWidget();
    auto* mdi = dynamic_cast<MDIForm1*>(forms().find(QStringLiteral("MDIForm1")));
    if (mdi && focus && isAncestorOf(focus)) mdi->clientArea()->ensureWidgetVisible(focus);
}

QWidget* SheetWindow::takeReturnBox()
{
    QWidget* box = returnBox_;
    returnBox_.clear();
    return box;
}

void SheetWindow::QuitCommand()
{
    AskToQuitProgram();
}

void SheetWindow::PreviewCommand()
{
    if (VbForm* mdi = forms().find(QStringLiteral("MDIForm1"))) {
        if (profile_.previewHidesBothToolbars) {
            for (const char* bar : {"Picture1", "Picture2"})
                if (VbControl* toolbar = mdi->control(QString::fromLatin1(bar))) toolbar->setVisible(false);
        } else if (VbControl* toolbar = mdi->control(QString::fromLatin1(profile_.toolbar))) {
            toolbar->setVisible(false);
        }
    }
    keepReturnBox();
    Hide();
    FormVS& preview = OpenPreviewWindow(false);
    // Once for every pass: a later pass's page totals count the continuation
    // pages the first one found.
    auto& s = shared();
    s.UCSOExtraPages = 0;
    s.AddendumExtraPages = 0;
    const SheetProfile& p = profile_;
    auto pass = [&preview, &p]() {
        WritePreviewDocument(preview, p.previewKind, [&p](VbPreview& doc) {
            const bool noFriend = shared().*p.friendMode == QStringLiteral("NoFriend");
            const auto& printer = orderLinks().*(noFriend ? p.printNoFriend : p.printFriend);
            if (printer) printer(doc);
        });
    };
    pass();
    preview.Show();
    for (int i = 1; i < p.previewPasses; ++i) pass();
}

void SheetWindow::FontCommand()
{
    auto& font = shared().OrderFormFont;
    QFont chosen(font.Name);
    chosen.setPointSizeF(9);
    if (!ui().chooseFont(this, chosen)) return;
    const QString name = chosen.family();
    // An order previewed before was written in the face it replaces.
    if (name != font.Name) CloseOrderPreviews();
    // The orders take their face from the order font alone. Handed to the
    // program's printer as well, it became the heading face of the next
    // direct printout (and of that one only).
    font.Name = name;
    font.Size = 9; // the dialog offers no other size
    {
        const CaptionBatch batch(*this);
        for (VbControl* c : controls())
            if (c->hasFont()) c->setFontName(name);
        if (profile_.fontResetsMeasure) Picture1->setFontSize(9);
    }
    RewrapTextAreas();
}

// Every caption pass (a new face, a size command, a case opened in another
// face) sets the captions back first: the labels a wider face leaves cut are
// drawn smaller again after each. The sheet's own face needs none of it.
void SheetWindow::AfterCaptionPass()
{
    if (shared().OrderFormFont.Name != OrderFont().Name) FitCaptionsToTheirBoxes();
}

// A face wider than the sheet's own can leave a caption the caption pass
// cannot fit, its room taken by the text beside it ("c. Abatement (Payer" of
// item 10c) or by the frame around it (the deviation's box 1b of the
// no-friend form): such a label or box is drawn smaller until its caption
// fits.
void SheetWindow::FitCaptionsToTheirBoxes()
{
    for (VbControl* c : controls()) FitCaptionToItsBox(*c);
}

void SheetWindow::FitCaptionToItsBox(VbControl& c)
{
    if (dynamic_cast<VbLabel*>(&c) || c.kind() == CtlKind::CheckBox || c.kind() == CtlKind::OptionButton)
        ShrinkCaptionToItsBox(c, std::max(1, int(c.exactFontPixels() * 0.6)), false);
}

// A caption worded anew alone (the other form's wording, the children's
// column headings) is fitted as a pass fits it: in a wider face the spousal
// order's item 7 lost its line ends after the switch of form.
void SheetWindow::AfterCaptionShown(VbControl& c)
{
    if (shared().OrderFormFont.Name != OrderFont().Name) FitCaptionToItsBox(c);
}

void SheetWindow::ReduceCommand()
{
    QString& size = shared().*profile_.sizeState;
    if (size != QStringLiteral("Large")) return;
    size = QStringLiteral("Small");
    ReduceSheetSize();
}

void SheetWindow::FullCommand()
{
    QString& size = shared().*profile_.sizeState;
    if (size != QStringLiteral("Small")) return;
    size = QStringLiteral("Large");
    RestoreSheetSize();
}

// ---------------------------------------------------------------- width limiter

VbPictureBox& SheetWindow::OrderFontMeasure() const
{
    Picture1->setFontName(shared().OrderFormFont.Name);
    Picture1->setFontSize(9);
    return *Picture1;
}

float SheetWindow::PrintedWidth(const QString& text) const
{
    return OrderFontMeasure().TextWidth(text);
}

// The box's width as designed, whatever the screen, the sheet's size or the
// other sheet's size command: a quotient of the current width by the shared
// scales drifts from it when either changed since the fitting.
float SheetWindow::WidthLimit(const VbTextBox& box) const
{
    // A room beside a printed label is weighed as the text is: an edit
    // without a key came to it with the size a resize had left.
    return std::min(box.design().width, PrintedRoom(box, OrderFontMeasure())) - 300;
}

void SheetWindow::LimitInsertionToBoxWidth(VbTextBox& box, const QString& before)
{
    const QString now = box.Text();
    const qsizetype common = std::min(now.size(), before.size());
    qsizetype head = 0;
    while (head < common && now[head] == before[head]) ++head;
    qsizetype tail = 0;
    while (tail < common - head && now[now.size() - 1 - tail] == before[before.size() - 1 - tail]) ++tail;
    const QString inserted = now.mid(head, now.size() - head - tail);
    // A paste over a selection may hold no more characters than it replaced
    // and still be wider. One letter is weighed too: a typed one passed the
    // key rule already and passes here, but one an input method commits, or
    // a drop or the box's menu brings, raises no key.
    if (inserted.isEmpty()) return;
    const QString rest = now.right(tail);
    const float limit = WidthLimit(box);
    QString kept = now.left(head);
    qsizetype taken = 0;
    // Whole letters, as typing gives them: a cut between the halves of an
    // emoji or of a rarer Chinese letter, or before a letter's marks, left a
    // broken character in the box and on the order.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, inserted);
    while (taken < inserted.size() && PrintedWidth(kept + rest) <= limit) {
        const qsizetype next = letters.toNextBoundary();
        const qsizetype end = next > taken ? next : taken + 1;
        kept += inserted.mid(taken, end - taken);
        taken = end;
    }
    if (taken == inserted.size()) return;
    QLineEdit* edit = box.edit();
    // Not one character fits: the text was past the limit already, as a locked
    // box is, and the edit is refused whole rather than leaving the selection
    // it replaced deleted.
    if (taken == 0) {
        edit->setText(before);
        edit->setCursorPosition(int(head));
    } else {
        edit->setText(kept + rest);
        edit->setCursorPosition(int(kept.size()));
    }
    ui().beep();
}

void SheetWindow::LimitTextToBoxWidth(VbTextBox& box, int keyCode)
{
    const float w = PrintedWidth(box.Text());
    if (keyCode == 8) {
        box.setLocked(false);
        limiterBeepArmed_ = 1;
        return;
    }
    const float limit = WidthLimit(box);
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

float SheetWindow::PrintedRoom(const VbTextBox&, VbPictureBox&) const
{
    return std::numeric_limits<float>::infinity();
}

// ---------------------------------------------------------------- size

void SheetWindow::setFittedScales(float horizontal, float vertical, float font)
{
    fitH_ = horizontal;
    fitV_ = vertical;
    fitF_ = font;
    sizeFactor_ = 1;
}

void SheetWindow::placeLines()
{
    const float h = float(double(fitH_) * sizeFactor_), v = float(double(fitV_) * sizeFactor_);
    for (const SheetRow* row : table().ofKind(SheetCtl::Line)) {
        auto* line = dynamic_cast<VbLine*>(control(row->name, row->index));
        if (!line) continue;
        const SheetRow* frame = row->parent.isEmpty() ? nullptr : table().find(row->parent);
        const float ox = frame ? frame->x : 0, oy = frame ? frame->y : 0;
        line->X1 = (row->x - ox) * h;
        line->Y1 = (row->y - oy) * v;
        line->X2 = (row->w - ox) * h;
        line->Y2 = (row->h - oy) * v;
        line->update();
    }
}

void SheetWindow::scalingPass()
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
    showCaptionsWhole();
}

void SheetWindow::RewrapTextAreas()
{
    for (VbTextArea* box : areas_) {
        const float kept = box->Width();
        box->setWidth(1440);
        box->setWidth(kept);
    }
}

void SheetWindow::ReduceSheetSize()
{
    // Hidden, the sheet loses the keyboard to the toolbar.
    keepReturnBox();
    Hide();
    OrigTextBoxWidth = OtherText->Width();
    Picture2->setFontSize(OtherText->FontSize());
    Picture2->setFontName(OtherText->FontName());
    QString measured = OtherText->Text();
    if (OtherText->Width() - 340 > Picture2->TextWidth(measured)) measured = QString::fromLatin1(kOrderReduceSample);
    const float oldWidth = Picture2->TextWidth(measured);
    shared().SheetReduceRatio = kReduceRatio;
    sizeFactor_ = kReduceRatio;
    scalingPass();
    Picture2->setFontSize(OtherText->FontSize());
    Picture2->setFontName(OtherText->FontName());
    const float newWidth = Picture2->TextWidth(measured);
    if (oldWidth > 0) {
        const float width = float(340.0 + double(newWidth) / double(oldWidth) * (double(OrigTextBoxWidth) - 340.0));
        for (VbTextArea* a : areas_) a->setWidth(width);
    }
    RewrapTextAreas();
    Show();
    PlaceSheetAtTop(*this);
    keepReturnBoxInSight();
}

void SheetWindow::RestoreSheetSize()
{
    // Hidden, the sheet loses the keyboard to the toolbar.
    keepReturnBox();
    Hide();
    shared().SheetReduceRatio = 1.0 / kReduceRatio;
    sizeFactor_ = 1;
    scalingPass();
    for (VbTextArea* a : areas_) a->setWidth(OrigTextBoxWidth);
    RewrapTextAreas();
    Show();
    PlaceSheetAtTop(*this);
    keepReturnBoxInSight();
}

// ---------------------------------------------------------------- start-up fitting

void FitOrderSheet(SheetWindow& sheet)
{
    auto& s = shared();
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
    VbPictureBox& measure = sheet.Name() == QStringLiteral("Form9") ? *sheet.Picture1 : *sheet.Picture2;
    const float width = MeasureOrderBoxWidth(measure, *sheet.OtherText);
    for (VbTextArea* box : sheet.areas()) box->setWidth(width);
}
