// The controls of the authentication settings popup: whether the user is verified and asked for when a job starts,
// and whether the user's name and password may be changed then.
#pragma once

#define IDC_VERIFY_AUTHENTICATION 2189
#define IDC_VERIFY_AUTHENTICATION_STOP 2534
#define IDC_ASK_AUTHENTICATION 2190
#define IDC_ASK_AUTHENTICATION_STOP 2535
#define IDC_AUTHENTICATION_LABEL 3316
#define IDC_FIXED_USER_LABEL 3317
#define IDC_FIXED_USER_NAME_STOP 3318
#define IDC_FIXED_USER_NAME 3319
#define IDC_FIXED_PASSWORD 3320
