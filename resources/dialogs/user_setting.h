// The controls of the user settings popups: the secure-print ID and password of a job, and the box that it is saved
// into, with the boxes that the device holds for the user.
#pragma once

#define IDC_USER_SECURE_GROUP 1576
#define IDC_USER_SECURE_ID_LABEL 1394
#define IDC_USER_SECURE_ID_NOTE 1395
#define IDC_USER_SECURE_ID 1424
#define IDC_USER_PASSWORD_LABEL 1340
#define IDC_USER_PASSWORD 2027
#define IDC_USER_PASSWORD_NOTE 1422
#define IDC_USER_BOX_GROUP 1415
#define IDC_USER_BOX_FILE_LABEL 1396
#define IDC_USER_BOX_FILE_NOTE 2119
#define IDC_USER_BOX_FILE 1421
#define IDC_USER_BOX_NUMBER_LABEL 1341
#define IDC_USER_BOX_NUMBER_NOTE 1397
#define IDC_USER_BOX_NUMBER 1419
#define IDC_USER_BOX_LIST 3580
#define IDC_USER_BOX_COUNT 3581
#define IDC_USER_BOX_FETCH 3582
#define IDC_USER_SECURE_MISSING 2588

// The popup of the job name and password
#define IDC_USER_LOGON_LABEL 1085
#define IDC_USER_LOGON_NAME 1088
#define IDC_USER_JOB_NAME_GROUP 1413
#define IDC_USER_JOB_NAME_AUTO 1414
#define IDC_USER_JOB_NAME_CUSTOM 1416
#define IDC_USER_JOB_NAME 1417
#define IDC_USER_JOB_PASSWORD_LABEL 1420
#define IDC_USER_HIDE_PASSWORD 1418
