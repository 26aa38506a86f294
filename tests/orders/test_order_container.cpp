// The order container's toolbar, clearing the child support sheet, and the
// preparer and court defaults dialog.
#include "ScriptedUi.h"

#include "app/Form1.h"
#include "childsupport/Form22.h"
#include "childsupport/Form5.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "orders/Form14.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QFocusEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

struct ContainerFixture : ::testing::Test {
    ScriptedUi* u = nullptr;
    Form9* sheet = nullptr;
    MDIForm1* mdi = nullptr;

    void SetUp() override
    {
        u = &freshUi();
        orderLinks() = OrderLinks{};
        ApplyUCSOFormSettings();
        shared().UCSOFriendMode = QStringLiteral("Friend");
        shared().UCSOSheetSize = QStringLiteral("Large");
        sheet = &forms().get<Form9>();
        mdi = &forms().get<MDIForm1>();
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }

    // A distinct value in every input control of the sheet.
    void FillEverything()
    {
        sheet->Modified->setValue(1);
        for (const SheetRow& r : sheet->table().rows()) {
            VbControl* c = sheet->control(r.name, r.index);
            const QString v = QStringLiteral("v %1 %2").arg(r.name).arg(r.index);
            if (auto* t = dynamic_cast<VbTextBox*>(c)) t->setText(v);
            if (auto* a = dynamic_cast<VbTextArea*>(c)) a->setText(v);
            if (auto* b = dynamic_cast<VbCheckBox*>(c)) b->setValue(1);
        }
        sheet->ctl<VbOptionButton>(QStringLiteral("Mod"))->setValue(true);
    }
    bool IsCleared() const
    {
        bool cleared = true;
        for (const SheetRow& r : sheet->table().rows()) {
            VbControl* c = sheet->control(r.name, r.index);
            const bool medical = r.name.startsWith(QLatin1String("AnnualOrdMed"));
            if (auto* t = dynamic_cast<VbTextBox*>(c))
                cleared = cleared && t->Text() == (medical ? QStringLiteral("$200 per child per year") : QString());
            if (auto* a = dynamic_cast<VbTextArea*>(c)) cleared = cleared && a->Text().isEmpty();
            if (auto* b = dynamic_cast<VbCheckBox*>(c)) cleared = cleared && b->Value() == 0;
            if (auto* o = dynamic_cast<VbOptionButton*>(c)) cleared = cleared && !o->Value();
        }
        return cleared;
    }
};

TEST_F(ContainerFixture, ClearUCSOResetsEveryInputAndTouchesNothingElse)
{
    FillEverything();
    EXPECT_FALSE(sheet->Frame13->Visible());
    sheet->ctl<VbTextBox>(QStringLiteral("Child6"))->setVisible(false);
    sheet->Frame2->setVisible(true);
    sheet->ctl<VbTextBox>(QStringLiteral("Plaintiff1"))->setLocked(true);
    const float payeeLeft = sheet->ctl<VbTextBox>(QStringLiteral("Payee"))->Left();

    mdi->ClearUCSO();
    EXPECT_TRUE(IsCleared());
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("AnnualOrdMed"), 1)->Text(), QStringLiteral("$200 per child per year"));
    EXPECT_TRUE(sheet->Frame13->Visible());
    EXPECT_FALSE(sheet->ctl<VbTextBox>(QStringLiteral("Child6"))->Visible());
    EXPECT_TRUE(sheet->Frame2->Visible());
    EXPECT_TRUE(sheet->ctl<VbTextBox>(QStringLiteral("Plaintiff1"))->Locked());
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("Payee"))->Left(), payeeLeft);
    EXPECT_TRUE(u->messages.empty());
}

