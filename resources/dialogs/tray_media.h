// The controls of the popups that set the paper loaded in each tray, run by the device library, and the button of the
// Device Option page that opens them.
#pragma once

#define IDC_TRAY_MEDIA_SETTINGS 1847

#define IDC_TM_LIST_LABEL 1845
#define IDC_TM_LIST 1844
#define IDC_TM_SIZE_LABEL 1859
#define IDC_TM_SIZE 1860
#define IDC_TM_ORIENT_LABEL 1861
#define IDC_TM_ORIENT 1862
#define IDC_TM_TYPE_LABEL 1005
#define IDC_TM_TYPE 1003
#define IDC_TM_WEIGHT_LABEL 1084
#define IDC_TM_WEIGHT 1086
#define IDC_TM_COLOR_LABEL 1089
#define IDC_TM_COLOR 1091
#define IDC_TM_HOLE_LABEL 1097
#define IDC_TM_HOLE 1094

// Of the custom media types, which this popup never shows; its templates have none of them
#define IDC_TM_CUSTOM_GROUP 3255
#define IDC_TM_CUSTOM_LABEL 3256
#define IDC_TM_CUSTOM 3257
#define IDC_TM_CUSTOM_NOTE 3258
