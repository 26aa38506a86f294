#include "childsupport/Form5.h"

#include "app/Form1.h"

Form5::Form5()
    : VbForm(QStringLiteral("Form5"))
{
    setDesign(45, 690, 11970, 8235);
    setCaption(QStringLiteral("RECOMMENDED CHILD SUPPORT"));
    setBackColor(VbColor(0x404040));
    setWindowState(State::Maximized);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto frame = [this](const char* name, TwipsRect r, const QString& caption, float size = 9.75f) {
        auto* f = add<VbFrame>(CtlSpec { QString::fromLatin1(name), -1, r, size, true }, caption);
        f->setForeColor(Colors::ActiveCaption);
        return f;
    };
    auto picture = [this](const char* name, TwipsRect r, VbControl* in, bool bold = true) {
        auto* p = add<VbPictureBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in }, false);
        p->setBackColor(Colors::White);
        p->setForeColor(VbColor(0));
        return p;
    };
    auto label = [this](const char* name, TwipsRect r, VbControl* in, const QString& caption) {
        return add<VbLabel>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, false, in }, caption);
    };
    auto box = [this](const char* name, TwipsRect r, VbControl* in, bool bold = false) {
        return add<VbTextBox>(CtlSpec { QString::fromLatin1(name), -1, r, 8.25f, bold, in });
    };

    Frame1 = frame("Frame1", { 165, 60, 4185, 5760 }, QStringLiteral("Mother"));
    Picture5 = picture("Picture5", { 120, 240, 3945, 5010 }, Frame1);
    Label1 = label("Label1", { 2370, 5265, 855, 390 }, Frame1, QStringLiteral("New Net Per Month"));
    Label1->setWordWrap(true);
    NewClaimNet = box("NewClaimNet", { 3250, 5325, 725, 345 }, Frame1);

    Frame2 = frame("Frame2", { 4410, 60, 4185, 5760 }, QStringLiteral("Father"));
    Picture6 = picture("Picture6", { 120, 240, 3945, 5010 }, Frame2);
    Label2 = label("Label2", { 2370, 5265, 855, 390 }, Frame2, QStringLiteral("New Net Per Month"));
    Label2->setWordWrap(true);
    NewOtherNet = box("NewOtherNet", { 3250, 5325, 725, 340 }, Frame2);

    Frame9 = frame("Frame9", { 8660, 60, 3190, 1035 }, QStringLiteral("Case Name and Number"));
    ClaimantName = box("ClaimantName", { 125, 270, 2955, 285 }, Frame9, true);
    CaseNumber = box("CaseNumber", { 135, 615, 2955, 285 }, Frame9, true);

    Frame6 = frame("Frame6", { 8660, 1155, 3190, 4665 }, QStringLiteral("Case Data"));
    Picture7 = picture("Picture7", { 105, 270, 2970, 3600 }, Frame6);
    Frame7 = frame("Frame7", { 150, 5880, 5760, 1515 }, QStringLiteral("Recommended Child Support"));
    Picture2 = picture("Picture2", { 90, 260, 5565, 1185 }, Frame7);
    Frame5 = frame("Frame5", { 5975, 5880, 5885, 1515 }, QStringLiteral("Child Care and Health Supplements"));
    Picture1 = picture("Picture1", { 90, 260, 5685, 1185 }, Frame5);
    Frame10 = frame("Frame10", { 2490, 7470, 9350, 645 }, QStringLiteral("Program Notes"), 8.25f);
    Picture3 = picture("Picture3", { 60, 210, 9195, 405 }, Frame10, false);

    installQuoteFilter();
}

void Form5::Form_Unload(int&) { forms().get<Form1>().Show(); }
