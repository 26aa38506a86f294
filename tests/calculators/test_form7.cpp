/*
 * Works the pension valuation window through its own controls and reads back what a user would
 * see. Each test calls freshUi first, opens the window with openDb, enters values, mostly through
 * fill, and clicks RunDBReport. A run ends in one of two ways: the four pictures take new texts,
 * or a message is recorded, the pictures keep their old ones and, for most refusals, the focus
 * moves to the entry concerned. The message and beep counts sit in the ScriptedUi that freshUi
 * returns and add up over a test, so a later count includes the earlier refusals.
 */
#include "ScriptedUi.h"

#include "calculators/Form7.h"
#include "common/SharedValues.h"

#include <gtest/gtest.h>

namespace {

// A failed opening is recorded with EXPECT, because the ASSERT macros return without a value and
// so cannot stand in a function that returns a reference.
Form7& openDb()
{
    EXPECT_TRUE(ShowCalculator(QStringLiteral("Form7")));
    return forms().get<Form7>();
}

// The worked example, by gender only.
void fill(Form7& f)
{
    // This model asks for no race, so the example runs without one. A test that switches to
    // ModelDB has to choose a race before the run succeeds.
    f.ModelGenderOnly->setValue(true);
    f.SexMale->setValue(true);
    f.CurrentAgeYrs->setText(QStringLiteral("50"));
    f.CurrentAgeMos->setText(QStringLiteral("0"));
    f.AgePayableYrs->setText(QStringLiteral("65"));
    f.PensionAmount->setText(QStringLiteral("$1,000"));
    f.DiscountRate->setText(QStringLiteral(".04"));
    // The rate is a fraction, not a percentage: 73,258 less a fifth is 58,606.4, which Picture2
    // shows as $58,606.
    f.TaxRate->setText(QStringLiteral(".2"));
}

// In order: the value before tax, the value after tax, a percentage and a number of years. The
// blank that starts each filled text is part of the comparison.
QStringList results(Form7& f)
{
    return { f.Picture1->text(), f.Picture2->text(), f.Picture3->text(), f.Picture4->text() };
}

} // namespace

TEST(Form7, EachOpeningStartsFromTheDesignState)
{
    freshUi();
    Form7& f = openDb();
    EXPECT_TRUE(f.AtDeath->Value());
    EXPECT_TRUE(f.ModelDB->Value());
    EXPECT_FALSE(f.AgeTerminateYrs->Enabled());
    EXPECT_FALSE(f.AgeTerminateMos->Enabled());
    // The opening state differs from the one a click on AtDeath gives: here Yrs and Months are
    // enabled although AtDeath is chosen, while choosing it later disables them.
    EXPECT_TRUE(f.Yrs->Enabled());
    EXPECT_TRUE(f.Months->Enabled());
    // The caption at opening ends in a blank; the one set by choosing AtDeath again does not. The
    // two comparisons keep that difference.
    EXPECT_EQ(f.Label12->Caption(), QStringLiteral("Expected Period of Payments "));
    for (VbOptionButton* o : { f.SexMale, f.SexFemale, f.RaceBlack, f.RaceWhite, f.RaceHispanic })
        EXPECT_FALSE(o->Value());
    EXPECT_EQ(results(f), QStringList({ "", "", "", "" }));
    EXPECT_FALSE(f.TradeMark->Visible());
    EXPECT_EQ(f.lblCompanyProduct->Caption(), QStringLiteral("Defined Benefit Calculator"));
    EXPECT_EQ(f.lblProductName->Caption(), QStringLiteral("Tallyra for Michigan"));
}

