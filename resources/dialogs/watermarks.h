// The controls of the Watermarks/Forms page: the watermark and its list.
#pragma once

#define IDC_WATERMARK_STOP 2215
#define IDC_WATERMARK 1208
#define IDC_WATERMARK_LIST 1280
#define IDC_WATERMARK_FIT_STOP 2216
#define IDC_WATERMARK_EDIT 1255
