#include "common/model/capabilities/dev_option_defaults.h"

#include <algorithm>

#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

constexpr int kFallbackBaseMedia = 257;

void SetTrayMedia(const DataFileReader& file, std::string_view paperKeyword, DevOption& defaults) {
    const auto valueOf = [&](std::string_view section) { return ReadDefaultValue(file, section).value_or(0); };
    const auto paper = FindPaperSizeRecord(file, paperKeyword);
    const auto size = static_cast<std::int16_t>(paper ? paper->value : 0);
    const auto type = static_cast<std::int16_t>(valueOf("MediaType2"));
    const auto weight = static_cast<std::int16_t>(valueOf("MediaWeight"));
    const auto color = static_cast<std::int16_t>(valueOf("MediaColor"));
    const auto punched = static_cast<std::uint8_t>(valueOf("MediaPrePunched"));
    for (TrayPaper& tray : defaults.Trays) {
        if (size != 0) tray.PaperSize = size;
        if (type != 0) tray.PaperType = type;
        if (weight != 0) tray.PaperWeight = weight;
        if (color != 0) tray.PaperColor = color;
        if (punched != 0) tray.PaperPrePunched = punched;
    }
}

void SetDeviceSettings(const DataFileReader& file, const ModelCapabilities& caps, DevOption& defaults) {
    const bool configType2 = IsUiVariantKey("_PRP_CONFIG_TYPE2");
    const struct {
        std::string_view section;
        DevOptionField field;
        bool applies = true;
    } rows[] = {
        {"AutoAcquisition", DEV_OPTION_FIELD(AutoAcquisition)},
        {"EMFSpool", DEV_OPTION_FIELD(EMFSpool)},
        {"EncryptionKey", DEV_OPTION_FIELD(EncryptionKey)},
        {"ConfirmFaxNumber", DEV_OPTION_FIELD(ConfirmFaxNumber)},
        {"FixSecurePrint", DEV_OPTION_FIELD(FixSecurePrint), configType2 && caps.nFixSecurePrint == 1},
        {"PopupUserSettingDlg", DEV_OPTION_FIELD(PopupUserSettingDlg), configType2},
        {"SecurePrintModeChoice", DEV_OPTION_FIELD(SecurePrintModeChoice)},
        {"ChkFixUserName", DEV_OPTION_FIELD(ChkFixUserName), caps.bFixUserNamePassword},
        {"ChkFixPassword", DEV_OPTION_FIELD(ChkFixPassword), caps.bFixUserNamePassword},
        {"Overlay_Shared", DEV_OPTION_FIELD(Overlay_Shared), caps.bOverlay_Shared},
        {"OutputMethodPreserve", DEV_OPTION_FIELD(OutputMethodPreserve)},
        {"ChkWakeUpDevice", DEV_OPTION_FIELD(ChkWakeUpDevice)},
    };
    for (const auto& row : rows) {
        const auto value = ReadDefaultValue(file, row.section);
        if (row.applies && value) row.field.Set(defaults, *value);
    }
    if (configType2 && caps.nFixSecurePrint == 2) defaults.FixSecurePrint = 0;
}

// The default item of "CustomMediaType" names the base as a keyword is held, to 31 characters; without the section
// the base is "Plain".
int BaseOfCustomMedia(const DataFileReader& file, const ModelCapabilities& caps) {
    constexpr std::string_view kSection = "CustomMediaType";
    std::string keyword = "Plain";
    if (file.FindDataSection(kSection)) {
        const auto item = ReadDefaultItem<qpd::TextItem>(file, kSection);
        keyword = item ? file.ReadDataStringA(item->key).substr(0, kMaxKeywordLength) : std::string();
    }
    const auto base = std::ranges::find(caps.pMediaTypeList, keyword, &OptionRecord::szKeyword);
    return base == caps.pMediaTypeList.end() ? kFallbackBaseMedia : base->nValue;
}

// Each twin of a custom type names its slot; of two with the same value, the later one.
void SetCustomMedia(const DataFileReader& file, const ModelCapabilities& caps, DevOption& defaults) {
    if (!caps.bCustomMediaType || !file.FindDataSection("MediaType2")) return;
    for (const MediaTypeEntry& type : caps.pMediaTypeList) {
        const int slot = type.nValue - kMediaTypeFirstCustomTwin;
        if (slot >= 0 && slot < static_cast<int>(kCustomMediaCount)) {
            CopyText(defaults.CustomMediaList[slot].name, type.szText);
        }
    }
    const auto base = static_cast<std::int16_t>(BaseOfCustomMedia(file, caps));
    for (CustomMedia& custom : defaults.CustomMediaList) custom.media = base;
}

}  // namespace

void ReadDevOptionDefaults(const DataFileReader& file, const ModelCapabilities& capabilities,
                           std::string_view paperKeyword, DevOption& defaults) {
    SetTrayMedia(file, paperKeyword, defaults);
    SetDeviceSettings(file, capabilities, defaults);
    SetCustomMedia(file, capabilities, defaults);
}

}  // namespace orbelis
