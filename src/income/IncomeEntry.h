#pragma once
// The case window's income buttons (EnterClaimIncome for party 0,
// EnterPayerIncome for party 1): the filing status checked and kept, the new
// spouse's column shown for a joint filer and the columns moved to match,
// then the party's income window shown modally.

void EnterPartyIncome(int party);
