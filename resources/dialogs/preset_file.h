// The controls that the file dialog of a favourite setting adds to the system's: its name and comment.
#pragma once

// Below the controls of the system's file dialog.
#define IDC_PRESET_NAME_LABEL 1900
#define IDC_PRESET_NAME 1901
#define IDC_PRESET_COMMENT_LABEL 1905
#define IDC_PRESET_COMMENT 1906
