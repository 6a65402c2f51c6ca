#include "dproc/mfp/uni/constraints/feature_bindings.h"

#include <algorithm>
#include <span>

#include "base/text.h"
#include "common/model/ui_variants.h"
#include "common/paper/tray_media.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/adjusted_object.h"
#include "dproc/mfp/uni/constraints/feature_fields.h"

namespace orbelis::ui {
namespace {

using Bindings = std::vector<FeatureBinding>;

/// A member of a nested record, as a field of the record around it.
template <class Inner>
DocField Within(size_t offset, FieldRef<Inner> member) {
    return DocField{member.offset, member.size, member.kind}.Shifted(offset);
}

template <std::invocable<const BindingSource&> Choose>
FieldBinder Chosen(Choose choose) {
    return [choose](const BindingSource& source) { return ValueField(choose(source), source.settings); };
}

FieldBinder Always(DocField field) {
    return Chosen([field](const BindingSource&) { return field; });
}

FieldBinder Always(DevOptionField field) {
    return [field](const BindingSource& source) { return ValueField(field, source.devOption); };
}

template <class Record>
void AddFields(Bindings& bindings, std::span<const FeatureField<Record>> fields) {
    for (const FeatureField<Record>& row : fields) {
        if (!row.variant.empty() && !IsUiVariantKey(row.variant)) continue;
        bindings.push_back({row.feature, Always(row.field), std::is_same_v<Record, DevOption>});
    }
}

void AddDeviceOptions(Bindings& bindings, const DeviceOptionList& options) {
    for (size_t index = 0; index < std::min(options.size(), kMaxDeviceOptions); ++index) {
        const DevOptionField field =
            DEV_OPTION_FIELD(OptionIndex[0]).Shifted(index * sizeof(DevOption::OptionIndex[0]));
        bindings.push_back({options[index].szKeyword, Always(field), true});
    }
}

size_t TraySlotOffset(size_t slot) {
    return offsetof(DocDMode, PTInfoEach) + slot * sizeof(PaperTypeInfo);
}

FieldBinder OfChosenTray(FieldRef<PaperTypeInfo> member) {
    return Chosen([member](const BindingSource& source) {
        const size_t slot = FindCustomPaperSlot(source.capabilities, source.settings.nDefaultSource, source.settings);
        const bool automatic = slot == kTrayCount || source.facts.mediaDialog == MediaDialog::AutomaticTray;
        return Within(automatic ? offsetof(DocDMode, PTInfoAuto) : TraySlotOffset(slot), member);
    });
}

FieldBinder MediaTypeOfTray(std::string_view trayKeyword) {
    return Chosen([trayKeyword](const BindingSource& source) {
        for (size_t slot = 0; slot < kTrayCount; ++slot) {
            if (TextOf(source.settings.PTInfoEach[slot].szKey) != trayKeyword) continue;
            return Within(TraySlotOffset(slot), RECORD_FIELD(PaperTypeInfo, nPaperType2));
        }
        return DocField();
    });
}

void AddMedia(Bindings& bindings, const ModelCapabilities& capabilities) {
    if (capabilities.bMediaTypeDetail) {
        bindings.insert(bindings.end(),
                        {{"MediaType", OfChosenTray(RECORD_FIELD(PaperTypeInfo, nPaperType2))},
                         {"MediaWeight", OfChosenTray(RECORD_FIELD(PaperTypeInfo, nPaperWeight))},
                         {"MediaColor", OfChosenTray(RECORD_FIELD(PaperTypeInfo, nPaperColor))},
                         {"MediaPrePunched", OfChosenTray(RECORD_FIELD(PaperTypeInfo, nPaperPrePunched))}});
        return;
    }
    bindings.insert(bindings.end(), {{"MediaType", Always(DOC_FIELD(nMediaType))},
                                     {"MediaType_Tray1", MediaTypeOfTray("InTray1")},
                                     {"MediaType_Tray2", MediaTypeOfTray("InTray2")},
                                     {"MediaType_Tray3", MediaTypeOfTray("InTray3")},
                                     {"MediaType_Tray4", MediaTypeOfTray("InTray4")},
                                     {"MediaType_LCT", MediaTypeOfTray("InTrayLCT")},
                                     {"MediaType_Manual", MediaTypeOfTray("InTrayManual")}});
}

FeatureBinding Length(std::string_view feature, DocField inInches, DocField metric, DocField inch) {
    return {feature,
            Chosen([=](const BindingSource& source) { return inInches.Get(source.settings) ? inch : metric; })};
}

// Every length is stored twice, the second time under its name with "_Inch".
#define LENGTH(feature, unit, member) Length(feature, DOC_FIELD(unit), DOC_FIELD(member), DOC_FIELD(member##_Inch))
#define IMAGE_SHIFT(feature, member) LENGTH(feature, byImageShiftUnit, member)

void AddShifts(Bindings& bindings, const ModelCapabilities& capabilities) {
    bindings.insert(bindings.end(), {LENGTH("BindShift_Front", byBindingUnit, nBindingUp),
                                     LENGTH("BindShift_Back", byBindingUnit, nBindingDown)});
    if (IsUiVariantKey("_DLG_IMGSHIFT_TYPE1")) {
        bindings.insert(
            bindings.end(),
            {IMAGE_SHIFT("ImgShiftPrn_FrontH", nFrontImgShiftX), IMAGE_SHIFT("ImgShiftPrn_FrontV", nFrontImgShiftY),
             IMAGE_SHIFT("ImgShiftPrn_BackH", nBackImgShiftX), IMAGE_SHIFT("ImgShiftPrn_BackV", nBackImgShiftY)});
    }
    const bool withGaps = IsUiVariantKey("_DLG_IMGSHIFT_TYPE2");
    if (!withGaps && !IsUiVariantKey("_DLG_IMGSHIFT_TYPE3")) return;
    AddFields<DocDMode>(bindings, kDeviceImageShiftFields);
    bindings.insert(
        bindings.end(),
        {IMAGE_SHIFT("ImgShiftMFP_FrontH", ImgShiftFronSide.nX), IMAGE_SHIFT("ImgShiftMFP_FrontV", ImgShiftFronSide.nY),
         IMAGE_SHIFT("ImgShiftMFP_BackH", ImgShiftBackSide.nX), IMAGE_SHIFT("ImgShiftMFP_BackV", ImgShiftBackSide.nY)});
    if (!withGaps) return;
    bindings.push_back(IMAGE_SHIFT("ImgShiftMFP_FrontI", ImgShiftFronSide.nInterval));
    if (capabilities.bImgShiftMFP_FrontO)
        bindings.push_back(IMAGE_SHIFT("ImgShiftMFP_FrontO", ImgShiftFronSide.nOffset));
    if (capabilities.bImgShiftMFP_BackI)
        bindings.push_back(IMAGE_SHIFT("ImgShiftMFP_BackI", ImgShiftBackSide.nInterval));
    if (capabilities.bImgShiftMFP_BackO) bindings.push_back(IMAGE_SHIFT("ImgShiftMFP_BackO", ImgShiftBackSide.nOffset));
}

// Figures without settings of their own have no value to check.
FieldBinder OfAdjustedObject(FieldRef<ObjectColorAdjustment> member) {
    return Chosen([member](const BindingSource& source) {
        const auto block = AdjustedObjectOffset(source.settings, source.capabilities);
        return block ? Within(*block, member) : DocField();
    });
}

FieldBinder ProfileOfAdjustedObject(DocField text, DocField photo, DocField figure) {
    return Chosen([=](const BindingSource& source) {
        const int object = ProfileObject(source.settings);
        return object == kObjectPhoto ? photo : object == kObjectFigure ? figure : text;
    });
}

void AddColorAdjustment(Bindings& bindings, const ModelCapabilities& capabilities) {
    static constexpr FeatureField<ObjectColorAdjustment> kAdjustments[] = {
        {"ColAdj_ColorMatchType", RECORD_FIELD(ObjectColorAdjustment, Match.nType)},
        {"ColAdj_Brightness", RECORD_FIELD(ObjectColorAdjustment, Match.nBrightness)},
        {"ColAdj_Contrast", RECORD_FIELD(ObjectColorAdjustment, Match.nContrast)},
        {"ColAdj_Saturation", RECORD_FIELD(ObjectColorAdjustment, Match.nSaturation)},
        {"ColAdj_Cyan", RECORD_FIELD(ObjectColorAdjustment, Balance.nCyan)},
        {"ColAdj_Magenta", RECORD_FIELD(ObjectColorAdjustment, Balance.nMagenta)},
        {"ColAdj_Yellow", RECORD_FIELD(ObjectColorAdjustment, Balance.nYellow)},
        {"ColAdj_Black", RECORD_FIELD(ObjectColorAdjustment, Balance.nBlack)},
        {"ColAdj_PureBlack", RECORD_FIELD(ObjectColorAdjustment, Others.nPureBlack)},
        {"ColAdj_Screen", RECORD_FIELD(ObjectColorAdjustment, Others.nScreen)},
        {"ColAdj_Smoothing", RECORD_FIELD(ObjectColorAdjustment, Others.nSmoothing)},
        {"ColAdj_Screen2", RECORD_FIELD(ObjectColorAdjustment, Others.nScreen2)},
    };
    if (IsUiVariantKey("_DLG_CLRADJ_TYPE2")) {
        for (const auto& row : kAdjustments) bindings.push_back({row.feature, OfAdjustedObject(row.field)});
    }
    if (!capabilities.bColorAdjustIccProf) {
        bindings.push_back({"Graph_Destination", Always(DOC_FIELD(nGraphDestColor))});
        return;
    }
    bindings.insert(
        bindings.end(),
        {{"ColAdj_RGBProf",
          ProfileOfAdjustedObject(DOC_FIELD(nCharRGBColor), DOC_FIELD(nImageRGBColor), DOC_FIELD(nGraphicsRGBColor))},
         {"ColAdj_DestinationProf",
          ProfileOfAdjustedObject(DOC_FIELD(nCharDestColor), DOC_FIELD(nImageDestColor), DOC_FIELD(nGraphDestColor))},
         {"ColAdj_Simu_CMYKGray", Always(DOC_FIELD(nSimCMYKGray))}});
}

/// The colour mode is chosen either from a list or with radio buttons, and only that feature has a value.
FieldBinder ColorMode(bool fromList) {
    const bool listOnOwnBlock = !IsUiVariantKey("_PRP_QUALTY_PRN_C");
    return Chosen([=](const BindingSource& source) {
        const bool list =
            source.capabilities.nSelectColorUI == kSelectColorComboBox || (listOnOwnBlock && source.ownBlock);
        return list == fromList ? DOC_FIELD(nColorMode) : DocField();
    });
}

void AddColors(Bindings& bindings, const ModelCapabilities& capabilities) {
    bindings.insert(bindings.end(), {{"SelectColor", ColorMode(true)}, {"SelectColor_RB", ColorMode(false)}});
    if (capabilities.b2ColorSelectable) bindings.push_back({"TwoColors", Always(DOC_FIELD(nSelectTwoColors))});
    // One of its options stands for any colour, and is no value to store.
    bindings.push_back({"WM_Color", [](const BindingSource& source) {
                            return ValueField(DOC_FIELD(WmkInfo.crColor), source.settings).ReadOnly();
                        }});
}

FieldBinder OfSelectedCustomPaper(FieldRef<CustomPaper> member) {
    return [member](const BindingSource& source) {
        return source.change && source.facts.customPaper ? ValueField(member, *source.facts.customPaper) : ValueField();
    };
}

}  // namespace

std::vector<FeatureBinding> ListFeatureBindings(const ModelContext& model) {
    const ModelCapabilities& capabilities = *model.pCapabilities;
    Bindings bindings;
    AddDeviceOptions(bindings, *model.pDeviceOptions);
    AddFields<DocDMode>(bindings, kDocumentFields);
    AddFields<DevOption>(bindings, kPrinterFields);
    AddMedia(bindings, capabilities);
    AddShifts(bindings, capabilities);
    AddColors(bindings, capabilities);
    AddColorAdjustment(bindings, capabilities);
    bindings.insert(bindings.end(), {{IsUiVariantKey("_DLG_USRSET_TYPE1") ? "JobRetention" : "OutputMethod",
                                      Always(DOC_FIELD(nOutputMethod))},
                                     {"Paper_Width", OfSelectedCustomPaper(RECORD_FIELD(CustomPaper, width)), true},
                                     {"Paper_Length", OfSelectedCustomPaper(RECORD_FIELD(CustomPaper, length)), true}});
    for (const auto& row : kPerPageColumns) bindings.push_back({.feature = row.feature, .column = row.field});
    return bindings;
}

}  // namespace orbelis::ui
