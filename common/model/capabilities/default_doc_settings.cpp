#include "common/model/capabilities/default_doc_settings.h"

#include <windows.h>

#include <algorithm>
#include <numeric>
#include <optional>

#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/model/capabilities/default_paper.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/model/watermark_loader.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

constexpr char kSeriesCode[] = "T41";

struct ResidentFont {
    std::string_view systemName;
    std::string_view printerName;
    std::uint8_t id;
};

// The Japanese faces are spelt in Shift-JIS, whatever the system's code page.
constexpr ResidentFont kResidentFonts[] = {
    {"Arial", "Arial", 5},
    {"Courier New", "Courier", 11},
    {"Times New Roman", "Times New Roman", 23},
    {"Symbol", "Symbol", 20},
    {"Wingdings", "Wingdings", 26},
    {"\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E", "HGGothic-Bold", 29},
    {"\x82\x6C\x82\x72 \x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", "HGPGothic-Bold", 30},
    {"\x82\x6C\x82\x72 \x96\xBE\x92\xA9", "HGMincho-Light", 31},
    {"\x82\x6C\x82\x72 \x82\x6F\x96\xBE\x92\xA9", "HGPMincho-Light", 32},
};

enum class Inch { Hundredths = 100, Thousandths = 1000 };

int TenthMmTo(Inch unit, int length) {
    return static_cast<int>((std::int64_t{length} * static_cast<int>(unit) + 127) / 254);
}

Size16 SizeOf(const qpd::PaperHead& paper) {
    return {static_cast<std::int16_t>(paper.width), static_cast<std::int16_t>(paper.length)};
}

Rect16 MarginsOf(const qpd::PaperHead& paper) {
    const auto [left, top, right, bottom] = paper.margins;
    return {static_cast<std::int16_t>(left), static_cast<std::int16_t>(top), static_cast<std::int16_t>(right),
            static_cast<std::int16_t>(bottom)};
}

/// Each Set... method covers one subject and leaves alone what the file says nothing about.
class DefaultsLoader {
public:
    DefaultsLoader(ModelContext& model, const DataFileReader& file)
        : file_(file), model_(model), caps_(*model.pCapabilities), doc_(model.DocDModeDefault) {}

    void SetPaper(std::string_view keyword);
    void SetTabPaper(int paper);
    void SetResolution();
    void SetMedia();
    void SetJob();
    void SetBinding();
    void SetImageShift();
    void SetFinishing();
    void SetCovers();
    void SetPerPage();
    void SetWatermark();
    void SetFontFaces();
    void SetStamps();
    void SetCopyProtection();
    void SetQuality();
    void SetColor();
    void SetProfiles();
    void SetResidentFonts();
    void SetOtherOptions();

private:
    // The kinds of default that a section can give.

    std::optional<int> Value(std::string_view section) const { return ReadDefaultValue(file_, section); }

    std::optional<int> Range(std::string_view section) const {
        const auto range = ReadRangeSection(file_, section);
        return range ? std::optional(range->defaultValue) : std::nullopt;
    }

    const auto* DefaultOption(std::string_view section, const auto& options) const {
        return FindOption(options, ReadSectionString(file_, section).value_or(""));
    }

    std::optional<int> Key(std::string_view section, const auto& options) const {
        const OptionRecord* option = DefaultOption(section, options);
        return option ? std::optional(option->nValue) : std::nullopt;
    }

    std::optional<int> Key(TableName table) const { return Key(table.Name(), model_.options[table]); }

    std::optional<int> KeyIs(std::string_view section, std::string_view keyword) const {
        const auto key = ReadSectionString(file_, section);
        return key ? std::optional<int>(EqualsNoCase(*key, keyword)) : std::nullopt;
    }

    std::optional<int> Tray(std::string_view section) const {
        return caps_.inputTrays.FindTrayBinByFeatureOption(section, ReadSectionString(file_, section).value_or(""));
    }

    void Set(DocField field, std::optional<int> value) {
        if (value) field.Set(doc_, *value);
    }

    /// A length that the record keeps in 0.1 mm and in inches; the file gives it in `step` x 0.1 mm.
    void SetLength(DocField metric, DocField inches, std::string_view section, int step, Inch unit) {
        const auto given = Range(section);
        if (!given) return;
        const auto length = static_cast<int>(std::int64_t{*given} * step);
        metric.Set(doc_, length);
        inches.Set(doc_, TenthMmTo(unit, length));
    }

