// The spousal support order printed into the preview document from its
// sheet, read back in both forms, and saved as PDF through the preview.
#include "DocRuns.h"
#include "PdfText.h"
#include "ScriptedUi.h"

#include "common/SharedValues.h"
#include "orders/Form11.h"
#include "orders/MDIForm1.h"
#include "orders/OrderLinks.h"
#include "orders/OrderSheets.h"
#include "orders_print/ChildSupportOrderPrint.h"
#include "orders_print/SpousalSupportOrderPrint.h"
#include "reports/FormVS.h"
#include "reports/PreviewDocument.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct FormCase {
    bool services;
    const char* formNumber;
    const char* runningTitle;
    double signatureY;
    const char* continued;
    double tableSteps; // line units in the payments table besides its five lines
};

constexpr FormCase kForms[] = {
    { true, "Form FOC 10b, Rev. 7/22", "Uniform Spousal Support Order   (7/22)", 10224, " 11. Other: (CONTINUED)",
        2.75 },
    { false, "Form FOC 10c, Rev. 7/22", "Uniform Spousal Support Order, No Friend of Court Services   (7/22)", 9936,
        " 8. Other: (CONTINUED)", 3 },
};

double Height(const QString& text, double points)
{
    PreviewDocument d;
    d.DocFontName(shared().OrderFormFont.Name);
    d.DocFontSize(points);
    return d.DocTextHeight(text);
}

struct UssoPrint : ::testing::Test {
    Form11* sheet = nullptr;
    ScriptedUi* ui_ = nullptr;

    void SetUp() override
    {
        ui_ = &freshUi();
        orderLinks() = OrderLinks{};
        ApplyUSSOFormSettings();
        shared().USSOFriendMode = QStringLiteral("Friend");
        sheet = &forms().get<Form11>();
    }
    void TearDown() override { orderLinks() = OrderLinks{}; }

    void setText(const char* name, const QString& text)
    {
        auto* box = sheet->ctl<VbTextBox>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->setText(text);
    }
    void setCheck(const char* name, int value)
    {
        auto* box = sheet->ctl<VbCheckBox>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        box->setValue(value);
    }
    // Item Other holds "other line 1" to "other line <lines>", then `after`.
    void setOther(int lines, const QString& after = QString())
    {
        QStringList text;
        for (int k = 1; k <= lines; ++k) text << QStringLiteral("other line %1").arg(k);
        auto* area = sheet->ctl<VbTextArea>(QStringLiteral("OtherText"));
        ASSERT_NE(area, nullptr);
        area->setText(text.join(u'\n') + after);
    }
    // Page 2's room for item Other: where its text starts, half a line unit
    // under its heading, and how many of its lines fit above the signatures.
    void otherRoom(const FormCase& form, double& top, int& room)
    {
        const PreviewDocument probe = print(form.services);
        const auto probeRuns = Runs(probe, 2);
        const DocTextRun* heading = Find(probeRuns, QStringLiteral("Other: (Attach"));
        ASSERT_TRUE(heading);
        top = heading->y + heading->height + Height(QStringLiteral("N"), 10) / 2;
        room = static_cast<int>(std::floor((form.signatureY - top) / Height(QStringLiteral("N"), 9)));
        ASSERT_GT(room, 2);
    }

    PreviewDocument print(bool services)
    {
        return Rendered(services ? PrintSpousalSupportOrder : PrintSpousalSupportOrderNoFriend);
    }
};

// A continuation page's header: page 2's title, case number and page line,
// at page 2's places, with the page's own number and the order's total.
void ExpectRunningHeader(const std::vector<DocTextRun>& page, const std::vector<DocTextRun>& two, int number,
                         int total)
{
    const QString pageTwo = QStringLiteral("Page 2 of %1").arg(total);
    const QString pageLine = QStringLiteral("Page %1 of %2").arg(number).arg(total);
    for (const QString& text : { QStringLiteral("Case No. "), QStringLiteral("26-1234-DM"), pageTwo }) {
        const DocTextRun* want = Exact(two, text);
        const DocTextRun* got = Exact(page, text == pageTwo ? pageLine : text);
        ASSERT_TRUE(want && got) << text.toStdString();
        EXPECT_DOUBLE_EQ(got->x, want->x) << text.toStdString();
        EXPECT_DOUBLE_EQ(got->y, want->y) << text.toStdString();
    }
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.front().text, two.front().text); // the running title
    EXPECT_DOUBLE_EQ(page.front().y, 1440);
}
QString Underlined(const std::vector<DocTextRun>& runs, const QString& after)
{
    bool seen = false;
    for (const DocTextRun& r : runs) {
        if (r.text == after) seen = true;
        else if (seen && r.font.underline) return r.text;
    }
    return QStringLiteral("<none>");
}

