#include "childsupport/IncomeAdjust.h"

#include <array>

namespace {

// Rows: the state before; columns: in the order of IncomeAdjustCommand.
constexpr std::array<std::array<int16_t, 4>, 5> kNextState { {
    { 0, 0, 0, 0 },
    { 2, 3, 1, 1 },
    { 2, 4, 1, 2 },
    { 4, 3, 3, 1 },
    { 4, 4, 3, 2 },
} };

} // namespace

int16_t NextIncomeAdjustState(int16_t state, IncomeAdjustCommand command)
{
    if (state < 0 || state > 4)
        return state;
    return kNextState[std::size_t(state)][std::size_t(command)];
}
