#include "dproc/mfp/uni/settings/settings_bundle.h"

#include "base/encoding.h"
#include "base/format.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/printer_secrets.h"
#include "dproc/mfp/uni/settings/list_sections.h"

namespace orbelis::ui {
namespace {

#define SWITCH(member)                        \
    std::pair {                               \
        L"" #member, DEV_OPTION_FIELD(member) \
    }
// clang-format off
constexpr std::pair<const wchar_t*, DevOptionField> kInitialSettings[] = {
    SWITCH(EMFSpool), SWITCH(DisplayConstMsg), SWITCH(UseServerForm), SWITCH(FirstSheetAll), SWITCH(HardSecurityMode),
    SWITCH(FixSecurePrint), SWITCH(PopupUserSettingDlg), SWITCH(SecurePrintModeChoice), SWITCH(VerifyAuthentic),
    SWITCH(PopupAuthenticDlg), SWITCH(ChkFixUserName), SWITCH(ChkFixPassword), SWITCH(OutputMethodPreserve),
};
// clang-format on

// A section with one key of the same name.
void MapSingle(SectionMapper& mapper, std::wstring_view name, auto& member) {
    mapper.Enter(name);
    mapper.Map(name, member);
}

// A value that does not decode clears what is stored, as an empty one does: the rest of the file is still good.
void MapHex(SectionMapper& mapper, std::wstring_view key, std::optional<Bytes>& bytes, size_t capacity) {
    std::optional<std::wstring> digits = bytes ? std::optional(FromAnsi(ToHex(*bytes))) : std::nullopt;
    mapper.MapText(key, digits);
    if (!mapper.Reading() || !digits) return;
    const auto decoded = digits->size() <= 2 * capacity ? FromHex(ToUtf8(*digits)) : std::nullopt;
    bytes = decoded.value_or(Bytes());
}

void MapDeviceOption(SectionMapper& mapper, const DeviceOptionEntry& option, uint32_t& index) {
    std::optional<std::wstring> keyword;
    if (index < option.pValues.size()) keyword = FromAnsi(option.pValues[index].szKeyword);
    mapper.MapText(FromAnsi(option.szKeyword), keyword);
    if (!mapper.Reading() || !keyword) return;
    if (const OptionRecord* value = FindOption(option.pValues, ToAnsi(*keyword))) index = value - option.pValues.data();
}

void SerializeDeviceOptionSection(SectionMapper& mapper, DevOption& options) {
    const DeviceOptionList& list = *CurrentModel().pDeviceOptions;
    const size_t capacity = std::min(list.size(), kMaxDeviceOptions);
    const size_t count = std::min<size_t>(options.OptionCount, capacity);
    mapper.Enter(L"DeviceOption");
    options.OptionCount = mapper.MapCount(L"OptionCount", count, capacity).value_or(count);
    for (size_t i = 0; i < options.OptionCount; ++i) MapDeviceOption(mapper, list[i], options.OptionIndex[i]);
}

void SerializeSourceTraySection(SectionMapper& mapper, DevOption& options) {
    mapper.Enter(L"SourceTraySetting");
    for (int number = 1; TrayPaper & tray : options.Trays) {
        mapper.Map(Format(L"PaperSize%d", number), tray.PaperSize);
        mapper.Map(Format(L"PaperDir%d", number), tray.PaperDir);
        mapper.Map(Format(L"PaperType%d", number), tray.PaperType);
        mapper.Map(Format(L"PaperWeight%d", number), tray.PaperWeight);
        mapper.Map(Format(L"PaperColor%d", number), tray.PaperColor);
        mapper.Map(Format(L"PaperPrePunched%d", number), tray.PaperPrePunched);
        ++number;
    }
}

void SerializeAcquisitionSection(SectionMapper& mapper, SettingsBundle& bundle) {
    mapper.Enter(L"AcquistionSetting");  // spelt so in every file
    mapper.Map(L"AutoAcquisition", bundle.devOption.AutoAcquisition);
    mapper.Map(L"CustomAcquisition", bundle.devOption.CustomAcquisition);
    mapper.Map(L"IPAddress", bundle.devOption.IPAddress);
    MapHex(mapper, L"OpenAPIDrvUserPass", bundle.driverPassword, DrvUserPassRecord::kCapacity);
    MapHex(mapper, L"ReadCommunityName", bundle.community, kCommunityCapacity);
}

void SerializeInitialSettingSection(SectionMapper& mapper, DevOption& options) {
    mapper.Enter(L"InitialSetting");
    for (const auto& [key, field] : kInitialSettings) mapper.Map(key, field, options);
}

void SerializeCustomPaperSection(SectionMapper& mapper, CustomPaperData& data) {
    mapper.Enter(L"CustomPaper");
    const size_t count = data.Used().size();
    data.PaperCount = static_cast<int16_t>(mapper.MapCount(L"PaperCount", count, kMaxCustomPapers).value_or(count));
    for (int number = 1; number <= data.PaperCount; ++number) {
        CustomPaper& paper = data.papers[number - 1];
        mapper.Map(Format(L"name%d", number), paper.name);
        mapper.Map(Format(L"width%d", number), paper.width);
        mapper.Map(Format(L"length%d", number), paper.length);
        mapper.Map(Format(L"image%d.left", number), paper.image.left);
        mapper.Map(Format(L"image%d.top", number), paper.image.top);
        mapper.Map(Format(L"image%d.right", number), paper.image.right);
        mapper.Map(Format(L"image%d.bottom", number), paper.image.bottom);
        mapper.Map(Format(L"paper%d", number), paper.paper);
        mapper.Map(Format(L"unit%d", number), paper.unit);
    }
}

void SerializeCustomMediaSection(SectionMapper& mapper, DevOption& options) {
    mapper.Enter(L"CustomMedia");
    for (int number = 1; CustomMedia & media : options.CustomMediaList) {
        mapper.Map(Format(L"name%d", number), media.name);
        mapper.Map(Format(L"media%d", number), media.media);
        ++number;
    }
}

void SerializeWakeOnLanSection(SectionMapper& mapper, SettingsBundle& bundle) {
    mapper.Enter(L"WakeOnLanSetting");
    mapper.Map(L"ChkWakeUpDevice", bundle.devOption.ChkWakeUpDevice);
    MapHex(mapper, L"MacAddress", bundle.macAddress, kMacAddressCapacity);
}

}  // namespace

bool SerializeSettingsFile(SectionMapper mapper, SettingsBundle& bundle) {
    SerializeDriverInfoSection(mapper, bundle.header);
    SerializeOemDevSection(mapper, bundle.settings, *CurrentModel().pCapabilities, {SettingsMode::File});
    if (IsUiVariantKey("OTHERTAB_ENABLE")) {
        MapSingle(mapper, L"ExcelJobCtrl", bundle.excelJobCtrl);
        MapSingle(mapper, L"AuthUseEngine", bundle.authUseEngine);
    }
    SerializeListSections(mapper, bundle.lists, kAllSections);
    SerializeDeviceOptionSection(mapper, bundle.devOption);
    SerializeSourceTraySection(mapper, bundle.devOption);
    SerializeAcquisitionSection(mapper, bundle);
    SerializeInitialSettingSection(mapper, bundle.devOption);
    MapSingle(mapper, L"Lumeview", bundle.devOption.Lumeview);
    SerializeCustomPaperSection(mapper, bundle.customPapers);
    SerializeCustomMediaSection(mapper, bundle.devOption);
    SerializeWakeOnLanSection(mapper, bundle);
    return mapper.Succeeded();
}

bool SerializePresetSections(SectionMapper mapper, SettingsBundle& bundle, const FixSettingRecord& fixed) {
    const PresetSectionSwitches& switches = bundle.header.switches;
    SerializeDriverInfoSection(mapper, bundle.header);
    SerializeOemDevSection(mapper, bundle.settings, *CurrentModel().pCapabilities,
                           {SettingsMode::Preset, switches, fixed});
    SerializeListSections(mapper, bundle.lists, switches);
    return mapper.Succeeded();
}

}  // namespace orbelis::ui
