/*
 * Numbers the dialogs and controls of the tests' own templates; two controls of one dialog need
 * different numbers, since a control is looked up by its number.
 */
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_TEST_COPIES 1011
#define IDC_TEST_COPIES_SPINNER 1012
#define IDC_TEST_BOX_NUMBER 1419
#define IDC_TEST_BOX_FILE 1421
#define IDC_TEST_POSITION 1204
#define IDC_TEST_PASSPHRASE 2188

#define IDD_TEST_PLAIN_POPUP 9101
#define IDD_TEST_EXTENDED_POPUP 9102

// A page of the printer's properties.
#define IDD_TEST_PRINTER_PAGE 9103
#define IDC_TEST_HARD_SECURITY 9111
#define IDC_TEST_ADDRESS 9112
#define IDC_TEST_SECURE_PRINT 3308
