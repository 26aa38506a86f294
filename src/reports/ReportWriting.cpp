/*
 * Holds the writing steps the reports share on a PreviewDocument, and the lookups that feed them.
 * StartReport sets the font and first position, ReadPreparerBlock turns stored settings into a
 * block that WritePreparerLines prints, and WriteReportFooter places the footer by what the page
 * already holds. The steps work through the document's current font, margins and position, so the
 * order of calls matters. The LoadedWindow functions read open windows and fall back when a window
 * or control is not found.
 */
#include "reports/ReportWriting.h"

#include "common/Settings.h"
#include "common/SharedValues.h"
#include "reports/DirectPrinter.h"
#include "reports/PreviewDocument.h"
#include "ui/Ui.h"
#include "ui/VbControls.h"
#include "ui/VbForm.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <variant>

void StartReport(PreviewDocument& doc)
{
    ResetPrinterFont();
    doc.DocFontName(QStringLiteral("Tahoma"));
    doc.DocFontItalic(false);
    doc.DocFontBold(false);
    doc.DocFontSize(12);
    doc.DocTextMode(0);
    doc.DocParagraph(QString());
    // Set last, since the blank paragraph before it moves the position.
    doc.DocY(ReportGrid::FirstLineY);
}

PreparerBlock ReadPreparerBlock()
{
    auto setting = [](const char* key) { return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key)); };
    SharedValues& s = shared();
    // The shared copies are refreshed even when the switches below hide the lines.
    s.PreparerNameSetting = setting("PreparerName");
    s.PreparerOfficeSetting = setting("PreparerOffice");
    PreparerBlock b;
    b.name = s.PreparerNameSetting;
    b.office = s.PreparerOfficeSetting;
    // Only the exact "No" hides a line; a missing setting shows it.
    b.showName = setting("NameCheck") != QStringLiteral("No");
    b.showOffice = setting("OfficeCheck") != QStringLiteral("No");
    b.showDate = setting("DateCheck") != QStringLiteral("No");
    return b;
}

void WriteReportFooter(PreviewDocument& doc, double y, const QString& text)
{
    // The columns move the position back up as they are written, so the
    // body's foot is read from what the page holds.
    double bodyFoot = 0;
    // With no page begun, bodyFoot stays 0 and the footer lands at y. Blank runs are not counted,
    // so trailing empty lines cannot push it down.
    if (doc.currentPage() > 0)
        for (const DocItem& item : doc.page(doc.currentPage()).items)
            if (const auto* run = std::get_if<DocTextRun>(&item); run && !run->text.trimmed().isEmpty())
                bodyFoot = std::max(bodyFoot, run->y + run->height);
    if (bodyFoot > y && bodyFoot + doc.DocTextHeight(text) > DocPageHeight - doc.DocMarginBottom()) {
        // No room under the body: the footer keeps its place on a page of its own.
        doc.DocNewPage();
        bodyFoot = 0;
    }
    // The lower of the two places wins: with y at 14000 and a body ending at 14200, the footer
    // starts at 14200.
    doc.DocY(std::max(y, bodyFoot));
    doc.DocX(doc.DocMarginLeft());
    doc.DocParagraph(text);
}

void WriteLabelledLine(PreviewDocument& doc, const QString& label, const QString& text)
{
    doc.DocText(label);
    doc.DocParagraph(ShownOnOneLine(text));
}

void WritePreparerLines(PreviewDocument& doc, const PreparerBlock& block)
{
    if (block.showName)
        WriteLabelledLine(doc, QStringLiteral("    Prepared By:  "), block.name);
    if (block.showOffice)
        WriteLabelledLine(doc, QStringLiteral("    Office:  "), block.office);
    if (block.showDate)
        WriteLabelledLine(doc, QStringLiteral("    Date:  "), ReportDateText());
}

QString ReportDateText() { return QLocale::system().toString(ui().today(), QLocale::ShortFormat); }

// The old margin is saved before the body sets it to 0; the document must outlive this object,
// whose destructor writes to it.
ReportWideLines::ReportWideLines(PreviewDocument& doc) : doc_(doc), savedRight_(doc.DocMarginRight())
{
    doc_.DocMarginRight(0);
}

ReportWideLines::~ReportWideLines() { doc_.DocMarginRight(savedRight_); }

void WriteRightAligned(PreviewDocument& doc, double rightEdge, const QString& text)
{
    double width = doc.DocTextWidth(text);
    const double room = rightEdge - (doc.DocX() + doc.DocTextWidth(QStringLiteral(" ")));
    // Text that fits keeps its size, and so does text with no room at all, since no smaller size
    // could help there.
    if (!(width > room) || !(room > 0)) {
        doc.DocX(rightEdge - width);
        doc.DocParagraph(text);
        return;
    }
    // A figure wider than the room its label leaves (an income of 1e30) is
    // set smaller, whole and clear of the label; the row keeps its label's
    // height, so the rows of the two columns stay level.
    const double size = doc.DocFontSize();
    // Starts from the size that width in proportion suggests, then steps down a twentieth of a
    // point until the measured text fits. At 12 point, a width of 800 in a room of 600 starts at
    // 180 twentieths, or 9 point.
    for (double twips = std::floor(size * 20.0 * room / width); twips >= 1; --twips) {
        doc.DocFontSize(twips / 20.0);
        width = doc.DocTextWidth(text);
        if (width <= room)
            break;
    }
    doc.DocX(rightEdge - width);
    doc.DocParagraph(text);
    doc.DocFontSize(size);
}

// Matching is exact and case-sensitive; any other status gives an empty string.
QString FilingStatusAbbreviation(const QString& status)
{
    if (status == QStringLiteral("Single"))
        return QStringLiteral("S");
    if (status == QStringLiteral("Head"))
        return QStringLiteral("HH");
    if (status == QStringLiteral("MFJ"))
        return QStringLiteral("MFJ");
    if (status == QStringLiteral("MarriedSep"))
        return QStringLiteral("MFS");
    return QString();
}

QString LoadedWindowText(const char* window, const char* box, const QString& fallback)
{
    if (VbForm* f = forms().find(QString::fromLatin1(window)))
        if (auto* b = f->ctl<VbTextBox>(QString::fromLatin1(box)))
            return b->Text();
    return fallback;
}

bool LoadedWindowOption(const char* window, const char* option)
{
    if (VbForm* f = forms().find(QString::fromLatin1(window)))
        if (auto* o = f->ctl<VbOptionButton>(QString::fromLatin1(option)))
            return o->Value();
    return false;
}

bool LoadedWindowCheck(const char* window, const char* box)
{
    // Only the value 1 counts as ticked, so any other state reads as false.
    if (VbForm* f = forms().find(QString::fromLatin1(window)))
        if (auto* b = f->ctl<VbCheckBox>(QString::fromLatin1(box)))
            return b->Value() == 1;
    return false;
}
