#include "ddproc/mfp/uni/bdc/device_answers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "common/cipher/text_cipher.h"
#include "common/model/model_registry.h"
#include "common/stores/printer_secrets.h"
#include "ddproc/mfp/uni/device_series.h"
#include "ddproc/mfp/uni/tray_media_preset.h"

namespace orbelis::bdc {
namespace {

// The word of the process that the last identified model set; only read and written whole.
std::atomic<uint32_t> deviceSeries{0};

constexpr uint32_t kSeries1 = 1, kSeries2 = 2, kSeriesBoth = 3;

bool IsMibMerge() {
    return CurrentModel().pCapabilities->bDDPROC_MIBMerge;
}

/// A row of a series-filtered table applies unless its series shares no bit with the device's.
bool AppliesToSeries(uint32_t series, bool merge) {
    return !merge || series == 0 || (series & deviceSeries.load(std::memory_order_relaxed)) != 0;
}

uint32_t Word(ByteView entry, std::size_t at) {
    return ByteReader(entry).At<uint32_t>(at).value_or(0);
}

uint16_t HalfWord(ByteView entry, std::size_t at) {
    return ByteReader(entry).At<uint16_t>(at).value_or(0);
}

/// A text of a fixed field, up to its terminator or the field's end.
std::string_view FieldText(ByteView entry, std::size_t at, std::size_t size) {
    const std::optional<ByteView> field = ByteReader(entry).BytesAt(at, size);
    if (!field) return {};
    const std::string_view text = AsChars(*field);
    return text.substr(0, text.find('\0'));
}

// The model: the identity's object identifier is 1.3.6.1.4.1.32473.1.1.1.2.1.ARC.2.REVISION or ...ARC.3.REVISION.
struct ModelRow {
    uint32_t arc;
    uint32_t revision;
    uint32_t plainBit;
    uint32_t code;  ///< what MIB-merge mode ORs into the mask instead
    uint32_t series;
};

constexpr ModelRow kModels[] = {
    {139, 1, 0x1, 1001, kSeries1},       {140, 1, 0x2, 1002, kSeries1},       {141, 1, 0x4, 1003, kSeries1},
    {122, 1, 0x20000, 1004, kSeries2},   {123, 1, 0x40000, 1005, kSeries2},   {124, 1, 0x80000, 1006, kSeries2},
    {122, 2, 0x100000, 1007, kSeries2},  {123, 2, 0x200000, 1008, kSeries2},  {124, 2, 0x400000, 1009, kSeries2},
    {122, 3, 0x800000, 1010, kSeries2},  {123, 3, 0x1000000, 1011, kSeries2}, {124, 3, 0x2000000, 1012, kSeries2},
    {122, 4, 0x4000000, 1013, kSeries2}, {123, 4, 0x8000000, 1014, kSeries2}, {124, 4, 0x10000000, 1015, kSeries2},
};
constexpr uint32_t kModelPrefix[] = {1, 3, 6, 1, 4, 1, 32473, 1, 1, 1, 2, 1};

constexpr std::size_t kIdentityAt = 324, kIdentityArcs = 256;

std::vector<uint32_t> IdentityOf(const BdcLink& link) {
    std::vector<uint32_t> arcs;
    const std::optional<Bytes>& name = link.Answer(BdcItem::Name);
    if (!name) return arcs;
    for (std::size_t index = 0; index < kIdentityArcs; ++index) {
        const uint16_t arc = HalfWord(*name, kIdentityAt + 2 * index);
        if (arc == 0) break;
        arcs.push_back(arc);
    }
    return arcs;
}

bool Matches(const std::vector<uint32_t>& arcs, const ModelRow& row) {
    constexpr std::size_t kLength = std::size(kModelPrefix) + 3;
    return arcs.size() == kLength && std::equal(std::begin(kModelPrefix), std::end(kModelPrefix), arcs.begin()) &&
           arcs[12] == row.arc && (arcs[13] == 2 || arcs[13] == 3) && arcs[14] == row.revision;
}

uint32_t ModelMask(const BdcLink& link, bool merge) {
    const std::vector<uint32_t> arcs = IdentityOf(link);
    uint32_t mask = 0;
    for (const ModelRow& row : kModels) {
        if (!Matches(arcs, row)) continue;
        if (merge) deviceSeries.store(row.series, std::memory_order_relaxed);
        mask |= merge ? row.code : row.plainBit;
    }
    return mask;
}

// Units: how many option entries name each one; a unit counts when there is exactly one.
struct UnitRow {
    uint32_t kind;
    std::string_view name;
    uint32_t plainBit;
    uint32_t mergeBit;
    uint32_t series;
};

constexpr UnitRow kUnits[] = {
    {3, "DW-645", 0, 0x1, kSeries2},
    {3, "DW-745", 0, 0x2, kSeries2},
    {3, "DW-945", 0, 0x4, kSeries2},
    {3, "HB-719", 0x8, 0x8, kSeries1},
    {3, "HB-828", 0x10, 0x10, kSeries1},
    {5, "TQ-240", 0, 0x100, kSeries2},
    {5, "RN-871", 0, 0x200, kSeries2},
    {5, "RN-872", 0, 0x400, kSeries2},
    {5, "TQ-346", 0x20, 0x20, kSeries1},
    {5, "RN-874", 0x40, 0x40, kSeries1},
    {5, "RN-875", 0x80, 0x80, kSeries1},
    {6, "NX-366", 0, 0x800, kSeries2},
    {6, "NX-369", 0x100, 0x1000, kSeriesBoth},
    {6, "NX-368", 0x200, 0, 0},
    {6, "NX-370", 0, 0x2000, kSeries1},
    {6, "WV-244", 0x400, 0x4000, kSeriesBoth},
    {6, "WV-245", 0x800, 0x8000, kSeries1},
    {6, "YA-031", 0x1000, 0x10000, kSeries1},
    {6, "EJ-183", 0x2000, 0x20000, kSeries1},
    {1000, "Bdc_Function_Fax", 0x4000, 0x40000, 0},
    {1000, "Bdc_Function_SecurePrint", 0x8000, 0x80000, 0},
    {10, "tpm", 0x10000, 0x100000, 0},
};

constexpr std::size_t kUnitKindAt = 4, kUnitNameAt = 8, kUnitNameSize = 64, kUnitStateAt = 72;
constexpr uint32_t kTpmKind = 10, kTpmActive = 2;

uint32_t UnitBit(const UnitRow& row, bool merge) {
    return merge ? row.mergeBit : row.plainBit;
}

uint32_t UnitMask(const BdcLink& link, bool merge) {
    const std::size_t size = link.EntrySize(BdcItem::Options);
    if (size != 72 && size != 76) return 0;
    uint32_t mask = 0;
    for (const UnitRow& row : kUnits) {
        if (UnitBit(row, merge) == 0 || !AppliesToSeries(row.series, merge)) continue;
        int count = 0;
        for (std::size_t index = 0; index < link.EntryCount(BdcItem::Options); ++index) {
            const ByteView entry = link.EntryAt(BdcItem::Options, index);
            const std::string name(FieldText(entry, kUnitNameAt, kUnitNameSize));
            if (Word(entry, kUnitKindAt) != row.kind || _stricmp(name.c_str(), row.name.data()) != 0) continue;
            if (size == 76 && row.kind == kTpmKind && Word(entry, kUnitStateAt) != kTpmActive) continue;
            ++count;
        }
        if (count == 1) mask |= UnitBit(row, merge);
    }
    return mask;
}

struct PunchRow {
    uint32_t required;
    uint32_t bit;
};
constexpr PunchRow kPunches[] = {{0x50, 4}, {0x30, 2}, {0x100000, 16}, {0x40, 8}, {0x10, 1}};
constexpr std::size_t kPunchAt = 136;

uint32_t PunchMask(const BdcLink& link, bool merge) {
    uint32_t mask = 0;
    if (!AppliesToSeries(kSeriesBoth, merge)) return mask;
    for (const PunchRow& row : kPunches)
        for (std::size_t index = 0; index < link.EntryCount(BdcItem::Finishers); ++index)
            if ((Word(link.EntryAt(BdcItem::Finishers, index), kPunchAt) & row.required) == row.required)
                mask |= row.bit;
    return mask;
}

uint32_t MemoryMask(const BdcLink& link) {
    constexpr uint32_t kDiskKind = 3;
    int disks = 0;
    for (std::size_t index = 0; index < link.EntryCount(BdcItem::Memory); ++index)
        disks += Word(link.EntryAt(BdcItem::Memory, index), 8) == kDiskKind;
    return disks == 1;
}

// The option rules: the first of a feature whose conditions all hold gives its value.
enum class Form { Both, Plain, Merge };

struct OptionRule {
    std::string_view feature;
    std::string_view value;
    Form form = Form::Both;
    uint32_t series = 0;
    uint32_t plainModels = 0;  ///< any of these model bits
    uint32_t mergeModel = 0;   ///< exactly this model code
    std::string_view unit;
    uint32_t punch = 0;
    bool memory = false;
};

struct Masks {
    uint32_t model, unit, punch, memory;
};

std::vector<OptionRule> BuildOptionRules() {
    std::vector<OptionRule> rules;
    const auto byModel = [&](std::string_view feature, std::string_view value, const ModelRow& model) {
        rules.push_back({feature, value, Form::Plain, 0, model.plainBit});
        rules.push_back({feature, value, Form::Merge, model.series, 0, model.code});
    };
    for (uint32_t revision = 1; revision <= 4; ++revision)
        for (const ModelRow& model : kModels)
            if (model.series == kSeries2 && model.revision == revision)
                byModel("OpMachinePhase",
                        revision == 1   ? "OpMPhase1"
                        : revision == 2 ? "OpMPhase2"
                        : revision == 3 ? "OpMPhase3"
                                        : "OpMPhase4",
                        model);
    for (const ModelRow& model : kModels)
        if (model.series == kSeries1) byModel("OpMachinePhase", "OpMPhase4", model);
    rules.push_back({"OpMachinePhase", "OpMPhase1"});

    constexpr std::string_view kMachines[] = {"OpMachine9", "OpMachine10", "OpMachine11"};
    for (const ModelRow& model : kModels)
        if (model.series == kSeries1) byModel("OpMachine", kMachines[model.arc - 139], model);
    constexpr std::string_view kPhasedMachines[] = {"OpMachine1", "OpMachine2", "OpMachine3"};
    for (const ModelRow& model : kModels)
        if (model.series == kSeries2) byModel("OpMachine", kPhasedMachines[model.arc - 122], model);
    rules.push_back({"OpMachine", "OpMachine1", Form::Merge});

    const auto byUnit = [&](std::string_view feature, std::string_view unit, std::string_view value, uint32_t series,
                            Form form = Form::Both) {
        rules.push_back({feature, value, form, series, 0, 0, unit});
    };
    const auto fallback = [&](std::string_view feature, std::string_view value) { rules.push_back({feature, value}); };
    byUnit("OpInTrayUnit", "HB-719", "OpInTrayUnit3", kSeries1);
    byUnit("OpInTrayUnit", "HB-828", "OpInTrayUnit4", kSeries1);
    fallback("OpInTrayUnit", "DisOpInTrayUnit");
    byUnit("OpOutTrayUnit", "RN-874", "OpOutTrayUnit6", kSeries1);
    byUnit("OpOutTrayUnit", "TQ-346", "OpOutTrayUnit8", kSeries1);
    byUnit("OpOutTrayUnit", "RN-875", "OpOutTrayUnit7", kSeries1);
    byUnit("OpOutTrayUnit", "TQ-240", "OpOutTrayUnit5", kSeries2, Form::Merge);
    byUnit("OpOutTrayUnit", "RN-871", "OpOutTrayUnit1", kSeries2, Form::Merge);
    byUnit("OpOutTrayUnit", "RN-872", "OpOutTrayUnit2", kSeries2, Form::Merge);
    fallback("OpOutTrayUnit", "DisOpOutTrayUnit");

    // Punch units by the holes that the finisher can punch: 4, 2, 16 and 1 in this order.
    const auto byPunch = [&](std::string_view unit, int first, uint32_t series, Form form) {
        static const std::string kNames[] = {"OpPunchKit1",  "OpPunchKit2",  "OpPunchKit3",  "OpPunchKit4",
                                             "OpPunchKit5",  "OpPunchKit6",  "OpPunchKit7",  "OpPunchKit8",
                                             "OpPunchKit9",  "OpPunchKit10", "OpPunchKit11", "OpPunchKit12",
                                             "OpPunchKit13", "OpPunchKit14", "OpPunchKit15", "OpPunchKit16"};
        constexpr std::pair<uint32_t, int> kHoles[] = {{4, 2}, {2, 1}, {16, 3}, {1, 0}};
        for (const auto& [bit, offset] : kHoles)
            rules.push_back({"OpPunchKit", kNames[first - 1 + offset], form, series, 0, 0, unit, bit});
    };
    byPunch("NX-368", 9, 0, Form::Plain);
    byPunch("NX-369", 5, 0, Form::Plain);
    byPunch("NX-370", 13, kSeries1, Form::Merge);
    byPunch("NX-369", 5, kSeriesBoth, Form::Merge);
    byPunch("NX-366", 1, kSeries2, Form::Merge);
    fallback("OpPunchKit", "DisOpPunchKit");

    byUnit("OpInTrayDBUnit", "DW-645", "OpInTrayDBUnit4", kSeries2, Form::Merge);
    byUnit("OpInTrayDBUnit", "DW-745", "OpInTrayDBUnit5", kSeries2, Form::Merge);
    byUnit("OpInTrayDBUnit", "DW-945", "OpInTrayDBUnit6", kSeries2, Form::Merge);
    rules.push_back({"OpInTrayDBUnit", "DisOpInTrayDBUnit", Form::Merge});
    byUnit("OpSaddleKit", "WV-244", "SaddleKit1", kSeriesBoth);
    byUnit("OpSaddleKit", "WV-245", "SaddleKit2", kSeries1);
    fallback("OpSaddleKit", "DisSaddleKit");
    byUnit("OpCoverSheetUnit", "EJ-183", "OpCoverSheetUnit1", kSeries1);
    fallback("OpCoverSheetUnit", "DisOpCoverSheetUnit");
    byUnit("OpZFoldUnit", "YA-031", "OpZFoldUnit4", kSeries1);
    fallback("OpZFoldUnit", "DisOpZFoldUnit");
    byUnit("OpFAXUnit", "Bdc_Function_Fax", "EnaOpFAXKit", 0);
    fallback("OpFAXUnit", "DisOpFAXKit");
    rules.push_back({"OpHDD", "EnaOpHDD", Form::Both, 0, 0, 0, {}, 0, true});
    fallback("OpHDD", "DisOpHDD");
    byUnit("OpFixSecurePrint", "Bdc_Function_SecurePrint", "EnaOpFixSecurePrint", 0);
    fallback("OpFixSecurePrint", "DisOpFixSecurePrint");
    byUnit("DevTPMStatus", "tpm", "DevTPMStatus_Ena", 0);
    fallback("DevTPMStatus", "DevTPMStatus_Dis");
    return rules;
}

const std::vector<OptionRule>& OptionRules() {
    static const std::vector<OptionRule> rules = BuildOptionRules();
    return rules;
}

bool Holds(const OptionRule& rule, const Masks& masks, bool merge) {
    if (rule.form == (merge ? Form::Plain : Form::Merge)) return false;
    if (!AppliesToSeries(rule.series, merge)) return false;
    if (merge ? rule.mergeModel && rule.mergeModel != masks.model
              : rule.plainModels && !(rule.plainModels & masks.model))
        return false;
    if (!rule.unit.empty()) {
        const auto unit = std::ranges::find(kUnits, rule.unit, &UnitRow::name);
        if (unit == std::end(kUnits) || !(UnitBit(*unit, merge) & masks.unit)) return false;
    }
    if (rule.punch && !(rule.punch & masks.punch)) return false;
    return !rule.memory || masks.memory == 1;
}

void SetOption(std::span<OptionQuery> entries, const char* feature, std::optional<std::string_view> value) {
    if (!value) return;
    for (OptionQuery& entry : entries) {
        Terminate(entry.feature);
        if (_stricmp(entry.feature, feature) == 0) CopyText(entry.option, *value);
    }
}

// The network list: interface kind at 20, mode at 24, power-saving setting at 28, the MAC digits at 4.
constexpr std::size_t kMacAt = 4, kMacSize = 13, kInterfaceAt = 20, kModeAt = 24, kErpAt = 28;
constexpr int32_t kWireless = 2, kWired = 1;

using ValueRules = std::span<const std::pair<int32_t, std::string_view>>;

/// The option of the first rule whose value some entry of the list has in that field.
std::optional<std::string_view> FirstByValue(const BdcLink& link, ValueRules rules, std::size_t field,
                                             bool wirelessOnly, BdcItem list = BdcItem::Network) {
    for (const auto& [value, option] : rules)
        for (std::size_t index = 0; index < link.EntryCount(list); ++index) {
            const ByteView entry = link.EntryAt(list, index);
            if (wirelessOnly && static_cast<int32_t>(Word(entry, kInterfaceAt)) != kWireless) continue;
            if (static_cast<int32_t>(Word(entry, field)) == value) return option;
        }
    return std::nullopt;
}

void StoreMacAddress(const BdcLink& link, HANDLE printer) {
    for (std::size_t index = 0; index < link.EntryCount(BdcItem::Network); ++index) {
        const ByteView entry = link.EntryAt(BdcItem::Network, index);
        if (static_cast<int32_t>(Word(entry, kInterfaceAt)) != kWireless) continue;
        const std::string_view mac = FieldText(entry, kMacAt, kMacSize);
        if (mac.empty()) return;
        // Enciphered by the model's text cipher, which the reader of the value uses too. A model whose data file names
        // no cipher (method 0) still gets AES here, with the built-in key, rather than its MAC text kept as it is:
        // no secret is stored in the clear.
        const std::optional<Bytes> cipher =
            TextCipher(printer).EncryptUIText("<BDC>" + std::string(mac), kMacAddressCapacity);
        if (cipher && !cipher->empty()) SetPrinterMacAddress(printer, *cipher);
        return;
    }
}

// Trays: id at 4, paper-size code (u16) at 12, media-type code at 16, status (u16) at 20, orientation at 88, colour at
// 96, second-side flag at 104.
struct TrayRow {
    uint32_t id;
    std::string_view tray;
    Form form;
    uint32_t series;
};

constexpr TrayRow kTrays[] = {
    {1, "InTray1", Form::Plain, 0},
    {2, "InTray2", Form::Plain, 0},
    {3, "InTray3", Form::Plain, 0},
    {4, "InTray4", Form::Plain, 0},
    {5, "InTrayLCT", Form::Plain, 0},
    {6, "InTrayLCT", Form::Plain, 0},
    {7, "InTrayManual", Form::Plain, 0},
    {1, "InTray1", Form::Merge, kSeriesBoth},
    {2, "InTray2", Form::Merge, kSeriesBoth},
    {3, "InTray3", Form::Merge, kSeriesBoth},
    {4, "InTray4", Form::Merge, kSeriesBoth},
    {5, "InTrayManual", Form::Merge, kSeries2},
    {5, "InTrayLCT", Form::Merge, kSeries1},
    {6, "InTrayLCT", Form::Merge, kSeries1},
    {7, "InTrayManual", Form::Merge, kSeries1},
};

struct CodeName {
    uint32_t code;
    std::string_view name;
    uint32_t series = 0;  ///< in MIB-merge form
};

constexpr CodeName kSizes[] = {
    {259, "OutA3"},
    {260, "OutA4"},
    {261, "OutA5"},
    {262, "OutA6"},
    {516, "OutB4_JIS"},
    {517, "OutB5_JIS"},
    {518, "OutB6"},
    {1540, "Out12x18inch", kSeries1},
    {1541, "Out11x17inch"},
    {1547, "Out8half14"},
    {1551, "Out8half11"},
    {1559, "Out7qtr10half"},
    {1560, "Out5half8half"},
    {2051, "Out8K"},
    {2052, "Out16K"},
    {2323, "OutSRA3", kSeries1},
    {773, "OutEnvelopeB5"},
    {1029, "OutEnvelopeC5"},
    {2826, "OutEnvelopeDL"},
    {3073, "OutEnvelopeMonarch"},
    {3074, "OutEnvelope10"},
    {3587, "OutJpnPostcard"},
    {3602, "Out4x6PostCard"},
    {1556, "Out8x13"},
    {1553, "Out8qtr13"},
    {1548, "OutOficioMexico"},
    {1549, "Out8half13"},
    {1285, "Out220330mm"},
    {1554, "Out8hq13qtr"},
    {8451, "OutA3W", kSeries1},
    {8452, "OutA4W"},
    {8453, "OutA5W"},
    {8708, "OutB4W"},
    {8709, "OutB5W"},
    {9733, "Out11x17W", kSeries1},
    {9743, "Out8half11W"},
    {9752, "Out5half8halfW"},
    {16644, "OutA4Tab"},
    {17935, "Out8half11Tab"},
    {2562, "OutEnvelopeChou3"},
    {2564, "OutEnvelopeChou4"},
    {2578, "OutJENV_KAKU2"},
    {2579, "OutENV_C4"},
    {2580, "OutJENV_KAKU3"},
    {2593, "OutEnvelopeC6"},
    {2594, "OutEnvelopeYou4"},
    {2596, "OutJENV_KAKU1"},
    {2597, "OutEnvelopeYou3"},
    {1, "OutUserPaper"},
};

constexpr uint32_t kPlainPaper = 0x1, kPlainPaperSeries1 = 0x4001, kColorPaper = 0xF01;

/// The media-type names, in the order in which they are looked up. The second plain paper is MIB-merge only.
constexpr CodeName kMediaTypes[] = {
    {kPlainPaper, "Plain"},
    {kPlainPaperSeries1, "Plain", kSeries1},
    {0xB1, "Special"},
    {0x28, "Envelope"},
    {0xA2, "Letterhead"},
    {0xB8, "SingleSided"},
    {0xE1, "Thick1"},
    {0xE2, "Thick2"},
    {0xE3, "Thick3"},
    {0xE4, "Thick4", kSeries1},
    {0x41, "OHP"},
    {0xA1, "TAB"},
    {0xD1, "Thin", kSeries1},
    {0xEA, "Thick1Plus"},
    {0x71, "User1_Plain"},
    {0x72, "User2_Plain"},
    {0x73, "User3_Thick1"},
    {0x74, "User4_Thick1Plus"},
    {0x75, "User5_Thick2"},
    {0x76, "User6_Thick3"},
    {kColorPaper, "Color"},
    {0x87, "CustomMedia01"},
    {0x88, "CustomMedia02"},
    {0x89, "CustomMedia03"},
    {0x8A, "CustomMedia04"},
    {0x8B, "CustomMedia05"},
    {0x8C, "CustomMedia06"},
    {0x8D, "CustomMedia07"},
    {0x8E, "CustomMedia08"},
    {0x8F, "CustomMedia09"},
    {0x90, "CustomMedia10"},
    {0x91, "CustomMedia11"},
    {0x92, "CustomMedia12"},
    {0x93, "CustomMedia13"},
    {0x94, "CustomMedia14"},
    {0x95, "CustomMedia15"},
    {0x96, "CustomMedia16"},
    {0x97, "CustomMedia17"},
    {0x98, "CustomMedia18"},
    {0x99, "CustomMedia19"},
    {0x9A, "Recycled"},
};

const CodeName* FindCode(std::span<const CodeName> table, uint32_t code, bool merge) {
    for (const CodeName& row : table) {
        if (row.code != code) continue;
        if (row.code == kPlainPaperSeries1 && !merge) continue;
        if (AppliesToSeries(row.series, merge)) return &row;
    }
    return nullptr;
}

/// The media keyword of a tray's paper, from its type, colour and second-side flag.
std::optional<std::string> TrayMediaType(uint32_t code, uint32_t color, uint32_t secondSide, bool merge) {
    constexpr uint32_t kColored = 15;
    if ((code == kPlainPaper || code == kColorPaper) && color == kColored) return "Color";
    if (code == kPlainPaper && secondSide == 1) return "PlainPaper2nd";
    if (code == kPlainPaper && color == 0) return "Plain";
    if (merge && code == kPlainPaperSeries1 && color == 0 && AppliesToSeries(kSeries1, merge)) return "Plain";
    for (const uint32_t single : {0xB1u, 0x28u, 0xA2u, 0xB8u})
        if (code == single) return std::string(FindCode(kMediaTypes, code, merge)->name);
    constexpr uint32_t kPaired[] = {0xD1, 0xE1, 0xE2, 0xE3, 0xE4, 0x41, 0xEA, 0x9A,
                                    0xA1, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76};
    const bool paired = std::ranges::find(kPaired, code) != std::end(kPaired) || (code >= 0x87 && code <= 0x99);
    const CodeName* type = paired ? FindCode(kMediaTypes, code, merge) : nullptr;
    if (!type) return std::nullopt;
    const bool hasSecondSide = code != 0x41 && code != 0xA1;
    return std::string(type->name) + (hasSecondSide && secondSide == 1 ? "_2nd" : "");
}

}  // namespace

bool IsModelSupported(const BdcLink& link, HANDLE printer) {
    const bool merge = IsMibMerge();
    if (ModelMask(link, merge) == 0) return false;
    if (!merge) return true;
    const DeviceSeries* series = printer ? SeriesOfPrinter(printer) : nullptr;
    return series && series->bit == deviceSeries.load(std::memory_order_relaxed);
}

void FillOptionValues(std::span<OptionQuery> entries, const BdcLink& link, bool memoryAsked) {
    const bool merge = IsMibMerge();
    const Masks masks{ModelMask(link, merge), UnitMask(link, merge), PunchMask(link, merge), MemoryMask(link)};
    const auto decidedByMemory = [](const char* feature) {
        return std::ranges::any_of(OptionRules(), [&](const OptionRule& rule) {
            return rule.memory && _stricmp(rule.feature.data(), feature) == 0;
        });
    };
    for (OptionQuery& entry : entries) {
        std::memset(entry.option, 0, sizeof entry.option);
        Terminate(entry.feature);
        // A device that was not asked for its memory has not said that its hard disk is missing.
        if (!memoryAsked && decidedByMemory(entry.feature)) continue;
        for (const OptionRule& rule : OptionRules()) {
            if (_stricmp(rule.feature.data(), entry.feature) != 0 || !Holds(rule, masks, merge)) continue;
            CopyText(entry.option, rule.value);
            break;
        }
    }
}

void FillNetworkOptions(std::span<OptionQuery> entries, const BdcLink& link, HANDLE printer) {
    constexpr std::pair<int32_t, std::string_view> kAdapters[] = {
        {kWireless, "EnaOpWLAN"}, {kWired, "DisOpWLAN"}, {-1, "DisOpWLAN"}};
    for (const auto& [kind, option] : kAdapters) {
        const std::pair<int32_t, std::string_view> rule[] = {{kind, option}};
        if (const auto found = FirstByValue(link, rule, kInterfaceAt, false)) {
            SetOption(entries, "OpWLAN", found);
            break;
        }
    }
    constexpr std::pair<int32_t, std::string_view> kModes[] = {{4, "OpWLAN_Mode_ErPOnly"}, {3, "OpWLAN_Mode_ErPOnly"},
                                                               {0, "OpWLAN_Mode_NotUse"},  {1, "OpWLAN_Mode_NotUse"},
                                                               {2, "OpWLAN_Mode_NotUse"},  {-1, "OpWLAN_Mode_NotUse"}};
    SetOption(entries, "OpWLAN_Mode", FirstByValue(link, kModes, kModeAt, true));
    if (link.EntryCount(BdcItem::Network) >= 2 &&
        static_cast<int32_t>(Word(link.EntryAt(BdcItem::Network, 1), kInterfaceAt)) == kWireless &&
        Word(link.EntryAt(BdcItem::Network, 0), kModeAt) == 3)
        SetOption(entries, "OpWLAN_Mode", "OpWLAN_Mode_ErPOnly");
    constexpr std::pair<int32_t, std::string_view> kWakeUps[] = {{2, "OpWLAN_ErpRet_MP"},
                                                                 {3, "OpWLAN_ErpRet_Uni"},
                                                                 {0, "OpWLAN_ErpRet_NotUse"},
                                                                 {1, "OpWLAN_ErpRet_NotUse"},
                                                                 {-1, "OpWLAN_ErpRet_NotUse"}};
    SetOption(entries, "OpWLAN_ErpRet", FirstByValue(link, kWakeUps, kErpAt, true));
    if (printer) StoreMacAddress(link, printer);
}

void FillMemoryResourceOption(std::span<OptionQuery> entries, const BdcLink& link) {
    constexpr std::pair<int32_t, std::string_view> kStates[] = {{1, "EnaOpMemoryResource"}, {0, "DisOpMemoryResource"}};
    SetOption(entries, "OpMemoryResource", FirstByValue(link, kStates, 8, false, BdcItem::OptionalFunctions));
}

void FillSimpleAuthOption(std::span<OptionQuery> entries, const BdcLink& link) {
    constexpr std::pair<int32_t, std::string_view> kStates[] = {{1, "EnaOpSimpleAuth"}, {2, "DisOpSimpleAuth"}};
    SetOption(entries, "OpSimpleAuth", FirstByValue(link, kStates, 4, false, BdcItem::SimpleLogin));
}

void FillTrayMedia(std::span<TrayMediaStatus> entries, const BdcLink& link) {
    const bool merge = IsMibMerge();
    for (TrayMediaStatus& entry : entries) {
        PresetTrayMedia(entry);
        for (std::size_t index = 0; index < link.EntryCount(BdcItem::InputTrays); ++index) {
            const ByteView tray = link.EntryAt(BdcItem::InputTrays, index);
            const auto row = std::ranges::find_if(kTrays, [&](const TrayRow& candidate) {
                return candidate.id == Word(tray, 4) && candidate.form != (merge ? Form::Plain : Form::Merge) &&
                       AppliesToSeries(candidate.series, merge);
            });
            if (row == std::end(kTrays) || _stricmp(row->tray.data(), entry.tray) != 0) continue;
            const CodeName* size = FindCode(kSizes, HalfWord(tray, 12), merge);
            CopyText(entry.size, size ? size->name : "");
            const uint32_t orientation = Word(tray, 88);
            CopyText(entry.orientation, orientation == 2   ? "MediaTypeList_Portrait"
                                        : orientation == 3 ? "MediaTypeList_Landscape"
                                                           : "");
            CopyText(entry.mediaType,
                     TrayMediaType(Word(tray, 16), Word(tray, 96), Word(tray, 104), merge).value_or(""));
            // Weight, colour and punching have no names in this family.
            std::memset(entry.weight, 0, sizeof entry.weight);
            std::memset(entry.color, 0, sizeof entry.color);
            std::memset(entry.hole, 0, sizeof entry.hole);
            entry.status = HalfWord(tray, 20);
            break;
        }
    }
}

bool MediaTypeName(uint32_t code, std::span<char> buffer) {
    const CodeName* type = FindCode(kMediaTypes, code, IsMibMerge());
    if (!type) return false;
    CopyText(buffer, type->name);
    return true;
}

}  // namespace orbelis::bdc
