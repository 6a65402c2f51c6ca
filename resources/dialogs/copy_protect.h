// The controls of the copy protection popups and of their two pages: what is printed, and how it is composed. The
// stamp and background pattern lists are those of the other copy protection dialogs (shared_controls.h).
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_CP_TABS 2125

// What is printed
#define IDC_CP_TYPE_LABEL 2127
#define IDC_CP_STAMP 2128
#define IDC_CP_DATE_TIME 2130
#define IDC_CP_DATE_TIME_LABEL 2131
#define IDC_CP_DATE_TIME_SAMPLE 2132
#define IDC_CP_DATE_TIME_FORMAT 2133
#define IDC_CP_SERIAL_NUMBER 2134
#define IDC_CP_DISTRIBUTION 2135
#define IDC_CP_START_NUMBER_LABEL 2136
#define IDC_CP_START_NUMBER 2137
#define IDC_CP_START_NUMBER_EDIT 2138
#define IDC_CP_JOB_NUMBER 2139
#define IDC_CP_DISTRIBUTION_STOP 2230
#define IDC_CP_TEXT_GROUP 2140
#define IDC_CP_SIZE_LABEL 2141
#define IDC_CP_SIZE 2142
#define IDC_CP_ANGLE_LABEL 2143
#define IDC_CP_ANGLE 2144
#define IDC_CP_REFRESH_NAMES 2581

// How it is composed
#define IDC_CP_METHOD_PICTURE 2146
#define IDC_CP_HIDDEN_PATTERN 2147
#define IDC_CP_VISIBLE_STAMP 2148
#define IDC_CP_PATTERN_GROUP 2149
#define IDC_CP_EFFECT_LABEL 2150
#define IDC_CP_EFFECT 2151
#define IDC_CP_PLACEMENT_LABEL 2152
#define IDC_CP_PLACEMENT 2153
#define IDC_CP_BACK_PATTERN_LABEL 2154
#define IDC_CP_COLOR_LABEL 2156
#define IDC_CP_COLOR 2157
#define IDC_CP_COLOR_EDIT 2158
#define IDC_CP_STAMP_GROUP 2159
#define IDC_CP_STAMP_PLACEMENT_LABEL 2160
#define IDC_CP_STAMP_PLACEMENT 2161
#define IDC_CP_STAMP_COLOR_LABEL 2162
#define IDC_CP_STAMP_COLOR 2105
#define IDC_CP_STAMP_COLOR_EDIT 2164

// The popup of copy protection by the driver, with a text of the user's own
#define IDC_CP_STAMP_LABEL 1683
#define IDC_CP_OWN_TEXT 1678
#define IDC_CP_FONT_LABEL 1685
#define IDC_CP_FONT 1350
