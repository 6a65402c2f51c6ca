// The controls of the colour-profile manager and of its pages: the profiles that the device holds, and the list of
// those that the settings may name.
#pragma once

#define IDC_PROFILE_TABS 1531
#define IDC_DEVICE_PROFILES_LABEL 1532
#define IDC_DEVICE_PROFILES 1533
#define IDC_PROFILE_MOVE 1534
#define IDC_PROFILE_MOVE_ALL 1535
#define IDC_PROFILE_REMOVE 1536
#define IDC_PROFILES_LABEL 1537
#define IDC_PROFILES 1538
#define IDC_PROFILE_NEW 1540
#define IDC_PROFILE_GROUP 1541
#define IDC_PROFILE_FILE_LABEL 1542
#define IDC_PROFILE_FILE 1543
#define IDC_PROFILE_NAME_LABEL 1544
#define IDC_PROFILE_NAME 1545
#define IDC_PROFILE_LOCATION_LABEL 1621
#define IDC_PROFILE_LOCATION 1624
#define IDC_PROFILE_LOCATION_STOP 1640
