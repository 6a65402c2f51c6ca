// The entry points of the maker's device-communication library VELDRW_B, which is not part of the package: it is
// looked for at run time and bound by name, all forty or none. Declared here once, for the library that calls them and
// for the stand-in that the tests load in its place.
//
// Every request takes the device block (`commInfo`, 2,448 bytes: see BdcCommInfo of the device library) or the address
// and community, and a version word that starts at the caller's request version and that the library may change. A
// list request is made twice: with no array and a count of 0 the library answers the count, then it fills an array of
// that many entries. A negative result is a failure; so is 1, for the requests whose answers are records.
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" {

int WINAPI BdcGetLibVersion(uint32_t* version, void* record16);
int WINAPI BdcGetDevCommInfoEx(const char* address, const char* community, uint32_t* version, void* record2388);
int WINAPI BdcGetDevNameEx2(const void* commInfo, uint32_t kind, uint32_t* version, void* record836);
int WINAPI BdcGetDevFirmwareVersion(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevMemoryCapacity2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevOptionInfo2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevInputTrayInfoEx2(const void* commInfo, uint32_t* count, uint32_t kind, uint32_t* version,
                                     void* entries);
int WINAPI BdcGetDevOutputTrayInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevMediaPathInfo2(const void* commInfo, uint32_t* version, void* record8);
int WINAPI BdcGetDevFinisherInfo2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevEntryPaperName2(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevRenewalInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevOpenAPIConf(const void* commInfo, uint32_t request, uint32_t* version, void* record20);
int WINAPI BdcGetDevAuthCapability(const void* commInfo, uint32_t* version, void* record744);
int WINAPI BdcGetDevEncryptionSetting(const void* commInfo, uint32_t* version, void* record8);
int WINAPI BdcGetDevNetGeneralInfo(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetDevOptionalFunction(const void* commInfo, uint32_t* count, uint32_t* version, void* entries);
int WINAPI BdcGetAuthCapSimpleLoginEnable(const void* commInfo, uint32_t* count, uint32_t kind, uint32_t* version,
                                          void* entries);
int WINAPI BdcSendWOL(const char* macAddress);
int WINAPI BdcGetDevNetWakeup(const char* address, const char* community, uint32_t* version, void* record8);

// Bound and required, but never called: their arguments are the library's business.
int WINAPI BdcGetDevIpAddress();
int WINAPI BdcGetDevCommInfo();
int WINAPI BdcGetDevName();
int WINAPI BdcGetDevNameEx();
int WINAPI BdcGetDevMemoryCapacity();
int WINAPI BdcGetDevOptionInfo();
int WINAPI BdcGetDevInputTrayInfo();
int WINAPI BdcGetDevInputTrayInfoEx();
int WINAPI BdcGetDevMediaPathInfo();
int WINAPI BdcGetDevFinisherInfo();
int WINAPI BdcGetDevStatus();
int WINAPI BdcBeginDevEventNotify();
int WINAPI BdcEndDevEventNotify();
int WINAPI BdcBeginNotifyPrint();
int WINAPI BdcGetDevJobHistoryList();
int WINAPI BdcEndNotifyPrint();
int WINAPI BdcBeginNotifyJobCompletion();
int WINAPI BdcGetReceiveAddress();
int WINAPI BdcEndNotifyJobCompletion();
int WINAPI BdcGetDevAuthCapabilityEx();
}
