// The controls of the consumables popup: for each of twelve supplies a name, a state text, a level bar and a
// percentage, in groups of four ids.
#pragma once

#define IDC_REFRESH_SUPPLIES 1782
#define IDC_SUPPLIES_SHOP 1783
#define IDC_SUPPLY_FIRST 1784

// Of supply n = 1 .. 12
#define IDC_SUPPLY_NAME(n) (IDC_SUPPLY_FIRST + 4 * ((n)-1))
#define IDC_SUPPLY_STATE(n) (IDC_SUPPLY_NAME(n) + 1)
#define IDC_SUPPLY_BAR(n) (IDC_SUPPLY_NAME(n) + 2)
#define IDC_SUPPLY_PERCENT(n) (IDC_SUPPLY_NAME(n) + 3)
