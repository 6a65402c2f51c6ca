// The controls that the file dialog of an overlay form adds to the system's: the form's name.
#pragma once

#define IDC_FORM_NAME 1281
#define IDC_FORM_NAME_LABEL 1282
