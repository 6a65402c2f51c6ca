// The controls of the secure print settings popup: whether every job is a secure print, whether the user's settings
// are asked for when a job starts, and which of the two secure print modes applies.
#pragma once

#define IDC_FIX_SECURE_PRINT 2583
#define IDC_FIX_SECURE_PRINT_STOP 2584
#define IDC_ASK_USER_SETTINGS 2585
#define IDC_ASK_USER_SETTINGS_STOP 2586
#define IDC_SECURE_PRINT_MODE_LABEL 3310
#define IDC_SECURE_PRINT_MODE_ID 3311
#define IDC_SECURE_PRINT_MODE_PASSWORD 3312
