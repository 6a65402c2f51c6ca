// The control of the device settings page that the driver reads.
#pragma once

// The installable options and device settings of the printer, each with its current value; the item data is the
// option's position in the model's list.
#define IDC_DEVICE_OPTION_LIST 1078
