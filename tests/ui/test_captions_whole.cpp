// Captions a practitioner must read whole: a label, option or check box whose
// caption its box cuts in our fonts reaches into free room, or draws its
// letters a little closer, or (a font rounded up) a pixel smaller; never over
// another control, and never moving one.
#include "ScriptedUi.h"
#include "CaptionLayout.h"

#include "alimony/Form2.h"
#include "alimony/Form3.h"
#include "alimony/FormBonusAlm.h"
#include "app/frmSplash.h"
#include "childsupport/BonusCalculators.h"
#include "childsupport/Form22.h"
#include "childsupport/FormDepends.h"
#include "income/Form23.h"
#include "income/IncomeForm.h"
#include "parenting/Form16.h"
#include "parenting/Form17.h"
#include "reports/Form15.h"
#include "reports/Form6.h"
#include "reports/FormFind.h"
#include "tax/Form10.h"
#include "app/Fitting.h"
#include "app/Form1.h"
#include "calculators/CalculatorWindow.h"
#include "childsupport/Form5.h"
#include "common/Settings.h"
#include "common/SharedValues.h"
#include "display/Form20.h"
#include "display/FormScaling.h"
#include "display/TabFitting.h"
#include "orders/Form11.h"
#include "orders/Form14.h"
#include "orders/Form9.h"
#include "orders/MDIForm1.h"
#include "orders/OrderSheets.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionButton>
#include <QApplication>
#include <QMouseEvent>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

void UseScreen(ScriptedUi& u, int width, int height, const char* monAdj)
{
    u.screenInfo = {width, height, 96, 96};
    SaveSetting(Prefs::ProgramApp, Prefs::Section, QStringLiteral("MonAdj"), QString::fromLatin1(monAdj));
}

// ---------------------------------------------------------------- the rule

// 800 x 600 at 96 dots: twips are 15 to the pixel and nothing is scaled.
class Sample : public VbForm {
public:
    Sample() : VbForm(QStringLiteral("Sample")) { setDesign(0, 0, 9000, 6000); }
    VbLabel* label(const char* name, TwipsRect r, const QString& caption, VbControl* in = nullptr)
    {
        return add<VbLabel>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in}, caption);
    }
    VbTextBox* box(const char* name, TwipsRect r, VbControl* in = nullptr)
    {
        return add<VbTextBox>(CtlSpec{QString::fromLatin1(name), -1, r, 8.25f, false, in});
    }
    void fit()
    {
        ApplyFormSettings(*this);
    }
};

// The letter spacing in hundredths of the font's own.
int Spacing(const QFont& f)
{
    return f.letterSpacingType() == QFont::PercentageSpacing && f.letterSpacing() != 0 ? int(f.letterSpacing()) : 100;
}

// The pixels a caption needs on one line in the control's own font.
int OneLine(const VbControl* c)
{
    return QFontMetrics(c->widget()->font()).horizontalAdvance(c->Caption());
}

// A frame's caption running under a button that stands on the frame's top
// (beside it or inside it) draws its letters a little closer, and only its
// letters: the controls inside keep their font. A caption in the clear, or
// one that would need more than the few hundredths, is left as it is.
TEST(CaptionsWhole, AFrameCaptionUnderAButtonDrawsItsLettersCloser)
{
    freshUi();
    Sample w;
    const QString caption = QStringLiteral("Claimant (Nonparent Custody)");
    auto* beside = w.add<VbFrame>(CtlSpec{QStringLiteral("Beside"), -1, {150, 300, 4200, 2000}, 9.75f, true}, caption);
    auto* inside = w.add<VbFrame>(CtlSpec{QStringLiteral("Inside"), -1, {4500, 300, 4200, 2000}, 9.75f, true}, caption);
    auto* clear = w.add<VbFrame>(CtlSpec{QStringLiteral("Clear"), -1, {150, 3000, 4200, 2000}, 9.75f, true}, caption);
    auto* far = w.add<VbFrame>(CtlSpec{QStringLiteral("Far"), -1, {4500, 3000, 4200, 2000}, 9.75f, true}, caption);
    w.fit();
    // Each button starts a few pixels before the caption's end at its own spacing.
    const auto endOf = [](VbFrame* f) { return f->titleExtent(100).right(); };
    const int px = 15; // twips to the pixel here
    auto* onBeside = w.add<VbButton>(
        CtlSpec{QStringLiteral("OnBeside"), -1, {float(150 + (endOf(beside) - 2) * px), 300, 1400, 255}}, QStringLiteral("Go"));
    auto* inFrame = w.add<VbButton>(
        CtlSpec{QStringLiteral("InFrame"), -1, {float((endOf(inside) - 2) * px), 0, 1400, 255}, 8.25f, false, inside},
        QStringLiteral("Go"));
    auto* box = w.add<VbTextBox>(CtlSpec{QStringLiteral("Box"), -1, {300, 900, 1200, 285}, 8.25f, false, inside});
    w.add<VbButton>(CtlSpec{QStringLiteral("OverFar"), -1, {4500 + 300, 3000, 3000, 255}}, QStringLiteral("Go"));
    w.fit();

    for (VbFrame* f : {beside, inside}) {
        EXPECT_LT(f->titleSpacing(), 100) << f->name().toStdString();
        EXPECT_GE(f->titleSpacing(), 95) << f->name().toStdString();
    }
    const QPoint besideAt = beside->widget()->geometry().topLeft();
    EXPECT_FALSE(onBeside->widget()->geometry().intersects(beside->titleExtent(beside->titleSpacing()).translated(besideAt)));
    EXPECT_FALSE(inFrame->widget()->geometry().intersects(inside->titleExtent(inside->titleSpacing())));
    EXPECT_EQ(Spacing(box->widget()->font()), 100);
    EXPECT_EQ(Spacing(inside->widget()->font()), 100);
    EXPECT_EQ(clear->titleSpacing(), 100);
    EXPECT_EQ(far->titleSpacing(), 100);

    // A shorter caption set later is worked out again and drawn as it is.
    beside->setCaption(QStringLiteral("Claimant"));
    EXPECT_EQ(beside->titleSpacing(), 100);
    beside->setCaption(caption);
    EXPECT_LT(beside->titleSpacing(), 100);
}

