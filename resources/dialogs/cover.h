// The controls of the Cover Page page. Those that its types share are in shared_controls.h.
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_PER_PAGE_STOP 2214
#define IDC_PER_PAGE 1159
#define IDC_PER_PAGE_LIST 1222
#define IDC_PER_PAGE_EDIT 1215

// Type 1: separator pages before or after the job or each copy
#define IDC_SEPARATOR_PAGE_STOP 1158
#define IDC_SEPARATOR_PAGE 1149
#define IDC_SEPARATOR_PAGE_MODE 1317
#define IDC_SEPARATOR_PAGE_TRAY_STOP 1160
#define IDC_SEPARATOR_PAGE_TRAY_LABEL 1156
#define IDC_SEPARATOR_PAGE_TRAY 1327

// Type 3: the page that each inserted cover goes before or after
#define IDC_INSERT_FRONT_PAGE_LABEL 2289
#define IDC_INSERT_FRONT_PAGE 2290
#define IDC_INSERT_FRONT_PAGE_SPINNER 2291
#define IDC_INSERT_FRONT_PAGE_RANGE 2292
#define IDC_INSERT_BACK_PAGE_LABEL 2293
#define IDC_INSERT_BACK_PAGE 2294
#define IDC_INSERT_BACK_PAGE_SPINNER 2295
#define IDC_INSERT_BACK_PAGE_RANGE 2296
