// The controls of the favourite settings popups: saving one, the editor of them all and the choice of what one applies.
#pragma once

#define IDC_EASYSET_NAME_LABEL 1900
#define IDC_EASYSET_NAME 1901
#define IDC_EASYSET_SHOW_ICON 1902
#define IDC_EASYSET_ICON 1903
#define IDC_EASYSET_SHARED 1904
#define IDC_EASYSET_COMMENT_LABEL 1905
#define IDC_EASYSET_COMMENT 1906
#define IDC_EASYSET_SHARED_STOP 1995

// What a favourite applies: one check box for each group of settings.
#define IDC_EASYSET_OPTIONS_GROUP 1919
#define IDC_EASYSET_APPLY_PAPER 1920
#define IDC_EASYSET_APPLY_COPIES 1921
#define IDC_EASYSET_APPLY_PAPER_TYPES 1922
#define IDC_EASYSET_APPLY_FORMS 1923
#define IDC_EASYSET_APPLY_PER_PAGE 1924
#define IDC_EASYSET_APPLY_WATERMARKS 1925
#define IDC_EASYSET_APPLY_SHARED_WATERMARKS 1926
#define IDC_EASYSET_APPLY_ALL 1034
