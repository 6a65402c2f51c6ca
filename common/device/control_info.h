// What the middle server asks of its users: up to ten items, each a text, a number, a yes/no choice, a date and time,
// a fixed text or a list. The device hands it out; the user's key keeps a copy as "ControlInfo" under "Middle Server
// Setting", every text enciphered.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orbelis {

inline constexpr size_t kMaxMiddleServerItems = 10;
inline constexpr size_t kMaxListEntries = 20;

enum class ItemKind : uint8_t {
    Text = 1,
    Number = 2,
    YesNo = 3,
    DateTime = 4,
    FixedText = 5,
    List = 6,
    Lines = 7,
    Text9 = 9,
    Text10 = 10,
};

// ItemKind::Text, Text9, Text10
bool IsTextKind(uint8_t kind);

// MiddleServerItem::requirement
inline constexpr uint8_t kOptional = 1, kHiddenItem = 2, kRequired = 3, kReadOnly = 4;
// MiddleServerItem::display
inline constexpr uint8_t kItemHidden = 2;
// MiddleServerItem::inputKind
inline constexpr uint8_t kPlainInput = 1, kPasswordInput = 2;
// MiddleServerItem::characterClass
inline constexpr uint8_t kPrintable = 2, kAlphanumeric = 3;

struct ListEntry {
    std::string key;   // at most 31 characters
    std::string text;  // shown; at most 127
};

// One item. Texts are UTF-8.
struct MiddleServerItem {
    uint8_t id = 0;
    std::string name;  // shown
    std::string description;
    std::string key;  // at most 31 characters: the entry of the interim record that holds the item's value
    std::string tag;
    uint8_t role = 0;
    uint8_t display = 0;
    uint8_t requirement = 0;
    uint8_t kind = 0;

    // By kind: the default text (texts), the fixed text, or the list's current key.
    std::string text;
    // Texts: the input kind and the allowed characters and length. Numbers: the input kind and one more byte.
    uint8_t inputKind = 0;
    uint8_t characterClass = 0;
    uint8_t minLength = 0;
    uint8_t maxLength = 0;
    // Numbers: the default and the range. Yes/no: the default flag. Date and time: the default year.
    int32_t number = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    std::array<std::string, 2> choices;    // yes/no: the texts of both buttons
    std::array<std::string, 6> dateTexts;  // month, day, hour, minute, zone hours, zone minutes
    uint8_t dateKind = 0;
    uint8_t dateFlag = 0;
    uint8_t listByte = 0;
    std::vector<ListEntry> entries;
    std::vector<std::string> lines;  // kind 7: at most 20, each at most 31 characters
    std::string extraKey;            // kinds 9 and 10
    std::string extraTag;
};

struct MiddleServerSettings {
    std::string serverName;               // plain, at most 31 characters
    int itemCount = 0;                    // as the device gave it
    std::vector<MiddleServerItem> items;  // the first ten
    std::string tail;                     // at most 31 characters read back; the device's list holds more
};

inline constexpr size_t kMaxItemLines = 20;

// How many of the items that the device counts are kept. The device's count is a signed 16-bit number: one of 0 and
// below has no items.
size_t KeptItemCount(int itemCount);

// Nothing when there is no valid copy. One of another version or tag is dropped together with "RenewalFlag", so that
// the next refresh fetches it anew.
std::optional<MiddleServerSettings> ReadControlInfo(HANDLE printer);

// Keeps at most ten items, and as much of each text as its place holds.
bool WriteControlInfo(HANDLE printer, uint32_t renewalCounter, const MiddleServerSettings& settings);

void DeleteControlInfo(HANDLE printer);

}  // namespace orbelis
