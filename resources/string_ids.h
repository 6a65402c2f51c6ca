// The strings of the two resource libraries.
#pragma once

// Of VELDRW_S
#define IDS_SETTINGS_GROUP 9001

// Of VELDRW_R: the names under which the driver core shows its own items and choices
#define IDS_CORE_MEMORY 9002
#define IDS_CORE_DUPLEX_UNIT 9004
#define IDS_CORE_MANUAL_FEED 9005
#define IDS_CORE_HARD_DISK 9006
#define IDS_CORE_ONE_SIDED 9015
#define IDS_CORE_LONG_EDGE 9016
#define IDS_CORE_SHORT_EDGE 9017
#define IDS_CORE_MEMORY_CARD 9062
#define IDS_CORE_TRAY1 9950
#define IDS_CORE_TRAY2 9951
#define IDS_CORE_TRAY3 9952
#define IDS_CORE_TRAY4 9953
#define IDS_CORE_TRAY5 9955

// Of VELDRW_R: the plug-in's hidden item
#define IDS_PASS_THROUGH 9058
#define IDS_PASS_THROUGH_ON 9059
#define IDS_PASS_THROUGH_OFF 9060
