#include "common/model/model_loader.h"

#include <span>

#include "base/encoding.h"
#include "base/file.h"
#include "base/format.h"
#include "common/datafile/sections.h"
#include "common/model/capabilities/default_doc_settings.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/capabilities/dev_option_defaults.h"
#include "common/model/dialog_text_loader.h"
#include "common/model/finishing_positions.h"
#include "common/model/model_context.h"
#include "common/model/option_text_loader.h"
#include "common/model/typed_list_loader.h"
#include "common/model/watermark_loader.h"

namespace orbelis {
namespace {

constexpr size_t kMaxSettingLength = 255;
constexpr int kTenthsPerMillimetre = 10;

struct RangeSource {
    std::string_view section;
    ValueRange ModelRanges::*range;
    int scale = 1;
};

constexpr RangeSource kRangeSources[] = {
    {"BindShift_Front", &ModelRanges::BindShift_Front},
    {"BindShift_Back", &ModelRanges::BindShift_Back},
    {"ImgShiftPrn_FrontH", &ModelRanges::ImgShiftPrn_FrontH, kTenthsPerMillimetre},
    {"ImgShiftPrn_FrontV", &ModelRanges::ImgShiftPrn_FrontV, kTenthsPerMillimetre},
    {"ImgShiftPrn_BackH", &ModelRanges::ImgShiftPrn_BackH, kTenthsPerMillimetre},
    {"ImgShiftPrn_BackV", &ModelRanges::ImgShiftPrn_BackV, kTenthsPerMillimetre},
    {"ImgShiftMFP_FrontH", &ModelRanges::ImgShiftMFP_FrontH, kTenthsPerMillimetre},
    {"ImgShiftMFP_FrontV", &ModelRanges::ImgShiftMFP_FrontV, kTenthsPerMillimetre},
    {"ImgShiftMFP_FrontI", &ModelRanges::ImgShiftMFP_FrontI, kTenthsPerMillimetre},
    {"ImgShiftMFP_FrontO", &ModelRanges::ImgShiftMFP_FrontO, kTenthsPerMillimetre},
    {"ImgShiftMFP_BackH", &ModelRanges::ImgShiftMFP_BackH, kTenthsPerMillimetre},
    {"ImgShiftMFP_BackV", &ModelRanges::ImgShiftMFP_BackV, kTenthsPerMillimetre},
    {"ImgShiftMFP_BackI", &ModelRanges::ImgShiftMFP_BackI, kTenthsPerMillimetre},
    {"ImgShiftMFP_BackO", &ModelRanges::ImgShiftMFP_BackO, kTenthsPerMillimetre},
    {"DivideFinish", &ModelRanges::DivideFinish},
    {"TABImageShift", &ModelRanges::TABImageShift},
    {"PBSpinWidth", &ModelRanges::PBSpinWidth},
    // Data files give the spine width under this name as well, and this one, read later, wins.
    {"TABImageShiftValue", &ModelRanges::PBSpinWidth},
    {"PIFInsertPage", &ModelRanges::PIFInsertPage},
    {"PIBInsertPage", &ModelRanges::PIBInsertPage},
};

bool Fail(ModelContext& model, std::wstring_view what) {
    model.loadFailure = Format(L"the data file %s is damaged: %s", kDeviceDataFileName, what);
    return false;
}

int Scaled(int value, int scale) {
    return static_cast<int>(std::clamp<int64_t>(int64_t{value} * scale, INT_MIN, INT_MAX));
}

void LoadRanges(const DataFileReader& file, ModelRanges& ranges) {
    for (const RangeSource& source : kRangeSources) {
        if (const auto range = ReadRangeSection(file, source.section)) {
            ranges.*source.range = {Scaled(range->minimum, source.scale), Scaled(range->maximum, source.scale)};
        }
    }
}

void ApplyPositions(std::span<const FinishingPositionEntry> positions, std::vector<FinishingEntry>& list) {
    for (const FinishingPositionEntry& position : positions) {
        const auto entry = std::ranges::find(list, position.szName, &OptionRecord::szKeyword);
        if (entry != list.end()) entry->edgeRules = position.edgeRules;
    }
}

void ApplyStaplePunchPositions(ModelCapabilities& capabilities) {
    if (capabilities.bBindingEdge) return;
    ApplyPositions(kStaplePositions, capabilities.pStapleList);
    ApplyPositions(kPunchPositions, capabilities.pHolePunchList);
}

std::optional<std::string> ReadLongSetting(const DataFileReader& file, std::string_view section,
                                           std::string_view name) {
    const auto value = FindSetting(ReadSettings(file, section, SettingLayout::Long), name);
    return value ? std::optional(value->substr(0, kMaxSettingLength)) : std::nullopt;
}

void LoadWebLinks(const DataFileReader& file, ModelContext& model) {
    model.szConsumablesUrl = ReadLongSetting(file, "ConsumSetting", "URL").value_or("");
    model.szDLManagerFileName = ReadLongSetting(file, "DLManagerSetting", "DLFileName").value_or("");
    if (const DataFileSection* shop = file.FindDataSection("ZetShop")) {
        const auto item = file.Read<qpd::ShopItem>(file.Read<qpd::Offset>(shop->table).value_or(0));
        model.bSuppliesShopLink = item && item->linkEnabled;
    }
}

ModelCapabilities BuildCapabilities(const DataFileReader& file, const FeatureTable& options, LibraryKind kind) {
    if (kind != LibraryKind::UserInterface) return BuildModelCapabilities(file);
    return BuildModelCapabilities(
        file, {.bindingPositions = &options["BindingPositionOptions"], .userCountry = GetUserCountryCode()});
}

std::string ChooseDefaultPaper(const ModelContext& model, const ModelLibrary& library) {
    if (library.defaultPaper) return library.defaultPaper(model);
    const bool byCountry = library.kind == LibraryKind::UserInterface || library.kind == LibraryKind::Plugin;
    return byCountry ? GetDefaultPaperNameForLocale(*model.pCapabilities, *model.dataFile) : std::string();
}

// The default settings come before any option table is rebuilt: they are looked up in the built-in ones.
bool LoadCommonData(const DataFileReader& file, ModelContext& model, const ModelLibrary& library) {
    ModelCapabilities& capabilities = *model.pCapabilities;
    capabilities = BuildCapabilities(file, model.options, library.kind);

    const std::string paper = ChooseDefaultPaper(model, library);
    LoadDefaultDocSettings(model, file, paper);
    ReadDevOptionDefaults(file, capabilities, paper, model.DevOptionDefault);
    model.cipher = LoadCipherSettings(file);
    // An empty name is none: the per-user keys always lie under a vendor's key.
    if (const auto vendor = ReadLongSetting(file, "RegistryKeySetting", "VendorName"); vendor && !vendor->empty()) {
        model.szMakerName = FromAnsi(*vendor);
    }

    auto deviceOptions = LoadDeviceOptions(file, capabilities, model.DevOptionDefault);
    if (!deviceOptions) return Fail(model, L"its device options cannot be read");
    *model.pDeviceOptions = std::move(*deviceOptions);
    return true;
}

bool LoadMediaTypes(const DataFileReader& file, ModelContext& model) {
    auto mediaTypes = BuildMediaTypeLists(file, *model.pCapabilities);
    if (!mediaTypes) return Fail(model, L"its media-type lists cannot be read");
    *model.pMediaTypes = std::move(*mediaTypes);
    return true;
}

void LoadDeviceDialogData(const DataFileReader& file, ModelContext& model) {
    LoadDeviceDialogTexts(file, model.texts);
    LoadProfileLists(file, model.options);
    LoadDestinationLists(file, model.options);
}

void LoadUiData(const DataFileReader& file, ModelContext& model, std::wstring_view directory) {
    ApplyStaplePunchPositions(*model.pCapabilities);
    LoadUiTexts(file, model);
    LoadRanges(file, model.ranges);
    LoadWatermarks(file, model);
    LoadOptionTexts(file, model);
    LoadTypedLists(file, *model.pCapabilities, model.options);
    LoadWebLinks(file, model);
    if (const auto rules = OpenDataFile(JoinPath(directory, kRuleFileName), model.wszModelName, SectionFormat::None)) {
        model.constraints = LoadConstraintRules(*rules);
    }
}

}  // namespace

bool LoadModelData(ModelContext& model, std::wstring_view directory, const ModelLibrary& library) {
    const std::wstring path = JoinPath(directory, kDeviceDataFileName);
    model.dataFile = OpenDataFile(path, model.wszModelName);
    if (!model.dataFile) {
        if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
            model.loadFailure = Format(L"the data file %s is missing", path);
            return false;
        }
        return Fail(model, L"it is cut off, or its frame is broken");
    }
    const DataFileReader& file = *model.dataFile;

    if (!LoadCommonData(file, model, library)) return false;
    if (library.kind == LibraryKind::Rendering) return true;

    if (!LoadMediaTypes(file, model)) return false;
    FillMessageTable(file, "MessageStr", model.texts.MessageStr);
    if (library.kind == LibraryKind::Device) LoadDeviceDialogData(file, model);
    if (library.kind == LibraryKind::UserInterface) LoadUiData(file, model, directory);
    return true;
}

}  // namespace orbelis
