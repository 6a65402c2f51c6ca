/*
 * Holds the constant data that drives the MIB requests: which OIDs to ask for, what answer to
 * expect and which keyword or list follows from it. The arrays in the unnamed namespace are tied
 * together by pointer and count in the public tables at the end, which the exports also hand to
 * their callers. Counts come from std::size, so a new row is counted by itself. The order of rows
 * and filters carries meaning, because the requests take the first match or select by position.
 */
#include "ddproc/mfp/uni/mib/mib_tables.h"

#include <iterator>

namespace orbelis::mib {
namespace {

#define SYS_OBJECT_ID ".1.3.6.1.2.1.1.2"
#define STORAGE_SIZE ".1.3.6.1.2.1.25.2.3.1.5"
#define STORAGE_TYPE ".1.3.6.1.2.1.25.2.3.1.2"
#define INPUT_TRAY ".1.3.6.1.2.1.43.8.2.1.2"
#define DUPLEX_UNIT ".1.3.6.1.2.1.43.13.4.1.2"
#define OUTPUT_TRAY ".1.3.6.1.4.1.32473.1.1.1.5.6.3.1.5"
// This and the next one have no leading dot. They serve only as expected values, and DottedIds
// reads both spellings alike.
#define FLASH_STORAGE "1.3.6.1.2.1.25.2.1.5"
#define DISK_STORAGE "1.3.6.1.2.1.25.2.1.4"
// The number becomes part of the text: OVERLAY_COLUMN(3) ends in ".1.1.3.1", and the walk appends
// the row, as in ".1.1.3.1.7" for row 7.
#define OVERLAY_COLUMN(n) ".1.3.6.1.4.1.32473.1.1.1.1.6.12.1.1." #n ".1"
#define PROFILE_COLUMN(n) ".1.3.6.1.4.1.32473.1.1.1.1.6.13.1.1." #n ".1"

// There is no default at the end, so a device with another identifier gets an empty option.
constexpr MibOptionCandidate kMachine[] = {
    {"OpMachine1", SYS_OBJECT_ID, ".0", kObjectId, ".1.3.6.1.4.1.32473.1.1.1.1.1.10.1.1"},
    {"OpMachine2", SYS_OBJECT_ID, ".0", kObjectId, ".1.3.6.1.4.1.32473.1.1.1.1.1.11.1.1"},
};
// Only exact sizes match. An answer of 512 is found at the fourth candidate, after four requests;
// 300 matches none and leaves the option empty.
constexpr MibOptionCandidate kMemory[] = {
    {"128MB", STORAGE_SIZE, ".1", kNumber, "128"}, {"256MB", STORAGE_SIZE, ".1", kNumber, "256"},
    {"384MB", STORAGE_SIZE, ".1", kNumber, "384"}, {"512MB", STORAGE_SIZE, ".1", kNumber, "512"},
    {"640MB", STORAGE_SIZE, ".1", kNumber, "640"}, {"768MB", STORAGE_SIZE, ".1", kNumber, "768"},
    {"896MB", STORAGE_SIZE, ".1", kNumber, "896"}, {"1024MB", STORAGE_SIZE, ".1", kNumber, "1024"},
};
// The last two never decide: their storages were asked for the same type before.
constexpr MibOptionCandidate kMemoryCard[] = {
    {"EnaOpMemoryCard1COK", STORAGE_TYPE, ".3", kObjectId, FLASH_STORAGE},
    {"EnaOpMemoryCard1COK", STORAGE_TYPE, ".5", kObjectId, FLASH_STORAGE},
    {"EnaOpMemoryCard1CNG", STORAGE_TYPE, ".2", kObjectId, FLASH_STORAGE},
    {"EnaOpMemoryCard1CNG", STORAGE_TYPE, ".4", kObjectId, FLASH_STORAGE},
    {"EnaOpMemoryCard1", STORAGE_TYPE, ".2", kObjectId, FLASH_STORAGE},
    {"EnaOpMemoryCard1", STORAGE_TYPE, ".3", kObjectId, FLASH_STORAGE},
    {"DisOpMemoryCard1"},
};
// The closing entry without an OID is the default, taken when the device answered but with another
// type.
constexpr MibOptionCandidate kHdd[] = {
    {"EnaOpHDD", STORAGE_TYPE, ".2", kObjectId, DISK_STORAGE},
    {"DisOpHDD"},
};
// Here and in the rows that use kExists, an answer without an error status is enough, so no
// expected value is given.
constexpr MibOptionCandidate kTray2[] = {{"EnaOpInTray2", INPUT_TRAY, ".1.2", kExists}, {"DisOpInTray2"}};
constexpr MibOptionCandidate kTray3[] = {{"EnaOpInTray3", INPUT_TRAY, ".1.3", kExists}, {"DisOpInTray3"}};
constexpr MibOptionCandidate kTray4[] = {{"EnaOpInTray4", INPUT_TRAY, ".1.4", kExists}, {"DisOpInTray4"}};
constexpr MibOptionCandidate kTray5[] = {{"EnaOpInTray5", INPUT_TRAY, ".1.5", kExists}, {"DisOpInTray5"}};
constexpr MibOptionCandidate kDuplex[] = {{"EnaOpDuplex", DUPLEX_UNIT, ".1.2", kExists}, {"DisOpDuplex"}};
// The unit must answer with exactly 11; another number leads to the default.
constexpr MibOptionCandidate kOutTray1[] = {{"EnaOpOutTray1", OUTPUT_TRAY, ".1", kNumber, "11"}, {"DisOpOutTray1"}};
// A row of only a default answers without a request, yet still gives the feature a keyword instead
// of an empty option.
constexpr MibOptionCandidate kOutTray2[] = {{"DisOpOutTray2"}};
constexpr MibOptionCandidate kOutTray3[] = {{"DisOpOutTray3"}};
constexpr MibOptionCandidate kOutTray4[] = {{"DisOpOutTray4"}};

// Ties the feature name that a caller sends in its query to the candidates. Names are compared
// without regard to case, and the first row that fits is used.
constexpr MibOptionRow kOptionRows[] = {
    {"OpMachine", std::size(kMachine), kMachine},
    {"OpMemory", std::size(kMemory), kMemory},
    {"OpMemoryCard1", std::size(kMemoryCard), kMemoryCard},
    {"OpHDD", std::size(kHdd), kHdd},
    {"OpInTray2", std::size(kTray2), kTray2},
    {"OpInTray3", std::size(kTray3), kTray3},
    {"OpInTray4", std::size(kTray4), kTray4},
    {"OpInTray5", std::size(kTray5), kTray5},
    {"OpDuplex", std::size(kDuplex), kDuplex},
    {"OpOutTray1", std::size(kOutTray1), kOutTray1},
    {"OpOutTray2", std::size(kOutTray2), kOutTray2},
    {"OpOutTray3", std::size(kOutTray3), kOutTray3},
    {"OpOutTray4", std::size(kOutTray4), kOutTray4},
};

// The last row must stay last: GET_MrkSupItemList returns no count, so its kind marks the end.
// std::size counts it too, which makes 13 for 12 consumables.
constexpr MibSupplyRow kSupplyRows[] = {
    {"Consumable1", kNoLevelFirst, 0, 0, "", 0},
    {"Consumable2", kPercentage, 1, 0, ".1.1", 0x00FFFF00},
    {"Consumable3", kPercentage, 1, 0, ".1.2", 0x00FF00FF},
    {"Consumable4", kPercentage, 1, 0, ".1.3", 0x0000FFFF},
    {"Consumable5", kPercentage, 1, 0, ".1.4", 0},
    {"Consumable6", kNoLevel, 0, 0, "", 0},
    {"Consumable7", kNoLevel, 1, 0, "", 0},
    {"Consumable8", kNoLevel, 1, 0, "", 0},
    {"Consumable9", kNoLevel, 1, 0, "", 0},
    {"Consumable10", kNoLevel, 1, 0, "", 0},
    {"Consumable11", kState, 0, 1, ".1.8", 0},
    {"Consumable12", kNoLevel, 0, 0, "", 0},
    {"", kSupplyListEnd, 0, 0, "", 0},
};

constexpr MibLocationCode kOverlayLocations[] = {{"OvlForm_Memory", 3}, {"OvlForm_HDD", 4}, {"OvlForm_Flash", 5}};
// Overlay kind 0 selects the rows whose column 2 holds 1, and kind 1 those that hold 2.
constexpr int32_t kOverlayKind0[] = {1};
constexpr int32_t kOverlayKind1[] = {2};

// A profile whose location code is not listed here is left out of the answer.
constexpr MibLocationCode kProfileLocations[] = {
    {"Prof_Memory", 3}, {"Prof_HDD", 4}, {"Prof_MemoryCard1", 5}, {"internalROM", 1}, {"internalHD", 2}};
// The number is also passed on to the caller as the entry's colour space.
constexpr MibLocationCode kColorSpaces[] = {{"Prof_RGB", 6}, {"Prof_CMYK", 10}};
// The three sets overlap on purpose of the lookup: 1 and 2 lead to list 0 only, 3 to lists 1 and
// 2, and 4 to lists 0 and 1.
constexpr int32_t kProfileList0[] = {1, 2, 4};
constexpr int32_t kProfileList1[] = {3, 4};
constexpr int32_t kProfileList2[] = {3};

}  // namespace

// All zero, so the model check is off and MIB_IsModelOK accepts the device without a session.
const MibModelCheckTable kModelCheckTable{0, 0, nullptr};

const MibOptionTable kOptionTable{std::size(kOptionRows), kOptionRows};

// The first OID is the capacity column and the second the level column. A row's instance completes
// both: ".1.4" asks for the level at ".1.3.6.1.2.1.43.11.1.1.9.1.4".
const MibSupplyTable kSupplyTable{".1.3.6.1.2.1.43.11.1.1.8", ".1.3.6.1.2.1.43.11.1.1.9", std::size(kSupplyRows),
                                  kSupplyRows};

// The two filters at the end are selected by the caller's kind, so their positions must stay 0 and
// 1.
const MibOverlayTable kOverlayTable{
    OVERLAY_COLUMN(3),
    OVERLAY_COLUMN(4),
    OVERLAY_COLUMN(5),
    std::size(kOverlayLocations),
    kOverlayLocations,
    "OvlForm_HDD",
    {{OVERLAY_COLUMN(2), std::size(kOverlayKind0), kOverlayKind0},
     {OVERLAY_COLUMN(2), std::size(kOverlayKind1), kOverlayKind1}},
};

// All three filters read column 5 and differ only in the accepted values. Their positions match
// list0, list1 and list2 of the answer.
const MibProfileTable kProfileTable{
    PROFILE_COLUMN(3),
    PROFILE_COLUMN(4),
    PROFILE_COLUMN(5),
    PROFILE_COLUMN(2),
    std::size(kProfileLocations),
    kProfileLocations,
    "Prof_MemoryCard1",
    PROFILE_COLUMN(6),
    std::size(kColorSpaces),
    kColorSpaces,
    "Prof_ColorSpace",
    {{PROFILE_COLUMN(5), std::size(kProfileList0), kProfileList0},
     {PROFILE_COLUMN(5), std::size(kProfileList1), kProfileList1},
     {PROFILE_COLUMN(5), std::size(kProfileList2), kProfileList2}},
};

}  // namespace orbelis::mib
