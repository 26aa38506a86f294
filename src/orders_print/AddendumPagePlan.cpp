#include "orders_print/AddendumPagePlan.h"

#include <cmath>

namespace addendum {

int ReasonRoom(double limit, double y, double lineHeight) {
    if (!(lineHeight > 0)) return 0;
    return static_cast<int>(std::floor((limit - y) / lineHeight));
}

namespace {

struct Cursor {
    ReasonPlan& plan;
    double y;
    int page;

    void newPage() {
        // A text long enough to pass the 16-bit page number stops there.
        ++page;
        ++plan.pagesStarted;
        plan.steps.push_back({ReasonPlanStep::NewPage, page, 0});
        y = kContinuationTop;
    }
};

}  // namespace

ReasonPlan PlanReasons(const ReasonPlanInput& in) {
    ReasonPlan plan;
    Cursor cur{plan, in.nextItemY, in.pageNumber};
    const double h = in.lineHeight;
    auto empty = [&](int box, int k) {
        if (k < 0 || k >= in.lineCount[box]) return true;
        return in.lineIsEmpty ? in.lineIsEmpty(box, k) : false;
    };

    double nextItemY = in.nextItemY;
    int stop = 0;        // TextBoxLineCount
    int lineIndex = 0;   // TextBoxLineIndex
    int firstLine = 0;

    for (const ReasonPass& pass : kReasonPasses) {
        cur.y = nextItemY;
        const int n = in.lineCount[pass.box];
        if (pass.hasHeading) {
            const bool moves = (pass.pageTest == HeadingPageTest::AtOrBelow && cur.y >= kHeadingPageTest) ||
                               (pass.pageTest == HeadingPageTest::Below && cur.y > kHeadingPageTest);
            if (moves && cur.page < kMaxPageNumber) cur.newPage();
            plan.steps.push_back({ReasonPlanStep::ItemHeading, pass.item, 0});
            cur.y += in.headingHeight[pass.item - 3];
            nextItemY = cur.y;
        }

        double limit = kReasonsPageLimit;
        if (pass.closingPart) {
            firstLine = stop + 1;
            stop = n;
            limit = kClosingLimit;
        } else {
            firstLine = 0;
            lineIndex = 0;
            stop = pass.itemFiveFirstPart ? (n > 8 ? n - 8 : -1) : n;
        }
        int room = ReasonRoom(limit, nextItemY, h);
        if (pass.closingPart && room <= 6) room = 0;

        auto print = [&](int k) {
            plan.steps.push_back({ReasonPlanStep::Line, k, pass.box});
            cur.y += h;
        };

        for (;;) {
            if (pass.itemFiveFirstPart ? lineIndex > stop : lineIndex >= stop) break;
            if (stop - firstLine <= room) {
                for (int k = firstLine; k <= stop; ++k) print(k);
                lineIndex = stop + 1;
                nextItemY = cur.y;
                break;
            }
            const int last = (stop - (firstLine + room) == 2) ? firstLine + room - 2 : firstLine + room;
            for (int k = firstLine; k <= last; ++k) print(k);
            lineIndex = last >= firstLine ? last + 1 : firstLine;

            if (cur.page >= kMaxPageNumber) break;
            cur.newPage();
            firstLine = last + 1;
            limit = pass.continuationLimit;

            const bool onlyClosingLeft = stop == lineIndex || (stop == lineIndex + 1 && empty(pass.box, lineIndex + 1));
            if (pass.itemFiveFirstPart || !onlyClosingLeft) {
                plan.steps.push_back({ReasonPlanStep::ContinuedHeading, pass.item, 0});
                cur.y += in.continuedHeadingHeight;
            }
            nextItemY = cur.y;
            room = ReasonRoom(limit, nextItemY, h);
        }
    }
    plan.pageNumber = cur.page;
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
