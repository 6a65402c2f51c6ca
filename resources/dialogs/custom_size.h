// The controls of the custom paper size popup: the width and length, each with its range.
#pragma once

#define IDC_WIDTH_LABEL 1379
#define IDC_WIDTH 1336
#define IDC_WIDTH_SPINNER 1338
#define IDC_WIDTH_RANGE 1273
#define IDC_LENGTH_LABEL 1380
#define IDC_LENGTH 1337
#define IDC_LENGTH_SPINNER 1339
#define IDC_LENGTH_RANGE 1411
