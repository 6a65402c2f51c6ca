// The controls of the Finishing page and of its perfect binding popup. Those that the two types of the page share are
// in shared_controls.h.
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_FOLDING_STOP 2199
#define IDC_FOLDING 1037
#define IDC_FOLDING_MODE 1053
#define IDC_TRIM_STOP 2202
#define IDC_TRIM 1044
#define IDC_DIVIDE_STOP 2203
#define IDC_DIVIDE 1182
#define IDC_DIVIDE_PAGES_LABEL 1021
#define IDC_DIVIDE_PAGES 1184
#define IDC_DIVIDE_PAGES_SPINNER 1185
#define IDC_DIVIDE_PAGES_RANGE 1186
#define IDC_FOLD_SHEETS_LABEL 3355
#define IDC_FOLD_SHEETS 3356
#define IDC_FOLD_SHEETS_SPINNER 3357
#define IDC_FOLD_SHEETS_RANGE 3358
#define IDC_ARRANGEMENT_STOP 2206
#define IDC_ARRANGEMENT_LABEL 2117
#define IDC_ARRANGEMENT 2118
#define IDC_PILE_STOP 2207
#define IDC_PILE 1183
#define IDC_TANDEM_STOP 2208
#define IDC_TANDEM 1055
#define IDC_PERFECT_BINDING_STOP 2303
#define IDC_PERFECT_BINDING 2304
#define IDC_PERFECT_BINDING_DETAILS 2305
