// The controls of the three popups of the Initialize page: the user and password, the account and its password, and
// the address that is notified.
#pragma once

#define IDC_SENDER_PASSWORD_LABEL 1340

#define IDC_SENDER_PUBLIC_USER 1871
#define IDC_SENDER_NAMED_USER 1872
#define IDC_SENDER_USER_NAME_LABEL 1873
#define IDC_SENDER_USER_NAME 1874
#define IDC_SENDER_USER_PASSWORD 2028

#define IDC_SENDER_ACCOUNT_NAME_LABEL 1876
#define IDC_SENDER_ACCOUNT_NAME 1870
#define IDC_SENDER_ACCOUNT_PASSWORD 2029

#define IDC_SENDER_EMAIL_LABEL 1879
#define IDC_SENDER_EMAIL_STOP 1881
#define IDC_SENDER_EMAIL_ADDRESS 1880
