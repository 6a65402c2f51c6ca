// The controls of the start number popup: the first number that is printed, and whether it has leading zeros.
#pragma once

#define IDC_START_NUMBER_LABEL 2165
#define IDC_START_NUMBER 2109
#define IDC_START_NUMBER_SPINNER 2110
#define IDC_START_NUMBER_RANGE 2166
#define IDC_EIGHT_DIGITS 2167
#define IDC_PLAIN_NUMBER 2168
#define IDC_START_NUMBER_SAMPLE_LABEL 2088
#define IDC_START_NUMBER_SAMPLE 2169