TEST_F(UssoPrint, FooterHeaderAndSignatureBlockInBothForms)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setText("CaseNo", QStringLiteral("26-1234-DM"));
        const PreviewDocument doc = print(form.services);
        ASSERT_EQ(doc.pageCount(), 2);

        const auto one = Lines(doc, 1);
        const DocTextRun* number = Find(one, QString::fromLatin1(form.formNumber));
        ASSERT_TRUE(number);
        EXPECT_GT(number->y, 13680);
        EXPECT_DOUBLE_EQ(number->x, 770);
        EXPECT_EQ(number->font.size, 8);
        const DocTextRun* page1 = Find(one, QStringLiteral("Page 1 of 2"));
        ASSERT_TRUE(page1);
        EXPECT_EQ(page1->text, QStringLiteral("Page 1 of 2Defendant"));
        const auto runs1 = Runs(doc, 1);
        const DocTextRun* court = Exact(runs1, QStringLiteral("Friend of the court"));
        ASSERT_TRUE(court);
        EXPECT_DOUBLE_EQ(court->x, 5760);
        // The footer's rules: at 13680, then a quarter line unit lower.
        const auto shapes = Shapes(doc, 1);
        ASSERT_GE(shapes.size(), 2u);
        EXPECT_DOUBLE_EQ(shapes[shapes.size() - 2].y1, 13680);
        EXPECT_DOUBLE_EQ(shapes.back().y1, 13680 + Height(QStringLiteral("N"), 10) / 4);

        const auto runs2 = Runs(doc, 2);
        const DocTextRun* title = Exact(runs2, QString::fromLatin1(form.runningTitle));
        ASSERT_TRUE(title);
        EXPECT_DOUBLE_EQ(title->y, 1440);
        EXPECT_TRUE(title->font.bold);
        const DocTextRun* caseLabel = Exact(runs2, QStringLiteral("Case No. "));
        ASSERT_TRUE(caseLabel);
        EXPECT_DOUBLE_EQ(caseLabel->x, 7920);
        const DocTextRun* caseNo = Exact(runs2, QStringLiteral("26-1234-DM"));
        ASSERT_TRUE(caseNo);
        EXPECT_TRUE(caseNo->font.bold);
        const DocTextRun* page2 = Exact(runs2, QStringLiteral("Page 2 of 2"));
        ASSERT_TRUE(page2);
        EXPECT_FALSE(page2->font.bold);

        // Three empty 9-point lines under the fixed y, then the first labels.
        const DocTextRun* plaintiff = Exact(runs2, QStringLiteral("Plaintiff (if consent/stipulation) "));
        ASSERT_TRUE(plaintiff);
        EXPECT_NEAR(plaintiff->y, form.signatureY + 3 * plaintiff->height, 0.01);
        const DocTextRun* date = Exact(runs2, QStringLiteral("Date"));
        ASSERT_TRUE(date);
        EXPECT_DOUBLE_EQ(date->x, 11120);
        const DocTextRun* certificate = Exact(runs2, QStringLiteral(" CERTIFICATE OF MAILING "));
        ASSERT_TRUE(certificate);
        EXPECT_TRUE(certificate->font.bold);
        EXPECT_TRUE(Has(Lines(doc, 2), form.services ? QStringLiteral("11. Other: (Attach separate sheets as needed.) ")
                                                      : QStringLiteral("8. Other: (Attach separate sheets as needed.) ")));
    }
}