TEST(CaptionsWhole, ALabelReachesRightIntoFreeRoomAndStopsABlankBeforeTheNextControl)
{
    freshUi();
    Sample w;
    // "Years of Marriage" needs 85 pixels; its box gives 60 and the box beside it starts at 100.
    VbLabel* roomy = w.label("Roomy", {150, 300, 900, 210}, QStringLiteral("Years of Marriage"));
    VbTextBox* next = w.box("Next", {1650, 270, 600, 285});
    // Here the box beside it leaves no more than the label's own width.
    VbLabel* tight = w.label("Tight", {150, 900, 900, 210}, QStringLiteral("Years of Marriage Together"));
    w.box("Beside", {1080, 870, 600, 285});
    w.fit();

    const QRect grown = roomy->widget()->geometry();
    EXPECT_EQ(grown.x(), 10);
    EXPECT_GE(grown.width(), OneLine(roomy));
    EXPECT_LE(grown.x() + grown.width() + 3, next->widget()->x());
    EXPECT_EQ(grown.height(), 14);
    // The window's twips stay the design's: code reading the label sees them.
    EXPECT_FLOAT_EQ(roomy->Width(), 900);
    EXPECT_FLOAT_EQ(roomy->Height(), 210);

    EXPECT_EQ(tight->widget()->width(), 60);
    EXPECT_EQ(captions::DrawnOver(w).join(u'\n').toStdString(), "");
}

// A label cut where a box begins ends at the box's first pixel, not a pixel
// into it: its left and width rounded apart put a right-aligned total's last
// letter under the box on a 1920 x 1080 screen at 150 %.
TEST(CaptionsWhole, ALabelCutAtABoxEndsBeforeTheBoxsFirstPixel)
{
    freshUi();
    Sample w;
    // Left 297.6 pixels, the box at 643.2: rounded apart, 298 + 346 = 644.
    VbLabel* total = w.label("Total", {4464, 300, 5500, 240}, QStringLiteral("Total Income From All Sources"));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VbTextBox* box = w.box("Box", {9648, 270, 1500, 300});
    // Below, a box that starts in a label's lower half: the label at 39.6
    // pixels, the box at 50.2, rounded apart 40 + 11 = 51.
    VbLabel* note = w.label("Note", {150, 594, 1500, 300}, QStringLiteral("Note"));
    VbTextBox* under = w.box("Under", {150, 753, 1500, 300});
    w.fitLabelsBeforeBoxes();

    const QRect label = total->widget()->geometry();
    EXPECT_EQ(label.x() + label.width(), box->widget()->x());
    EXPECT_EQ(captions::Covered(w).join(u'\n').toStdString(), "");
    const QRect above = note->widget()->geometry();
    EXPECT_EQ(above.y() + above.height(), under->widget()->y());
}

TEST(CaptionsWhole, ALabelReadFromTheTopReachesDownWhenTheRowBesideItIsTaken)
{
    freshUi();
    Sample w;
    VbLabel* label = w.label("Note", {150, 300, 1500, 210},
        QStringLiteral("Number of Children Qualified for Day Care Tax Credit"));
    w.box("Right", {1680, 270, 600, 285});
    VbTextBox* below = w.box("Below", {150, 1200, 1500, 285});
    w.fit();

    const QRect r = label->widget()->geometry();
    EXPECT_EQ(r.width(), 100);
    EXPECT_TRUE(captions::Cut(w).isEmpty()) << captions::Cut(w).join(u'\n').toStdString();
    EXPECT_GT(r.height(), 14);
    EXPECT_LT(r.y() + r.height(), below->widget()->y());

    // A centred caption keeps its width and so its centre.
    Sample centred;
    VbLabel* c = centred.label("Centred", {150, 300, 900, 210}, QStringLiteral("Years of Marriage"));
    c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    centred.fit();
    EXPECT_EQ(c->widget()->width(), 60);
    EXPECT_GT(c->widget()->height(), 14);
}