    void SetRgbProfile(DocField mode, DocField name, TableName table) {
        const OptionRecord* profile = DefaultOption(table.Name(), model_.options[table]);
        if (!profile) return;
        mode.Set(doc_, profile->nValue);
        name.SetText(doc_, profile->szText);
    }

    void FillTrayDefaults();
    void CopyWatermark(const WatermarkRecord& preset);

    const DataFileReader& file_;
    ModelContext& model_;
    ModelCapabilities& caps_;
    DocDMode& doc_;
};

void DefaultsLoader::SetPaper(std::string_view keyword) {
    if (const auto paper = FindPaperSizeRecord(file_, keyword)) {
        Set(DOC_FIELD(nPaperSize), paper->value);
        doc_.sizPaper = SizeOf(*paper);
        doc_.rcMargin = MarginsOf(*paper);
    }
    if (const auto output = ReadDefaultItem<qpd::PaperHead>(file_, "OutPaperSize")) {
        Set(DOC_FIELD(nOutPaperSize), output->value);
        doc_.sizOutPaper = output->value == kOutPaperSameAsOriginal ? doc_.sizPaper : SizeOf(*output);
    }

    const Size16 size = doc_.sizPaper;
    const Inch unit = caps_.bPaperFigureMFP ? Inch::Thousandths : Inch::Hundredths;
    doc_.sizInUserDefPaperMM = doc_.sizOutUserDefPaperMM = doc_.sizServerPaper = size;
    doc_.sizInUserDefPaperIN = doc_.sizOutUserDefPaperIN = {TenthMmTo(unit, size.cx), TenthMmTo(unit, size.cy)};

    // Lengths are typed in the user's own system.
    const std::uint8_t typed = IsUserLocaleInch() ? kUnitInch : kUnitMillimetre;
    doc_.byUnitInUserDefPaper = doc_.byUnitOutUserDefPaper = doc_.byBindingUnit = doc_.byImageShiftUnit = typed;
    SetTabPaper(doc_.nPaperSize);
}

// Tab sheets are of the paper that the user starts with, when the model makes tabs of it.
void DefaultsLoader::SetTabPaper(int paper) {
    const auto entry = std::ranges::find(caps_.pTabPaperPaperSizeList, paper, &TabPaperSizeEntry::nValue);
    if (entry == caps_.pTabPaperPaperSizeList.end()) return;
    constexpr int kLetter = 1;
    const bool letter = paper == kLetter;
    TabPaperSettings& tab = model_.tabPaperDefaults;
    tab.nPaperSize = paper;
    tab.sizPaper = {entry->sizes[0], entry->sizes[1]};
    tab.ofsHorzTab = entry->sizes[2];
    tab.nNumberOfTab = 5;
    tab.nTextPosition = caps_.nTabPaperTextPosRangeDefault;
    tab.nSpaceAbove = tab.nSpaceBelow = letter ? 15 : 34;
    tab.nGap = letter ? 5 : 10;
}

void DefaultsLoader::SetMedia() {
    Set(DOC_FIELD(nDefaultSource), Value("InTray"));
    Set(DOC_FIELD(nMediaType), Value("MediaType2"));
    Set(DOC_FIELD(PTInfoAuto.nPaperType2), Value("MediaType2"));
    Set(DOC_FIELD(PTInfoAuto.nPaperWeight), Value("MediaWeight"));
    Set(DOC_FIELD(PTInfoAuto.nPaperColor), Value("MediaColor"));
    Set(DOC_FIELD(PTInfoAuto.nPaperPrePunched), Value("MediaPrePunched"));
    FillTrayDefaults();
}

void DefaultsLoader::FillTrayDefaults() {
    std::size_t used = 0;
    for (const NamedOption& tray : caps_.pInTrayList) {
        if (tray.nValue == caps_.inputTrays.AutoBin() || used == kTrayCount) continue;
        PaperTypeInfo& slot = doc_.PTInfoEach[used++];
        CopyText(slot.szKey, tray.szKeyword);
        slot.nValue = tray.nValue;
        slot.nPaperType2 = doc_.nMediaType;
        slot.nPaperWeight = doc_.PTInfoAuto.nPaperWeight;
        slot.nPaperColor = doc_.PTInfoAuto.nPaperColor;
        slot.nPaperPrePunched = doc_.PTInfoAuto.nPaperPrePunched;
    }
}

