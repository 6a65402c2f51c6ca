// The controls of the acquisition settings popup of the printer's Device Options tab: whether the tab asks the device
// each time, where the device's address comes from, and the driver's own password and the SNMP community with which
// it asks.
#pragma once

#define IDC_AUTO_ACQUISITION 1851
#define IDC_ADDRESS_FROM_PORT 1852
#define IDC_ADDRESS_TYPED 1855
#define IDC_TYPED_ADDRESS 1857
#define IDC_DRIVER_PASSWORD_LABEL 3281
#define IDC_DRIVER_PASSWORD 3282
#define IDC_DRIVER_PASSWORD_STOP 3283
#define IDC_COMMUNITY_LABEL 3301
#define IDC_COMMUNITY 3302
#define IDC_COMMUNITY_STOP 3303
