#include "common/settings/oem_dev_section.h"

#include "common/model/ui_variants.h"
#include "common/paper/tray_media.h"
#include "common/records/doc_keys.h"
#include "common/records/option_values.h"
#include "common/stores/fix_setting_list.h"

namespace orbelis {
namespace {

bool IsCarried(KeyCondition condition, SettingsMode mode, const ModelCapabilities& capabilities) {
    using enum KeyCondition;
    switch (condition) {
        case PresetOnly: return mode == SettingsMode::Preset;
        case FileOnly: return mode == SettingsMode::File;
        case ImageShiftType1: return IsUiVariantKey("_DLG_IMGSHIFT_TYPE1");
        case NotImageShiftType1: return !IsUiVariantKey("_DLG_IMGSHIFT_TYPE1");
        case CoverType1: return IsUiVariantKey("_PRP_COVER_TYPE1");
        case NotCoverType1: return !IsUiVariantKey("_PRP_COVER_TYPE1");
        case ColorAdjustType1: return IsUiVariantKey("_DLG_CLRADJ_TYPE1");
        case NotColorAdjustType1: return !IsUiVariantKey("_DLG_CLRADJ_TYPE1");
        case ColorAdjustType2:
            return !IsUiVariantKey("_DLG_CLRADJ_TYPE1") && capabilities.bColorAdjust &&
                   capabilities.nColorAdjustType == 2;
        default: return true;
    }
}

bool IsApplied(KeyCondition condition, const OemDevScope& scope) {
    using enum KeyCondition;
    switch (condition) {
        case ReadWithPaper: return scope.switches.paper;
        case ReadWithCopies: return scope.switches.copies;
        case ReadWithPaperTypes: return scope.switches.paperTypes;
        case ReadUnlessColorFixed: return !IsInFixSettingList(scope.fixed, "SelectColor");
        default: return true;
    }
}

// A preset that leaves the trays' paper types alone must not contradict the one of the tray that it chooses.
bool MediaTypeFollowsTray(const DocDMode& settings, const ModelCapabilities& capabilities, const OemDevScope& scope) {
    return !scope.switches.paperTypes && !capabilities.bMediaTypeDetail && capabilities.bPaperSourceTraySetting &&
           settings.nDefaultSource != kTrayAuto;
}

void MapKey(SectionMapper& mapper, const DocKey& key, DocDMode& settings) {
    mapper.Map(std::wstring(key.name.begin(), key.name.end()), key.field, settings);
}

void WriteKeys(SectionMapper& mapper, DocDMode settings, const ModelCapabilities& capabilities, SettingsMode mode) {
    // The password stays behind, and the protection would be of no use without it.
    if (IsPasswordCopy(capabilities, settings)) settings.bCopyProtect = 0;
    for (const DocKey& key : DocKeys()) {
        if (IsCarried(key.condition, mode, capabilities)) MapKey(mapper, key, settings);
    }
}

void ReadKeys(SectionMapper& mapper, DocDMode& settings, const ModelCapabilities& capabilities,
              const OemDevScope& scope) {
    for (const DocKey& key : DocKeys()) {
        if (key.condition == KeyCondition::MediaTypeRule && MediaTypeFollowsTray(settings, capabilities, scope)) {
            const size_t slot = FindCustomPaperSlot(capabilities, settings.nDefaultSource, settings);
            if (slot < kTrayCount) settings.nMediaType = settings.PTInfoEach[slot].nPaperType2;
        } else if (IsCarried(key.condition, scope.mode, capabilities) && IsApplied(key.condition, scope)) {
            MapKey(mapper, key, settings);
        }
    }
    if (IsOutPaperSameAsOriginal(settings.nOutPaperSize)) settings.sizOutPaper = settings.sizPaper;
    if (settings.SubFontEntryNum > kSubstituteFontCount) settings.SubFontEntryNum = kSubstituteFontCount;
}

}  // namespace

bool IsPasswordCopy(const ModelCapabilities& capabilities, const DocDMode& settings) {
    return (capabilities.nCopyProtect == 2 || capabilities.nCopyProtect == 3) && settings.bCopyProtect &&
           settings.nCSE_CopyProtectOp == kCopySecurityPasswordCopy;
}

void SerializeOemDevSection(SectionMapper& mapper, DocDMode& settings, const ModelCapabilities& capabilities,
                            const OemDevScope& scope) {
    mapper.Enter(kOemDevSection);
    if (mapper.Reading()) {
        ReadKeys(mapper, settings, capabilities, scope);
    } else {
        WriteKeys(mapper, settings, capabilities, scope.mode);
    }
}

bool ReadOemDevOnly(const SettingsTextStore& store, DocDMode& settings, const ModelCapabilities& capabilities,
                    const OemDevScope& scope) {
    SectionMapper reader = SectionMapper::Reader(store);
    SerializeOemDevSection(reader, settings, capabilities, scope);
    return reader.Succeeded();
}

void WriteOemDevOnly(SettingsTextStore& store, DocDMode settings, const ModelCapabilities& capabilities,
                     SettingsMode mode) {
    SectionMapper writer = SectionMapper::Writer(store);
    SerializeOemDevSection(writer, settings, capabilities, {mode});
}

}  // namespace orbelis