void DefaultsLoader::SetJob() {
    Set(DOC_FIELD(nCopies), Range("Copies"));
    Set(DOC_FIELD(bCollate), Value("Collate"));
    Set(DOC_FIELD(nScale), Range("Zoom"));
    Set(DOC_FIELD(bPaperOption1), Value("PaperOption1"));
    Set(DOC_FIELD(bPaperOption2), Value("PaperOption2"));
    Set(DOC_FIELD(dwOvlSrcType), Key("OvlForm_Location", caps_.pOvlForm_LocationList));
    if (IsUiVariantKey("_DLG_USRSET_TYPE1") && caps_.bJobRetention && Value("JobRetention") > 0) {
        Set(DOC_FIELD(nOutputMethod), Value("JobRetention"));
    }
    if (caps_.bDefaultAuthTypeSetting) {
        Set(DOC_FIELD(nUserType), Value("PublicUser"));
        Set(DOC_FIELD(nMiddleServerUserType), Value("InterimPublicUser"));
    }
    caps_.nUserAuthentic_NoPassWordDefault = Value("UserAuthentic_NoPassWord").value_or(2);
}

void DefaultsLoader::SetBinding() {
    Set(DOC_FIELD(nDuplex), Value("DoubleSides"));
    SetLength(DOC_FIELD(nBindingUp), DOC_FIELD(nBindingUp_Inch), "BindShift_Front", 1, Inch::Thousandths);
    SetLength(DOC_FIELD(nBindingDown), DOC_FIELD(nBindingDown_Inch), "BindShift_Back", 1, Inch::Thousandths);
    doc_.bBindingSame = doc_.nBindingUp == doc_.nBindingDown;

    const FeatureTable& options = model_.options;
    if (!caps_.bBindingEdge) {
        if (doc_.nBinding < kBindingAuto || doc_.nBinding > kBindingTop) doc_.nBinding = kBindingAuto;
        Set(DOC_FIELD(nBinding), Key("BindingEdge_MFP", options["BindingPositionOptions"]));
    } else if (doc_.nOrientation == kOrientationPortrait) {
        const auto edge = Key("BindingEdge_PRN_Portrait", options["BindingEdgePortraitOptions"]);
        Set(DOC_FIELD(nBinding), edge.value_or(kBindingLongEdgeLeft));
    } else {
        const auto edge = Key("BindingEdge_PRN_Landscape", options["BindingEdgeLandscapeOptions"]);
        Set(DOC_FIELD(nBinding), edge.value_or(kBindingLongEdgeTop));
    }
}