TEST_F(UssoPrint, KindMarksAmountsFillInsAndGreyedBoxes)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        {
            const auto lines = Lines(print(form.services), 1);
            for (const DocTextRun& l : lines) EXPECT_FALSE(l.text.contains(QStringLiteral("[X]"))) << l.text.toStdString();
            EXPECT_TRUE(Find(lines, QStringLiteral("[ ] MODIFIED  ")));
            // An empty box still leaves its fill-in blanks.
            const auto runs = Runs(print(form.services), 1);
            EXPECT_EQ(Underlined(runs, QStringLiteral("Date: ")), QString(25, QLatin1Char(' ')));
            EXPECT_EQ(Underlined(runs, QStringLiteral("[ ] ")), QString(25, QLatin1Char(' ')));
        }
        sheet->ctl<VbOptionButton>(QStringLiteral("Temp"))->setValue(true);
        setCheck("hearing", 2);
        setCheck("stipulation", 1);
        setText("SpouseSup", QStringLiteral("2500"));
        setText("Amount1", QStringLiteral("1500"));
        setText("Untildate", QStringLiteral("12/31/2030"));
        const PreviewDocument doc = print(form.services);
        const auto runs = Runs(doc, 1);
        const auto lines = Lines(doc, 1);
        EXPECT_TRUE(Find(lines, QStringLiteral("[X] TEMPORARY  ")));
        EXPECT_TRUE(Find(lines, QStringLiteral("[ ] MODIFIED  ")));
        const DocTextRun* entry = Find(lines, QStringLiteral("This order is entered     "));
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->text, QStringLiteral("This order is entered     [ ] after hearing.     "
                                              "[X] on stipulation/consent of the parties.     "));
        EXPECT_TRUE(entry->font.bold);
        const DocTextRun* amount = Exact(runs, QStringLiteral("$2,500"));
        ASSERT_TRUE(amount);
        EXPECT_DOUBLE_EQ(amount->x, 6824);
        const DocTextRun* payment = Exact(runs, QStringLiteral("$1,500"));
        ASSERT_TRUE(payment);
        EXPECT_DOUBLE_EQ(payment->x, 3750);
        EXPECT_EQ(Underlined(runs, QStringLiteral("Date: ")), QStringLiteral("12/31/2030"));
    }
}

TEST_F(UssoPrint, UntilPaidThroughItsPattern)
{
    struct Paid {
        const char* text;
        QString printed;
    };
    for (const Paid& paid : { Paid { "25000", QStringLiteral("$25,000") }, Paid { "0", QStringLiteral("$") },
             Paid { "", QStringLiteral(" $") + QString(25, QLatin1Char(' ')) } }) {
        SCOPED_TRACE(paid.text);
        SetUp();
        setText("Untilpaid", QString::fromLatin1(paid.text));
        setCheck("Untilpaidcheck", 1);
        const auto runs = Runs(print(true), 1);
        const DocTextRun* isPaid = Exact(runs, QStringLiteral("  is paid."));
        ASSERT_TRUE(isPaid);
        const auto at = static_cast<size_t>(isPaid - runs.data());
        ASSERT_GE(at, 2u);
        EXPECT_EQ(runs[at - 1].text, paid.printed);
        EXPECT_TRUE(runs[at - 1].font.underline);
        EXPECT_EQ(runs[at - 2].text, QStringLiteral("[X] "));
        EXPECT_DOUBLE_EQ(runs[at - 2].x, 3600);
    }
}

// The amount of the payments table's row whose start date is `start`.
const DocTextRun* PaymentStarting(const std::vector<DocTextRun>& runs, const QString& start)
{
    const DocTextRun* date = Exact(runs, start);
    if (!date) return nullptr;
    for (const DocTextRun& r : runs)
        if (r.x == 3750 && std::abs(r.y - date->y) < 1) return &r;
    return nullptr;
}

// An amount the order states keeps the cents it was typed with: a
// stipulated $1,512.50 a month printed as $1,513 through the whole-dollar
// pattern, an obligation the parties never agreed to.
TEST_F(UssoPrint, AmountsTypedWithCentsKeepThem)
{
    const struct {
        const char* typed;
        QString support, paid, payment;
    } cases[] = {
        { "1512.50", QStringLiteral("$1,512.50"), QStringLiteral("$1,512.50"), QStringLiteral("$1,512.50") },
        { "$1,512.5", QStringLiteral("$1,512.50"), QStringLiteral("$1,512.50"), QStringLiteral("$1,512.50") },
        { "$1,250.00", QStringLiteral("$1,250"), QStringLiteral("$1,250"), QStringLiteral("$1,250") },
        { "0.75", QStringLiteral("$0.75"), QStringLiteral("$0.75"), QStringLiteral("$0.75") },
        { "99.999", QStringLiteral("$100"), QStringLiteral("$100"), QStringLiteral("$100") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SetUp();
        const QString typed = QString::fromLatin1(c.typed);
        setText("SpouseSup", typed);
        setText("Untilpaid", typed);
        setText("Amount1", typed);
        setText("Start1", QStringLiteral("01/01/27"));
        const auto runs = Runs(print(true), 1);
        const DocTextRun* support = Exact(runs, c.support);
        ASSERT_TRUE(support);
        EXPECT_DOUBLE_EQ(support->x, 6824);
        const DocTextRun* isPaid = Exact(runs, QStringLiteral("  is paid."));
        ASSERT_TRUE(isPaid);
        EXPECT_EQ((isPaid - 1)->text, c.paid);
        const DocTextRun* payment = PaymentStarting(runs, QStringLiteral("01/01/27"));
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->text, c.payment);
    }
}

