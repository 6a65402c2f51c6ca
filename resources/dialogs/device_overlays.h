// The controls of the device overlay popups: the order in which the device's overlays are listed.
#pragma once

#define IDC_OVERLAY_ORDER_LABEL 3142
#define IDC_OVERLAY_ORDER 3143
