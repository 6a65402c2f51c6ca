// The controls of the overlay form popups: the list of forms with their pages and placement, and the popup that
// deletes forms one by one.
#pragma once

// The form list
#define IDC_FORM_LIST_LABEL 2122
#define IDC_FORM_LIST 1326
#define IDC_FORM_LIST_STOP 1192
#define IDC_FORM_ADD 1277
#define IDC_FORM_DELETE 1278
#define IDC_SECOND_FORM 3168
#define IDC_SECOND_FORM_STOP 3294
#define IDC_SECOND_FORM_LIST 3169
#define IDC_FORM_PAGES_LABEL 1271
#define IDC_FORM_PAGES 1272
#define IDC_FORM_PAGES_STOP 1197
#define IDC_FORM_PLACEMENT_LABEL 1274
#define IDC_FORM_PLACEMENT 1275
#define IDC_FORM_PLACEMENT_STOP 3289
#define IDC_FORM_DETAILS_LABEL 2123
#define IDC_FORM_DETAILS 3170

// Deleting forms
#define IDC_DELETE_LIST_LABEL 3560
#define IDC_DELETE_LIST 3561
#define IDC_DELETE_LIST_STOP 3562
#define IDC_DELETE_FORM 3563
#define IDC_DELETE_DETAILS_LABEL 3564
#define IDC_DELETE_DETAILS 3565
#define IDC_DELETE_CLOSE 3567
