#pragma once

#define IDC_FORM_NAME 1281
#define IDC_FORM_NAME_LABEL 1282
