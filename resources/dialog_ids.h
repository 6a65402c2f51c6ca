// The ids of the dialog templates, and of the controls that are the same in all of them. The code and the resource
// compiler both read this file. A dialog's own controls are named in the header beside its template.
#pragma once

// Pages
#define IDD_BASIC 100
#define IDD_LAYOUT 101
#define IDD_DEVICE_OPTIONS_T1 102
#define IDD_WATERMARKS 104
#define IDD_QUALITY 105
#define IDD_FINISHING_T1 109
#define IDD_FINISHING 110
#define IDD_COVER_T1 112
#define IDD_COVER 113
#define IDD_DEVICE_OPTIONS 156
#define IDD_PRINTER_SETTINGS 157
#define IDD_DEVICE_OPTIONS_T3 177
#define IDD_OTHER 187
#define IDD_FINISHING_POD 202
#define IDD_COVER_POD 203
#define IDD_OTHER_POD 206
#define IDD_DEVICE_OPTIONS_POD 207
#define IDD_PRINTER_SETTINGS_POD 208
#define IDD_COVER_T3 2288

// Popups
#define IDD_CUSTOM_PAPER 115
#define IDD_NUP_STYLE 116
#define IDD_BIND_SHIFT 117
#define IDD_MANAGE_PROFILE 126
#define IDD_MANAGE_FORMS 127
#define IDD_USER_SETTING_T1 131
#define IDD_USER_SETTING 132
#define IDD_BOOKLET_STYLE 134
#define IDD_IMAGE_SHIFT_T1 135
#define IDD_IMAGE_SHIFT_T2 136
#define IDD_CUSTOM_SIZE 151
#define IDD_PRINT_POSITION 163
#define IDD_EDIT_EASY_SET 168
#define IDD_EASY_SET_OPTIONS 170
#define IDD_IMAGE_SHIFT_T3 182
#define IDD_INTERIM_AUTHENTICATION 188
#define IDD_MANAGE_FORMS_T2 194
#define IDD_USER_SECURITY 199
#define IDD_OVERLAY_SHARED_FOLDER 221
#define IDD_USER_SETTING_BOX 224
#define IDD_AUTHENTICATION 2171
#define IDD_AUTHENTICATION_SERVER 2178
#define IDD_BLANK_RATIO 3229
#define IDD_SECURE_PRINT 3309
#define IDD_FIXED_AUTHENTICATION 3315
#define IDD_WAKE_ON_LAN 3501

// Not templates: the hints of one part of a popup
#define IDH_CUSTOM_PAPER_LIST 2225
#define IDH_PROFILE_ENTRY 2286
#define IDH_PROFILE_LIST 2287
#define IDH_FORM_LIST 2516
#define IDH_FORM_ENTRY 2517

#define IDC_HINT_ICON 1015
#define IDC_HINT_TEXT 1016
#define IDC_DEFAULTS 1032
#define IDC_SEPARATOR 1069

// The choice of unit in a popup for lengths
#define IDC_UNIT_MM 1240
#define IDC_UNIT_INCH 1241
#define IDC_UNIT_GROUP 1409

// The printer view of a page
#define IDC_FEATURE_ICONS 1123
#define IDC_SWITCH_VIEW 1130
#define IDC_PRINTER_INFO 1201
#define IDC_PREVIEW 1235
