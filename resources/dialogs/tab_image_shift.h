// The controls of the popup for the shift of the image on tab paper.
#pragma once

#define IDC_TAB_SHIFT_LABEL 2324
#define IDC_TAB_SHIFT 2325
#define IDC_TAB_SHIFT_SPINNER 2326
#define IDC_TAB_SHIFT_RANGE 2327
