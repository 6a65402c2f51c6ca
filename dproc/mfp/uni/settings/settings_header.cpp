#include "dproc/mfp/uni/settings/settings_header.h"

#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kOptionsKey[] = L"options";
constexpr size_t kSwitchCount = sizeof(PresetSectionSwitches);

// One digit for each group, in the order of the record: "11100110".
std::wstring SwitchDigits(const PresetSectionSwitches& switches) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&switches);
    std::wstring digits;
    for (size_t index = 0; index < kSwitchCount; ++index) digits.push_back(bytes[index] ? L'1' : L'0');
    return digits;
}

std::optional<PresetSectionSwitches> SwitchesOf(std::wstring_view digits) {
    if (digits.size() != kSwitchCount || digits.find_first_not_of(L"01") != std::wstring_view::npos)
        return std::nullopt;
    PresetSectionSwitches switches{};
    auto* bytes = reinterpret_cast<uint8_t*>(&switches);
    for (size_t index = 0; index < kSwitchCount; ++index) bytes[index] = digits[index] == L'1';
    return switches;
}

}  // namespace

std::wstring GetDriverEnvironment(HANDLE printer) {
    const auto driver = QueryDriver(printer);
    const bool known = driver && (driver->cVersion == 2 || driver->cVersion == 3);
    return known ? Format(L"Windows NT x86 Version-%u", driver->cVersion) : L"";
}

bool SettingsFileHeader::IsOurs() const {
    return TextOf(tag) == "QVES" && versionnum == kSettingsFormatVersion;
}

bool SettingsFileHeader::Complete(std::wstring_view fallbackName, std::wstring_view fallbackComment) {
    const bool lacksName = name[0] == 0, lacksComment = comment[0] == 0;
    if (lacksName) CopyText(name, fallbackName);
    if (lacksComment) CopyText(comment, fallbackComment);
    return lacksName || lacksComment;
}

PresetSectionSwitches ModelPresetSwitches() {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    return {.paper = 1,
            .copies = 1,
            .paperTypes = 1,
            .overlayForms = capabilities.bOverlay,
            .interSheetLists = capabilities.bPerPageSetting,
            .watermarks = 1,
            .publicWatermarks = 1};
}

SettingsFileHeader MakeSettingsHeader(HANDLE printer, std::wstring_view name, std::wstring_view comment) {
    SettingsFileHeader header{.versionnum = kSettingsFormatVersion, .switches = ModelPresetSwitches()};
    CopyText(header.name, name);
    CopyText(header.comment, comment);
    CopyText(header.model, DriverNameOf(printer));
    CopyText(header.version, kDriverVersion);
    CopyText(header.system, GetDriverEnvironment(printer));
    CopyText(header.language, GetModelLanguageTag());
    return header;
}

void SerializeDriverInfoSection(SectionMapper& mapper, SettingsFileHeader& header) {
    mapper.Enter(L"DriverInfo");
    mapper.Map(L"model", header.model);
    mapper.Map(L"version", header.version);
    mapper.Map(L"versionnum", header.versionnum);
    mapper.Map(L"system", header.system);
    mapper.Map(L"language", header.language);
    mapper.Enter(L"EasySetName");
    mapper.Map(L"name", header.name);
    mapper.Map(L"comment", header.comment);
}

void WritePresetSwitches(SettingsTextStore& store, const PresetSectionSwitches& switches) {
    SectionMapper writer = SectionMapper::Writer(store);
    std::optional<std::wstring> options = SwitchDigits(switches);
    writer.Enter(L"EasySetName");
    writer.MapText(kOptionsKey, options);
}

std::optional<PresetSectionSwitches> ReadPresetSwitches(const SettingsTextStore& store) {
    SectionMapper reader = SectionMapper::Reader(store);
    std::optional<std::wstring> options;
    if (reader.Enter(L"EasySetName")) reader.MapText(kOptionsKey, options);
    return options ? SwitchesOf(*options) : std::nullopt;
}

SettingsFileHeader ReadSettingsHeader(const SettingsTextStore& store) {
    SettingsFileHeader header;
    SectionMapper reader = SectionMapper::Reader(store);
    SerializeDriverInfoSection(reader, header);
    return header;
}

void WriteSettingsHeader(SettingsTextStore& store, SettingsFileHeader header) {
    SectionMapper writer = SectionMapper::Writer(store);
    SerializeDriverInfoSection(writer, header);
}

}  // namespace orbelis::ui