// An amount typed past what an amount can hold reads as a number all the
// same; formatted, it would be forty digits running over the next columns.
TEST_F(UssoPrint, AmountsBeyondAnyAmountPrintAsTyped)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setText("SpouseSup", QStringLiteral("1e39"));
        setText("Untilpaid", QStringLiteral("-1E+39"));
        setText("Amount3", QStringLiteral("1e39"));
        setText("Start3", QStringLiteral("01/01/27"));
        setText("Amount4", QStringLiteral("$1,250.00"));
        const auto runs = Runs(print(form.services), 1);
        const DocTextRun* support = Exact(runs, QStringLiteral("1e39"));
        ASSERT_TRUE(support);
        EXPECT_DOUBLE_EQ(support->x, 6824);
        EXPECT_TRUE(Exact(runs, QStringLiteral("-1E+39")));
        const DocTextRun* payment = PaymentStarting(runs, QStringLiteral("01/01/27"));
        ASSERT_TRUE(payment);
        EXPECT_EQ(payment->text, QStringLiteral("1e39"));
        EXPECT_LT(payment->x + payment->width, 5328);
        EXPECT_TRUE(Exact(runs, QStringLiteral("$1,250")));
        for (const DocTextRun& r : runs) {
            EXPECT_FALSE(r.text.contains(QStringLiteral("Inf"))) << r.text.toStdString();
            EXPECT_FALSE(r.text.contains(QStringLiteral("000,000,000"))) << r.text.toStdString();
        }
    }
}

// The first line of other ending events is printed after its label: the
// longest line typing lets in must still end inside the line's rule and stay
// one line, so that it cannot wrap over the second line.
TEST_F(UssoPrint, LongestTypedOtherEventStaysOnItsRule)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        for (const char* name : { "Untilother1", "Untilother2" }) {
            SCOPED_TRACE(name);
            auto* box = sheet->ctl<VbTextBox>(QString::fromLatin1(name));
            ASSERT_TRUE(box);
            box->setText(QString());
            box->setLocked(false);
            for (int i = 0; i < 300 && !box->Locked(); ++i) {
                const bool first = qstrcmp(name, "Untilother1") == 0;
                QKeyEvent press(QEvent::KeyPress, first ? Qt::Key_M : Qt::Key_W, Qt::NoModifier,
                    first ? QStringLiteral("m") : QStringLiteral("w"));
                QCoreApplication::sendEvent(box->edit(), &press);
            }
            ASSERT_TRUE(box->Locked());
        }
        setCheck("Untilothercheck", 1);
        const auto runs = Runs(print(form.services), 1);
        const DocTextRun* label = Exact(runs, QStringLiteral("Other (specify all other events) "));
        ASSERT_TRUE(label);
        const DocTextRun* first = Exact(runs, sheet->ctl<VbTextBox>(QStringLiteral("Untilother1"))->Text());
        const DocTextRun* second = Exact(runs, sheet->ctl<VbTextBox>(QStringLiteral("Untilother2"))->Text());
        ASSERT_TRUE(first && second);
        EXPECT_DOUBLE_EQ(first->y, label->y);
        EXPECT_NEAR(first->x, label->x + label->width, 0.01);
        EXPECT_LE(first->x + first->width, 11520);
        EXPECT_DOUBLE_EQ(second->x, 1020);
        EXPECT_LE(second->x + second->width, 11520);
        EXPECT_GT(second->y, first->y + first->height);
    }
}

// Each width-limited box filled with wide letters until typing stops: its
// printed line must end inside its cell or box.
TEST_F(UssoPrint, LongestTypedLinesStayInTheirCells)
{
    struct Cell {
        const char* box;
        double right;
    };
    const Cell cells[] = { { "Plaintiff2", 5760 }, { "Defendant3", 11520 }, { "PAttorney1", 5760 },
        { "DAttorney5", 11520 }, { "PIncome4", 5760 }, { "DIncome1", 11520 }, { "CaseNo", 11520 },
        { "CourtAdd1", 9720 }, { "CourtPhone", 11520 }, { "USSOPayer", 3550 }, { "USSOPayee", 6574 },
        { "USSODate", 11520 }, { "Untilother2", 11520 }, { "Type2", 3600 }, { "Payto3", 9792 } };
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        for (const Cell& cell : cells) {
            auto* box = sheet->ctl<VbTextBox>(QString::fromLatin1(cell.box));
            ASSERT_TRUE(box) << cell.box;
            box->setText(QString());
            box->setLocked(false);
            for (int i = 0; i < 300 && !box->Locked(); ++i) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_W, Qt::NoModifier, QStringLiteral("W"));
                QCoreApplication::sendEvent(box->edit(), &press);
            }
            ASSERT_TRUE(box->Locked()) << cell.box;
            box->setText(QString(box->Text().size() - 1, u'W') + QString::fromLatin1(cell.box).left(1));
        }
        const auto runs = Runs(print(form.services), 1);
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.box);
            const DocTextRun* line = Exact(runs, sheet->ctl<VbTextBox>(QString::fromLatin1(cell.box))->Text());
            ASSERT_TRUE(line);
            EXPECT_LE(line->x + line->width, cell.right);
        }
    }
}

