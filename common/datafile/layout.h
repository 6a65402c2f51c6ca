// The records of the driver data files (*.QPD) as they lie on disk, shared by the reader and the
// compiler; nothing here may need a Windows header. Integers are little-endian. An Offset counts
// from the start of the model's data, 0 meaning "none"; only the directory's count from the start
// of the file. A section carries no type tag: its name tells which item record it holds.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orbelis::qpd {

using Offset = std::uint32_t;

inline constexpr std::size_t kNameSize = 32;
inline constexpr std::size_t kMaxStringLength = 290;

/// A file with this mark (terminator included) is one model's data from its first byte to its last.
inline constexpr char kWholeFileMark[] = "Ver_Cst";
inline constexpr Offset kWholeFileMarkOffset = 48;
/// A single-model file may end in this many bytes that its length does not count.
inline constexpr std::uint32_t kTrailerSize = 5;
/// The head of a block with this tag is a wrapper: the model's data starts behind it.
inline constexpr std::uint32_t kWrapperTag = 0x4353;
inline constexpr std::uint32_t kModelRecordMark = 1;

struct BlockHead {
    std::uint32_t tag;
    std::uint32_t length;
};

/// A directory file is a default block, then model records and their blocks in turn.
struct ModelRecord {
    std::uint32_t mark;
    std::uint32_t blockOffset;
    char name[64];
    char16_t hardwareId[64];
};

inline constexpr Offset kFirstSection = sizeof(BlockHead);

struct SectionHeader {
    char name[kNameSize];
    Offset firstItem;  ///< Head of the chain of TextItems.
    std::uint32_t reserved[3];
    Offset next;
};

/// Follows the SectionHeader.
struct SectionDescriptor {
    std::uint32_t count;
    Offset defaultItem;
    Offset table;  ///< `count` item offsets; in a setting list, the one offset of its head.
};

/// Also the head of most other items, which keep their value in the last word.
struct TextItem {
    Offset key;          ///< 8-bit string
    Offset label;        ///< 8-bit string
    Offset text;         ///< UTF-16 string
    std::uint32_t next;  ///< In "EasySet_Icon_CB", the icon's number.
};

struct OptionHead {
    Offset key;
    Offset label;
    Offset text;
    std::int32_t value;
};

/// "DeviceOption", "TabPaperPaperSize" and the sections that only give a default value.
struct ValueItem {
    OptionHead head;
    std::int32_t sizes[3];
};

inline constexpr std::size_t kTraySlots = 10;

/// "SelectColor2"
struct ColorItem {
    OptionHead head;
    std::uint8_t slotFlags[kTraySlots];
    std::uint8_t reserved[2];
};

struct ResolutionItem {
    OptionHead head;
    std::int32_t reserved;
    std::int32_t horizontal;
    std::int32_t vertical;
    std::int32_t third;
    std::int32_t colorDepth;
    std::int32_t planes;
};

/// The ordinary option lists.
struct OptionItem {
    OptionHead head;
    char name[128];  ///< The print-schema name.
    std::uint32_t reserved;
};

/// "InTray", "ALL_InTray", "CustomMediaType" and "Collate".
struct TrayItem {
    OptionHead head;
    std::uint32_t reserved[2];
    std::int32_t present;  ///< In "Collate", an extra value.
    char name[128];        ///< In "Collate", two names of 64 bytes.
};

/// "MediaType2"
struct MediaTypeItem {
    OptionHead head;
    std::uint32_t reserved[3];
    char name[128];
    char name2[kNameSize];  ///< Keyword of the standard type on which this one is based.
    std::uint8_t slotFlags[kTraySlots];
    std::uint8_t padding[2];
};

