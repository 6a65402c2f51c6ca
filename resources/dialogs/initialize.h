// The controls of the Initialize page: who the job is for, the account it is charged to and whom it notifies.
#pragma once

#define IDC_INIT_USER_AUTHENTICATION 1866
#define IDC_INIT_USER_SETTINGS 1867
#define IDC_INIT_ACCOUNT_TRACK 1229
#define IDC_INIT_ACCOUNT_SETTINGS 1220
#define IDC_INIT_ACCOUNT_CODE_LABEL 1868
#define IDC_INIT_ACCOUNT_CODE 1875
#define IDC_INIT_ACCOUNT_CODE_NOTE 1869
#define IDC_INIT_EMAIL_NOTIFY 1218
#define IDC_INIT_EMAIL_SETTINGS 1233