TEST(CaptionsWhole, WithoutRoomLettersCloseUpAFewHundredthsThenAFontRoundedUpDrawsAPixelSmaller)
{
    // 1024 x 768 at "MonAdj" 0.75 scales by 0.96: 8.25 points are 10.56
    // pixels, drawn as 11, wider than the boxes were scaled for.
    ScriptedUi& u = freshUi();
    UseScreen(u, 1024, 768, "0.75");
    struct Case {
        const char* caption;
        float width;
        int pixels;       // the font drawn
        bool condensed;
    };
    // 84.6 pixels in 84: closer letters do; 123.9 in 115: only the pixel below (112.7) does.
    for (const Case& c : {Case{"Years of Marriage", 1320, 11, true},
             Case{"Weighted Education Skills", 1800, 10, false}}) {
        Sample w;
        VbLabel* label = w.label("Caption", {120, 1350, c.width, 210}, QString::fromLatin1(c.caption));
        w.box("Box", {120 + c.width, 1320, 630, 285});
        w.label("Above", {120, 1050, 3000, 300}, QStringLiteral("A row above"));
        w.label("Below", {120, 1590, 3000, 300}, QStringLiteral("A row below"));
        w.fit();
        EXPECT_TRUE(captions::Cut(w).isEmpty()) << c.caption << ": " << captions::Cut(w).join(u'\n').toStdString();
        EXPECT_EQ(captions::DrawnOver(w).join(u'\n').toStdString(), "") << c.caption;
        const QFont drawn = label->widget()->font();
        EXPECT_EQ(drawn.pixelSize(), c.pixels) << c.caption;
        EXPECT_EQ(Spacing(drawn) < 100, c.condensed) << c.caption;
        EXPECT_GE(Spacing(drawn), 95) << c.caption;
        EXPECT_FLOAT_EQ(label->FontSize(), 8.25f) << c.caption; // reads back as the program set it
    }

    // At full scale nothing was rounded up: a caption far too long stays as it was.
    UseScreen(u, 800, 600, "1");
    Sample w;
    VbLabel* label = w.label("Long", {120, 300, 900, 210}, QStringLiteral("Number of Children Born during Marriage"));
    w.box("Box", {1020, 270, 600, 285});
    w.label("Below", {120, 510, 3000, 300}, QStringLiteral("A row below"));
    w.fit();
    EXPECT_EQ(label->widget()->font().pixelSize(), 11);
    EXPECT_EQ(Spacing(label->widget()->font()), 100);
    EXPECT_EQ(label->widget()->geometry(), QRect(8, 20, 60, 14));
}

TEST(CaptionsWhole, HiddenControlsBoundTheRoomButAHiddenOneOverTheLabelIsNotShownWithIt)
{
    freshUi();
    Sample w;
    VbLabel* label = w.label("Label", {150, 300, 900, 210}, QStringLiteral("Years of Marriage"));
    VbTextBox* later = w.box("Later", {1200, 270, 600, 285});
    later->setVisible(false);
    VbLabel* other = w.label("Other", {150, 900, 900, 210}, QStringLiteral("Years of Marriage"));
    VbTextBox* alternate = w.box("Alternate", {600, 870, 2000, 285});
    alternate->setVisible(false);
    w.fit();
    EXPECT_LE(label->widget()->x() + label->widget()->width(), later->widget()->x() - 3);
    EXPECT_GE(other->widget()->width(), OneLine(other));
    EXPECT_EQ(captions::DrawnOver(w).filter(QStringLiteral("Later")).join(u'\n').toStdString(), "");
}

TEST(CaptionsWhole, OptionsAndCheckBoxesReachRightAndFramesBoundTheRoom)
{
    freshUi();
    Sample w;
    auto* frame = w.add<VbFrame>(CtlSpec{QStringLiteral("Frame"), -1, {0, 0, 3000, 1500}}, QStringLiteral("Filing"));
    auto* option = w.add<VbOptionButton>(
        CtlSpec{QStringLiteral("Head"), -1, {60, 300, 1100, 240}, 8.25f, false, frame}, QStringLiteral("Head of Household"));
    auto* check = w.add<VbCheckBox>(CtlSpec{QStringLiteral("Check"), -1, {60, 700, 2000, 240}, 8.25f, false, frame},
        QStringLiteral("Check if Claimant Has 2nd Family"));
    w.fit();
    EXPECT_TRUE(captions::Cut(w).isEmpty()) << captions::Cut(w).join(u'\n').toStdString();
    // No caption reaches past the frame's border.
    for (VbControl* c : {static_cast<VbControl*>(option), static_cast<VbControl*>(check)})
        EXPECT_LE(c->widget()->x() + c->widget()->width(), frame->widget()->width() - 2) << qPrintable(c->name());
}

TEST(CaptionsWhole, ANewCaptionSizeOrFontIsWorkedOutAgainAndRefittingStartsFromTheDesign)
{
    ScriptedUi& u = freshUi();
    Sample w;
    VbLabel* label = w.label("Label", {150, 300, 900, 210}, QStringLiteral("Case"));
    w.box("Next", {1650, 270, 600, 285});
    w.fit();
    EXPECT_EQ(label->widget()->width(), 60);

    label->setCaption(QStringLiteral("Years of Marriage"));
    EXPECT_GE(label->widget()->width(), OneLine(label));
    label->setCaption(QStringLiteral("Case"));
    EXPECT_EQ(label->widget()->width(), 60);
    label->setFontSize(12);
    label->setCaption(QStringLiteral("Age"));
    label->setWidth(300);
    EXPECT_GE(label->widget()->width(), OneLine(label));
    label->setFontSize(8.25f);
    label->setWidth(900);

    // A move keeps the growth (a tab page's controls move away together).
    label->setCaption(QStringLiteral("Years of Marriage"));
    const int grown = label->widget()->width();
    label->setTop(600);
    EXPECT_EQ(label->widget()->width(), grown);

    // Fitted again, the growth is worked out from the design at the new scales.
    label->setCaption(QStringLiteral("Years"));
    UseScreen(u, 1920, 1080, "1");
    w.fit();
    EXPECT_EQ(label->widget()->geometry(),
        QRect(w.toPixelsX(label->Left()), w.toPixelsY(label->Top()), w.toPixelsX(label->Width()), w.toPixelsY(label->Height())));
}

