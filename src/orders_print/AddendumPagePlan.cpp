/*
 * Breaks the reasons into pages while leaving the drawing to a ReasonWriter, whose returned y
 * decides what happens next. WriteReasons walks kReasonPasses in order; a closing part starts
 * after the stop left by the pass before it, so that order matters. PlanReasons takes the same
 * walk with a Recorder that only adds up heights, and DescribePlan turns the recorded steps into
 * text.
 */
#include "orders_print/AddendumPagePlan.h"

#include <cmath>
#include <utility>

namespace addendum {

// Whole line heights between y and the limit: limit 100, y 40 and height 12 give 5. The caller
// prints room + 1 lines, here at 40 to 100, so the limit bounds where the last line starts, not
// where it ends. A y past the limit gives a negative room.
int ReasonRoom(double limit, double y, double lineHeight) {
    if (!(lineHeight > 0)) return 0;
    return static_cast<int>(std::floor((limit - y) / lineHeight));
}

ReasonPlan WriteReasons(const ReasonPlanInput& in, ReasonWriter& out) {
    ReasonPlan plan;
    int page = in.pageNumber;
    const double h = in.lineHeight;
    auto empty = [&](int box, int k) {
        if (k < 0 || k >= in.lineCount[box]) return true;
        return in.lineIsEmpty ? in.lineIsEmpty(box, k) : false;
    };
    // A text long enough to pass the 16-bit page number stops there.
    auto newPage = [&]() {
        ++page;
        ++plan.pagesStarted;
        return out.startPage(page);
    };

    double nextItemY = in.nextItemY;
    int stop = 0;        // TextBoxLineCount
    int lineIndex = 0;   // TextBoxLineIndex
    int firstLine = 0;

    for (const ReasonPass& pass : kReasonPasses) {
        double y = nextItemY;
        const int n = in.lineCount[pass.box];
        if (pass.hasHeading) {
            const bool moves = (pass.pageTest == HeadingPageTest::AtOrBelow && y >= kHeadingPageTest) ||
                               (pass.pageTest == HeadingPageTest::Below && y > kHeadingPageTest);
            if (moves && page < kMaxPageNumber) y = newPage();
            y = out.itemHeading(pass, y);
            nextItemY = y;
        }

        double limit = kReasonsPageLimit;
        if (pass.closingPart) {
            firstLine = stop + 1;
            stop = n;
            limit = kClosingLimit;
        } else {
            firstLine = 0;
            lineIndex = 0;
            // Here stop is the last index to print, not a count: 20 lines give 12, so this part
            // prints 0 to 12 and the closing part goes on from 13. With 8 lines or fewer, -1
            // prints nothing and the closing part starts at 0.
            stop = pass.itemFiveFirstPart ? (n > 8 ? n - 8 : -1) : n;
        }
        int room = ReasonRoom(limit, nextItemY, h);
        if (pass.closingPart && room <= 6) room = 0;

        for (;;) {
            if (pass.itemFiveFirstPart ? lineIndex > stop : lineIndex >= stop) break;
            if (stop - firstLine <= room) {
                // The end is inclusive, so where stop is the line count the writer is also handed
                // the index just past the text and must accept it.
                for (int k = firstLine; k <= stop; ++k) y = out.line(pass.box, k, y);
                lineIndex = stop + 1;
                nextItemY = y;
                break;
            }
            // When exactly two indexes would be left over, two more move with them: from 0 to stop
            // 12 with room 10, this page ends at 8 and the next takes 9 to 12.
            const int last = (stop - (firstLine + room) == 2) ? firstLine + room - 2 : firstLine + room;
            for (int k = firstLine; k <= last; ++k) y = out.line(pass.box, k, y);
            lineIndex = last >= firstLine ? last + 1 : firstLine;

            if (page >= kMaxPageNumber) break;
            y = newPage();
            firstLine = last + 1;
            limit = pass.continuationLimit;

            const bool onlyClosingLeft = stop == lineIndex || (stop == lineIndex + 1 && empty(pass.box, lineIndex + 1));
            if (pass.itemFiveFirstPart || !onlyClosingLeft) y = out.continuedHeading(pass, y);
            nextItemY = y;
            room = ReasonRoom(limit, nextItemY, h);
        }
    }
    plan.pageNumber = page;
    return plan;
}

namespace {

class Recorder final : public ReasonWriter {
public:
    Recorder(const ReasonPlanInput& in, ReasonPlan& plan) : in_(in), plan_(plan) {}
    double startPage(int pageNumber) override {
        plan_.steps.push_back({ReasonPlanStep::NewPage, pageNumber, 0});
        return kContinuationTop;
    }
    double itemHeading(const ReasonPass& pass, double y) override {
        plan_.steps.push_back({ReasonPlanStep::ItemHeading, pass.item, 0});
        // Heights are stored from item 3 on, so item 5 reads index 2.
        return y + in_.headingHeight[pass.item - 3];
    }
    double continuedHeading(const ReasonPass& pass, double y) override {
        plan_.steps.push_back({ReasonPlanStep::ContinuedHeading, pass.item, 0});
        return y + in_.continuedHeadingHeight;
    }
    double line(int box, int index, double y) override {
        plan_.steps.push_back({ReasonPlanStep::Line, index, box});
        return y + in_.lineHeight;
    }

private:
    const ReasonPlanInput& in_;
    ReasonPlan& plan_;
};

}  // namespace

ReasonPlan PlanReasons(const ReasonPlanInput& in) {
    ReasonPlan recorded;
    Recorder recorder(in, recorded);
    ReasonPlan plan = WriteReasons(in, recorder);
    plan.steps = std::move(recorded.steps);
    return plan;
}

std::string DescribePlan(const ReasonPlan& plan) {
    std::string out;
    for (const ReasonPlanStep& s : plan.steps) {
        if (!out.empty()) out += ' ';
        switch (s.kind) {
        case ReasonPlanStep::NewPage: out += 'P' + std::to_string(s.value); break;
        case ReasonPlanStep::ItemHeading: out += 'H' + std::to_string(s.value); break;
        case ReasonPlanStep::ContinuedHeading: out += 'C' + std::to_string(s.value); break;
        case ReasonPlanStep::Line: out += std::to_string(s.box) + ':' + std::to_string(s.value); break;
        }
    }
    return out;
}

}  // namespace addendum
