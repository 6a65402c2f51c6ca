// The controls of the header and footer popups: the device's settings (185), and the driver's own two types.
#pragma once

// The device's settings
#define IDC_HFE_GROUP 2243
#define IDC_HFE_SETTING 2244
#define IDC_HFE_DETAILS 2245
#define IDC_HFE_PRINT_LABEL 2246
#define IDC_HFE_HEADER 2247
#define IDC_HFE_HEADER_STOP 2283
#define IDC_HFE_FOOTER 2248
#define IDC_HFE_FOOTER_STOP 2284
#define IDC_HFE_START_NUMBER_LABEL 2249
#define IDC_HFE_START_NUMBER 2250
#define IDC_HFE_START_NUMBER_EDIT 2251
#define IDC_HFE_PAGES_LABEL 2252
#define IDC_HFE_PAGES 2253
#define IDC_HFE_COLOR_LABEL 2254
#define IDC_HFE_COLOR 2255
#define IDC_HFE_COLOR_STOP 2285
#define IDC_HFE_HEADER_POSITION_LABEL 2564
#define IDC_HFE_HEADER_POSITION 2565
#define IDC_HFE_HEADER_POSITION_STOP 2571
#define IDC_HFE_FOOTER_POSITION_LABEL 2566
#define IDC_HFE_FOOTER_POSITION 2567
#define IDC_HFE_FOOTER_POSITION_STOP 2572
#define IDC_HFE_REFRESH 2582

// The driver's own header and footer: a running number, and in the first type a date stamp and a page stamp. The
// number's controls are those of the numbering popup (numbering.h).
#define IDC_HF_NUMBERING_GROUP 1702
#define IDC_HF_NUMBERING 1579
#define IDC_HF_DATE_GROUP 1703
#define IDC_HF_DATE 1583
#define IDC_HF_DATE_PAGES_LABEL 1041
#define IDC_HF_DATE_PAGES 1045
#define IDC_HF_PAGE_GROUP 1704
#define IDC_HF_PAGE 1585
#define IDC_HF_PAGE_PAGES_LABEL 1048
#define IDC_HF_PAGE_PAGES 1051
#define IDC_HF_START_PAGE_LABEL 1604
#define IDC_HF_START_PAGE 1370
#define IDC_HF_START_PAGE_SPINNER 1376
#define IDC_HF_START_PAGE_RANGE 1390
#define IDC_HF_FIRST_NUMBER_LABEL 1606
#define IDC_HF_FIRST_NUMBER 1372
#define IDC_HF_FIRST_NUMBER_SPINNER 1378
#define IDC_HF_FIRST_NUMBER_RANGE 1392
