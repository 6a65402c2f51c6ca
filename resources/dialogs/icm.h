// The controls of the popup that chooses who matches the colours of images, and how.
#pragma once

#define IDC_ICM_METHOD_STOP 1464
#define IDC_ICM_METHOD_GROUP 1381
#define IDC_ICM_SYSTEM 1355
#define IDC_ICM_DRIVER 1356
#define IDC_ICM_DEVICE 1357
#define IDC_ICM_INTENT_GROUP 1382
#define IDC_ICM_CONTRAST 1358
#define IDC_ICM_SATURATION 1359
#define IDC_ICM_COLORIMETRIC 1360
#define IDC_ICM_ABSOLUTE 1361
