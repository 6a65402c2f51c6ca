// The controls of the pages-per-sheet popup, which the Layout page also holds: count, order, borders and the poster
// margin.
#pragma once

#define IDC_NUP_STOP 1112
#define IDC_NUP_LABEL 1022
#define IDC_NUP 1025
#define IDC_NUP_ORDER_LABEL 1404
#define IDC_NUP_ORDER 1405
#define IDC_NUP_BORDER_STOP 1407
#define IDC_NUP_BORDER 1837
#define IDC_NUP_BORDER_KIND 1578
#define IDC_POSTER_MARGIN_LINE 1580
