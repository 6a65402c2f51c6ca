// What VELDRW_D answers about the device itself: over SNMP (MIB_*), through a status job on a USB queue and through
// the device-communication library (DDProc_*). Bind them through common/exports/sibling.h.
//
// Texts are ANSI. `address` is the device's network address or host name, `community` its SNMP read community; both
// stay the caller's. Lists that a request returns belong to the caller until it hands them to the free export named
// with the request; the single-answer DDProc_* queries return fixed global memory that the caller frees with
// GlobalFree. Every request may block for the bounded waits of its transport.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace orbelis {

/// The last error that the MIB_* requests leave when the device did not answer at all: five sends of one request of
/// the device library's own SNMP client went without a response.
inline constexpr DWORD kSnmpNoResponse = 0x1006;

#pragma pack(push, 1)

/// One option feature to ask about; the answer is an option keyword of the model, or empty.
struct OptionQuery {
    char feature[32];  ///< in, such as "OpMemory"
    char option[32];   ///< out, such as "512MB"
};
static_assert(sizeof(OptionQuery) == 64);

/// What one input tray holds, by media-type list keywords.
struct TrayMediaStatus {
    char tray[32];  ///< in, such as "InTray1"
    char size[32];
    char orientation[32];
    char mediaType[32];
    char weight[32];
    char color[32];
    char hole[32];
    /// From a USB status, 1 ("filled"); from the device-communication library, the tray's status.
    uint32_t status;
};
static_assert(sizeof(TrayMediaStatus) == 228 && offsetof(TrayMediaStatus, status) == 224);

/// How full one consumable is.
struct MibSupplyStatus {
    char name[32];      ///< in, "Consumable1" ... "Consumable12"
    int32_t kind;       ///< 0 and 3: no level; 1: a percentage; 2: a state
    int32_t level;      ///< the percentage, or the state: 1 empty, 2 near empty, 3 near full, 4 full, 5 ready
    uint32_t barColor;  ///< 0x00BBGGRR
};
static_assert(sizeof(MibSupplyStatus) == 44);

/// A row of the consumables table that GET_MrkSupItemList hands out; the list ends with a row of kind
/// kSupplyListEnd, which also has an empty name.
inline constexpr int32_t kSupplyListEnd = 999;
struct MibSupplyRow {
    char name[32];
    int32_t kind;
    int32_t shown;  ///< whether it is a sub-item, which the consumables popup indents
    int32_t inverted;
    char instance[32];  ///< appended to the capacity and level OIDs
    uint32_t barColor;
};
static_assert(sizeof(MibSupplyRow) == 80);

/// An overlay form stored on the device.
struct MibOverlayEntry {
    char text[128];
    char name[128];
    char label[32];  ///< where it is kept, such as "OvlForm_HDD"
};
static_assert(sizeof(MibOverlayEntry) == 288);

/// One block: this header, then the entries that it points at.
struct MibOverlayList {
    uint32_t count;
    MibOverlayEntry* entries;
};
static_assert(sizeof(MibOverlayList) == 8);

/// A colour profile stored on the device.
struct MibProfileEntry {
    char column3[128];   ///< the profile's name
    char column4[128];   ///< the name of its file on the device, by which the table is walked
    char location[32];   ///< such as "Prof_HDD"
    int32_t colorSpace;  ///< 6 RGB, 10 CMYK
};
static_assert(sizeof(MibProfileEntry) == 292);

/// One block: this header, then the three lists back to back.
struct MibProfileLists {
    uint32_t count0;
    MibProfileEntry* list0;
    uint32_t count1;
    MibProfileEntry* list1;
    uint32_t count2;
    MibProfileEntry* list2;
};
static_assert(sizeof(MibProfileLists) == 24);

/// A key of the device's status reply and its value.
struct UsbStatusPair {
    char key[256];
    char value[256];
};
static_assert(sizeof(UsbStatusPair) == 512);

