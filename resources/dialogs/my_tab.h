// The controls of My Tab: the page, the child window that holds the copies of other tabs' controls, the dialog in
// which the user chooses them, the window shown while they are made anew, and the menu of any tab's controls.
#pragma once

// The page
#define IDC_MY_TAB_CUSTOMISE 811
#define IDC_MY_TAB_SCROLL 836
#define IDC_MY_TAB_AREA 1878

// The child window's notice, above the copies, and the line between their columns
#define IDC_MY_TAB_NOTICE_FRAME 812
#define IDC_MY_TAB_NOTICE_HELP 813
#define IDC_MY_TAB_NOTICE_HIDE 814
#define IDC_MY_TAB_NOTICE_ICON 815
#define IDC_MY_TAB_NOTICE_TEXT 816
#define IDC_MY_TAB_COLUMNS 1135

// The customise dialog
#define IDC_MY_TAB_AVAILABLE 822
#define IDC_MY_TAB_LEFT_LABEL 823
#define IDC_MY_TAB_LEFT 824
#define IDC_MY_TAB_RIGHT_LABEL 825
#define IDC_MY_TAB_RIGHT 826
#define IDC_MY_TAB_ADD_LEFT 827
#define IDC_MY_TAB_ADD_RIGHT 828
#define IDC_MY_TAB_REMOVE 829
#define IDC_MY_TAB_UP 830
#define IDC_MY_TAB_DOWN 831
#define IDC_MY_TAB_ACROSS 838
#define IDC_MY_TAB_HOME_TABS 843
#define IDC_MY_TAB_TITLE 844

// The waiting window
#define IDC_MY_TAB_WAITING_TEXT 841
#define IDC_MY_TAB_PROGRESS 842

// The control menu
#define IDM_MY_TAB 900
#define IDM_MY_TAB_HELP 901
#define IDM_MY_TAB_ADD_LEFT 902
#define IDM_MY_TAB_ADD_RIGHT 903
#define IDM_MY_TAB_UP 904
#define IDM_MY_TAB_DOWN 905
#define IDM_MY_TAB_DELETE 906
