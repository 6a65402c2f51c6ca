// The controls of the date and time format popup: how a printed date and time look.
#pragma once

#define IDC_DATE_FORMAT_LABEL 2084
#define IDC_DATE_FORMAT 2085
#define IDC_PRINT_TIME 2086
#define IDC_TIME_FORMAT 2087
#define IDC_DATE_TIME_SAMPLE_LABEL 2088
#define IDC_DATE_TIME_SAMPLE 2089