TEST_F(ContainerFixture, ClearQuestionClearsOnYesOnly)
{
    struct Case {
        const char* answer;
        bool clears;
    };
    // The question's close box gives neither answer: nothing is deleted.
    for (const Case& c : {Case{"No", false}, Case{"", false}, Case{"Yes", true}}) {
        SCOPED_TRACE(c.answer);
        FillEverything();
        u->messages.clear();
        u->answers = {QString::fromLatin1(c.answer)};
        mdi->Clear->click();
        ASSERT_EQ(u->messages.size(), 1u);
        EXPECT_EQ(u->messages[0].title, QStringLiteral("Warning"));
        EXPECT_EQ(u->messages[0].text, QStringLiteral("Are You Sure That You Want To Delete All Entries In This Worksheet?"));
        EXPECT_EQ(IsCleared(), c.clears);
        EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("Judge"))->Text().isEmpty(), c.clears);
    }
}

TEST_F(ContainerFixture, ToolbarButtonsAtTheirPlaces)
{
    struct B {
        VbButton* button;
        const char* caption;
        float left, top, width;
        uint32_t back;
    };
    for (const B& b : {B{mdi->Clear, "Clear UCSO", 120, 75, 1185, 0xC0C0FF},
             B{mdi->NoFriendCommand, "Change Form To No Friend Of Court Services", 1380, 90, 2400, 0xC0C0FF},
             B{mdi->ReturnCS, "Return To Child Support Report", 3870, 90, 2700, 0xC0C0FF},
             B{mdi->ButtonPlus2, "Return To Data Entry Screen", 6660, 90, 2700, 0xC0C0FF},
             B{mdi->CalculateWSCommand, "Calculate Support Order", 9450, 90, 2295, 0x8080FF}}) {
        EXPECT_EQ(b.button->Caption(), QString::fromLatin1(b.caption));
        EXPECT_EQ(b.button->design().left, b.left);
        EXPECT_EQ(b.button->design().top, b.top);
        EXPECT_EQ(b.button->design().width, b.width);
        EXPECT_EQ(b.button->Tag, QStringLiteral("1000"));
        EXPECT_EQ(b.button->widget()->parentWidget(), mdi->Picture1->widget());
    }
    // The button totals the grids: a column's subtotal appears.
    auto* sheet = &forms().get<Form9>();
    shared().MinorChildren = 1;
    sheet->ctl<VbTextBox>(QStringLiteral("Support1"), 0)->setText(QStringLiteral("$1,250"));
    mdi->CalculateWSCommand->click();
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("Total1"), 0)->Text(), QStringLiteral("$1,250"));
}

TEST_F(ContainerFixture, ReturnToDataEntryInOrder)
{
    for (bool resultOpen : {true, false}) {
        SCOPED_TRACE(resultOpen);
        RunUCSO();
        // The run draws its worksheet on the result window: close it for the case without one.
        if (!resultOpen)
            for (const char* name : {"Form22", "Form5"})
                if (VbForm* f = forms().find(QString::fromLatin1(name))) Unload(*f);
        Form1& caseWindow = forms().get<Form1>();
        caseWindow.Hide();
        mdi->ReturnCS->setEnabled(false);
        shared().OMPayerChosen = 1;
        shared().IncomeAdjustState = 1;
        if (resultOpen) {
            forms().get<Form5>();
            forms().get<Form22>();
        }
        mdi->ButtonPlus2->click();
        EXPECT_TRUE(mdi->ReturnCS->Enabled());
        EXPECT_TRUE(caseWindow.isVisible());
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form5")));
        EXPECT_FALSE(IsFormLoaded(QStringLiteral("Form22")));
        EXPECT_FALSE(sheet->isVisible());
        EXPECT_FALSE(mdi->isVisible());
        EXPECT_EQ(shared().OMPayerChosen, 0);
        // The result window's unload resets the run state; without it nothing does.
        EXPECT_EQ(shared().IncomeAdjustState, resultOpen ? 0 : 1);
    }
}

TEST_F(ContainerFixture, ReturnToTheResultWindow)
{
    Form5& result = forms().get<Form5>();
    RunUCSO();
    EXPECT_FALSE(result.isVisible());
    mdi->ReturnCS->click();
    EXPECT_TRUE(result.isVisible());
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_FALSE(mdi->isVisible());
}

