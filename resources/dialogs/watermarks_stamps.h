// The stamp half of the Watermarks/Forms page: copy protection, the date and page number, the header and footer and
// the numbering, each with the button of its popup.
#pragma once

#define IDC_COPY_PROTECT_STOP 2191
#define IDC_COPY_PROTECT 1164
#define IDC_COPY_PROTECT_OPERATION 3175
#define IDC_COPY_PROTECT_DETAIL 1166
#define IDC_DATE_TIME_STOP 2192
#define IDC_DATE_TIME 2113
#define IDC_PAGE_NUMBER_STOP 2193
#define IDC_PAGE_NUMBER 2114
#define IDC_DATE_TIME_PAGE_DETAIL 2115
#define IDC_HEADER_FOOTER_STOP 2194
#define IDC_HEADER_FOOTER 1202
#define IDC_HEADER_FOOTER_SETTING 2116
#define IDC_HEADER_FOOTER_DETAIL 1162
#define IDC_NUMBERING_STOP 2340
#define IDC_NUMBERING 2338
#define IDC_NUMBERING_DETAIL 2339
