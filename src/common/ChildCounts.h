#pragma once
#include "common/SharedValues.h"

#include <algorithm>

// The case's minors a party may declare as children under 17. Six minors
// stand for six or more, so then the children born bound the count.
inline int MinorsForChildCounts()
{
    const auto& s = shared();
    return s.MinorChildren >= 6 ? std::max<int>(s.MinorChildren, s.ChildrenBorn) : s.MinorChildren;
}
