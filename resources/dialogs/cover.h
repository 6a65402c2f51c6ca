// The controls of the Cover Page page. Those that its types share are in shared_controls.h.
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_PER_PAGE_STOP 2214
#define IDC_PER_PAGE 1159
#define IDC_PER_PAGE_LIST 1222
