/*
 * Runs the preview window from opening to leaving: a document is begun, written by the caller's
 * function, ended and shown from page 1, and can then be searched, printed or saved as a PDF. One
 * FormVS serves every kind of document, and its kind_ tells which it holds. The kind also gives a
 * tag, kept in shared(), by which leaving finds the window to bring back. Dialogs and waits let
 * other events run, so the commands check afterwards that the preview is still there.
 */
#include "reports/FormVS.h"
#include "casefile/DataFolder.h"

#include "app/Box.h"
#include "app/Fitting.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "common/WholeFile.h"
#include "reports/DocPainter.h"
#include "reports/Form15.h"
#include "reports/FormFind.h"
#include "reports/ScreenImage.h"
#include "ui/Ui.h"

#include <QDir>
#include <QPointer>

FormVS::FormVS() : VbForm(QStringLiteral("FormVS"))
{
    setDesign(0, 0, 11625, 8085);
    setCaption(QStringLiteral("Print And Preview Document"));
    FontSize = 9.75f;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowState(State::Maximized);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13); // 9.75 points on the design screen
    setFont(font);

    VS = add<VbPreview>(CtlSpec { QStringLiteral("VS"), -1, { 0, 0, 11625, 8250 }, 9.75f });

    Exit = add<VbMenu>(QStringLiteral("Exit"), -1, menuBarWidget()->addAction(QStringLiteral("Exit Preview")));
    Print = addMenu(QStringLiteral("Print"), QStringLiteral("     Print"));
    PrintDocument = addMenuItem(QStringLiteral("PrintDocument"), QStringLiteral("Print This Document"), Print);
    Find = addMenu(QStringLiteral("Find"), QStringLiteral("      Find"));
    Findtxt = addMenuItem(QStringLiteral("Findtxt"), QStringLiteral("Find A Text String In Document"), Find);
    SavePDF = addMenu(QStringLiteral("SavePDF"), QStringLiteral("      Save"));
    SaveAsPDFile
        = addMenuItem(QStringLiteral("SaveAsPDFile"), QStringLiteral("Save This Report As A PDF File"), SavePDF);

    Exit->onClick([this] { Exit_Click(); });
    PrintDocument->onClick([this] { PrintDocument_Click(); });
    Findtxt->onClick([this] { Findtxt_Click(); });
    SaveAsPDFile->onClick([this] { SaveAsPDFile_Click(); });
}

void FormVS::Form_Resize()
{
    VS->view()->setGeometry(client()->rect());
}

// The document is discarded first, and nothing of this object is used after Unload, since the
// window may be gone by then. The last call needs only the shared tag.
void FormVS::Exit_Click()
{
    VS->DocDiscard();
    Unload(*this); // the unload shows the return window and puts the scales back
    ShowPreviewReturnForm(shared().PreviewReturnForm);
}

void FormVS::Form_Unload(int& cancel)
{
    (void)cancel;
    VS->DocDiscard();
    // Fitting this window left the scales without the user's adjustment;
    // later windows read them without fitting again.
    RestoreFittedScales();
    // ClosePreviewOf clears this flag, so that a preview closed by the program does not bring up
    // its source window as one left by the user does.
    if (returnOnLeaving_)
        ShowPreviewReturnForm(shared().PreviewReturnForm);
}

void FormVS::PrintDocument_Click()
{
    VS->DocPrintFlag(false);
    // A click on Exit Preview as the dialog closes leaves the preview; it is
    // kept until this command returns, and a preview left prints nothing.
    const Forms::DeletionHold hold(forms());
    VS->DocPrint(true);
}

void FormVS::Findtxt_Click()
{
    // FindInDocument draws its box with the document's current pen, so the pen and fill are saved
    // here and changed before the dialog opens. Colour 200 is 0x0000C8, with only the low, red
    // byte set.
    const double width = VS->DocPenWidth();
    const uint32_t color = VS->DocPenColor();
    const int style = VS->DocPenStyle();
    const int fill = VS->DocFillStyle();
    VS->DocPenWidth(50);
    VS->DocPenColor(200);
    VS->DocPenStyle(0);
    VS->DocFillStyle(1);
    // The dialog is modal, and the preview can be destroyed before Show returns. The pointer then
    // turns null, and there is no document left to give its old pen back to.
    QPointer<FormVS> self(this);
    forms().get<FormFind>().Show(true);
    if (!self)
        return;
    VS->DocPenWidth(width);
    VS->DocPenColor(color);
    VS->DocPenStyle(style);
    VS->DocFillStyle(fill);
}