TEST_F(ContainerFixture, FriendSwitchThereAndBack)
{
    auto caption = [this](int t) { return sheet->control(QStringLiteral("t"), t)->Caption(); };
    // Design texts until the switch is first used.
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 0)->Caption(), QStringLiteral("UNIFORM CHILD SUPPORT ORDER "));
    EXPECT_EQ(caption(94), QStringLiteral("13. Other:  (Attach separate sheets as needed.) "));
    sheet->ctl<VbTextBox>(QStringLiteral("Exemption"))->setText(QStringLiteral("01/02/2026"));
    sheet->ctl<VbCheckBox>(QStringLiteral("hearing"))->setValue(1);

    mdi->NoFriendCommand->click();
    EXPECT_EQ(shared().UCSOFriendMode, QStringLiteral("NoFriend"));
    EXPECT_EQ(mdi->NoFriendCommand->Caption(), QStringLiteral("Change Form To Friend Of Court Services"));
    EXPECT_TRUE(sheet->Frame2->Visible());
    EXPECT_TRUE(sheet->Frame7->Visible());
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 0)->Caption(), QStringLiteral("UNIFORM CHILD SUPPORT ORDER"));
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 1)->Caption(), QStringLiteral("NO FRIEND OF COURT SERVICES"));
    EXPECT_EQ(caption(94), QStringLiteral("9. Other: (Attach separate sheets as needed.)"));
    EXPECT_EQ(caption(84), QStringLiteral("10. Prior Orders"));
    EXPECT_EQ(caption(95), QStringLiteral("Past due amounts owed under any prior order are preserved."));
    EXPECT_EQ(caption(273), QString());

    mdi->NoFriendCommand->click();
    EXPECT_EQ(shared().UCSOFriendMode, QStringLiteral("Friend"));
    EXPECT_EQ(mdi->NoFriendCommand->Caption(), QStringLiteral("Change Form To No Friend Of Court Services"));
    EXPECT_FALSE(sheet->Frame2->Visible());
    EXPECT_FALSE(sheet->Frame7->Visible());
    EXPECT_EQ(sheet->control(QStringLiteral("FriendHeader"), 1)->Caption(), QString());
    EXPECT_EQ(caption(94), QStringLiteral("13. Other: (Attach separate sheets as needed.)"));
    EXPECT_EQ(caption(84), QStringLiteral("14. Prior Orders"));
    EXPECT_EQ(caption(95),
        QStringLiteral("Past due amounts owed under any prior order are preserved and paid at the rate calculated using the"));
    EXPECT_EQ(caption(273), QStringLiteral("arrearage guideline in the Michigan Child Support Formula."));
    // Entries untouched.
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("Exemption"))->Text(), QStringLiteral("01/02/2026"));
    EXPECT_EQ(sheet->ctl<VbCheckBox>(QStringLiteral("hearing"))->Value(), 1);
}

// ---------------------------------------------------------------- preparer defaults

void Store(const char* key, const char* value)
{
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key), QString::fromLatin1(value));
}
QString Stored(const char* key)
{
    return GetSetting(Prefs::ProgramApp, Prefs::Section, QString::fromLatin1(key));
}

Form14& Dialog()
{
    return *dynamic_cast<Form14*>(forms().find(QStringLiteral("Form14")));
}

