#pragma once
// The program's calculation state: module-level values in claimant and
// other-party pairs, one instance for the whole program. Each subsystem keeps
// its members in its own header under common/shared/.
#include "common/shared/AlimonyValues.h"
#include "common/shared/CalculatorsValues.h"
#include "common/shared/CaseFileValues.h"
#include "common/shared/ChildSupportValues.h"
#include "common/shared/DisplayValues.h"
#include "common/shared/IncomeValues.h"
#include "common/shared/OrdersValues.h"
#include "common/shared/ParentingValues.h"
#include "common/shared/PensionBusinessValues.h"
#include "common/shared/ReportsValues.h"
#include "common/shared/StartupValues.h"
#include "common/shared/TaxValues.h"

struct SharedValues : StartupValues,
                      TaxValues,
                      IncomeValues,
                      PensionBusinessValues,
                      ParentingValues,
                      ChildSupportValues,
                      AlimonyValues,
                      ReportsValues,
                      OrdersValues,
                      CaseFileValues,
                      CalculatorsValues,
                      DisplayValues {
};

SharedValues& shared();
// Back to the start values; tests call it first.
void resetShared();