/// One block of global memory: this header, then the pairs that it points at, in the reply's order.
struct UsbStatusList {
    UsbStatusPair* pairs;
    uint32_t count;
};
static_assert(sizeof(UsbStatusList) == 8);

/// A paper registered on the device, as DDProc_EntryPaperNameStatus reports it.
struct EntryPaperResult {
    char number[16];  ///< in decimal
    wchar_t name[128];
    char mediaType[128];  ///< the media-type keyword
};
static_assert(sizeof(EntryPaperResult) == 400 && offsetof(EntryPaperResult, mediaType) == 272);

/// A paper registered on the device, as the device-communication library answers it.
struct DeviceEntryPaper {
    uint32_t reserved;
    uint32_t number;
    wchar_t name[128];
    uint32_t mediaType;
    uint8_t rest[12];
};
static_assert(sizeof(DeviceEntryPaper) == 280 && offsetof(DeviceEntryPaper, mediaType) == 264);

/// The most device entry papers that a caller's block holds.
inline constexpr int kMaxEntryPapers = 20;

// The request tables, as the *ReqInfo exports hand them out. They are the library's and never change.

struct MibModelCheckEntry {
    char oid[256];
    int32_t compareType;
    char expected[256];
};
static_assert(sizeof(MibModelCheckEntry) == 516);

struct MibModelCheckTable {
    uint32_t enabled;
    uint32_t count;
    const MibModelCheckEntry* entries;
};

struct MibOptionCandidate {
    char option[32];
    char oid[256];  ///< empty: the default, taken without asking
    char instance[32];
    int32_t compareType;  ///< 0 exists, 1 number, 2 text, 3 object identifier
    char expected[256];
};
static_assert(sizeof(MibOptionCandidate) == 580);

struct MibOptionRow {
    char feature[32];
    uint32_t count;
    const MibOptionCandidate* candidates;
};
static_assert(sizeof(MibOptionRow) == 40);

struct MibOptionTable {
    uint32_t count;
    const MibOptionRow* rows;
};

struct MibSupplyTable {
    char capacityOid[256];
    char levelOid[256];
    uint32_t count;
    const MibSupplyRow* rows;
};

struct MibLocationCode {
    char name[32];
    int32_t code;
};
static_assert(sizeof(MibLocationCode) == 36);

struct MibValueFilter {
    char oid[256];
    uint32_t count;
    const int32_t* values;
};
static_assert(sizeof(MibValueFilter) == 264);

struct MibOverlayTable {
    char nameOid[256];
    char textOid[256];
    char column5Oid[256];
    uint32_t locationCount;
    const MibLocationCode* locations;
    char label[32];
    MibValueFilter filters[2];
};

struct MibProfileTable {
    char column3Oid[256];
    char column4Oid[256];
    char classOid[256];
    char locationOid[256];
    uint32_t locationCount;
    const MibLocationCode* locations;
    char locationLabel[32];
    char colorSpaceOid[256];
    uint32_t colorSpaceCount;
    const MibLocationCode* colorSpaces;
    char colorSpaceLabel[32];
    MibValueFilter filters[3];
};

#pragma pack(pop)

}  // namespace orbelis