void DefaultsLoader::SetImageShift() {
    struct Shift {
        std::string_view section;
        DocField metric;
        DocField inches;
    };
#define SHIFT(section, member)                               \
    Shift {                                                  \
        section, DOC_FIELD(member), DOC_FIELD(member##_Inch) \
    }
    static constexpr Shift kPrinterShifts[] = {
        SHIFT("ImgShiftPrn_FrontH", nFrontImgShiftX),
        SHIFT("ImgShiftPrn_FrontV", nFrontImgShiftY),
        SHIFT("ImgShiftPrn_BackH", nBackImgShiftX),
        SHIFT("ImgShiftPrn_BackV", nBackImgShiftY),
    };
    static constexpr Shift kShifts[] = {
        SHIFT("ImgShiftMFP_FrontH", ImgShiftFronSide.nX),
        SHIFT("ImgShiftMFP_FrontV", ImgShiftFronSide.nY),
        SHIFT("ImgShiftMFP_BackH", ImgShiftBackSide.nX),
        SHIFT("ImgShiftMFP_BackV", ImgShiftBackSide.nY),
    };
    static constexpr Shift kIntervalsAndOffsets[] = {
        SHIFT("ImgShiftMFP_FrontI", ImgShiftFronSide.nInterval),
        SHIFT("ImgShiftMFP_FrontO", ImgShiftFronSide.nOffset),
        SHIFT("ImgShiftMFP_BackI", ImgShiftBackSide.nInterval),
        SHIFT("ImgShiftMFP_BackO", ImgShiftBackSide.nOffset),
    };
#undef SHIFT
    const auto set = [this](std::span<const Shift> shifts, Inch unit) {
        for (const Shift& shift : shifts) SetLength(shift.metric, shift.inches, shift.section, 10, unit);
    };

    const bool type2 = IsUiVariantKey("_DLG_IMGSHIFT_TYPE2");
    if (IsUiVariantKey("_DLG_IMGSHIFT_TYPE1")) set(kPrinterShifts, Inch::Hundredths);
    if (type2 || IsUiVariantKey("_DLG_IMGSHIFT_TYPE3")) set(kShifts, Inch::Thousandths);
    if (type2) set(kIntervalsAndOffsets, Inch::Thousandths);
}

void DefaultsLoader::SetFinishing() {
    Set(DOC_FIELD(nStapleMode), Value("Staple"));
    Set(DOC_FIELD(nPunchNum), Value("HolePunch"));
    Set(DOC_FIELD(nFoldingMode), Value("Folding"));
    Set(DOC_FIELD(nLayoutMode), Value("Combination"));
    Set(DOC_FIELD(nOutBin), Value("OutputTray"));
    Set(DOC_FIELD(nOutputMode), Value("OutputOrder"));
    Set(DOC_FIELD(nPageLoopNum), Range("DivideFinish"));
    Set(DOC_FIELD(nBookletSplitUnit), Range("BookletSplit_Unit"));
    Set(DOC_FIELD(nFoldPageNum), Range("FoldPageFinish"));
    if (caps_.bPaperArrangement && Value("PaperArrangement") != 0) {
        Set(DOC_FIELD(bPaperArrangement), Value("PaperArrangement"));
    }
}

void DefaultsLoader::SetCovers() {
    Set(DOC_FIELD(nFrontCoverTray), Tray("FCoverTray"));
    Set(DOC_FIELD(nBackCoverTray), Tray("BCoverTray"));
    Set(DOC_FIELD(nOHPMode), Value("OHP_Interleave"));
    Set(DOC_FIELD(nOHPTray), Tray("OHPIntTray"));
    if (caps_.bCarbonCopy) Set(DOC_FIELD(CarbonCopyTBL.nCopyOrder), Value("CC_CopyOrder"));

    const bool coverType1 = IsUiVariantKey("_PRP_COVER_TYPE1");
    if (coverType1) {
        Set(DOC_FIELD(CoverPrinter.nSeparatorTray), Tray("SeparatePageTray"));
    } else {
        Set(DOC_FIELD(CoverMFP.nPIFCoverTray), Tray("PIFrontCover"));
        Set(DOC_FIELD(CoverMFP.nPIBCoverTray), Tray("PIBackCover"));
        Set(DOC_FIELD(CoverMFP.nPIFCoverNum), Range("PIFInsertPage"));
        Set(DOC_FIELD(CoverMFP.nPIBCoverNum), Range("PIBInsertPage"));
    }

    doc_.nFrontCoverMode = doc_.nBackCoverMode = coverType1 && caps_.bFCoverPrint ? kCoverBlank : kCoverBlankByDevice;
    if (!caps_.bFCoverPrint) model_.options.LinkFeature("FrontCover_op", "FrontCoverOptionsPJL");
    if (!caps_.bBCoverPrint) model_.options.LinkFeature("BackCover_op", "BackCoverOptionsPJL");
}

void DefaultsLoader::SetPerPage() {
    model_.nPerPageListStapleDefault = static_cast<std::int16_t>(Value("PerPageListStaple").value_or(0));
    model_.nPerPageListPaperSrcDefault = Tray("PerPageListPaperSrc").value_or(0);
    model_.nPerPageListPrintTypeDefault = Value("PerPageListPrintType").value_or(0);
    model_.nPPSInsertPageDefault = static_cast<std::int16_t>(Range("PPSInsertPage").value_or(0));
}

/// The job takes a preset's texts and look, but neither its key nor its three switches.
void DefaultsLoader::CopyWatermark(const WatermarkRecord& preset) {
    WatermarkRecord& current = doc_.WmkInfo;
    const auto setText = [](std::span<wchar_t> field, std::wstring_view text) {
        if (!text.empty()) CopyText(field, text);
    };
    setText(current.szWmkTitle, TextOf(preset.szWmkTitle));
    setText(current.szWmkStr, TextOf(preset.szWmkStr));
    setText(current.szFontName, TextOf(preset.szFontName));
    current.nStyle = preset.nStyle;
    current.wSize = preset.wSize;
    current.crColor = preset.crColor;
    current.nAngle = preset.nAngle;
    current.ptWmkPos = preset.ptWmkPos;
    current.wFrame = preset.wFrame;
}

void DefaultsLoader::SetWatermark() {
    const std::string defaultKey = ReadSectionString(file_, "Watermark").value_or("");
    const auto items = ReadSectionItems<qpd::WatermarkItem>(file_, "Watermark");
    for (std::size_t position = 0; position < items.size(); ++position) {
        if (!EqualsNoCase(file_.ReadDataStringA(items[position].key), defaultKey)) continue;
        doc_.wWmkListPos = static_cast<std::uint16_t>(position);
        if (!EqualsNoCase(defaultKey, "WM_None")) CopyWatermark(ReadWatermark(file_, items[position]));
    }

    if (!caps_.bColorDevice || caps_.nWatermarkColor == kTypeMono) {
        const auto density = Range("WM_TextDensity");
        const int grey = density ? 255 - std::clamp(*density, 0, 255) : 0x80;
        doc_.WmkInfo.crColor = RGB(grey, grey, grey);
    }
}

void DefaultsLoader::SetFontFaces() {
    // The tab texts of a Japanese model are set in its own face.
    constexpr int kJapanese = 0x11;
    CopyText(model_.DefaultTabText.TabText.szFontName, caps_.nCountry == kJapanese ? L"ＭＳ Ｐゴシック" : L"Arial");
    if (const auto face = LoadFontFaceList(file_, model_.FontFaceList)) {
        CopyText(model_.DefaultWatermark.szFontName, L"");
        CopyText(doc_.szCPFontName, *face);
    }
}

void DefaultsLoader::SetStamps() {
    doc_.nNumberingDensity = IsUiVariantKey("_PRP_QUALTY_MFP_M") ? 2 : 1;
    Set(DOC_FIELD(nNumberingDensity), Key("NME_Density", caps_.pNME_DensityList));
    Set(DOC_FIELD(nNumberingStartNum), Range("NME_StartNumber"));
    doc_.DateTimePageNo.nPN_PrintCover = caps_.nDateTimePage_DlgType == 1;
}

void DefaultsLoader::SetCopyProtection() {
    const FeatureTable& options = model_.options;
    Set(DOC_FIELD(nCPE_CP_Density), Range("CPE_CP_Density"));
    Set(DOC_FIELD(nCPE_SS_Density), Range("CPE_SS_Density"));
    if (caps_.nCopyProtect == kCopyProtectByDriver) {
        Set(DOC_FIELD(nFixedStamp), Key("CPDE_String", options["CPDEStringOptions"]));
        Set(DOC_FIELD(nBackPattern), Key("CPDE_Pattern", options["CPDEPatternOptions"]));
        return;
    }

    // A stamp that is registered in the device is chosen by its slot, a fixed one by its own number.
    const OptionRecord* stamp = DefaultOption("CPE_StringTYPE3_op", options["CPEStringOptions"]);
    if (stamp && caps_.nCopyProtect_DlgType == 3) {
        doc_.nStampType = stamp->bDeviceSlot ? kStampFromMachine : kStampFixed;
        (stamp->bDeviceSlot ? DOC_FIELD(nRecordStamp) : DOC_FIELD(nFixedStamp)).Set(doc_, stamp->nValue);
    }
    Set(DOC_FIELD(nBackPattern), Key("CPE_CP_Pattern", options["CPEPatternOptions"]));
    Set(DOC_FIELD(nBackPattern), Key("CSE_CP_Pattern", options["CSEPatternOptions"]));
    Set(DOC_FIELD(nCSE_CopyProtectOp), Key("CopyProtect_op"));
    Set(DOC_FIELD(nHFE_HeaderPos), Key("HFE_HeaderPosition"));
    Set(DOC_FIELD(nHFE_FooterPos), Key("HFE_FooterPosition"));
}

// By the file's own items, in their order: the model's list cuts long keywords and ends at an empty one.
void DefaultsLoader::SetResolution() {
    constexpr std::string_view kSection = "Resolution";
    const auto key = ReadSectionString(file_, kSection);
    if (!key) return;
    const auto items = ReadSectionItems<qpd::ResolutionItem>(file_, kSection);
    const auto found = std::ranges::find_if(items, [&](const qpd::ResolutionItem& item) {
        return EqualsNoCase(file_.ReadDataStringA(item.head.key), *key);
    });
    if (found == items.end()) return;
    const auto low16 = [](std::int32_t word) { return static_cast<std::uint16_t>(word); };
    Set(DOC_FIELD(byResolution), static_cast<int>(found - items.begin()));
    Set(DOC_FIELD(nResoH), low16(found->horizontal));
    Set(DOC_FIELD(nResoV), low16(found->vertical));
    Set(DOC_FIELD(nResoHV), low16(found->third));
    Set(DOC_FIELD(nBitsPixel), found->colorDepth == 1 || found->colorDepth == 24 ? found->colorDepth : 24);
}

void DefaultsLoader::SetQuality() {
    SetResolution();
    Set(DOC_FIELD(nSmoothing), Key("Smoothing_op", caps_.pSmoothing_opList));
    Set(DOC_FIELD(nThinning), Key("Thinning_op", caps_.pThinning_opList));
    Set(DOC_FIELD(bEdgeType), Value("EdgeType"));
    Set(DOC_FIELD(nEdgeType), Key("EdgeType_op", model_.options["EdgeOptions"]));
    Set(DOC_FIELD(bImageEdgeEnhance), Value("Img_Edge"));
    Set(DOC_FIELD(bCharEdgeEnhance), Value("Text_Edge"));
    Set(DOC_FIELD(bGraphEdgeEnhance), Value("Graph_Edge"));
    Set(DOC_FIELD(nPrintBlack), Key("PrintWithBlack_op"));
    Set(DOC_FIELD(bAutoTrapping), Value("AutoTrapping"));
    Set(DOC_FIELD(bBlackOverPrint), Value("BlackOverPrint"));
    Set(DOC_FIELD(nBlackOverPrint), Key("BlackOverPrint_op"));
    Set(DOC_FIELD(nMonoDensity), Range("Dnst_Density"));
    Set(DOC_FIELD(nMonoBrightness), Range("ColAdj_Brightness"));
    Set(DOC_FIELD(nMonoContrast), Range("ColAdj_Contrast"));
}

void DefaultsLoader::SetColor() {
    const bool mono = IsMonoVariant();
    Set(DOC_FIELD(nColorMode), mono ? kColorModeGrayscale : Value("SelectColor").value_or(kColorModeFull));
    Set(DOC_FIELD(nColorMode), Value("SelectColor2"));
    if (caps_.bTwoColors) Set(DOC_FIELD(nSelectTwoColors), Value("TwoColors"));

    Set(DOC_FIELD(nColorMatch), Key("ColorSetting"));
    Set(DOC_FIELD(ColorChar.nColorChg), Key("Text_RGBColorMatch"));
    Set(DOC_FIELD(ColorChar.nScreen), Key("Text_Halftone"));
    Set(DOC_FIELD(ColorChar.nMkBlack), Key("Text_RGBGray"));
    Set(DOC_FIELD(ColorImage.nColorChg), Key("Img_RGBColorMatch"));
    Set(DOC_FIELD(ColorImage.nScreen), Key("Img_Halftone"));
    Set(DOC_FIELD(ColorImage.nMkBlack), Key("Img_RGBGray"));
    Set(DOC_FIELD(ColorGraphics.nColorChg), Key("Graph_RGBColorMatch"));
    Set(DOC_FIELD(ColorGraphics.nScreen), Key("Graph_Halftone"));
    Set(DOC_FIELD(ColorGraphics.nMkBlack), Key("Graph_RGBGray"));
    Set(DOC_FIELD(nColorGraphics), KeyIs("Graphics", "Graph_MatchImage"));

    if (IsUiVariantKey("_DLG_CLRADJ_TYPE1")) {
        Set(DOC_FIELD(ColorAdjustPRT.nBrightness), Range("ColAdj_Brightness"));
        Set(DOC_FIELD(ColorAdjustPRT.nContrast), Range("ColAdj_Contrast"));
    }
    if (caps_.bColorAdjust && caps_.nColorAdjustType == 3) {
        doc_.ColorAdjustMFP.nMatchSettings = 1;
        doc_.ColorAdjustMFP.nMatchType = 0;
    }
    const auto pureBlack = Key("ColAdj_PureBlack");
    Set(DOC_FIELD(ColorAdjustMFP.OthersAll.nPureBlack), pureBlack);
    Set(DOC_FIELD(ColorAdjustMFP.EachText.Others.nPureBlack), pureBlack);
    Set(DOC_FIELD(ColorAdjustMFP.EachPhoto.Others.nPureBlack), pureBlack);
    Set(DOC_FIELD(ColorAdjustMFP.EachEtcType2.Others.nPureBlack), pureBlack);
}

void DefaultsLoader::SetProfiles() {
    Set(DOC_FIELD(nCommonRGBColor), Key("RGBProf"));
    SetRgbProfile(DOC_FIELD(nCharRGBColor), DOC_FIELD(CharRGBSc.szProfileName), "Text_RGBProf");
    SetRgbProfile(DOC_FIELD(nImageRGBColor), DOC_FIELD(ImageRGBSc.szProfileName), "Img_RGBProf");
    SetRgbProfile(DOC_FIELD(nGraphicsRGBColor), DOC_FIELD(GraphRGBSc.szProfileName), "Graph_RGBProf");
    Set(DOC_FIELD(nCharDestColor), Key("Text_Destination"));
    Set(DOC_FIELD(nImageDestColor), Key("Img_Destination"));
    Set(DOC_FIELD(nGraphDestColor), Key("Graph_Destination"));
    Set(DOC_FIELD(nSimProfileMode), caps_.bColAdj_Simu_Order ? Key("ColAdj_SimulationProf") : Key("SimulationProf"));
    Set(DOC_FIELD(nDestProfileMode), Key("DestinationProf"));
    Set(DOC_FIELD(bMatchPaperColor), KeyIs("MatchPaperColor", "MatchPaperColorON"));
    Set(DOC_FIELD(nSimCMYKGray), Key("Simu_CMYKGray"));

    const auto location = Key("Prof_Location", caps_.pProf_LocationList);
    for (const DocField field :
         {DOC_FIELD(dwProfSrcType), DOC_FIELD(SimProfile.dwSrcType), DOC_FIELD(DestProfile.dwSrcType),
          DOC_FIELD(CharRGBSc.dwSrcType), DOC_FIELD(ImageRGBSc.dwSrcType), DOC_FIELD(GraphRGBSc.dwSrcType)}) {
        Set(field, location);
    }
}

void DefaultsLoader::SetResidentFonts() {
    for (std::size_t slot = 0; slot < kSubstituteFontCount; ++slot) {
        const ResidentFont font = slot < std::size(kResidentFonts) ? kResidentFonts[slot] : ResidentFont{};
        CopyText(doc_.SubTTFontName[slot], font.systemName);
        CopyText(doc_.SubPrnFontName[slot], font.printerName);
        doc_.bySubPrnFontIndex[slot] = font.id;
        doc_.SubTTFontNameNumber[slot] = std::accumulate(font.systemName.begin(), font.systemName.end(), 0,
                                                         [](int sum, unsigned char byte) { return sum + byte; });
    }
    doc_.SubFontEntryNum = std::size(kResidentFonts);
}

void DefaultsLoader::SetOtherOptions() {
    if (caps_.bPrintPreview) Set(DOC_FIELD(bPrintPreview), Value("PrintPreview"));
    if (!IsUiVariantKey("OTHERTAB_ENABLE")) return;
    caps_.nExcelJobCtrlDefault = Value("ExcelJobCtrl").value_or(1);
    caps_.nAuthUseEngineDefault = Value("AuthUseEngine").value_or(0);
    Set(DOC_FIELD(bRectOutMode), Value("RectOutMode"));
    Set(DOC_FIELD(bChkBlankRatio), Value("ChkBlankRatio"));
    Set(DOC_FIELD(nChkBlankRatio), Key("ChkBlankRatio_op"));
    if (IsUiVariantKey("_PRP_QUALTY_MFP_C")) Set(DOC_FIELD(b2ColorGradation), Value("2ColorGradation"));
}

}  // namespace

void LoadDefaultDocSettings(ModelContext& model, const DataFileReader& file, std::string_view paperKeyword) {
    CopyText(model.DocDModeDefault.szSeries, kSeriesCode);
    DefaultsLoader loader(model, file);
    loader.SetPaper(paperKeyword);
    loader.SetMedia();
    loader.SetJob();
    loader.SetBinding();
    loader.SetImageShift();
    loader.SetFinishing();
    loader.SetCovers();
    loader.SetPerPage();
    loader.SetWatermark();
    loader.SetFontFaces();
    loader.SetStamps();
    loader.SetCopyProtection();
    loader.SetQuality();
    loader.SetColor();
    loader.SetProfiles();
    loader.SetResidentFonts();
    loader.SetOtherOptions();
}

}  // namespace orbelis