// A caption grows no more than it must: one pixel narrower (one reaching
// right) or one row shorter (one reaching down) and it would be cut.
TEST(CaptionsWhole, AGrownCaptionTakesTheLeastRoomThatShowsItWhole)
{
    freshUi();
    struct Case {
        const char* caption;
        int boxRight; // twips where a box beside the label starts
        bool down;    // the label must reach down
    } cases[] = {
        {"Years of Marriage", 1650, false},
        {"Years of Marriage and Separation", 3600, false},
        {"Child Support/Mo With Estimated Bonus", 4200, false},
        {"Number of Children Qualified for Day Care Tax Credit", 1680, true},
        {"Number of Children Qualified for Day Care Tax Credit Last Year Only", 1200, true},
        {"Parenting time overnights of the claimant", 1100, true},
    };
    for (const Case& c : cases) {
        Sample w;
        VbLabel* label = w.label("Label", {150, 300, 900, 210}, QString::fromLatin1(c.caption));
        w.box("Right", {float(c.boxRight), 270, 600, 285});
        w.fit();
        const QRect grown = label->widget()->geometry();
        SCOPED_TRACE(c.caption);
        ASSERT_TRUE(captions::Cut(w).isEmpty()) << captions::Cut(w).join(u'\n').toStdString();
        EXPECT_EQ(grown.height() > 14, c.down);
        if (c.down) {
            // The narrowest width with room below: narrower needs more lines.
            label->widget()->resize(grown.width(), grown.height() - 1);
            EXPECT_FALSE(captions::Cut(w).isEmpty());
            if (grown.width() > 60) {
                label->widget()->resize(grown.width() - 1, grown.height());
                EXPECT_FALSE(captions::Cut(w).isEmpty());
            }
        } else {
            ASSERT_GT(grown.width(), 60);
            label->widget()->resize(grown.width() - 1, grown.height());
            EXPECT_FALSE(captions::Cut(w).isEmpty());
        }
    }
}

// What a caption needs is kept once measured; a kept answer belongs to its
// font, size, boldness and alignment only. The same caption in each of them,
// measured after all the others (both ways round), still grows to exactly
// the room it needs in its own.
TEST(CaptionsWhole, AKeptMeasurementServesOnlyItsOwnFontAndAlignment)
{
    freshUi();
    struct Look {
        const char* font;
        float size;
        bool bold;
        Qt::Alignment align;
    };
    const std::vector<Look> looks = {{"Tahoma", 8.25f, false, Qt::AlignLeft | Qt::AlignTop}, {"Tahoma", 8.25f, true, Qt::AlignLeft | Qt::AlignTop},
        {"Arial", 8.25f, false, Qt::AlignLeft | Qt::AlignTop}, {"Tahoma", 9.75f, false, Qt::AlignLeft | Qt::AlignTop},
        {"Tahoma", 8.25f, false, Qt::AlignHCenter | Qt::AlignTop}};
    const QString caption = QStringLiteral("Years of Marriage and Separation Kept");
    std::map<int, QRect> first;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < int(looks.size()); ++i) {
            const int at = round == 0 ? i : int(looks.size()) - 1 - i;
            const Look& l = looks[size_t(at)];
            Sample w;
            VbLabel* label = w.label("Label", {150, 300, 900, 255}, caption);
            label->setFontName(QString::fromLatin1(l.font));
            label->setFontSize(l.size);
            label->setFontBold(l.bold);
            label->setAlignment(l.align);
            w.box("Right", {4800, 270, 600, 285});
            w.fit();
            SCOPED_TRACE(testing::Message() << l.font << ' ' << l.size << (l.bold ? " bold" : "") << " round " << round);
            const QRect grown = label->widget()->geometry();
            ASSERT_TRUE(captions::Cut(w).isEmpty()) << captions::Cut(w).join(u'\n').toStdString();
            if (round == 0) first[at] = grown;
            else EXPECT_EQ(grown, first[at]);
            if (l.align & Qt::AlignLeft) { // a centred label reaches down instead
                ASSERT_GT(grown.width(), 60);
                label->widget()->resize(grown.width() - 1, grown.height());
                EXPECT_FALSE(captions::Cut(w).isEmpty());
            }
        }
}

