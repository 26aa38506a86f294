#include "orders_print/AddendumPagePlan.h"

#include <gtest/gtest.h>

using namespace addendum;

namespace {

// A line height of 240 twips and headings of two lines keep the hand
// arithmetic whole.
ReasonPlanInput Input(double y, int n3, int n4, int n5) {
    ReasonPlanInput in;
    in.nextItemY = y;
    in.lineHeight = 240;
    in.headingHeight[0] = in.headingHeight[1] = in.headingHeight[2] = 480;
    in.continuedHeadingHeight = 480;
    in.lineCount[0] = n3;
    in.lineCount[1] = n4;
    in.lineCount[2] = n5;
    return in;
}

struct PlanCase {
    const char* name;
    double y;
    int n3, n4, n5;
    const char* plan;
    int lastPage;
};

}  // namespace

TEST(AddendumPagePlan, BreaksFollowTheRoomHoldAndClosingPart) {
    const PlanCase cases[] = {
        // Room 36 after item 3's heading: every box prints its line and the empty line.
        {"three empty boxes", 4000, 1, 1, 1, "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 2:1", 2},
        // Heading ends at 12000: room floor(1320/240) = 5, so six lines stay.
        {"item 3 past its room", 11520, 10, 1, 1,
         "H3 0:0 0:1 0:2 0:3 0:4 0:5 P3 C3 0:6 0:7 0:8 0:9 0:10 H4 1:0 1:1 H5 2:0 2:1", 3},
        // Seven lines and room 5 would leave two: the page gives up two more.
        {"the hold", 11520, 7, 1, 1, "H3 0:0 0:1 0:2 0:3 P3 C3 0:4 0:5 0:6 0:7 H4 1:0 1:1 H5 2:0 2:1", 3},
        // Only the empty line 6 is left: the new page has the header alone and item 4 follows.
        {"only the closing empty line left", 11520, 6, 1, 1,
         "H3 0:0 0:1 0:2 0:3 0:4 0:5 P3 H4 1:0 1:1 H5 2:0 2:1", 3},
        {"item 5 with 8 lines", 4000, 1, 1, 8,
         "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 2:1 2:2 2:3 2:4 2:5 2:6 2:7 2:8", 2},
        {"item 5 with 9 lines", 4000, 1, 1, 9,
         "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 2:1 2:2 2:3 2:4 2:5 2:6 2:7 2:8 2:9", 2},
        // Closing part starts at 10400: room 5 becomes 0.
        {"closing room of 6 or less, 3 lines", 8000, 1, 1, 3, "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 P3 C5 2:1 2:2 2:3", 3},
        {"closing room of 6 or less, 2 lines", 8000, 1, 1, 2, "H3 0:0 0:1 H4 1:0 1:1 H5 P3 C5 2:-1 2:0 2:1 2:2", 3},
        {"closing room of 6 or less, 1 line", 8000, 1, 1, 1, "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 P3", 3},
        // Closing part at 10128: 7 lines' worth below 11808, but 8.2 inches lies a
        // hair above it, so the room is 6 and becomes 0.
        {"closing limit just below 11808", 8208, 1, 1, 3, "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 P3 C5 2:1 2:2 2:3", 3},
        {"y of 11520 before item 4", 10560, 1, 1, 1, "H3 0:0 0:1 P3 H4 1:0 1:1 H5 2:0 2:1", 3},
        // Item 5's heading stays at 11520 and ends at 12000: room -1 becomes 0.
        {"y of 11520 before item 5", 9600, 1, 1, 1, "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 P3", 3},
        // Heading ends at 13800: room -2, nothing here, index -1 opens the next page.
        {"item 3 with room -2", 13320, 3, 1, 1, "H3 P3 C3 0:-1 0:0 0:1 0:2 0:3 H4 1:0 1:1 H5 2:0 2:1", 3},
    };
    for (const PlanCase& c : cases) {
        const ReasonPlan plan = PlanReasons(Input(c.y, c.n3, c.n4, c.n5));
        EXPECT_EQ(DescribePlan(plan), c.plan) << c.name;
        EXPECT_EQ(plan.pageNumber, c.lastPage) << c.name;
        EXPECT_EQ(plan.pagesStarted, c.lastPage - 2) << c.name;
    }
}

TEST(AddendumPagePlan, ItemFiveFirstPartBreakLeavingLineNMinus8KeepsItsHeading) {
    // Item 5 starts at 11520 (it stays) and a taller heading ends at 12720:
    // room 2. Eleven lines: the first part stops at line 3, takes 0..2 here,
    // and line 3 follows on page 3 under its heading, then the closing part.
    ReasonPlanInput in = Input(9600, 1, 1, 11);
    in.headingHeight[2] = 1200;
    const ReasonPlan plan = PlanReasons(in);
    EXPECT_EQ(DescribePlan(plan),
              "H3 0:0 0:1 H4 1:0 1:1 H5 2:0 2:1 2:2 P3 C5 2:3 2:4 2:5 2:6 2:7 2:8 2:9 2:10 2:11");
    EXPECT_EQ(plan.pageNumber, 3);
}

TEST(AddendumPagePlan, LongTextSpreadsOverSeveralPages) {
    // Room 5, then 44 per continuation page: 0..5, 6..50, 51..95, 96..100.
    const ReasonPlan plan = PlanReasons(Input(11520, 100, 1, 1));
    EXPECT_EQ(plan.pagesStarted, 3);
    EXPECT_EQ(plan.pageNumber, 5);
    const std::string d = DescribePlan(plan);
    EXPECT_NE(d.find("0:50 P4 C3 0:51"), std::string::npos) << d;
    EXPECT_NE(d.find("0:95 P5 C3 0:96"), std::string::npos) << d;
}

TEST(AddendumPagePlan, RoomRoundsTowardsMinusInfinity) {
    EXPECT_EQ(ReasonRoom(13320, 13800, 240), -2);
    EXPECT_EQ(ReasonRoom(13320, 13321, 240), -1);
    EXPECT_EQ(ReasonRoom(13320, 13320, 240), 0);
    EXPECT_EQ(ReasonRoom(kClosingLimit, 10128, 240), 6);
    EXPECT_LT(kClosingLimit, 11808.0);
}
