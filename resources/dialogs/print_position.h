// The controls of the print position popup: where the image lies along the feed direction.
#pragma once

#define IDC_POSITION_STOP 1891
#define IDC_POSITION_TOP_EDGE 1892
#define IDC_POSITION_CENTER 1893
#define IDC_POSITION_BACK_EDGE 1894
#define IDC_FEED_DIRECTION_LABEL 1895
#define IDC_POSITION_PICTURE 1896
#define IDC_FEED_DIRECTION_PICTURE 1897