// Changes to many controls at once (a new font for a whole sheet) end as the
// same changes made one at a time, worked out once when the batch ends, or,
// for a window not on screen, when it shows; a font name a control already
// has changes nothing of it.
TEST(CaptionsWhole, ChangesInOneBatchEndAsTheSameChangesOneAtATime)
{
    freshUi();
    struct Made {
        std::unique_ptr<Sample> w;
        std::vector<VbControl*> changed;
    };
    const auto make = [] {
        Made m{std::make_unique<Sample>(), {}};
        m.changed.push_back(m.w->label("A", {150, 300, 900, 210}, QStringLiteral("Years of Marriage")));
        m.changed.push_back(m.w->label("B", {150, 900, 900, 210}, QStringLiteral("Number of Children Qualified")));
        m.changed.push_back(m.w->add<VbCheckBox>(
            CtlSpec{QStringLiteral("C"), -1, {150, 1500, 1200, 285}}, QStringLiteral("Deviation From The Formula")));
        m.w->box("Beside", {2400, 270, 600, 285});
        m.w->box("Below", {150, 1250, 1500, 200});
        m.w->fit();
        m.w->show();
        return m;
    };
    const auto state = [](const Made& m) {
        QStringList out;
        for (VbControl* c : m.w->controls())
            out << QStringLiteral("%1 %2,%3 %4x%5 %6 %7px")
                       .arg(c->name())
                       .arg(c->widget()->x())
                       .arg(c->widget()->y())
                       .arg(c->widget()->width())
                       .arg(c->widget()->height())
                       .arg(c->widget()->font().family())
                       .arg(c->widget()->font().pixelSize());
        return out.join(u'\n').toStdString();
    };
    Made single = make(), batched = make();
    for (const char* font : {"DejaVu Serif", "DejaVu Sans", "Tahoma"}) {
        for (VbControl* c : single.changed) c->setFontName(QString::fromLatin1(font));
        {
            const VbForm::CaptionBatch outer(*batched.w);
            {
                const VbForm::CaptionBatch inner(*batched.w);
                for (VbControl* c : batched.changed) c->setFontName(QString::fromLatin1(font));
            }
            batched.changed[0]->setCaption(QStringLiteral("Years of Marriage Together"));
            // Not worked out before the outermost batch ends.
            EXPECT_EQ(batched.changed[0]->widget()->width(), 60) << font;
        }
        single.changed[0]->setCaption(QStringLiteral("Years of Marriage Together"));
        EXPECT_EQ(state(batched), state(single)) << font;
        EXPECT_TRUE(captions::Cut(*batched.w).isEmpty()) << font;
        single.changed[0]->setCaption(QStringLiteral("Years of Marriage"));
        batched.changed[0]->setCaption(QStringLiteral("Years of Marriage"));
    }

    // A hidden window: nothing is worked out before it shows.
    batched.w->hide();
    {
        const VbForm::CaptionBatch batch(*batched.w);
        for (VbControl* c : batched.changed) c->setFontName(QStringLiteral("DejaVu Serif"));
        batched.changed[0]->setCaption(QStringLiteral("Years of Marriage Together"));
    }
    EXPECT_EQ(batched.changed[0]->widget()->width(), 60);
    for (VbControl* c : single.changed) c->setFontName(QStringLiteral("DejaVu Serif"));
    single.changed[0]->setCaption(QStringLiteral("Years of Marriage Together"));
    batched.w->show();
    EXPECT_EQ(state(batched), state(single));
    EXPECT_TRUE(captions::Cut(*batched.w).isEmpty());
    single.changed[0]->setCaption(QStringLiteral("Years of Marriage"));
    for (VbControl* c : single.changed) c->setFontName(QStringLiteral("Tahoma"));

    // The same font name again: the control keeps what it draws with.
    VbControl* a = single.changed[0];
    a->setCaptionGrowth(7, 2);
    const QRect kept = a->widget()->geometry();
    a->setFontName(a->FontName());
    EXPECT_EQ(a->widget()->geometry(), kept);
    a->setFontName(QStringLiteral("DejaVu Serif"));
    EXPECT_NE(a->widget()->geometry(), kept);
}

TEST(CaptionsWhole, ABoxOverTheTopOfALabelsFirstLineHasTheTextStartBelowIt)
{
    freshUi();
    Sample w;
    // The box ends 3 pixels into the label, over the words' end.
    w.box("Above", {1500, 0, 900, 345});
    VbLabel* label = w.label("Note", {150, 300, 3000, 300}, QStringLiteral("(share of health insurance paid for children)"));
    // One clear of the text stays as it is.
    w.box("Clear", {4000, 0, 900, 345});
    VbLabel* clear = w.label("Clear", {3300, 300, 600, 300}, QStringLiteral("Note"));
    w.fit();
    EXPECT_EQ(captions::Covered(w).join(u'\n').toStdString(), "");
    EXPECT_TRUE(captions::Cut(w).isEmpty()) << captions::Cut(w).join(u'\n').toStdString();
    EXPECT_EQ(label->widget()->geometry().topLeft(), QPoint(10, 20));
    EXPECT_GT(label->label()->contentsRect().top(), 0);
    EXPECT_EQ(clear->label()->contentsRect().top(), 0);
}