// Fault mended: typing holds the case number, item 1's names and date and
// the other ending events to their cells, but a text from a case file, or
// typed while the sheet showed a narrower face, is longer: the payer ran over
// the payee and the payee over the amount, the case number past the form's
// edge, and an event wrapped its last words under its rule. Each now stays on
// its line in its cell; a short one keeps its size.
TEST_F(UssoPrint, TextsPastTheTypingLimitStayInTheirCells)
{
    const QString tail = QStringLiteral(" Wolfeschlegelsteinhausen-Bergerdorff, as next friend and trustee");
    struct Cell {
        const char* box;
        double left, right;
    };
    const Cell cells[] = { { "USSOPayer", 920, 3550 }, { "USSOPayee", 3800, 6574 }, { "USSODate", 8984, 11520 },
        { "Untilother2", 1020, 11520 }, { "CaseNo", 8480, 11520 } };
    for (const FormCase& form : kForms) {
        for (const bool longText : { true, false }) {
            SCOPED_TRACE(testing::Message() << form.formNumber << (longText ? " long" : " short"));
            SetUp();
            setCheck("Untilothercheck", 1);
            const auto textOf = [&](const char* box) {
                return QString::fromLatin1(box) + (longText ? tail + tail : QStringLiteral(" Lee"));
            };
            for (const Cell& cell : cells) setText(cell.box, textOf(cell.box));
            setText("Untilother1", textOf("Untilother1"));
            const auto runs = Runs(print(form.services), 1);
            for (const Cell& cell : cells) {
                SCOPED_TRACE(cell.box);
                // Whole: a text that wrapped would be two runs.
                const DocTextRun* run = Exact(runs, textOf(cell.box));
                ASSERT_TRUE(run);
                EXPECT_DOUBLE_EQ(run->x, cell.left);
                EXPECT_LE(run->x + run->width, cell.right);
                if (!longText) { EXPECT_EQ(run->font.size, 9); }
            }
            const DocTextRun* label = Exact(runs, QStringLiteral("Other (specify all other events) "));
            const DocTextRun* first = Exact(runs, textOf("Untilother1"));
            ASSERT_TRUE(label && first);
            EXPECT_DOUBLE_EQ(first->y, label->y);
            EXPECT_LE(first->x + first->width, 11520);
        }
    }
}

// Fault mended: the payments' start and end dates and the "until" date take
// any length on the sheet, and a written-out date ran over the next column
// on paper ("September 30, 2027" into "Pay to"). Each ends inside its cell,
// whole, drawn smaller only when it must.
TEST_F(UssoPrint, LongDatesStayInTheirCells)
{
    struct Cell {
        const char* box;
        const char* text;
        double right;
    };
    const Cell cells[] = { { "Start1", "September 30, 2027", 6480 }, { "Start4", "on entry of this order", 6480 },
        { "End2", "September 30, 2035, or the payee's remarriage", 11520 }, { "Start2", "10/1/27", 6480 },
        { "Untildate", "September 30, 2035 (the youngest child's 18th birthday)", 3600 } };
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setCheck("Untildatecheck", 1);
        for (const Cell& cell : cells) setText(cell.box, QString::fromLatin1(cell.text));
        const auto runs = Runs(print(form.services), 1);
        for (const Cell& cell : cells) {
            SCOPED_TRACE(cell.box);
            const DocTextRun* run = Exact(runs, QString::fromLatin1(cell.text));
            ASSERT_TRUE(run);
            EXPECT_LE(run->x + run->width, cell.right - 90);
        }
        // A date that fits keeps the table's own size.
        const DocTextRun* type = Exact(runs, QStringLiteral("Type "));
        const DocTextRun* shortDate = Exact(runs, QStringLiteral("10/1/27"));
        ASSERT_TRUE(type && shortDate);
        EXPECT_DOUBLE_EQ(shortDate->font.size, type->font.size);
    }
}