void Close(Form14& d)
{
    EXPECT_TRUE(forms().unload(d, 0));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(ContainerFixture, PreparerDialogOpensFromTheStoredKeys)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> keys;
        bool nameTicked, circuitTicked, defendant;
    };
    const std::vector<Case> cases = {
        {"nothing stored", {}, true, true, false},
        {"lower-case no and empty", {{"UCSONameCheck", "no"}, {"UCSOCircuitCheck", ""}}, true, true, false},
        {"No exactly", {{"UCSONameCheck", "No"}, {"UCSOCircuitCheck", "No"}}, false, false, false},
        {"True exactly", {{"DefendantCounsel", "True"}, {"PlaintiffCounsel", "True"}}, true, true, true},
        {"true in lower case", {{"DefendantCounsel", "true"}}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setSettingsStore(makeMemorySettingsStore());
        for (const auto& [k, v] : c.keys) Store(k, v);
        Store("CourtFax", "555-0100");
        ShowPreparerDefaults();
        Form14& d = Dialog();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Caption(), QStringLiteral("Preparer's Name and Office"));
        EXPECT_EQ(d.CourtFax->Text(), QStringLiteral("555-0100"));
        EXPECT_TRUE(d.PreparerName->Text().isEmpty());
        EXPECT_EQ(d.UCSONameCheck->Value(), c.nameTicked ? 1 : 0);
        EXPECT_EQ(d.UCSOCircuitCheck->Value(), c.circuitTicked ? 1 : 0);
        EXPECT_EQ(d.PrintNameCheck->Value(), 1);
        EXPECT_EQ(d.DefendantCounsel->Value(), c.defendant);
        EXPECT_EQ(d.PlaintiffCounsel->Value(), !c.defendant);
        // The counsel options are enabled exactly when the name switch is on.
        EXPECT_EQ(d.PlaintiffCounsel->Enabled(), c.nameTicked);
        EXPECT_EQ(d.DefendantCounsel->Enabled(), c.nameTicked);
        EXPECT_TRUE(u->messages.empty());
        Close(d);
    }
}

TEST_F(ContainerFixture, ClosingSavesTheNineteenKeysAndWritesTheBlocks)
{
    ShowPreparerDefaults();
    Close(Dialog());
    const std::vector<std::pair<const char*, const char*>> expected = {{"PreparerName", ""}, {"PreparerOffice", ""},
        {"PreparerBar", ""}, {"PreparerPhone", ""}, {"PreparerAddress1", ""}, {"PreparerAddress2", ""},
        {"PreparerCircuit", ""}, {"PreparerCounty", ""}, {"CourtAddress1", ""}, {"CourtAddress2", ""}, {"CourtFax", ""},
        {"CourtPhone", ""}, {"NameCheck", "Yes"}, {"OfficeCheck", "Yes"}, {"DateCheck", "Yes"},
        {"UCSONameCheck", "Yes"}, {"UCSOCircuitCheck", "Yes"}, {"PlaintiffCounsel", "True"},
        {"DefendantCounsel", "False"}};
    for (const auto& [k, v] : expected) EXPECT_EQ(Stored(k), QString::fromLatin1(v)) << k;
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("PAttorney3"))->Text(), QStringLiteral("Bar No:   Phone No: "));

    // Counsel for the defendant: that side is written, equal plaintiff lines go,
    // others stay.
    Store("PreparerName", "A. Lawyer");
    Store("PreparerOffice", "Lawyer & Co");
    Store("PreparerBar", "P12345");
    Store("PreparerPhone", "555-0199");
    Store("DefendantCounsel", "True");
    Store("CourtPhone", "555-0150");
    ShowPreparerDefaults();
    Form14& d = Dialog();
    EXPECT_TRUE(d.DefendantCounsel->Value());
    sheet->ctl<VbTextBox>(QStringLiteral("PAttorney1"))->setText(QStringLiteral("A. Lawyer"));
    sheet->ctl<VbTextBox>(QStringLiteral("PAttorney2"))->setText(QStringLiteral("Other Firm"));
    Close(d);
    EXPECT_EQ(shared().PreparerNameSetting, QStringLiteral("A. Lawyer"));
    EXPECT_EQ(shared().PreparerOfficeSetting, QStringLiteral("Lawyer & Co"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("DAttorney1"))->Text(), QStringLiteral("A. Lawyer"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("DAttorney3"))->Text(), QStringLiteral("Bar No: P12345  Phone No: 555-0199"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("PAttorney1"))->Text(), QString());
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("PAttorney2"))->Text(), QStringLiteral("Other Firm"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("CourtPhone"))->Text(), QStringLiteral("555-0150"));

    // Switches off: the blocks keep whatever they hold.
    ShowPreparerDefaults();
    Dialog().UCSONameCheck->setValue(0);
    Dialog().UCSOCircuitCheck->setValue(0);
    Dialog().PreparerName->setText(QStringLiteral("Someone Else"));
    Dialog().CourtPhone->setText(QStringLiteral("000"));
    Close(Dialog());
    EXPECT_EQ(Stored("UCSONameCheck"), QStringLiteral("No"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("DAttorney1"))->Text(), QStringLiteral("A. Lawyer"));
    EXPECT_EQ(sheet->ctl<VbTextBox>(QStringLiteral("CourtPhone"))->Text(), QStringLiteral("555-0150"));
}

