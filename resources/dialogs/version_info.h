// The controls of the version information, as a popup and as the Version page: the driver's name and versions and
// the model's notices, under the logo.
#pragma once

#define IDC_VERSION_DRIVER_INFO 1176
#define IDC_VERSION_DRIVER_NAME 1225
#define IDC_VERSION_DRIVER 1170
#define IDC_VERSION_LIST 2227
#define IDC_VERSION_NOTICE1 1171
#define IDC_VERSION_NOTICE2 1172
#define IDC_VERSION_NOTICE3 1174
#define IDC_VERSION_OK 2265
