// The controls of the perfect binding popup: the cover and the width of the spine.
#pragma once

#define IDC_PB_COVER_MODE_LABEL 2310
#define IDC_PB_COVER_MODE 2311
#define IDC_PB_COVER_TRAY_LABEL 2312
#define IDC_PB_COVER_TRAY 2313
#define IDC_PB_COVER_DUPLEX 2314
#define IDC_PB_COVER_TRIM 2316
#define IDC_PB_SPINE_STOP 2317
#define IDC_PB_SPINE_LABEL 2318
#define IDC_PB_SPINE 2319
#define IDC_PB_SPINE_SPINNER 2320
#define IDC_PB_SPINE_RANGE 2321