TEST(Form7, TheEndAndModelOptions)
{
    freshUi();
    Form7& f = openDb();
    f.AtAge->setValue(true);
    for (VbControl* c : std::initializer_list<VbControl*> { f.AgeTerminateYrs, f.AgeTerminateMos, f.Yrs, f.Months })
        EXPECT_TRUE(c->Enabled()) << c->name().toStdString();
    EXPECT_EQ(f.Label12->Caption(), QStringLiteral("Period of Payments"));
    // Filled in so that the emptying by AtDeath can be seen; the boxes must lose their text as
    // well as being disabled.
    f.AgeTerminateYrs->setText(QStringLiteral("80"));
    f.AgeTerminateMos->setText(QStringLiteral("2"));
    f.AtDeath->setValue(true);
    for (VbControl* c : std::initializer_list<VbControl*> { f.AgeTerminateYrs, f.AgeTerminateMos, f.Yrs, f.Months })
        EXPECT_FALSE(c->Enabled()) << c->name().toStdString();
    EXPECT_TRUE(f.AgeTerminateYrs->Text().isEmpty());
    EXPECT_TRUE(f.AgeTerminateMos->Text().isEmpty());
    EXPECT_EQ(f.Label12->Caption(), QStringLiteral("Expected Period of Payments"));

    // A race is chosen first, so that the next step shows the model clearing the choice and not
    // just disabling the buttons.
    f.RaceWhite->setValue(true);
    f.ModelGenderOnly->setValue(true);
    EXPECT_FALSE(f.Frame4->Enabled());
    for (VbOptionButton* o : { f.RaceBlack, f.RaceWhite, f.RaceHispanic }) {
        EXPECT_FALSE(o->Enabled());
        EXPECT_FALSE(o->Value());
    }
    // Going back enables the race buttons but does not bring the earlier choice back.
    f.ModelDB->setValue(true);
    EXPECT_TRUE(f.Frame4->Enabled());
    for (VbOptionButton* o : { f.RaceBlack, f.RaceWhite, f.RaceHispanic }) {
        EXPECT_TRUE(o->Enabled());
        EXPECT_FALSE(o->Value());
    }
}

TEST(Form7, ValuesThePensionIntoThePictures)
{
    ScriptedUi& u = freshUi();
    Form7& f = openDb();
    fill(f);
    f.RunDBReport->click();
    EXPECT_TRUE(u.messages.empty());
    EXPECT_EQ(results(f), QStringList({ " $73,258", " $58,606", " 13.32%", " 18.00 Years" }));
    EXPECT_EQ(shared().HolderRace, QStringLiteral("arace"));

    // By race: a race must be chosen again after switching back.
    f.ModelDB->setValue(true);
    f.RunDBReport->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].text, QStringLiteral("Please Enter The Pension Holder's Race"));
    // The refused run leaves the gender-only value standing, so the pictures can belong to an
    // earlier set of entries.
    EXPECT_EQ(results(f)[0], QStringLiteral(" $73,258"));
    f.RaceBlack->setValue(true);
    f.TaxRate->setText(QStringLiteral("0"));
    f.RunDBReport->click();
    // Still the one message from the refusal above: this run added none.
    EXPECT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(shared().HolderRace, QStringLiteral("b"));
    // Only a difference is asserted: the same entries valued by race must not give the gender-only
    // amount.
    EXPECT_NE(results(f)[0], QStringLiteral(" $73,258"));
    EXPECT_EQ(results(f)[1], QString()); // no tax, no post-tax value
}

TEST(Form7, ARefusalBeepsMovesTheFocusAndKeepsTheResults)
{
    ScriptedUi& u = freshUi();
    Form7& f = openDb();
    fill(f);
    f.RunDBReport->click();
    const QStringList before = results(f);
    f.AgePayableYrs->setText(QStringLiteral("99"));
    // Read after the good run, so the difference below counts the beeps of the refusal alone.
    const int beeps = u.beeps;
    f.RunDBReport->click();
    ASSERT_EQ(u.messages.size(), 1u);
    EXPECT_EQ(u.messages[0].title, QStringLiteral("Entry Error"));
    EXPECT_EQ(u.messages[0].text,
        QStringLiteral("Please ReEnter The Number Of Years In Holder's Age When Pension Is Payable"));
    EXPECT_EQ(u.beeps, beeps + 2); // the check's own beep, then the message window's
    EXPECT_EQ(f.focusWidget(), f.AgePayableYrs->edit());
    EXPECT_EQ(results(f), before);
    // Called directly while 99 still stands in the box; 1 is its answer for refused entries.
    EXPECT_EQ(f.CheckDataEntry4(), 1);

    // The sex step moves no focus.
    f.AgePayableYrs->setText(QStringLiteral("65"));
    // The age is valid again by now, so the missing sex is what the run stops at.
    f.SexMale->setValue(false);
    ClearOptionGroup({ f.SexMale, f.SexFemale });
    // The age refusal left the focus on AgePayableYrs. Placing it elsewhere shows that the sex
    // refusal leaves it where it was.
    f.DiscountRate->SetFocus();
    f.RunDBReport->click();
    EXPECT_EQ(u.messages.back().text, QStringLiteral("Please Enter The Pension Holder's Sex"));
    EXPECT_EQ(f.focusWidget(), f.DiscountRate->edit());
}