struct Margins {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

struct DotSize {
    std::int32_t resolution;
    std::int32_t width;
    std::int32_t length;
};

struct DotMargins {
    std::int32_t resolution;
    Margins margins;
};

/// Dot metrics come in sets, one for each resolution: 600 dpi first, then 1200 dpi.
inline constexpr std::size_t kDotSets = 6;
inline constexpr std::size_t kMaxPaperCountries = 47;

/// What input and output papers have in common. Lengths are in 0.1 mm unless named otherwise.
struct PaperHead {
    Offset key;
    Offset label;
    Offset text;
    std::uint32_t reserved1;
    std::int32_t value;
    std::uint32_t reserved2;
    std::int32_t width;      ///< The least width of "UserPaper".
    std::int32_t length;     ///< The least length of "UserPaper".
    std::int32_t maxWidth;   ///< "UserPaper" only
    std::int32_t maxLength;  ///< "UserPaper" only
    std::int32_t hasDotSizes;
    DotSize dotSizes[kDotSets];
    std::uint32_t reserved3[2];
    std::int32_t hasAltSize;
    std::int32_t altSize[2];
    Margins margins;
    DotMargins dotMargins[kDotSets];
    Margins pointMargins;
    std::int32_t hasMargins;
    std::int32_t hasDotMargins;
    std::int32_t hasPointMargins;
    std::uint32_t reserved4[2];
    Offset secondText;  ///< UTF-16 string
};

struct PaperFeed {
    std::int32_t feedDirection;
    std::uint32_t reserved;
    std::int32_t printPosition;  ///< Not 0 when the print position can be chosen.
};

struct OutPaperItem {
    PaperHead head;
    PaperFeed feed;
};

/// The sheet folded once.
struct HalfPaper {
    char key[kNameSize];
    std::int32_t value;
    std::int32_t width;
    std::int32_t length;
    char names[128];
    std::int32_t hasDotSizes;
    DotSize dotSizes[kDotSets];
};

/// The sheet folded twice.
struct QuarterPaper {
    char key[kNameSize];
    char names[128];
    std::int32_t value;
    std::int32_t width;
    std::int32_t length;
    std::int32_t hasDotSizes;
    DotSize dotSizes[kDotSets];
};

struct PaperItem {
    PaperHead head;
    char names[128];  ///< The print-schema name; after a comma, the one for full bleed.
    PaperFeed feed;
    HalfPaper half;
    std::int32_t countries[kMaxPaperCountries];  ///< Where this paper is the default; 0 ends the list.
    QuarterPaper quarter;
};

struct WatermarkItem {
    Offset key;
    std::uint32_t reserved1[4];
    Offset title;  ///< UTF-16, as are the next two
    std::uint32_t reserved2[2];
    Offset text;
    std::uint32_t reserved3[2];
    Offset fontFace;
    std::int32_t style;
    std::int32_t size;
    std::uint32_t color;
    std::int32_t angle;
    std::int32_t x;
    std::int32_t y;
    std::int32_t frame;
    std::uint8_t transparent;
    std::uint8_t firstPageOnly;
    std::uint8_t repeat;
    std::uint8_t reserved4;
};

struct CountryItem {
    std::int32_t languageId;
    std::uint32_t reserved;
};

/// "ZetShop"
struct ShopItem {
    OptionHead head;
    std::uint8_t linkEnabled;
    std::uint8_t reserved[3];
};

struct SeparatorLine {
    std::uint32_t reserved;
    Offset label;     ///< 8-bit string
    Offset text;      ///< UTF-16 string
    Offset fontFace;  ///< 8-bit string
    std::int32_t fontSize;
};

/// "SeparatorPage": start title, end title, user name, host name, access number, sheet count.
struct SeparatorPageItem {
    std::uint32_t reserved[2];
    SeparatorLine lines[6];
};

struct SettingListHead {
    std::uint32_t count;
    Offset cipherFirst;  ///< Where "UI_Encryption" and "PJL_Encryption" name their first item.
    Offset first;
};

/// The head of "UI_Encryption" and "PJL_Encryption", which ends where a SettingListHead has `cipherFirst`.
struct CipherListHead {
    std::uint32_t count;
    Offset first;
};

template <std::size_t ValueSize>
struct BasicSettingItem {
    char name[kNameSize];
    char value[ValueSize];
};
using SettingItem = BasicSettingItem<32>;
using MachineRowItem = BasicSettingItem<128>;
using LongSettingItem = BasicSettingItem<256>;

/// A named run of setting items ("MachineInfo", "ColorSettingCommand"), or the head of a chain of
/// CommandEntries.
struct GroupItem {
    char name[kNameSize];
    std::uint32_t count;
    Offset first;
};

/// Follows the descriptor of the long-length and large paper sections.
struct SizePair {
    std::uint32_t minimum;
    std::uint32_t maximum;
};

enum class LengthKind : std::uint32_t {
    WideCharacters = 101,
    AnsiBytes = 102,
    Utf8Bytes = 103,
    None = 104,
};

inline constexpr std::int32_t kNoBound = INT32_MIN;

/// Follows the descriptor of a range section. A text-limit rule goes on with a CharacterBlock for
/// each CharacterClass, a ValueCheck and a LengthCheck.
struct RangeRecord {
    std::uint32_t reserved[6];
    LengthKind lengthKind;
    std::uint32_t minLength;
    std::uint32_t maxLength;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t defaultValue;
};

enum class CharacterClass { Letters, Digits, Others, DoubleByte };
inline constexpr std::size_t kCharacterClasses = 4;

/// Any other mode leaves the block unused.
enum class CharacterMode : std::uint32_t { Unused = 0, Allow = 107, Forbid = 108 };

/// `count` bytes follow; for CharacterClass::Others, `count` UTF-16 characters.
struct CharacterBlock {
    CharacterMode mode;
    std::uint32_t count;
};

/// Any other mode clamps without filtering.
enum class ValueMode : std::uint32_t { Clamp = 0, Filter = 112, Message = 113, None = 115 };

/// The ids are message numbers of "MessageStr".
struct ValueCheck {
    ValueMode mode;
    std::uint32_t captionId;
    std::uint32_t textId;
    std::uint32_t formatId;
    std::uint32_t inchFormatId;
};

enum class LengthMode : std::uint32_t { None = 0, Check = 114 };

struct LengthCheck {
    LengthMode mode;
    std::uint32_t captionId;
    std::uint32_t textId;
    std::uint32_t formatId;
    std::uint32_t reserved;
};

/// The command file has this shorter header, followed by a CommandDescriptor.
struct CommandSectionHeader {
    char name[kNameSize];
    std::uint32_t reserved;
    Offset next;
};

struct CommandDescriptor {
    std::uint32_t count;
    Offset table;  ///< Offsets of GroupItems; in a setting list, the one offset of its head.
};

struct CommandEntry {
    char name[kNameSize];
    std::uint32_t textSize;  ///< With the terminator.
    Offset text;
    Offset next;
};

static_assert(sizeof(ModelRecord) == 200);
static_assert(sizeof(SectionHeader) == 52 && sizeof(SectionDescriptor) == 12);
static_assert(sizeof(TextItem) == 16 && sizeof(OptionHead) == 16);
static_assert(sizeof(ValueItem) == 28 && sizeof(ColorItem) == 28);
static_assert(sizeof(ResolutionItem) == 40 && offsetof(ResolutionItem, horizontal) == 20);
static_assert(sizeof(OptionItem) == 148);
static_assert(sizeof(TrayItem) == 156 && offsetof(TrayItem, name) == 28);
static_assert(sizeof(MediaTypeItem) == 200 && offsetof(MediaTypeItem, slotFlags) == 188);
static_assert(offsetof(PaperHead, hasAltSize) == 124 && offsetof(PaperHead, pointMargins) == 272);
static_assert(offsetof(PaperHead, secondText) == 308 && sizeof(OutPaperItem) == 324);
static_assert(offsetof(PaperItem, half) == 452 && offsetof(PaperItem, countries) == 700);
static_assert(offsetof(PaperItem, quarter) == 888 && sizeof(PaperItem) == 1136);
static_assert(sizeof(WatermarkItem) == 80 && offsetof(WatermarkItem, style) == 48);
static_assert(sizeof(SeparatorPageItem) == 128);
static_assert(sizeof(ShopItem) == 20 && sizeof(GroupItem) == 40);
static_assert(sizeof(RangeRecord) == 48 && offsetof(RangeRecord, minimum) == 36);
static_assert(sizeof(ValueCheck) == 20 && sizeof(LengthCheck) == 20);
static_assert(sizeof(CommandSectionHeader) == 40 && sizeof(CommandEntry) == 44);

}  // namespace orbelis::qpd
