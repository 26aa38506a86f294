// Runs a case through every window a practitioner reads (child support and
// alimony results, both order sheets, the reports and printouts, both income
// windows) and compares what two runs showed; with the entries the session
// tests type on the case, income and parenting-time windows.
#pragma once

#include "CaseEntry.h"
#include "PictureLines.h"
#include "ScriptedUi.h"

#include "../reports/PdfText.h"
#include "../reports/ReportRuns.h"
#include "alimony/Form3.h"
#include "app/Form1.h"
#include "app/Startup.h"
#include "childsupport/Form5.h"
#include "orders/Form11.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "reports/FormVS.h"
#include "reports/VbPreview.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>
#include <iostream>

// Every figure, choice and caption of a window; with shownOnly, only what the
// user can see: a control hidden itself or inside a hidden frame is left out.
inline QStringList Dump(VbForm& window, bool shownOnly = false)
{
    // Only controls hidden in their own right are gathered here; what sits inside them is found by
    // the walk up the parents below.
    QSet<const QWidget*> hidden;
    for (VbControl* c : window.controls())
        if (c->widget() && !c->Visible())
            hidden.insert(c->widget());
    // Climbs from the control's widget to the window, exclusive, and fails at the first hidden
    // one. A text box that is itself visible but lies two frames deep in a hidden frame is
    // therefore left out.
    auto seen = [&](const VbControl* c) {
        for (const QWidget* w = c->widget(); w && w != &window; w = w->parentWidget())
            if (hidden.contains(w))
                return false;
        return true;
    };
    QStringList shown;
    for (VbControl* c : window.controls()) {
        if (shownOnly && (!c->widget() || !seen(c)))
            continue;
        // A member of a control array carries its index, so element 2 of Box gives "Box(2)"; a
        // negative index marks a single control. The sign that follows tells the kind of control,
        // so a changed line can be traced to its source.
        const QString n = c->name() + (c->index() >= 0 ? QStringLiteral("(%1)").arg(c->index()) : QString());
        // A picture box gives one line for each line of text drawn on it, and none if it is blank.
        // Controls of a kind not tested for here add nothing.
        if (auto* p = dynamic_cast<VbPictureBox*>(c))
            for (const QString& line : Lines(*p))
                shown << n + QStringLiteral(": ") + line;
        else if (auto* t = dynamic_cast<VbTextBox*>(c))
            shown << n + QStringLiteral("= ") + t->Text();
        else if (auto* a = dynamic_cast<VbTextArea*>(c))
            shown << n + QStringLiteral("= ") + a->Text();
        else if (auto* k = dynamic_cast<VbCheckBox*>(c))
            shown << n + QStringLiteral("[] ") + QString::number(k->Value());
        else if (auto* o = dynamic_cast<VbOptionButton*>(c))
            shown << n + QStringLiteral("() ") + QString::number(o->Value());
        else if (auto* cb = dynamic_cast<VbComboBox*>(c))
            shown << n + QStringLiteral("~ ") + cb->Text();
        else if (auto* l = dynamic_cast<VbLabel*>(c))
            shown << n + QStringLiteral("'' ") + l->Caption();
    }
    return shown;
}

// Triggers a menu command, reads the texts of the preview it opens and closes that preview again.
// Without a preview the list holds a single marker line, which shows up as a difference against a
// run that had one.
inline QStringList PreviewTexts(VbMenu* command)
{
    command->action()->trigger();
    FormVS* vs = static_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
    if (!vs)
        return { QStringLiteral("<no preview>") };
    // The texts are copied out before Exit is triggered, so the result does not depend on the
    // preview staying open.
    QStringList t = Texts(Runs(*vs->VS));
    vs->Exit->action()->trigger();
    return t;
}

