#pragma once
// Where the deviation reasons of the addendum (items 3 to 5) break across
// pages. Kept free of widgets and documents so the break rules can be checked
// on their own; the printer follows the plan line by line.
#include <functional>
#include <string>
#include <vector>

namespace addendum {

inline constexpr double kReasonsPageLimit = 13320.0;      // 9.25 inches
inline constexpr double kClosingLimit = 8.2 * 1440.0;      // a hair below 11808, as computed in double
inline constexpr double kClosingContinuationLimit = 10440.0;  // 7.25 inches
inline constexpr double kContinuationTop = 2160.0;          // 1.5 inches
inline constexpr double kHeadingPageTest = 11520.0;        // 8 inches
inline constexpr int kMaxPageNumber = 32767;                // page numbers are 16-bit

enum class HeadingPageTest { None, AtOrBelow, Below };

// One pass over a reason box: item 3, item 4, item 5's first part and item
// 5's closing part.
struct ReasonPass {
    int item;                   // 3, 4 or 5
    int box;                    // index of Reason()
    bool hasHeading;            // the closing part prints none
    HeadingPageTest pageTest;   // before the heading
    const char* continuedText;  // heading of its continuation pages
    double continuationLimit;
    bool itemFiveFirstPart;
    bool closingPart;
};

inline constexpr ReasonPass kReasonPasses[4] = {
    {3, 0, true, HeadingPageTest::None, "Item 3 Continued", kReasonsPageLimit, false, false},
    {4, 1, true, HeadingPageTest::AtOrBelow, "Item 4 Continued ", kReasonsPageLimit, false, false},
    {5, 2, true, HeadingPageTest::Below, "Item 5 Continued", kReasonsPageLimit, true, false},
    {5, 2, false, HeadingPageTest::None, "Item 5 Continued", kClosingContinuationLimit, false, true},
};

// floor((limit - y) / h), towards minus infinity.
int ReasonRoom(double limit, double y, double lineHeight);

struct ReasonPlanStep {
    enum Kind { NewPage, ItemHeading, ContinuedHeading, Line } kind;
    int value;   // page number, item number or line index
    int box;     // for Line: index of Reason()
};

struct ReasonPlanInput {
    double nextItemY = 0;            // where item 3 begins
    double lineHeight = 0;           // "N" at 9 points
    double headingHeight[3] = {};    // items 3..5: heading, sub-caption and empty line
    double continuedHeadingHeight = 0;  // continuation heading and its empty line
    int lineCount[3] = {1, 1, 1};    // lines of Reason(0..2) as wrapped
    // Whether line k of box b is empty; lines below 0 and past the end always are.
    std::function<bool(int box, int line)> lineIsEmpty;
    int pageNumber = 2;
};

struct ReasonPlan {
    std::vector<ReasonPlanStep> steps;
    int pageNumber = 2;       // of the page the signature block goes on
    int pagesStarted = 0;     // added to AddendumExtraPages
};

// What the break rules drive: the printer draws, the plan below records. Each
// call gets the y where its output begins and answers the y below it.
class ReasonWriter {
public:
    virtual ~ReasonWriter() = default;
    // A new page and its running header; answers the continuation top.
    virtual double startPage(int pageNumber) = 0;
    virtual double itemHeading(const ReasonPass& pass, double y) = 0;
    virtual double continuedHeading(const ReasonPass& pass, double y) = 0;
    virtual double line(int box, int index, double y) = 0;
};

// Items 3 to 5 through `out`; the heading heights of `in` are not used.
// Returns the plan's page number and pages started; its steps stay empty.
ReasonPlan WriteReasons(const ReasonPlanInput& in, ReasonWriter& out);

// The same rules with the fixed heights of `in`, every step recorded.
ReasonPlan PlanReasons(const ReasonPlanInput& in);

// Compact form for checking a plan: "P3" new page 3, "H4" item 4's heading,
// "C5" the continuation heading of item 5,
// "0:5" line 5 of Reason(0).
std::string DescribePlan(const ReasonPlan& plan);

}  // namespace addendum