// Fault mended: item 1's amount and the "until paid" amount take any length
// on the sheet, and a few words typed after the figure ran through the
// effective date's cell ("$2,500 per month, reviewable ..." over the date),
// or broke the "is paid." line at the form's edge. Each ends inside its room
// on its own line; an amount that fits keeps the row's size.
TEST_F(UssoPrint, WordedAmountsStayInTheirCells)
{
    struct Case {
        const char* supportText;
        QString supportPrinted;
        const char* paidText;
        QString paidPrinted;
    };
    const Case cases[] = {
        { "2500", QStringLiteral("$2,500"), "25000", QStringLiteral("$25,000") },
        { "$2,500 per month, reviewable after 24 months", QStringLiteral("$2,500 per month, reviewable after 24 months"),
            "$60,000 in all, with the arrears and interest set out in item 11 of the judgment of divorce",
            QStringLiteral("$60,000 in all, with the arrears and interest set out in item 11 of the judgment of divorce") },
    };
    for (const FormCase& form : kForms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << form.formNumber << ", " << c.supportText);
            SetUp();
            setText("USSOPayer", QStringLiteral("John Q. Public"));
            setText("SpouseSup", QString::fromLatin1(c.supportText));
            setText("USSODate", QStringLiteral("March 1, 2027"));
            setText("Untilpaid", QString::fromLatin1(c.paidText));
            setCheck("Untilpaidcheck", 1);
            const auto runs = Runs(print(form.services), 1);
            const DocTextRun* payer = Exact(runs, QStringLiteral("John Q. Public"));
            const DocTextRun* amount = Exact(runs, c.supportPrinted);
            const DocTextRun* date = Exact(runs, QStringLiteral("March 1, 2027"));
            ASSERT_TRUE(payer && amount && date);
            EXPECT_EQ(amount->line, payer->line);
            EXPECT_EQ(date->line, payer->line);
            EXPECT_DOUBLE_EQ(date->x, 720 + 8264);
            EXPECT_LE(amount->x + amount->width, 720 + 8014 - 90);
            if (c.supportPrinted.size() < 10) { EXPECT_DOUBLE_EQ(amount->font.size, payer->font.size); }

            const DocTextRun* paid = Exact(runs, c.paidPrinted);
            const DocTextRun* isPaid = Exact(runs, QStringLiteral("  is paid."));
            ASSERT_TRUE(paid && isPaid);
            EXPECT_TRUE(paid->font.underline);
            EXPECT_EQ(paid->line, isPaid->line);
            const DocTextRun& mark = runs[static_cast<size_t>(paid - runs.data()) - 1];
            EXPECT_EQ(mark.text, QStringLiteral("[X] "));
            EXPECT_EQ(mark.line, paid->line);
            EXPECT_LE(isPaid->x + isPaid->width, 11520);
        }
    }
}

TEST_F(UssoPrint, EmptyPaymentsTableIsComplete)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        const PreviewDocument doc = print(form.services);
        const auto shapes = Shapes(doc, 1);
        const DocShape* table = nullptr;
        for (const DocShape& s : shapes)
            if (s.kind == DocShape::Box && s.x1 == 720 && s.x2 == 11520) table = &s;
        ASSERT_TRUE(table);
        const auto runs1 = Runs(doc, 1);
        const DocTextRun* type = Exact(runs1, QStringLiteral("Type "));
        ASSERT_TRUE(type);
        EXPECT_DOUBLE_EQ(type->x, 870);
        const double rowUnit = Height(QStringLiteral("N"), 10);
        EXPECT_NEAR(std::abs(table->y2 - table->y1), 5 * type->height + form.tableSteps * rowUnit, 0.01);
        int rules = 0;
        for (const DocShape& s : shapes)
            if (s.kind == DocShape::Line && s.x1 == 720 && s.x2 == 11520 && s.y1 > table->y1 && s.y1 < table->y2)
                ++rules;
        EXPECT_EQ(rules, 4);
    }
}

