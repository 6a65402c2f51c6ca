// The controls of the carbon copy popup: the trays that copies come from, and their order.
#pragma once

#define IDC_CC_ORIGINAL 3330
#define IDC_CC_TRAY1 3332
#define IDC_CC_TRAY1_STOP 3333
#define IDC_CC_TRAY2 3334
#define IDC_CC_TRAY2_STOP 3335
#define IDC_CC_TRAY3 3336
#define IDC_CC_TRAY3_STOP 3337
#define IDC_CC_TRAY4 3338
#define IDC_CC_TRAY4_STOP 3339
#define IDC_CC_TRAY5 3340
#define IDC_CC_TRAY5_STOP 3341
#define IDC_CC_TRAY_LCT 3342
#define IDC_CC_TRAY_LCT_STOP 3343
#define IDC_CC_TRAY_MANUAL 3344
#define IDC_CC_TRAY_MANUAL_STOP 3345
#define IDC_CC_ORDER_GROUP 3346
#define IDC_CC_ORDER_PAGE 3347
#define IDC_CC_ORDER_TRAY 3348
#define IDC_CC_ORDER_STOP 3432
