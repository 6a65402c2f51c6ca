// The controls of the custom media type popup: the printer's twenty named media types, each based on one of the
// model's own.
#pragma once

#define IDC_CUSTOM_MEDIA_LIST_LABEL 3363
#define IDC_CUSTOM_MEDIA_LIST 3364
#define IDC_CUSTOM_MEDIA_NAME_LABEL 3365
#define IDC_CUSTOM_MEDIA_NAME 3366
#define IDC_CUSTOM_MEDIA_BASE_LABEL 3367
#define IDC_CUSTOM_MEDIA_BASE 3368