TEST_F(UssoPrint, OtherTextFillsPageTwoThenGoesOnToContinuationPages)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setText("CaseNo", QStringLiteral("26-1234-DM"));
        double top = 0;
        int room = 0;
        ASSERT_NO_FATAL_FAILURE(otherRoom(form, top, room));

        for (const int lines : { room, room + 1, room + 2 }) {
            SCOPED_TRACE(lines);
            setOther(lines);
            const PreviewDocument doc = print(form.services);
            ASSERT_EQ(doc.pageCount(), lines == room + 2 ? 3 : 2);
            const auto two = Runs(doc, 2);
            const DocTextRun* first = Exact(two, QStringLiteral("other line 1"));
            ASSERT_TRUE(first);
            EXPECT_DOUBLE_EQ(first->x, 1120);
            EXPECT_NEAR(first->y, top, 0.01);
            const DocTextRun* last = Exact(two, QStringLiteral("other line %1").arg(room + 1));
            if (lines == room) EXPECT_FALSE(last);
            else {
                ASSERT_TRUE(last);
                EXPECT_LE(last->y, form.signatureY);
            }
            const int total = lines == room + 2 ? 3 : 2;
            EXPECT_TRUE(Has(Lines(doc, 1), QStringLiteral("Page 1 of %1").arg(total)));
            EXPECT_TRUE(HasExact(two, QStringLiteral("Page 2 of %1").arg(total)));
            if (lines == room + 2) {
                // The continuation page: page 2's running header, then the
                // "(CONTINUED)" line and an empty line above the text.
                const auto three = Runs(doc, 3);
                ExpectRunningHeader(three, two, 3, total);
                const DocTextRun* continued = Exact(three, QString::fromLatin1(form.continued));
                ASSERT_TRUE(continued);
                EXPECT_DOUBLE_EQ(continued->x, 720);
                const DocTextRun* moved = Exact(three, QStringLiteral("other line %1").arg(room + 2));
                ASSERT_TRUE(moved);
                EXPECT_DOUBLE_EQ(moved->x, 1120);
                EXPECT_NEAR(moved->y, continued->y + 2 * continued->height, 0.01);
            }
        }
    }
}

// Fault mended: blank lines left after the last words of item Other (Enter
// pressed a few times at the end) counted as text, and where they crossed
// page 2's limit the order gained a continuation page holding only its
// header and "11. Other: (CONTINUED)", counted in every page total. Such
// lines print nothing and start no page; blank lines between words still do.
TEST_F(UssoPrint, BlankLinesAfterTheOtherTextStartNoPage)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setText("CaseNo", QStringLiteral("26-1234-DM"));
        double top = 0;
        int room = 0;
        ASSERT_NO_FATAL_FAILURE(otherRoom(form, top, room));

        struct Case {
            int lines;       // "other line 1" onwards
            QString after;   // what follows the last of them
            int pages;
        };
        const Case cases[] = {
            { room, QString(6, u'\n'), 2 },
            { room - 1, QStringLiteral("\n  \n\t\n\n\n"), 2 },
            { 0, QString(60, u'\n'), 2 },
            { room + 2, QString(150, u'\n'), 3 },
            // Blank lines between words are the text's own.
            { room - 1, QString(3, u'\n') + QStringLiteral("last words"), 3 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lines);
            setOther(c.lines, c.after);
            const PreviewDocument doc = print(form.services);
            ASSERT_EQ(doc.pageCount(), c.pages);
            EXPECT_TRUE(Has(Lines(doc, 1), QStringLiteral("Page 1 of %1").arg(c.pages)));
            int written = 0;
            for (int page = 2; page <= c.pages; ++page) {
                const auto runs = Runs(doc, page);
                for (const DocTextRun& r : runs) written += r.text.startsWith(QStringLiteral("other line "));
                if (page > 2) {
                    bool words = false;
                    for (const DocTextRun& r : runs)
                        words = words || r.text.startsWith(QStringLiteral("other line ")) || r.text == QStringLiteral("last words");
                    EXPECT_TRUE(words) << "page " << page << " holds no text of item Other";
                }
            }
            EXPECT_EQ(written, c.lines);
        }
    }
}

TEST_F(UssoPrint, EveryContinuationPageCountsInTheTotalsAndCarriesTheHeader)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        setText("CaseNo", QStringLiteral("26-1234-DM"));
        setOther(300);
        const PreviewDocument doc = print(form.services);
        const int total = doc.pageCount();
        ASSERT_GE(total, 5); // several continuation pages
        EXPECT_TRUE(Has(Lines(doc, 1), QStringLiteral("Page 1 of %1").arg(total)));
        const auto two = Runs(doc, 2);
        ASSERT_TRUE(HasExact(two, QStringLiteral("Page 2 of %1").arg(total)));
        int written = 0;
        for (int page = 1; page <= total; ++page)
            for (const DocTextRun& r : Runs(doc, page)) written += r.text.startsWith(QStringLiteral("other line "));
        EXPECT_EQ(written, 300); // every line once, none lost to a page break
        for (int page = 3; page <= total; ++page) {
            SCOPED_TRACE(page);
            const auto runs = Runs(doc, page);
            ExpectRunningHeader(runs, two, page, total);
            // Every line starts at or above the continuation pages' limit.
            for (const DocTextRun& r : runs) EXPECT_LE(r.y, 14400 + 1e-6) << r.text.toStdString();
        }
    }
}

