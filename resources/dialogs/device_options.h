// The controls of the printer's Device Options tab.
#pragma once

// The installable options and device settings of the printer, each with its current value; the item data is the
// option's position in the model's list.
#define IDC_DEVICE_OPTION_LIST 1078
#define IDC_DEVICE_OPTION_LIST_LABEL 1329
#define IDC_DEVICE_OPTION_VALUE_LABEL 1079
#define IDC_DEVICE_OPTION_VALUE 1081
#define IDC_TRAY_MEDIA_LABEL 1845
#define IDC_TRAY_MEDIA_LIST 1844
#define IDC_TRAY_MEDIA_REFRESH 1847
#define IDC_CUSTOM_MEDIA_TYPES 3361
#define IDC_WEB_TOOL_LABEL 1840
#define IDC_WEB_TOOL 1841
#define IDC_WEB_TOOL_OPEN 1842
#define IDC_DEVICE_WEB_PAGE 1103
#define IDC_CONSUMABLES 1101
#define IDC_USER_PASSPHRASE 2187
#define IDC_PASSPHRASE 2188
#define IDC_DEVICE_PICTURE 1104

// Shown while the device's address is not known
#define IDC_WEB_PAGE_WARNING 1187
#define IDC_CONSUMABLES_WARNING 1190
#define IDC_WEB_TOOL_WARNING 1191
