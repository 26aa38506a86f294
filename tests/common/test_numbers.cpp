#include "common/Numbers.h"

#include <gtest/gtest.h>

TEST(RoundDollars, HalvesAwayFromZero)
{
    struct Case { double in, out; };
    for (auto c : {Case{0.5, 1}, Case{-0.5, -1}, Case{1.49, 1}, Case{2.5, 3}, Case{-2.5, -3}, Case{0, 0}})
        EXPECT_EQ(RoundDollars(c.in), c.out) << c.in;
    EXPECT_EQ(RoundDollars(Variant()).toDouble(), 0.0);
}