// Where a label's letters reach into an option or check box without a
// caption set close below them, the box keeps only the rows its mark is
// drawn in, the mark on the same pixels; one clear of any label keeps its box.
TEST(CaptionsWhole, ABoxWithoutACaptionUnderALabelsLineKeepsOnlyTheRowsOfItsMark)
{
    freshUi();
    Sample w;
    w.label("Line", {150, 300, 7000, 210}, QStringLiteral("parties and to the court. Support charges shall be reinstated effective"));
    // Their tops 10 pixels below the label's, in the row of its descenders.
    auto* check = w.add<VbCheckBox>(CtlSpec{QStringLiteral("Day"), -1, {3000, 450, 255, 345}}, QString());
    auto* option = w.add<VbOptionButton>(CtlSpec{QStringLiteral("Pick"), -1, {3600, 450, 255, 345}}, QString());
    auto* clear = w.add<VbCheckBox>(CtlSpec{QStringLiteral("Clear"), -1, {3000, 1500, 255, 345}}, QString());
    w.fit();
    EXPECT_EQ(captions::Covered(w).join(u'\n').toStdString(), "");
    EXPECT_EQ(clear->widget()->geometry(), QRect(200, 100, 17, 23));
    // Where the style draws each mark in its whole design box.
    const auto markIn = [](VbControl* c, QRect box) {
        QStyleOptionButton o;
        o.initFrom(c->widget());
        o.rect = QRect(QPoint(0, 0), box.size());
        const bool isCheck = c->kind() == CtlKind::CheckBox;
        return c->widget()->style()->subElementRect(
            isCheck ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &o, c->widget()).translated(box.topLeft());
    };
    const auto markNow = [&](VbControl* c) { return markIn(c, c->widget()->geometry()); };
    for (VbControl* c : {static_cast<VbControl*>(check), static_cast<VbControl*>(option)}) {
        const QRect design(c == check ? 200 : 240, 30, 17, 23);
        const QRect g = c->widget()->geometry();
        EXPECT_LT(g.height(), design.height()) << c->name().toStdString();
        EXPECT_TRUE(design.contains(g)) << c->name().toStdString();
        EXPECT_EQ(markNow(c), markIn(c, design)) << c->name().toStdString();
    }
    // A click on the mark still sets it.
    const QPointF at = markNow(check).center() - check->widget()->pos();
    QMouseEvent press(QEvent::MouseButtonPress, at, check->widget()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent release(QEvent::MouseButtonRelease, at, check->widget()->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(check->widget(), &press);
    QApplication::sendEvent(check->widget(), &release);
    EXPECT_EQ(check->Value(), 1);
    // Moved clear of the label, the box is whole again at the next fitting.
    check->setTop(1500 + 600);
    w.fit();
    EXPECT_EQ(check->widget()->geometry().height(), 23);
}

// The bottom rows of the letters' ink, one per line, in an image of white paper.
std::vector<int> InkBottoms(const QImage& img)
{
    std::vector<int> out;
    bool before = false;
    for (int y = img.height() - 1; y >= 0; --y) {
        bool ink = false;
        for (int x = 0; x < img.width() && !ink; ++x) ink = qGray(img.pixel(x, y)) < 160;
        if (ink && !before) out.insert(out.begin(), y);
        before = ink;
    }
    return out;
}

TEST(CaptionsWhole, WrappedButtonAndTabCaptionsKeepTheirLinesAFontHeightApart)
{
    freshUi();
    // Our Tahoma at 11 pixels has a leading of -1: the platform's own layout
    // sets its lines 10 pixels apart, an 11 pixel font into itself.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    const QFontMetrics fm(font);
    ASSERT_LT(fm.leading(), 0);
    const QString text = QStringLiteral("HHH HHH HHH");
    const int width = fm.horizontalAdvance(QStringLiteral("HHH")) + 2;
    EXPECT_EQ(WrappedTextSize(font, width, text).height(), 3 * fm.height());

    QImage paper(width, 60, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter p(&paper);
        p.setFont(font);
        p.setPen(Qt::black);
        DrawWrappedText(p, paper.rect(), Qt::AlignLeft | Qt::AlignTop, text);
    }
    const std::vector<int> bottoms = InkBottoms(paper);
    ASSERT_EQ(bottoms.size(), 3u);
    EXPECT_EQ(bottoms[1] - bottoms[0], fm.height());
    EXPECT_EQ(bottoms[2] - bottoms[1], fm.height());

    // Where the leading is not negative, the platform's layout stands.
    font.setPixelSize(14);
    ASSERT_GE(QFontMetrics(font).leading(), 0);
    EXPECT_EQ(WrappedTextSize(font, 40, text),
        QFontMetrics(font).boundingRect(QRect(0, 0, 40, 1 << 20), Qt::TextWordWrap, text).size());
}

TEST(CaptionsWhole, DotLeadersMayStayCutAtTheBox)
{
    freshUi();
    Sample w;
    VbLabel* label = w.label("Leader", {150, 300, 1500, 210}, QStringLiteral("Name of Preparer") + QString(60, u'.'));
    label->setWordWrap(false);
    w.fit();
    EXPECT_EQ(label->widget()->width(), 100);
    EXPECT_TRUE(captions::Cut(w).isEmpty());
}

// ---------------------------------------------------------------- the windows

struct Screen {
    int width, height;
    const char* monAdj;
};
// Both screens at the ends and the middle of what the scaling window
// accepts (0.5 to 1), and a wide screen between them.
const Screen kScreens[] = {{1024, 768, "1"}, {1024, 768, "0.75"}, {1024, 768, "0.5"}, {1366, 768, "1"},
    {1920, 1080, "1"}, {1920, 1080, "0.75"}, {1920, 1080, "0.5"}};

void ExpectWhole(const VbForm& f, const Screen& s, const char* state = "", bool uncovered = true)
{
    const std::string where = f.Name().toStdString() + " " + state + " at " + std::to_string(s.width) + "x"
        + std::to_string(s.height) + " MonAdj " + s.monAdj;
    EXPECT_EQ(captions::Cut(f).join(u'\n').toStdString(), "") << where;
    if (uncovered) {
        EXPECT_EQ(captions::Covered(f).join(u'\n').toStdString(), "") << where;
    }
    EXPECT_EQ(captions::DrawnOver(f).join(u'\n').toStdString(), "") << where;
    EXPECT_EQ(captions::OverBorder(f).join(u'\n').toStdString(), "") << where;
    EXPECT_EQ(captions::OutlinesCovered(f).join(u'\n').toStdString(), "") << where;
}

void ForEachScreen(const std::function<void(const Screen&)>& check)
{
    for (const Screen& s : kScreens) {
        ScriptedUi& u = freshUi();
        UseScreen(u, s.width, s.height, s.monAdj);
        check(s);
    }
}

TEST(CaptionsWhole, CaseWindow)
{
    ForEachScreen([](const Screen& s) {
        Form1& f = forms().get<Form1>();
        ApplyFormSettings(f);
        ExpectWhole(f, s);
        // The panels the custody options show in place of others.
        f.ThirdOption->setValue(true);
        ASSERT_TRUE(f.ThirdHealthLabel1->widget()->isVisibleTo(&f));
        ExpectWhole(f, s, "nonparent custody");
        f.NoMinorOption->setValue(true);
        ExpectWhole(f, s, "no minor children");
    });
}

// The frames of the filing status and of the second family stood over the
// right edge of each party's income and tax frame, which showed broken there
// beside the four filing options and the second-family check box.
TEST(CaptionsWhole, CaseWindowFramesKeepTheirOutlinesWhole)
{
    ForEachScreen([](const Screen& s) {
        Form1& f = forms().get<Form1>();
        ApplyFormSettings(f);
        for (VbControl* c : f.controls()) {
            auto* frame = qobject_cast<QGroupBox*>(c->widget());
            if (!frame || frame->isFlat() || !frame->isVisibleTo(&f)) continue;
            const QImage image = frame->grab().toImage();
            const QRgb line = frame->palette().color(QPalette::Mid).rgb();
            // The right edge, from the top line down (the caption stands at the left).
            const int x = image.width() - 1;
            int y = 0;
            while (y < image.height() && image.pixel(x, y) != line) ++y;
            int gaps = 0;
            for (; y < image.height(); ++y)
                if (image.pixel(x, y) != line) ++gaps;
            EXPECT_EQ(gaps, 0) << c->name().toStdString() << " at " << s.width << "x" << s.height << " MonAdj "
                               << s.monAdj;
        }
    });
}

TEST(CaptionsWhole, ChildSupportOrderSheetWithItsAddendumInBothFormsAndReduced)
{
    ForEachScreen([](const Screen& s) {
        UseOrderSheets();
        ApplyUCSOFormSettings();
        Form9& sheet = forms().get<Form9>();
        ExpectWhole(sheet, s, "friend");
        sheet.ctl<VbCheckBox>(QStringLiteral("DeviationServed"))->setValue(1);
        ExpectWhole(sheet, s, "addendum");
        forms().get<MDIForm1>().NoFriendCommand_Click();
        ExpectWhole(sheet, s, "no friend");
        shared().UCSOSheetSize = QStringLiteral("Large");
        const float width = sheet.OtherText->Width();
        sheet.ZoomIn_Click();
        ASSERT_LT(sheet.OtherText->Width(), width);
        ExpectWhole(sheet, s, "reduced");
        sheet.ZoomOut_Click();
        ExpectWhole(sheet, s, "full");
    });
}

TEST(CaptionsWhole, SpousalOrderSheet)
{
    ForEachScreen([](const Screen& s) {
        UseOrderSheets();
        ApplyUSSOFormSettings();
        Form11& sheet = forms().get<Form11>();
        ExpectWhole(sheet, s, "friend");
        forms().get<MDIForm1>().NoFriendUSSO_Click();
        ExpectWhole(sheet, s, "no friend");
        shared().USSOSheetSize = QStringLiteral("Large");
        const float width = sheet.OtherText->Width();
        sheet.ReduceCommand();
        ASSERT_LT(sheet.OtherText->Width(), width);
        ExpectWhole(sheet, s, "reduced");
    });
}

TEST(CaptionsWhole, ResultWindowsPreparerColoursScalingAndCalculators)
{
    ForEachScreen([](const Screen& s) {
        const std::vector<std::function<VbForm&()>> windows = {
            [] () -> VbForm& { return forms().get<Form5>(); },
            [] () -> VbForm& { return forms().get<Form3>(); },
            [] () -> VbForm& { return forms().get<Form14>(); },
            [] () -> VbForm& { return forms().get<Form20>(); },
            [] () -> VbForm& { return forms().get<FormScaling>(); },
            [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form7")); },
            [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("FormFin")); },
            [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form72t")); },
            [] () -> VbForm& { return *LoadCalculatorWindow(QStringLiteral("Form21")); },
        };
        for (const auto& load : windows) {
            VbForm& f = load();
            ApplyFormSettings(f);
            ExpectWhole(f, s);
        }
        Form2& table = forms().get<Form2>();
        ApplyTabFormSettings(table);
        ExpectWhole(table, s);
    });
}

// Both income windows as a joint filer's, and with the columns moved right
// for a single filer: the block's boxes and check boxes move with it.
TEST(CaptionsWhole, IncomeWindowsInBothColumnLayouts)
{
    ForEachScreen([](const Screen& s) {
        for (int party : {0, 1}) {
            IncomeForm& f = IncomeFormOf(party);
            ApplyTabFormSettings(f);
            f.ShowNewSpouseColumn(true);
            ExpectWhole(f, s, "two columns");
            f.ShowNewSpouseColumn(false);
            f.ShiftIncomeColumns(1);
            ExpectWhole(f, s, "moved right");
            f.ShiftIncomeColumns(2);
            ExpectWhole(f, s, "moved back");
            // The itemized deduction's two notes show only with it.
            f.ItemizedDeduction->setValue(true);
            f.SSTab1->setTab(2);
            ExpectWhole(f, s, "itemized");
            f.StandardDeduction->setValue(true);
            f.SSTab1->setTab(0);
        }
    });
}

TEST(CaptionsWhole, EveryOtherWindowWithCaptions)
{
    ForEachScreen([](const Screen& s) {
        const std::vector<std::function<VbForm&()>> windows = {
            [] () -> VbForm& { return forms().get<frmSplash>(); },
            [] () -> VbForm& { return forms().get<Form10>(); },
            [] () -> VbForm& { return forms().get<Form16>(); },
            [] () -> VbForm& { return forms().get<Form17>(); },
            [] () -> VbForm& { return forms().get<Form22>(); },
            [] () -> VbForm& { return forms().get<Form23>(); },
            [] () -> VbForm& { return forms().get<FormDepends>(); },
            [] () -> VbForm& { return forms().get<FormBonusCS>(); },
            [] () -> VbForm& { return forms().get<FormBonusAlm>(); },
            [] () -> VbForm& { return forms().get<Form15>(); },
            [] () -> VbForm& { return forms().get<Form6>(); },
        };
        for (const auto& load : windows) {
            VbForm& f = load();
            ApplyFormSettings(f);
            ExpectWhole(f, s);
        }
        // Find is not fitted: the design size at the screen's own twips per pixel.
        ExpectWhole(forms().get<FormFind>(), s);
        UseOrderSheets();
        ApplyUCSOFormSettings();
        ExpectWhole(forms().get<MDIForm1>(), s, "order container");
    });
}

// Scaled laptop and desktop screens, as the program sees them (their size
// over the scale): 1024 x 768 at 125 %, 1366 x 768 and 1920 x 1080 at
// 150 %, 2560 x 1440 at 150 %.
TEST(CaptionsWhole, WindowsOnScaledScreens)
{
    const Screen scaled[] = {{819, 614, "1"}, {911, 512, "1"}, {1280, 720, "1"}, {1707, 960, "1"}};
    for (const Screen& s : scaled) {
        ScriptedUi& u = freshUi();
        UseScreen(u, s.width, s.height, s.monAdj);
        Form1& f = forms().get<Form1>();
        ApplyFormSettings(f);
        ExpectWhole(f, s);
        for (int party : {0, 1}) {
            IncomeForm& income = IncomeFormOf(party);
            ApplyTabFormSettings(income);
            income.ShowNewSpouseColumn(true);
            ExpectWhole(income, s, "two columns");
            income.ShowNewSpouseColumn(false);
            ExpectWhole(income, s, "one column");
        }
        for (VbForm* other : {static_cast<VbForm*>(&forms().get<Form5>()), static_cast<VbForm*>(&forms().get<Form3>()),
                 static_cast<VbForm*>(&forms().get<Form14>()), static_cast<VbForm*>(&forms().get<Form10>()),
                 static_cast<VbForm*>(&forms().get<Form16>()), static_cast<VbForm*>(&forms().get<Form17>())}) {
            ApplyFormSettings(*other);
            ExpectWhole(*other, s);
        }
        UseOrderSheets();
        ApplyUSSOFormSettings();
        ExpectWhole(forms().get<Form11>(), s);
    }
}

} // namespace

// A sheet in another face, switched to the other form and back: the labels
// the switch words anew stay whole. In the fallback face of a misspelt name
// the spousal order's item 7 lost "income;" and "may result" at 1024 x 768,
// each caption worked out alone without the smaller drawing a new face needs.
// In a monospaced face "% by the defendant." of item 2e lost its last word,
// its line a fraction of a pixel wider than its box.
TEST(CaptionsWhole, OrderSheetsInAnotherFaceKeepTheirCaptionsAcrossTheFormSwitch)
{
    for (const Screen& s : { Screen{1024, 768, "1"}, Screen{1920, 1080, "1"} }) {
        ScriptedUi& u = freshUi();
        UseScreen(u, s.width, s.height, s.monAdj);
        UseOrderSheets();
        ApplyUCSOFormSettings();
        ApplyUSSOFormSettings();
        shared().UCSOFriendMode = shared().USSOFriendMode = QStringLiteral("Friend");
        MDIForm1& mdi = forms().get<MDIForm1>();
        mdi.Show();
        Form9& child = forms().get<Form9>();
        Form11& spousal = forms().get<Form11>();
        const std::pair<SheetWindow*, std::function<void()>> sheets[] = {
            { &child, [&] { mdi.NoFriendCommand_Click(); } },
            { &spousal, [&] { mdi.NoFriendUSSO_Click(); } },
        };
        for (const auto& [sheet, toggle] : sheets)
            for (const char* face : { "DejaVu Sans", "DejaVu Sans Mono" }) {
                const std::string state = std::string(" in ") + face;
                sheet->Show();
                u.fontAnswers.push_back(QString::fromLatin1(face));
                sheet->FontCommand();
                ExpectWhole(*sheet, s, ("friend" + state).c_str(), false);
                toggle();
                ExpectWhole(*sheet, s, ("no friend" + state).c_str(), false);
                toggle();
                ExpectWhole(*sheet, s, ("friend again" + state).c_str(), false);
                sheet->Hide();
            }
    }
}