// Fault mended: a pension too large to value would show inf or nan.
TEST(Form7, APensionTooLargeToValueIsRefused)
{
    ScriptedUi& u = freshUi();
    Form7& f = openDb();
    fill(f);
    f.RunDBReport->click();
    const QStringList before = results(f);
    // Too large to value at all, and a value past the single range.
    for (const char* pension : { "1E308", "1E40" }) {
        u.messages.clear();
        // The worked example is worth about 73.26 for each dollar a month. 1E308 therefore gives
        // about 7.3E309, past the largest double (about 1.8E308), and 1E40 gives about 7.3E41,
        // which a double holds but a single (about 3.4E38) does not.
        f.PensionAmount->setText(QString::fromLatin1(pension));
        f.RunDBReport->click();
        ASSERT_EQ(u.messages.size(), 1u);
        EXPECT_EQ(u.messages[0].text, QStringLiteral("Please ReEnter The Gross Pension Amount Per Month"));
        EXPECT_EQ(f.focusWidget(), f.PensionAmount->edit());
        EXPECT_EQ(results(f), before);
    }
}

TEST(Form7, TheRemoverOfTheWindow)
{
    freshUi();
    Form7& f = openDb();
    QString text = QStringLiteral("$1,234.50");
    // The text keeps its length: the nine characters of "$1,234.50" become the seven of "1234.50"
    // and two null characters, one for each character taken out.
    f.RemoveForm7CurrencyChars(text);
    EXPECT_EQ(text, QStringLiteral("1234.50") + QString(2, QChar(0)));
}

// Fault mended: a present value of $1 billion or more was refused. The
// worked example at 14,000,000 a month is shown, and any value up to the
// single range stands whole in its picture; the next short one is drawn in
// the picture's own font again.
TEST(Form7, AValuePastNineDigitsStandsWholeInItsPicture)
{
    ScriptedUi& u = freshUi();
    Form7& f = openDb();
    const float fitted = f.Picture1->FontSize();
    struct Case {
        const char* pension;
        const char* texts[4];
    };
    // The after-tax figures follow from 0.8 in single precision, about 0.800000012: 1,025,618,821
    // times that is 820,495,069, where an exact 0.8 would give 820,495,057. The short case has to
    // stay last, because the font check after the loop reads the state it leaves.
    const Case cases[] = {
        { "$14,000,000", { " $1,025,618,821", " $820,495,069", " 13.32%", " 18.00 Years" } },
        { "1E33", { " $73,258,487,242,237,200,000,000,000,000,000,000", " $58,606,790,667,099,000,000,000,000,000,000,000",
                      " 13.32%", " 18.00 Years" } },
        { "$1,000", { " $73,258", " $58,606", " 13.32%", " 18.00 Years" } },
    };
    for (const Case& c : cases) {
        fill(f);
        f.PensionAmount->setText(QString::fromLatin1(c.pension));
        f.RunDBReport->click();
        // Stops here on a refusal, since the pictures would then still show the previous case.
        ASSERT_TRUE(u.messages.empty()) << c.pension;
        VbPictureBox* pictures[4] = { f.Picture1, f.Picture2, f.Picture3, f.Picture4 };
        for (int n = 0; n < 4; ++n) {
            EXPECT_EQ(pictures[n]->text().toStdString(), c.texts[n]);
            EXPECT_LE(pictures[n]->TextWidth(pictures[n]->text()), pictures[n]->Width()) << c.texts[n];
        }
    }
    EXPECT_EQ(f.Picture1->FontSize(), fitted);
}
