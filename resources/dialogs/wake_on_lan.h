// The controls of the wake-on-LAN settings popup: whether the driver wakes the printer before a job, and the MAC
// address by which it is woken over the network.
#pragma once

#define IDC_WAKE_UP_DEVICE 3502
#define IDC_MAC_ADDRESS_LABEL 3503
#define IDC_MAC_ADDRESS 3504
#define IDC_WAKE_UP_DEVICE_STOP 3507