// A printout of the direct printer, line by line.
inline QStringList Printed(ScriptedUi& u, VbMenu* command)
{
    // The process number in the name keeps test programs running side by side from writing to the
    // same file. The path is set once and kept in u for later printouts.
    if (u.pdfPath.isEmpty())
        u.pdfPath = QDir::temp().filePath(QStringLiteral("tallyra-sessions-%1.pdf").arg(QCoreApplication::applicationPid()));
    // Without this, a command that printed nothing would leave the previous printout to be read as
    // its own.
    QFile::remove(u.pdfPath);
    command->action()->trigger();
    QStringList lines;
    // Pages count from 1. Runs of blanks are reduced to one and empty lines dropped, so spacing
    // alone makes no difference between two runs.
    for (int page = 1; page <= PdfPageCount(u.pdfPath); ++page)
        for (const QString& l : PdfPageLines(u.pdfPath, page))
            if (!l.simplified().isEmpty())
                lines << l.simplified();
    QFile::remove(u.pdfPath);
    return lines;
}

// What one run showed, kept as plain text so that it outlasts the windows. The fields of a window
// that did not open stay empty, and msgs may then be all that tells why.
struct Results {
    QString support, support2;
    QStringList cs, alm, ucso, usso, claimInc, payerInc;
    QStringList csReport, almReport, ucsoPrint, ussoPrint;
    QStringList msgs;
};

// Reports one failure for the pair of lists and prints at most 12 differing lines. Lines are
// matched by position, so one extra line near the top makes those after it differ as well.
inline void Diff(const char* what, const QStringList& a, const QStringList& b)
{
    if (a == b)
        return;
    ADD_FAILURE() << what << " differ (" << a.size() << " vs " << b.size() << ")";
    const int n = std::max(a.size(), b.size());
    int shown = 0;
    for (int i = 0; i < n && shown < 12; ++i) {
        // The shorter list is padded with a marker, so its missing lines count as differences.
        const QString x = i < a.size() ? a[i] : QStringLiteral("<none>");
        const QString y = i < b.size() ? b[i] : QStringLiteral("<none>");
        if (x != y) {
            std::cerr << "   " << x.toStdString() << "   |   " << y.toStdString() << "\n";
            ++shown;
        }
    }
}

// Goes through all the fields even after a difference, so one failing test shows every window
// affected.
inline void Compare(const Results& a, const Results& b)
{
    EXPECT_EQ(a.support, b.support);
    EXPECT_EQ(a.support2, b.support2);
    Diff("child support window", a.cs, b.cs);
    Diff("alimony window", a.alm, b.alm);
    Diff("UCSO", a.ucso, b.ucso);
    Diff("USSO", a.usso, b.usso);
    Diff("cs report", a.csReport, b.csReport);
    Diff("alm report", a.almReport, b.almReport);
    Diff("ucso print", a.ucsoPrint, b.ucsoPrint);
    Diff("usso print", a.ussoPrint, b.ussoPrint);
    Diff("claimant income", a.claimInc, b.claimInc);
    Diff("payer income", a.payerInc, b.payerInc);
    Diff("messages", a.msgs, b.msgs);
}

// Expects the case to be entered already. Child support runs first if asked for, then alimony,
// each with its order sheet, and the income windows are read last. With children false the child
// support fields stay empty, so only runs made with the same flag compare well.
inline Results RunAll(ScriptedUi& u, bool children)
{
    Results r;
    // Each "Run UCSO" flips the tier display, as the rules have it: every run
    // starts from the same display.
    shared().ShowTiers = 0;
    Form1& f = forms().get<Form1>();
    if (children) {
        // The answers are replaced and the messages cleared before each button, so nothing left
        // over from one calculation reaches the next or is recorded under its prefix.
        u.answers = { "No", "No", "No", "No" };
        u.messages.clear();
        f.ChildSupportButton->click();
        for (auto& m : u.messages)
            r.msgs << QStringLiteral("CS: ") + m.text;
        r.support = f.ChildSupport->Text();
        r.support2 = f.ChildSupport2->Text();
        Form5& support = forms().get<Form5>();
        // A calculation that ends without showing its window leaves only its messages and the two
        // support boxes to compare.
        if (support.isVisible()) {
            r.cs = Dump(support);
            r.csReport = PreviewTexts(support.PreviewReport);
            // The results and their report are read before this click, which moves on to the order
            // sheet.
            support.UCSO->click();
            r.ucso = Dump(forms().get<Form9>());
            r.ucsoPrint = PreviewTexts(forms().get<Form9>().PreviewPrintWS);
            forms().get<MDIForm1>().ReturnCS->click();
            // Asked again, because the way back from the order sheet decides whether the results
            // window is showing.
            if (support.isVisible())
                support.ReturnToDataCommand->click();
        }
    }
    u.answers = { "No", "No", "No", "No" };
    u.messages.clear();
    f.AlimonyButton->click();
    for (auto& m : u.messages)
        r.msgs << QStringLiteral("ALM: ") + m.text;
    Form3& alimony = forms().get<Form3>();
    if (alimony.isVisible()) {
        r.alm = Dump(alimony);
        r.almReport = PreviewTexts(alimony.PreviewAlmReport);
        alimony.USSO->click();
        r.usso = Dump(forms().get<Form11>());
        r.ussoPrint = PreviewTexts(forms().get<Form11>().PrintUSSO);
        forms().get<MDIForm1>().ReturnALM->click();
        if (alimony.isVisible())
            alimony.ReturnToDataCommand->click();
    }
    // Read after both calculations, so anything they changed in the income entries is part of the
    // comparison.
    r.claimInc = Dump(IncomeFormOf(0));
    r.payerInc = Dump(IncomeFormOf(1));
    return r;
}

