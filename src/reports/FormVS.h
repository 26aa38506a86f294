#pragma once
// The print-preview window "Print And Preview Document": every report, help
// document and court order is written into its document, shown, printed,
// searched and saved as a PDF file here. It really unloads when left, so each
// opener gets a new window and a new document.
#include "reports/VbPreview.h"
#include "ui/VbForm.h"

#include <functional>
#include <optional>

// The documents the preview shows, with their margins and return tags.
enum class PreviewKind { ChildSupportReport, AlimonyReport, HelpDocument, ChildSupportOrder, SpousalSupportOrder };

class FormVS : public VbForm {
    Q_OBJECT
public:
    static constexpr const char* FormName = "FormVS";
    FormVS();

    VbPreview* VS;
    VbMenu* Exit;
    VbMenu* Print;
    VbMenu* PrintDocument;
    VbMenu* Find;
    VbMenu* Findtxt;
    VbMenu* SavePDF;
    VbMenu* SaveAsPDFile;

    void Exit_Click();
    void PrintDocument_Click();
    void Findtxt_Click();
    void SaveAsPDFile_Click();

    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

private:
    friend void WritePreviewDocument(FormVS&, PreviewKind, const std::function<void(VbPreview&)>&);
    friend void ClosePreviewOf(PreviewKind);
    bool saving_ = false;
    // The kind of the document last written, none before the first.
    std::optional<PreviewKind> kind_;
    bool returnOnLeaving_ = true;
};

struct PreviewMargins {
    double left, right, top, bottom;
};

// The margins a kind sets; none for the court orders, which keep the window's own.
std::optional<PreviewMargins> PreviewKindMargins(PreviewKind kind);
// "Frm5", "Frm3", "Frm1", "Frm9" or "Frm11".
QString PreviewKindTag(PreviewKind kind);

// Loads and fits the preview window, and shows it unless told not to.
FormVS& OpenPreviewWindow(bool show = true);
// Begins a document as the window begins one of the kind: preview on (plain
// text for the orders), the kind's margins.
void BeginPreviewDocument(PreviewDocument& doc, PreviewKind kind);
// Writes a new document into the loaded window: preview on (and plain text
// for the orders), begin, the kind's margins, the body, end, the return tag.
void WritePreviewDocument(FormVS& form, PreviewKind kind, const std::function<void(VbPreview&)>& body);
// The whole opening: the window, then the document.
FormVS& OpenPreview(PreviewKind kind, const std::function<void(VbPreview&)>& body);

// Closes the preview when it shows a document of this kind. A report goes
// with the result window it was made from, showing no window in its place;
// an order's sheet comes back.
void ClosePreviewOf(PreviewKind kind);
// Closes a preview of either court order: what they are written from has
// changed.
void CloseOrderPreviews();
// Closes a preview of the case's reports or orders: what they were written
// from has changed.
void CloseCasePreviews();

// Shows the window a return tag names; an unknown tag, or a window not
// loaded, shows nothing.
void ShowPreviewReturnForm(const QString& tag);

// The shared scales as a normal fitting leaves them: the screen's, times the
// user's adjustment. Leaving the preview puts them back so.
void RestoreFittedScales();