// The fixed wording a clerk reads: the certificate of mailing as the child
// support order's, and no slip in any fixed line of either form.
TEST_F(UssoPrint, FixedWordingReadsRight)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        const PreviewDocument doc = print(form.services);
        QStringList lines;
        for (int page = 1; page <= doc.pageCount(); ++page)
            for (const DocTextRun& r : Lines(doc, page)) lines << r.text;
        const QString all = lines.join(u' ');
        for (const char* slip : { "enrtered", "judgement", "as as", "Witholding", "residental" })
            EXPECT_FALSE(all.contains(QString::fromLatin1(slip), Qt::CaseInsensitive)) << slip;
        EXPECT_TRUE(all.contains(QStringLiteral("order entered on or before December 31, 2018")));
        EXPECT_TRUE(all.contains(QStringLiteral(" Support is a judgment the date")));
        const int first = lines.indexOf(QStringLiteral("I served a copy of this order on the parties or their "
                                                       "attorneys by first-class mail addressed to their last-known"));
        ASSERT_GE(first, 0);
        ASSERT_LT(first + 2, lines.size());
        EXPECT_EQ(lines[first + 1], QStringLiteral("addresses as defined in MCR 3.203. I declare under the penalties "
                                                   "of perjury that this certificate of mailing has been examined "
                                                   "by me"));
        EXPECT_EQ(lines[first + 2],
            QStringLiteral("and that its contents are true to the best of my information, knowledge, and belief."));
        // Its lines stay inside the form's right edge.
        const auto two = Lines(doc, 2);
        const DocTextRun* longest = Find(two, QStringLiteral("addresses as defined in MCR 3.203."));
        ASSERT_TRUE(longest);
        EXPECT_LE(longest->x + longest->width, 11520 + 1e-6);
    }
}

// A pasted tab or line break in a one-line box prints as the blank the box
// shows, not as a tab stop or a new line over the cells below.
TEST_F(UssoPrint, PastedTabsAndLineBreaksPrintAsTheBoxShowsThem)
{
    for (const bool services : { true, false }) {
        SCOPED_TRACE(services);
        auto printWith = [&](const QString& separators) {
            SetUp();
            FillEveryTextBox(*sheet, separators);
            return print(services);
        };
        const PreviewDocument pasted = printWith(QStringLiteral("\t\r\n"));
        const PreviewDocument shown = printWith(QStringLiteral("   "));
        EXPECT_EQ(pasted.pageCount(), shown.pageCount());
        EXPECT_EQ(PlacedRuns(pasted), PlacedRuns(shown));
    }
}

TEST_F(UssoPrint, PreviewCommandPrintsTheChosenFormAndSavesItAsPdf)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.formNumber);
        SetUp();
        UseOrderPrinters();
        shared().USSOFriendMode = form.services ? QStringLiteral("Friend") : QStringLiteral("NoFriend");
        setText("CaseNo", QStringLiteral("26-1234-DM"));
        setText("SpouseSup", QStringLiteral("2500"));
        setText("USSOPayer", QStringLiteral("John Q. Public"));
        setText("USSOPayee", QStringLiteral("Jane Q. Public"));
        setOther(80);
        forms().get<MDIForm1>();
        sheet->PreviewCommand();
        auto* vs = dynamic_cast<FormVS*>(forms().find(QStringLiteral("FormVS")));
        ASSERT_TRUE(vs);
        ASSERT_EQ(vs->VS->pageCount(), 3);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("usso.pdf"));
        ui_->fileNames.push_back(path);
        vs->SaveAsPDFile->click();
        ASSERT_EQ(PdfPageCount(path), 3);
        const QString text = PdfLayoutText(path);
        for (const char* expected : { "STATE OF MICHIGAN", "UNIFORM SPOUSAL SUPPORT ORDER", "$2,500", "Approved, SCAO",
                 form.formNumber, "Page 1 of 3", "Page 2 of 3", "Page 3 of 3", "CERTIFICATE OF MAILING",
                 form.continued + 1, "other line 80" })
            EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected;
        const auto pages = PdfWords(path);
        const QStringList faults = PdfLayoutFaults(pages);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        vs->hide();
    }
}

} // namespace