extern "C" {

const orbelis::MibModelCheckTable* WINAPI MIB_ModelCheckInfo();
const orbelis::MibOptionTable* WINAPI MIB_OptionReqInfo();
const orbelis::MibSupplyTable* WINAPI MIB_MrkSupReqInfo();
const orbelis::MibOverlayTable* WINAPI MIB_OvlReqInfo();
const orbelis::MibProfileTable* WINAPI MIB_CMProfReqInfo();
/// The consumables that the device may report, ended by a row with an empty name.
const orbelis::MibSupplyRow* WINAPI GET_MrkSupItemList();

/// Always 1.
BOOL WINAPI MIB_IsAccessOK(const char* address, const char* community);
/// Whether the device at `address` is a model of this driver.
BOOL WINAPI MIB_IsModelOK(const char* address, const char* community);
/// 1 once the device could be asked at all, whatever each entry got; an unanswered entry stays empty.
BOOL WINAPI MIB_OptionRequest(const char* address, DWORD count, orbelis::OptionQuery* entries, const char* community);
/// As MIB_OptionRequest; an unanswered entry stays 0.
BOOL WINAPI MIB_MrkSupRequest(const char* address, DWORD count, orbelis::MibSupplyStatus* entries,
                              const char* community);
/// `kind` 0 or 1. Null when any request of the walk failed.
orbelis::MibOverlayList* WINAPI MIB_OverlayRequest(const char* address, int kind, const char* community);
/// Null when any request of the walk failed.
orbelis::MibProfileLists* WINAPI MIB_ProfileRequest(const char* address, const char* community);
// One entry: either frees either list, and ignores null.
void WINAPI MIB_FreeOverlayInfo(orbelis::MibOverlayList* list);
void WINAPI MIB_FreeProfileInfo(orbelis::MibProfileLists* lists);

/// Sends a status job to the printer's queue and waits about five seconds for the reply. Null without one.
orbelis::UsbStatusList* WINAPI DDProc_GetPrinterStatus_USB(HANDLE printer);
void WINAPI DDProc_DeletePrinterStatus_USB(orbelis::UsbStatusList* list);
// These three answer 0 for a null list or a model that is not this driver's, else 1.
BOOL WINAPI DDProc_IsSupportModel_USB(HANDLE printer, const orbelis::UsbStatusList* list);
BOOL WINAPI DDProc_OptionRequest_USB(HANDLE printer, const orbelis::UsbStatusList* list, DWORD count,
                                     orbelis::OptionQuery* entries);
BOOL WINAPI DDProc_InputTrayStatus_USB(HANDLE printer, const orbelis::UsbStatusList* list, DWORD count,
                                       orbelis::TrayMediaStatus* entries);

/// Whether the device-communication library is there and can be used.
BOOL WINAPI DDProc_IsEnableBdcLib();
// Single answers of the device-communication library: 20, 744 and 8 bytes. Null when the device did not answer.
void* WINAPI DDProc_GetDevOpenAPIConf(const char* address, const char* community, DWORD request);
void* WINAPI DDProc_GetDevAuthCapability(const char* address, const char* community);
void* WINAPI DDProc_GetDevEncryptionSetting(const char* address, const char* community);
/// 1 when the library could be reached, whatever it made of the request.
BOOL WINAPI DDProc_SendWOL(const char* address, const char* community, const char* macAddress);
BOOL WINAPI DDProc_GetDevNetWakeup(const char* address, const char* community);

/// The device's options and trays. With `printer` and `renewalStates` the answers go through the per-user cache;
/// `withResults` 1 then also fills the last five. `entryPapers` holds at most kMaxEntryPapers.
BOOL WINAPI DDProc_GetPrinterInfo_MIB2(DWORD request, BOOL skipModelCheck, const char* address, DWORD* supported,
                                       DWORD optionCount, orbelis::OptionQuery* options, DWORD trayCount,
                                       orbelis::TrayMediaStatus* trays, const char* community, int* commInfoResult,
                                       HANDLE printer, DWORD* renewalStates, DWORD openApiRequest, int withResults,
                                       void* openApiConf, void* authCapability, void* encryptionSetting,
                                       orbelis::DeviceEntryPaper* entryPapers, DWORD* entryPaperCount);

/// The papers registered on the device, at most kMaxEntryPapers into `results`.
BOOL WINAPI DDProc_EntryPaperNameStatus(const char* address, DWORD* count, orbelis::EntryPaperResult* results,
                                        const char* community, HANDLE printer, const DWORD* renewalStates,
                                        const orbelis::DeviceEntryPaper* deviceEntries, DWORD deviceCount);
}
