/*
 * Checks NextIncomeAdjustState as a pure state table: four commands against states 0 to 4, then
 * against values outside that range.
 */
#include "childsupport/IncomeAdjust.h"

#include <gtest/gtest.h>

namespace {

using C = IncomeAdjustCommand;

TEST(IncomeAdjustState, EveryStateAndCommand)
{
    // State 1 has neither side adjusted, 2 the claimant only, 3 the other party only, 4 both; 0
    // ignores every command. Repeating a command changes nothing: AdjustOther takes 2 to 4, then
    // stays at 4.
    struct Case {
        int16_t before;
        int16_t adjustClaimant, adjustOther, resetClaimant, resetOther;
    };
    // The states after each accepted command, by the state before it.
    const Case cases[] = {
        { 0, 0, 0, 0, 0 },
        { 1, 2, 3, 1, 1 },
        { 2, 2, 4, 1, 2 },
        { 3, 4, 3, 3, 1 },
        { 4, 4, 4, 3, 2 },
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a failure, so the streamed state tells which row
        // failed.
        EXPECT_EQ(NextIncomeAdjustState(c.before, C::AdjustClaimant), c.adjustClaimant) << c.before;
        EXPECT_EQ(NextIncomeAdjustState(c.before, C::AdjustOther), c.adjustOther) << c.before;
        EXPECT_EQ(NextIncomeAdjustState(c.before, C::ResetClaimant), c.resetClaimant) << c.before;
        EXPECT_EQ(NextIncomeAdjustState(c.before, C::ResetOther), c.resetOther) << c.before;
    }
}

TEST(IncomeAdjustState, UnknownStatesStay)
{
    // The values next to the range 0 to 4 on either side, and the int16_t maximum.
    for (int16_t state : { int16_t(-1), int16_t(5), int16_t(32767) })
        for (C command : { C::AdjustClaimant, C::AdjustOther, C::ResetClaimant, C::ResetOther })
            EXPECT_EQ(NextIncomeAdjustState(state, command), state);
}

} // namespace