inline void Basics(Form1& f, const char* name, const char* number, int born, int minors)
{
    f.Show();
    f.ClaimantName->setText(QString::fromLatin1(name));
    f.CaseNumber->setText(QString::fromLatin1(number));
    f.NumChild->setText(QString::number(born));
    f.NumMinor->setText(QString::number(minors));
    // All these costs start at 0; a test that needs one sets it after this call.
    for (VbTextBox* b : { f.ClaimDayCare, f.ClaimHealthCare, f.ClaimNumCare, f.OtherDayCare, f.OtherHealthCare,
             f.PayerNumCare, f.ThirdHealthCare, f.ThirdDayCare, f.ThirdNumCare })
        b->setText(QStringLiteral("0"));
}

// Each party's state tax exemptions and children under 17.
inline void Dependents(Form1& f, int claim, int payer, int claim17, int payer17)
{
    f.ClaimDependents->setText(QString::number(claim));
    f.PayerDependents->setText(QString::number(payer));
    f.ClaimDepend17->setText(QString::number(claim17));
    f.PayerDepend17->setText(QString::number(payer17));
}

// What the alimony run asks of the case window besides the incomes.
inline void AlimonyEntries(Form1& f, int years, int age, int skills, VbOptionButton* caregiver)
{
    f.YrsMarriage->setText(QString::number(years));
    f.ClaimAge->setText(QString::number(age));
    f.EdSkillScore->setText(QString::number(skills));
    // The caller passes the option button itself, which picks the choice to be set.
    caregiver->setValue(true);
}

// Party 0 is the claimant and 1 the payer, as in RunAll. An empty spouse amount leaves that box as
// it was instead of clearing it.
inline void Wages(int party, const QString& amount, const QString& spouse = QString())
{
    IncomeForm& w = IncomeFormOf(party);
    // The yearly handler runs before the amounts are typed and the exit handler after them, the
    // order in which a user would work.
    w.Yearly_Click();
    Type(w.box(IncomeItem::Earned, 0), amount);
    if (!spouse.isEmpty())
        Type(w.box(IncomeItem::Earned, 1), spouse);
    w.Exitout_Click();
}

// Entry i goes into box i, so the list must not be longer than the row of boxes. A shorter one
// leaves the remaining boxes untouched.
inline void Nights(const std::vector<int>& nights)
{
    Form16& parenting = forms().get<Form16>();
    for (size_t i = 0; i < nights.size(); ++i)
        Type(parenting.ClaimDays[i], QString::number(nights[i]));
    // The unload handler is called directly, as if the window were being closed; what it leaves in
    // cancel is not looked at.
    int cancel = 0;
    parenting.Form_QueryUnload(cancel, 0);
}

// Start of a session test: the scripted user interface comes first, then the forms. The reference
// returned is to the same object the windows talk to, so answers set on it later take effect.
inline ScriptedUi& Fresh()
{
    ScriptedUi& u = freshUi();
    InitScreenAndForms();
    UseTaxRunWindows();
    return u;
}