void FormVS::SaveAsPDFile_Click()
{
    // Events still run while the notice is waited for, so the menu can be chosen again in the
    // middle of a save. The flag makes that second call do nothing.
    if (saving_)
        return;
    FileDialogRequest request;
    request.filter = QStringLiteral("Portable Document File (PDF)|*.pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.overwritePrompt = true; // an existing file is replaced only when the user says so
    request.initialDir = FileDialogStartFolder();
    QString path;
    {
        // A click on Exit Preview as the dialog closes leaves the preview:
        // it is kept until this command returns, and nothing is saved.
        const Forms::DeletionHold hold(forms());
        path = ui().saveFileName(request);
        if (!isVisible())
            return;
    }
    if (path.isEmpty())
        return; // cancelled
    RememberFileDialogChoice(path);

    saving_ = true;
    QPointer<FormVS> self(this);
    // The user can close the notice by its close box or Esc at any moment events run. The pointer
    // turns null if it is destroyed, which is why it is tested before each use after the wait.
    QPointer<Form15> notice(&forms().get<Form15>());
    // It belongs to the preview: above it, and gone when the preview is left.
    notice->setOwner(*this);
    ApplyFormSettings(*notice);
    notice->Show();
    // A notice still open from an earlier save has its OK button shown and its heading hidden, so
    // both are set back.
    notice->OK->setVisible(false);
    notice->Label1->setVisible(true);

    // The writing below holds this thread until it is done, so the notice has to be painted before
    // it starts or it might stand blank meanwhile.
    WaitUntilPainted(notice, 500);
    if (!self || !self->isVisible()) {
        // The preview was left during the wait: there is nothing to save.
        if (notice)
            Unload(*notice);
        return;
    }
    saving_ = false;

    QString error;
    if (!WriteDocumentPdf(*VS, path, &error)) {
        // The notice goes first, so that it does not go on saying that the image is being saved
        // beside the failure message.
        if (notice)
            Unload(*notice);
        ShowMessage(QStringLiteral("This document could not be saved as the PDF file %1 (%2). ")
                    .arg(QDir::toNativeSeparators(path), error)
                + CheckTheFolderThen(QStringLiteral("save")),
            0, QStringLiteral("Save As PDF"));
        return;
    }
    if (notice) {
        notice->Label1->setVisible(false);
        notice->OK->setVisible(true);
        // The notice took the keyboard while OK was hidden; Enter now closes it.
        notice->OK->widget()->setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------- opening

std::optional<PreviewMargins> PreviewKindMargins(PreviewKind kind)
{
    // There is no default case, so a compiler that warns about unhandled enum values points here
    // when a kind is added. The two orders get no margins, and BeginPreviewDocument then leaves
    // the document's own as they are.
    switch (kind) {
    case PreviewKind::ChildSupportReport:
    case PreviewKind::AlimonyReport:
        return PreviewMargins { 700, 720, 360, 300 };
    case PreviewKind::HelpDocument:
        return PreviewMargins { 720, 720, 720, 300 };
    case PreviewKind::ChildSupportOrder:
    case PreviewKind::SpousalSupportOrder:
        break;
    }
    return std::nullopt;
}

// These tags are matched letter for letter in ShowPreviewReturnForm, so a tag changed or added
// here needs the same there, or leaving the preview brings no window back.
QString PreviewKindTag(PreviewKind kind)
{
    switch (kind) {
    case PreviewKind::ChildSupportReport:
        return QStringLiteral("Frm5");
    case PreviewKind::AlimonyReport:
        return QStringLiteral("Frm3");
    case PreviewKind::HelpDocument:
        return QStringLiteral("Frm1");
    case PreviewKind::ChildSupportOrder:
        return QStringLiteral("Frm9");
    case PreviewKind::SpousalSupportOrder:
        return QStringLiteral("Frm11");
    }
    return QString();
}

FormVS& OpenPreviewWindow(bool show)
{
    FormVS& form = forms().get<FormVS>();
    // Fitting changes the shared scales, and Form_Unload undoes that through RestoreFittedScales.
    ApplyFormSettings(form);
    if (show)
        form.Show();
    return form;
}

void BeginPreviewDocument(PreviewDocument& doc, PreviewKind kind)
{
    doc.DocPreviewMode(true);
    if (kind == PreviewKind::ChildSupportOrder || kind == PreviewKind::SpousalSupportOrder)
        doc.DocTextMode(0);
    doc.DocBegin();
    // The margins are set after DocBegin but before the caller's body writes anything, so its
    // first line already keeps to them.
    if (const auto m = PreviewKindMargins(kind)) {
        doc.DocMarginLeft(m->left);
        doc.DocMarginRight(m->right);
        doc.DocMarginTop(m->top);
        doc.DocMarginBottom(m->bottom);
    }
}

void WritePreviewDocument(FormVS& form, PreviewKind kind, const std::function<void(VbPreview&)>& body)
{
    VbPreview& vs = *form.VS;
    BeginPreviewDocument(vs, kind);
    // An empty function is allowed and leaves the document without content from the caller.
    if (body)
        body(vs);
    vs.DocEnd();
    vs.DocPreviewPage(1);
    form.kind_ = kind;
    // Set on each writing, because the window is reused. After a help document the tag is Frm1,
    // and leaving the preview shows Form1 if it is loaded.
    shared().PreviewReturnForm = PreviewKindTag(kind);
}

void ClosePreviewOf(PreviewKind kind)
{
    auto* form = static_cast<FormVS*>(forms().find(QString::fromLatin1(FormVS::FormName)));
    // No preview, or one that holds another kind, is left alone, so callers may name a kind
    // without knowing what is open.
    if (!form || form->kind_ != kind)
        return;
    // This must come before Unload, which runs Form_Unload, where the flag is read.
    form->returnOnLeaving_ = false;
    Unload(*form);
    // The sheet an order's preview hid comes back with its toolbar, as on
    // leaving the preview: the container stood empty without them.
    if (kind == PreviewKind::ChildSupportOrder || kind == PreviewKind::SpousalSupportOrder)
        ShowPreviewReturnForm(PreviewKindTag(kind));
}

void CloseOrderPreviews()
{
    for (PreviewKind kind : {PreviewKind::ChildSupportOrder, PreviewKind::SpousalSupportOrder})
        ClosePreviewOf(kind);
}

void CloseCasePreviews()
{
    // HelpDocument is in neither this list nor that of CloseOrderPreviews, so an open help preview
    // stays.
    for (PreviewKind kind : {PreviewKind::ChildSupportReport, PreviewKind::AlimonyReport})
        ClosePreviewOf(kind);
    CloseOrderPreviews();
}

FormVS& OpenPreview(PreviewKind kind, const std::function<void(VbPreview&)>& body)
{
    // The window is shown and fitted before the body runs, so the body writes to a preview already
    // on the screen.
    FormVS& form = OpenPreviewWindow(true);
    WritePreviewDocument(form, kind, body);
    return form;
}

// ---------------------------------------------------------------- leaving

namespace {

// Brings an order's sheet back inside its container, with Picture1 visible for child support and
// Picture2 for the other order, never both. Either window or either picture may be absent, and the
// rest is still done. The sheet is made visible before the container is shown, then shown itself
// last.
void ShowOrderSheet(const QString& sheetName, bool childSupport)
{
    VbForm* container = forms().find(QStringLiteral("MDIForm1"));
    VbForm* sheet = forms().find(sheetName);
    if (container) {
        if (VbControl* p1 = container->control(QStringLiteral("Picture1")))
            p1->setVisible(childSupport);
        if (VbControl* p2 = container->control(QStringLiteral("Picture2")))
            p2->setVisible(!childSupport);
    }
    if (sheet)
        sheet->setVisible(true);
    if (container)
        container->Show();
    if (sheet)
        sheet->Show();
}

} // namespace

void ShowPreviewReturnForm(const QString& tag)
{
    // A window whose screen image waits comes back when the image is
    // printed or cancelled.
    auto showLoaded = [](const QString& name) {
        // Only a window already loaded is shown; one that has been closed is not created again. A
        // tag that matches none of the cases below shows nothing.
        if (VbForm* f = forms().find(name); f && !ScreenImageWaitsFor(*f))
            f->Show();
    };
    if (tag == QStringLiteral("Frm5"))
        showLoaded(QStringLiteral("Form5"));
    else if (tag == QStringLiteral("Frm3"))
        showLoaded(QStringLiteral("Form3"));
    else if (tag == QStringLiteral("Frm1"))
        showLoaded(QStringLiteral("Form1"));
    else if (tag == QStringLiteral("Frm9"))
        ShowOrderSheet(QStringLiteral("Form9"), true);
    else if (tag == QStringLiteral("Frm11"))
        ShowOrderSheet(QStringLiteral("Form11"), false);
}

void RestoreFittedScales()
{
    // The screen is measured first to get fresh scales, and the user's adjustment is then laid
    // over them. In the other order the measuring would undo the adjustment.
    MeasureScreen();
    ApplyScalingAdjustment(ScalingAdjustment());
}
