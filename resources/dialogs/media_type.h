// The controls of the media type popups: the paper in each tray, or the paper for the automatic tray, with what the
// device reports in its trays.
#pragma once

#define IDC_MEDIA_DEVICE_LABEL 1845
#define IDC_MEDIA_DEVICE_LIST 1844
#define IDC_MEDIA_TAKE_OVER 1899
#define IDC_MEDIA_TRAYS_LABEL 1846
#define IDC_MEDIA_TRAYS 1848
#define IDC_MEDIA_TYPE_LABEL 1005
#define IDC_MEDIA_TYPE 1003
#define IDC_MEDIA_WEIGHT_LABEL 1084
#define IDC_MEDIA_WEIGHT 1086
#define IDC_MEDIA_COLOR_LABEL 1089
#define IDC_MEDIA_COLOR 1091
#define IDC_MEDIA_HOLE_LABEL 1097
#define IDC_MEDIA_HOLE 1094