TEST_F(ContainerFixture, CounselWarningOncePerMoveAndNeverByCode)
{
    ShowPreparerDefaults();
    Form14& d = Dialog();
    auto focusDefendant = [&d]() {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(d.DefendantCounsel->widget(), &in);
        QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(d.DefendantCounsel->widget(), &out);
    };
    focusDefendant();
    ASSERT_EQ(u->messages.size(), 1u);
    EXPECT_EQ(u->messages[0].title, QStringLiteral("Entry Warning"));
    EXPECT_TRUE(u->messages[0].text.startsWith(QStringLiteral("The Program Default Is That The Preparer Is Counsel For Plaintiff.")));
    EXPECT_TRUE(d.DefendantCounsel->Value());
    EXPECT_FALSE(d.PlaintiffCounsel->Value());
    focusDefendant(); // already on the defendant's side
    EXPECT_EQ(u->messages.size(), 1u);
    d.PlaintiffCounsel->setValue(true); // back: no message
    EXPECT_EQ(u->messages.size(), 1u);
    focusDefendant();
    EXPECT_EQ(u->messages.size(), 2u);
    d.PlaintiffCounsel->setValue(true);
    d.DefendantCounsel->setValue(true); // by code
    EXPECT_EQ(u->messages.size(), 2u);
}

// A click on the defendant option raises the warning from its press. The
// message took the press's release, and the option stayed pressed down: the
// next Esc only let it go, and the dialog stayed open.
TEST_F(ContainerFixture, AfterTheCounselWarningFromAClickEscClosesTheDialog)
{
    ShowPreparerDefaults();
    QPointer<Form14> d = &Dialog();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    auto* option = qobject_cast<QAbstractButton*>(d->DefendantCounsel->widget());
    ASSERT_NE(option, nullptr);
    // The button is let go while the message is up: the release is the message's.
    u->messageActions.push_back([](VbForm& box) { QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 5)); });
    QTest::mousePress(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    ASSERT_EQ(u->messages.size(), 1u);
    EXPECT_TRUE(d->DefendantCounsel->Value());
    QCoreApplication::processEvents();
    EXPECT_FALSE(option->isDown());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!d || !d->isVisible());
}

TEST_F(ContainerFixture, CommandAgainWhileOpenKeepsTypedText)
{
    Store("PreparerName", "Stored Name");
    ShowPreparerDefaults();
    Form14& d = Dialog();
    const float width = d.Width();
    d.PreparerName->setText(QStringLiteral("Typed"));
    d.PreparerName->edit()->end(false); // the caret where typing leaves it
    QKeyEvent quote(QEvent::KeyPress, Qt::Key_QuoteDbl, Qt::NoModifier, QStringLiteral("\""));
    QCoreApplication::sendEvent(d.PreparerName->edit(), &quote);
    ShowPreparerDefaults();
    EXPECT_EQ(&Dialog(), &d);
    EXPECT_EQ(d.PreparerName->Text(), QStringLiteral("Typed'"));
    EXPECT_EQ(d.Width(), width);
    EXPECT_EQ(d.PreparerCircuit->design().left, 2040);
}

TEST_F(ContainerFixture, PreparerMenusOpenTheDialog)
{
    UseOrderSheets();
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        if (which == 0) forms().get<Form1>().ChangeDefault->click();
        if (which == 1) forms().get<Form5>().Change_Name->click();
        if (which == 2) sheet->ChangeMargin->click();
        ASSERT_TRUE(IsFormLoaded(QStringLiteral("Form14")));
        Close(Dialog());
    }
}

} // namespace
