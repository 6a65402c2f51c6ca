// The Quality tab of a favourite's summary: colour mode, colour adjustment for all objects or each by itself, the
// colour setting with its custom rows, resolution, the print options and the favourite's colour profiles.
#include <algorithm>
#include <span>

#include "base/format.h"
#include "base/text.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/popups/easy_set_summary.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"

namespace orbelis::ui {
namespace {

// Only a text put together from a profile record is cut to this length; option texts and the names
// of the sheet's list are not.
constexpr size_t kMaxProfileTextLength = 259;
// One code stands for either an option or a profile, and the limit divides the two. It differs by
// kind: 130 is still an option for an RGB source but a profile for a destination or a simulation.
constexpr int kRgbProfileLimit = 256;
constexpr int kDeviceProfileLimit = 128;

// The order is used as an index into the labels in AddEachObject, so a new object needs a label at
// the same place.
enum class Object { Text, Photo, Figure };

// Which form of the Quality tab the model has.
struct QualityKind {
    bool mono = IsMonoVariant();
    bool mfpMono = IsUiVariantKey("_PRP_QUALTY_MFP_M");
    bool mfpColour = IsUiVariantKey("_PRP_QUALTY_MFP_C");
    bool printerColour = IsUiVariantKey("_PRP_QUALTY_PRN_C");
    bool printerMono = IsUiVariantKey("_PRP_QUALTY_PRN_M");
};

std::wstring Number(int value) {
    return Format(L"%d", value);
}

std::wstring SourceTypeText(int32_t type) {
    return OptionText(CurrentModel().pCapabilities->pProf_LocationList, type);
}

// A profile as its record names it: where it was downloaded from, its name and where it is kept.
std::wstring FormatProfileText(const ResidentProfileRecord& profile) {
    // With download name a.icc, profile name Office and a source text Printer the result is a.icc
    // (Office) Printer; without a profile name it is a.icc Printer.
    const std::wstring_view name = TextOf(profile.szProfileName);
    const std::wstring_view download = TextOf(profile.szDownloadName);
    const std::wstring source = SourceTypeText(profile.dwSrcType);
    std::wstring text =
        name.empty() ? Format(L"%s %s", download, source) : Format(L"%s (%s) %s", download, name, source);
    text.resize(std::min(text.size(), kMaxProfileTextLength));
    return text;
}

// A code below the limit is an option of the table; one at or above it the profile of the record.
std::wstring ProfileText(int code, int limit, OptionList table, const ResidentProfileRecord& profile) {
    // With a limit of 128, code 127 is looked up in the table, while 128 and 200 both give the one
    // profile that the record holds.
    return code >= limit ? FormatProfileText(profile) : OptionText(table, code);
}

// A code of the colour adjustment: below the limit an option, else an entry of the sheet's list of that kind.
std::wstring SheetProfileText(const PageContext* context, int code, int limit, OptionList table, ProfileKind kind) {
    // A negative code names nothing and gives an empty value; it must be caught here, before it
    // passes as being below the limit.
    if (code < 0) return {};
    if (code < limit) return OptionText(table, code);
    // The kind is the index into the sheet's lists, so the order of ProfileKind has to match that
    // of the profiles.
    const auto& profiles = LoadSheetLists(context).profiles[static_cast<size_t>(kind)];
    const size_t index = static_cast<size_t>(code - limit);
    // A code of limit + 2 is the third profile of the list. An index past the end of the list
    // gives an empty value.
    return index < profiles.size() ? std::wstring(TextOf(profiles[index].szProfileName)) : std::wstring();
}

// Writes the tab from top to bottom: the order of the calls is the order of the rows, and Value
// fills the row added just before it. The object keeps references to the rows, labels and settings
// it was given, so it must not outlive them. The model's form and capabilities largely decide
// which rows exist, and the settings what they say.
class QualityRows {
public:
    QualityRows(const PageContext* context, SummaryRows& rows, const SummaryLabels& labels, const DocDMode& settings)
        : context_(context),
          rows_(rows),
          labels_(labels),
          settings_(settings),
          model_(CurrentModel()),
          capabilities_(*model_.pCapabilities),
          kind0_(IsKind0Page(context)),
          monoTyped_(capabilities_.bColorAdjustMono),
          type3_(capabilities_.bColorAdjust && capabilities_.nColorAdjustType == 3) {}

    void Add() {
        if (kind_.mono) {
            AddMonoRows();
        } else {
            AddColourModeRows();
        }
        if (capabilities_.bColorAdjust) AddColourAdjustment();
        if (!kind_.mfpMono) AddColourSetting();
        // Type 7 shows its custom rows whatever colour setting is chosen; types 1 to 6 get theirs
        // in AddColourSetting, and only with the custom setting.
        if (capabilities_.nColorSettingDlgType == 7) AddCustomRows(7);
        // A single resolution leaves no choice to report, so the row needs a list of at least two.
        if (capabilities_.pResolutionList.size() >= 2) {
            rows_.Row("ES_Resolution").Value(OptionText(capabilities_.pResolutionList, settings_.byResolution));
        }
        AddPrintOptions();
        AddProfileLists();
    }

private:
    std::wstring Text(std::string_view key) const { return std::wstring(labels_.Of(key)); }
    OptionList Table(TableName name) const { return model_.options[name]; }

    void AddMonoRows() {
        if (capabilities_.bSmoothing) {
            rows_.Check("ES_Smoothing", settings_.bSmoothing);
            // The value goes into the check row just added, so no other row may come between the
            // two.
            if (capabilities_.bSmoothing_op)
                rows_.Value(OptionText(capabilities_.pSmoothing_opList, settings_.nSmoothing));
        }
        if (capabilities_.bDnst_TonerSave) rows_.Check("ES_Dnst_TonerSave", settings_.bTonerSave);
        if (capabilities_.bDnst_DraftPrint) rows_.Check("ES_Dnst_DraftPrint", settings_.bDraftPrint);
    }

    void AddColourModeRows() {
        const int ui = capabilities_.nSelectColorUI;
        const bool shown = !(kind_.mfpColour && ui == 0);
        // A colour printer shows the list only when its interface is the combo box; other forms
        // show it also when kind0_ is set. If the row is shown without the list, the mode is named
        // by a label of the summary.
        const bool listForm = kind_.printerColour ? ui == kSelectColorComboBox : kind0_ || ui == kSelectColorComboBox;
        if (shown && listForm) {
            rows_.Row("ES_SelectColor").Value(OptionText(capabilities_.pSelectColorList, settings_.nColorMode));
            if (capabilities_.bTwoColors) {
                rows_.Row("ES_TwoColors", 1)
                    .Value(OptionText(capabilities_.pTwoColorsList, settings_.nSelectTwoColors));
            }
        } else if (shown) {
            std::string_view key;
            // Modes 0, 1 and 3 have labels; with any other, such as 2, the row stays and its value
            // is empty.
            switch (settings_.nColorMode) {
                case 0: key = "ES_FullColor"; break;
                case 1: key = "ES_Grayscale"; break;
                case 3: key = "ES_ForcedFullColor"; break;
                default: break;
            }
            rows_.Row("ES_SelectColor").Value(key.empty() ? std::wstring() : Text(key));
        }
        // Stands outside the branches above, so it appears even when the colour mode itself is not
        // shown. The mono form adds the same row through AddPrintOptions, without the indent.
        if (capabilities_.bPrintWithBlack) AddPrintWithBlack(1);
    }

    void AddPrintWithBlack(int indent) {
        rows_.Check("ES_PrintWithBlack", settings_.bPrintBlack, indent)
            .Value(OptionText(Table("PrintWithBlack_op"), settings_.nPrintBlack));
    }

    void AddColourAdjustment() {
        if (kind_.mfpColour) {
            // Modes 0 and 1 choose between one adjustment for all objects and one for each. Any
            // other mode leaves the value empty and adds no rows below.
            const uint8_t mode = settings_.ColorAdjustMFP.nMatchSettings;
            rows_.Row("ES_ColorAdjustment")
                .Value(mode == 0   ? Text("ES_ColAdj_AllObject")
                       : mode == 1 ? Text("ES_ColAdj_EachObject")
                                   : L"");
            if (mode == 0) AddAllObjects();
            if (mode == 1) AddEachObject();
            return;
        }
        rows_.Row("ES_ColorAdjustment");
        // The remaining forms use the single set of mono values. Type 1 has brightness and
        // contrast without density, type 2 with mfpMono has density alone, and the rest have all
        // three.
        if (capabilities_.nColorAdjustType != 1) rows_.Row("ES_Dnst_Density", 1).Value(Number(settings_.nMonoDensity));
        if (!(kind_.mfpMono && capabilities_.nColorAdjustType == 2)) {
            rows_.Row("ES_ColAdj_Brightness", 1).Value(Number(settings_.nMonoBrightness));
            rows_.Row("ES_ColAdj_Contrast", 1).Value(Number(settings_.nMonoContrast));
        }
    }

    // The heading stands at the given indent and its four colours one step deeper, so it fits
    // under all objects at 1 and under a single object at 2.
    void AddBalance(const ColorBalance& balance, int indent) {
        rows_.Row("ES_ColAdj_ColBalance", indent);
        rows_.Row("ES_ColAdj_Yellow", indent + 1).Value(Number(balance.nYellow));
        rows_.Row("ES_ColAdj_Magenta", indent + 1).Value(Number(balance.nMagenta));
        rows_.Row("ES_ColAdj_Cyan", indent + 1).Value(Number(balance.nCyan));
        rows_.Row("ES_ColAdj_Black", indent + 1).Value(Number(balance.nBlack));
    }

    void AddAllObjects() {
        const ColorAdjustSettings& adjust = settings_.ColorAdjustMFP;
        // Both conditions take away saturation and the colour balance, while type 3 on its own
        // keeps the match type and pure black.
        const bool flat = monoTyped_ || type3_;
        // The heading appears exactly when a row follows it: the match type needs monoTyped_ off,
        // brightness and contrast need kind0_.
        if (kind0_ || !monoTyped_) rows_.Row("ES_ColAdj_ColMatching", 1);
        if (!monoTyped_) {
            rows_.Row("ES_ColAdj_ColorMatchType", 2)
                .Value(OptionText(Table("ColAdj_ColorMatchType"), adjust.MatchAll.nType));
        }
        if (kind0_) {
            rows_.Row("ES_ColAdj_Brightness", 2).Value(Number(adjust.MatchAll.nBrightness));
            rows_.Row("ES_ColAdj_Contrast", 2).Value(Number(adjust.MatchAll.nContrast));
            if (!flat) rows_.Row("ES_ColAdj_Saturation", 2).Value(Number(adjust.MatchAll.nSaturation));
        }
        if (kind0_ && !flat) AddBalance(adjust.BalanceAll, 1);
        rows_.Row("ES_ColAdj_ColOther", 1);
        if (!monoTyped_) {
            rows_.Row("ES_ColAdj_PureBlack", 2)
                .Value(OptionText(Table("ColAdj_PureBlack"), adjust.OthersAll.nPureBlack));
        }
        rows_.Row("ES_ColAdj_Screen", 2).Value(OptionText(Table("ColAdj_Screen"), adjust.OthersAll.nScreen));
        // All objects keep their second screen in the text's block.
        if (type3_) {
            rows_.Row("ES_ColAdj_Screen2", 2)
                .Value(OptionText(Table("ColAdj_Screen2"), adjust.EachText.Others.nScreen2));
        } else {
            rows_.Row("ES_ColAdj_Smoothing", 2)
                .Value(OptionText(Table("ColAdj_Smoothing"), adjust.OthersAll.nSmoothing));
        }
    }

    // The profiles of the colour adjustment, by the codes of an object.
    void AddAdjustmentProfiles(int rgbCode, int destinationCode, int indent) {
        rows_.Row("ES_ColAdj_RGBProf", indent)
            .Value(
                SheetProfileText(context_, rgbCode, kRgbProfileLimit, Table("ColAdj_RGBProf"), ProfileKind::RgbSource));
        rows_.Row("ES_ColAdj_DestinationProf", indent)
            .Value(SheetProfileText(context_, destinationCode, kDeviceProfileLimit, Table("ColAdj_DestinationProf"),
                                    ProfileKind::Destination));
        // Simulation and its gray belong to the record as a whole, so they read the same under
        // each object; only the RGB and destination codes differ.
        rows_.Row("ES_ColAdj_SimulationProf", indent)
            .Value(SheetProfileText(context_, settings_.nSimProfileMode, kDeviceProfileLimit,
                                    Table("ColAdj_SimulationProf"), ProfileKind::Simulation));
        const int gray = settings_.nSimCMYKGray;
        rows_.Row("ES_ColAdj_Simu_CMYKGray", indent)
            .Value(gray < 0 ? std::wstring() : OptionText(Table("ColAdj_Simu_CMYKGray"), gray));
    }

    void AddIccProfiles(int rgbCode, int destinationCode) {
        rows_.Row("ES_ColAdj_IccProf", 2);
        AddAdjustmentProfiles(rgbCode, destinationCode, 3);
        rows_.Check("ES_ColAdj_MatchPaperColor", settings_.bMatchPaperColor, 3);
    }

    void AddFigureSource() {
        const FigureColorSource& source = settings_.ColorAdjustMFP.EachEtc;
        // With kind0_ these rows hang directly under the figure's row at 1; otherwise
        // AddEachObject has put a heading at 2 above them, so they move to 3.
        rows_.Row("ES_ColAdj_MatchBalance", kind0_ ? 2 : 3)
            .Value(OptionText(Table("ColAdj_MatchBalance"), source.nMatchBalance));
        rows_.Row("ES_ColAdj_ScreenSmooth", kind0_ ? 2 : 3)
            .Value(OptionText(Table("ColAdj_ScreenSmooth"), source.nScreenSmooth));
    }

    // Works like AddAllObjects one indent deeper, for the block of a single object, with two
    // differences: type 3 alone does not take away saturation and balance here, and smoothing
    // needs a capability of its own. The two codes matter only for the ICC profiles, which need
    // kind0_ and monoTyped_ off and bColorAdjustIccProf on.
    void AddObject(const ObjectColorAdjustment& block, int rgbCode, int destinationCode) {
        if (kind0_ || !monoTyped_) rows_.Row("ES_ColAdj_ColMatching", 2);
        if (!monoTyped_)
            rows_.Row("ES_ColAdj_ColorMatchType", 3)
                .Value(OptionText(Table("ColAdj_ColorMatchType"), block.Match.nType));
        if (kind0_) {
            rows_.Row("ES_ColAdj_Brightness", 3).Value(Number(block.Match.nBrightness));
            rows_.Row("ES_ColAdj_Contrast", 3).Value(Number(block.Match.nContrast));
            if (!monoTyped_) rows_.Row("ES_ColAdj_Saturation", 3).Value(Number(block.Match.nSaturation));
        }
        if (kind0_ && !monoTyped_) AddBalance(block.Balance, 2);
        if (!kind0_ && !monoTyped_ && capabilities_.bColorAdjustIccProf) AddIccProfiles(rgbCode, destinationCode);
        rows_.Row("ES_ColAdj_ColOther", 2);
        if (!monoTyped_)
            rows_.Row("ES_ColAdj_PureBlack", 3).Value(OptionText(Table("ColAdj_PureBlack"), block.Others.nPureBlack));
        rows_.Row("ES_ColAdj_Screen", 3).Value(OptionText(Table("ColAdj_Screen"), block.Others.nScreen));
        if (type3_) {
            rows_.Row("ES_ColAdj_Screen2", 3).Value(OptionText(Table("ColAdj_Screen2"), block.Others.nScreen2));
        } else if (capabilities_.bColAdj_Smoothing) {
            rows_.Row("ES_ColAdj_Smoothing", 3).Value(OptionText(Table("ColAdj_Smoothing"), block.Others.nSmoothing));
        }
    }

    void AddEachObject() {
        const ColorAdjustSettings& adjust = settings_.ColorAdjustMFP;
        // The model's table decides which objects appear and in which order. An entry of value 0
        // is text and 1 is photo; any other value counts as figure.
        for (const OptionRecord& option : Table("ColAdj_EachObject_op")) {
            const Object object = option.nValue == 0   ? Object::Text
                                  : option.nValue == 1 ? Object::Photo
                                                       : Object::Figure;
            constexpr std::string_view kLabels[] = {"ES_CM_ObjectText", "ES_CM_ObjectPhoto", "ES_CM_ObjectFigure"};
            rows_.Row(kLabels[static_cast<int>(object)], 1);
            switch (object) {
                case Object::Text: AddObject(adjust.EachText, settings_.nCharRGBColor, settings_.nCharDestColor); break;
                case Object::Photo:
                    AddObject(adjust.EachPhoto, settings_.nImageRGBColor, settings_.nImageDestColor);
                    break;
                case Object::Figure:
                    // Type 2 keeps a full block for figures, shown like text and photo. In the
                    // other cases a figure has only its two source settings, with the ICC profiles
                    // before them when kind0_ is off and the model has them.
                    if (capabilities_.bColorAdjust && capabilities_.nColorAdjustType == 2) {
                        AddObject(adjust.EachEtcType2, settings_.nGraphicsRGBColor, settings_.nGraphDestColor);
                    } else if (kind0_) {
                        AddFigureSource();
                    } else {
                        if (capabilities_.bColorAdjustIccProf)
                            AddIccProfiles(settings_.nGraphicsRGBColor, settings_.nGraphDestColor);
                        rows_.Row("ES_ColAdj_ColOther", 2);
                        AddFigureSource();
                    }
                    break;
            }
        }
    }

    void AddColourSetting() {
        rows_.Row("ES_ColorSetting").Value(OptionText(Table("ColorSetting"), settings_.nColorMatch));
        if (settings_.nColorMatch == kColorMatchIcm) {
            std::string_view method, intent;
            // Methods 1 and 2 share a label; a method outside 1 to 4 leaves the row with an empty
            // value.
            switch (settings_.ColorICM.nMethod) {
                case 1:
                case 2: method = "ES_ICM_Host"; break;
                case 3: method = "ES_ICM_Printer"; break;
                case 4: method = "ES_ICM_PrinterCalib"; break;
                default: break;
            }
            constexpr std::string_view kIntents[] = {"ES_ICM_Graphics", "ES_ICM_Pictures", "ES_ICM_Proof",
                                                     "ES_ICM_Match"};
            const uint8_t chosen = settings_.ColorICM.nIntent;
            // Intents count from 1, the array from 0: intent 3 takes kIntents[2]. The test keeps 0
            // from pointing before the array and 5 from reading past it.
            if (chosen >= 1 && chosen <= std::size(kIntents)) intent = kIntents[chosen - 1];
            rows_.Row("ES_ICM_Method", 1).Value(method.empty() ? std::wstring() : Text(method));
            rows_.Row("ES_ICM_Intent", 1).Value(intent.empty() ? std::wstring() : Text(intent));
        }
        const int type = capabilities_.nColorSettingDlgType;
        // The bounds also protect the layout table, which AddCustomRows reads at type - 1. Type 7
        // is left out, because Add has already asked for its rows by itself and they would appear
        // twice.
        if (settings_.nColorMatch == kColorMatchCustom && type >= 1 && type <= 6) AddCustomRows(type);
    }

    // The rows of one object's custom colours, by the letters of its rows in the layout.
    struct ObjectRows {
        std::string_view prefix;  // of the row keys and the tables
        // The codes pick either an option of the tables below or the profile record beside them.
        // AddCustomRows fills these members by position, so their order must not change alone.
        int rgbCode, destinationCode;
        const ObjectColorSettings& colours;
        const ResidentProfileRecord& rgbProfile;
        const ResidentProfileRecord& destinationProfile;
        OptionList rgbTable, matchTable, grayTable, halftoneTable, destinationTable;
    };

    std::string Key(std::string_view prefix, std::string_view row) const {
        return "ES_" + std::string(prefix) + "_" + std::string(row);
    }

    // P: RGB profile, M: colour match, G: gray, D: destination, H: halftone, E: edge.
    void AddObjectRows(const ObjectRows& object, std::string_view layout, std::string_view edgeKey, bool edge) {
        // The string sets both the choice and the order of the rows: PMH gives profile, match and
        // halftone. A letter without a case adds nothing.
        for (const char row : layout) {
            switch (row) {
                case 'P':
                    rows_.Row(Key(object.prefix, "RGBProf"), 2)
                        .Value(ProfileText(object.rgbCode, kRgbProfileLimit, object.rgbTable, object.rgbProfile));
                    break;
                case 'M':
                    rows_.Row(Key(object.prefix, "RGBColorMatch"), 2)
                        .Value(OptionText(object.matchTable, object.colours.nColorChg));
                    break;
                case 'G':
                    rows_.Row(Key(object.prefix, "RGBGray"), 2)
                        .Value(OptionText(object.grayTable, object.colours.nMkBlack));
                    break;
                case 'D':
                    rows_.Row(Key(object.prefix, "Destination"), 2)
                        .Value(ProfileText(object.destinationCode, kDeviceProfileLimit, object.destinationTable,
                                           object.destinationProfile));
                    break;
                case 'H':
                    rows_.Row(Key(object.prefix, "Halftone"), 2)
                        .Value(OptionText(object.halftoneTable, object.colours.nScreen));
                    break;
                case 'E': rows_.Check(edgeKey, edge, 2); break;
                default: break;
            }
        }
    }

    void AddPostScriptProfiles(bool withDestination) {
        rows_.Row("ES_PSProfile", 1);
        rows_.Row("ES_SimulationProf", 2)
            .Value(ProfileText(settings_.nSimProfileMode, kDeviceProfileLimit, Table("SimulationProf"),
                               settings_.SimProfile));
        rows_.Check("ES_MatchPaperColor", settings_.bMatchPaperColor, 2);
        rows_.Row("ES_Simu_CMYKGray", 2).Value(OptionText(Table("Simu_CMYKGray"), settings_.nSimCMYKGray));
        // The destination profile gets a second heading of its own, which only the first layout
        // asks for.
        if (!withDestination) return;
        rows_.Row("ES_PSProfile2", 1);
        rows_.Row("ES_DestinationProf", 2)
            .Value(ProfileText(settings_.nDestProfileMode, kDeviceProfileLimit, Table("DestinationProf"),
                               settings_.DestProfile));
    }

    void AddGraphicsChoice() {
        // 0 and 1 pick the label that names the text or the image; another value leaves the row
        // empty. The row takes the place of a whole set of graphics rows.
        const uint8_t choice = settings_.nColorGraphics;
        rows_.Row("ES_Graphics", 1)
            .Value(choice == 0   ? Text("ES_Graph_MatchText")
                   : choice == 1 ? Text("ES_Graph_MatchImage")
                                 : L"");
    }

    // type must be 1 to 7, because it indexes the layouts without a further test; both callers see
    // to that. The three sets of rows are prepared for each type, and the layout then says which
    // of them are used.
    void AddCustomRows(int type) {
        const ObjectRows image{"Img",
                               settings_.nImageRGBColor,
                               settings_.nImageDestColor,
                               settings_.ColorImage,
                               settings_.ImageRGBSc,
                               settings_.ImageDestSc,
                               Table("Img_RGBProf"),
                               Table("Img_RGBColorMatch"),
                               Table("Img_RGBGray"),
                               Table("Img_Halftone"),
                               Table("Img_Destination")};
        const ObjectRows text{"Text",
                              settings_.nCharRGBColor,
                              settings_.nCharDestColor,
                              settings_.ColorChar,
                              settings_.CharRGBSc,
                              settings_.CharDestSc,
                              Table("Text_RGBProf"),
                              Table("Text_RGBColorMatch"),
                              Table("Text_RGBGray"),
                              Table("Text_Halftone"),
                              Table("Text_Destination")};
        const ObjectRows graphics{"Graph",
                                  settings_.nGraphicsRGBColor,
                                  settings_.nGraphDestColor,
                                  settings_.ColorGraphics,
                                  settings_.GraphRGBSc,
                                  settings_.GraphDestSc,
                                  Table("Graph_RGBProf"),
                                  Table("Graph_RGBColorMatch"),
                                  Table("Graph_RGBGray"),
                                  Table("Graph_Halftone"),
                                  Table("Graph_Destination")};
        struct Layout {
            std::string_view image, text, graphics;  // no graphics rows: the graphics row with its value
            bool postScript, destination;
        };
        // The first entry belongs to type 1. For type 2 the second applies: the image has no gray
        // row, the text has one, graphics are a single choice, and the PostScript profiles come
        // without a destination. Type 6 shows just the halftone of each object.
        constexpr Layout kLayouts[] = {
            {"PMGH", "PMGH", "", true, true},         {"PMH", "PMGH", "", true, false},
            {"PMGDH", "PMGDH", "PMGDH", true, false}, {"PMGDHE", "PMGDHE", "PMGDHE", false, false},
            {"PMGH", "PMGH", "", true, false},        {"H", "H", "H", false, false},
            {"PMGH", "PMGH", "PMGH", true, false},
        };
        const Layout& layout = kLayouts[type - 1];
        rows_.Row("ES_Image", 1);
        AddObjectRows(image, layout.image, "ES_Img_Edge", settings_.bImageEdgeEnhance);
        rows_.Row("ES_Text", 1);
        AddObjectRows(text, layout.text, "ES_Text_Edge", settings_.bCharEdgeEnhance);
        if (layout.graphics.empty()) {
            AddGraphicsChoice();
        } else {
            rows_.Row("ES_Graphics", 1);
            // The graphics edge row shares the text's label.
            AddObjectRows(graphics, layout.graphics, "ES_Text_Edge", settings_.bGraphEdgeEnhance);
        }
        if (layout.postScript) AddPostScriptProfiles(layout.destination);
    }

    void AddPrintOptions() {
        if (kind_.mfpColour || kind_.printerColour) {
            if (capabilities_.bAutoTrapping) rows_.Check("ES_AutoTrapping", settings_.bAutoTrapping);
            if (capabilities_.bBlackOverPrint) {
                rows_.Check("ES_BlackOverPrint", settings_.bBlackOverPrint);
                if (capabilities_.bBlackOverPrint_op)
                    rows_.Value(OptionText(Table("BlackOverPrint_op"), settings_.nBlackOverPrint));
            }
        }
        if (capabilities_.bPattern)
            rows_.Row("ES_Pattern").Value(OptionText(Table("Pattern"), settings_.nColorPattern));
        if (!kind_.mono) {
            if (capabilities_.bGlossyMode) rows_.Check("ES_GlossyMode", settings_.bGlossyMode);
            if (capabilities_.bColorSeparation && kind_.printerColour)
                rows_.Check("ES_ColorSeparation", settings_.bColorSeparation);
            if (capabilities_.bTonerSave) rows_.Check("ES_TonerSave", settings_.bTonerSave);
            if (capabilities_.bPoint4Character) rows_.Check("ES_Point4Character", settings_.bPoint4Char);
            if (capabilities_.bDiminBarcode) rows_.Check("ES_DiminBarcode", settings_.bDiminBarcode);
        }
        if (kind_.printerColour && !kind_.printerMono && capabilities_.bEdgeType) {
            rows_.Check("ES_EdgeType", settings_.bEdgeType);
            if (capabilities_.bEdgeType_op) rows_.Value(OptionText(Table("EdgeOptions"), settings_.nEdgeType));
        }
        // Unlike smoothing or edge type, the thinning option gets a row of its own instead of
        // filling the check row.
        if (kind_.mfpMono && capabilities_.bThinning) {
            rows_.Check("ES_Thinning", settings_.bThinning);
            if (capabilities_.bThinning_op)
                rows_.Row("ES_Thinning_op").Value(OptionText(capabilities_.pThinning_opList, settings_.nThinning));
        }
        // Here the row stands at the outer level, since the mono form has no colour mode row to
        // hang under.
        if (kind_.mono && capabilities_.bPrintWithBlack) AddPrintWithBlack(0);
    }

    // A favourite carries no resident profiles of its own, so the labels stand alone.
    void AddProfileLists() {
        if (kind_.mfpMono || !capabilities_.bColorSetting_MngProf) return;
        // The lists go with the custom colour setting, so they are left out for a model whose
        // table lacks that entry.
        if (!FindOptionByValue(Table("ColorSetting"), kColorMatchCustom)) return;
        rows_.Separator().Row("ES_ProfList");
        rows_.Row("ES_Prof_RGBColor", 1);
        rows_.Row("ES_Prof_Destination", 1);
    }

    const PageContext* context_;
    SummaryRows& rows_;
    const SummaryLabels& labels_;
    const DocDMode& settings_;
    // Members are initialised in the order in which they are declared: the model gives the
    // capabilities, and these give monoTyped_ and type3_. Moving one above its source would read a
    // reference that is not bound yet.
    ModelContext& model_;
    ModelCapabilities& capabilities_;
    QualityKind kind_;
    bool kind0_;
    // Leaves out the match type, pure black, saturation and balance of the colour adjustment.
    bool monoTyped_;
    // Puts a second screen in the place of smoothing in the colour adjustment.
    bool type3_;
};

}  // namespace

void ShowQualityTabSummary(const PageContext* context, HWND list, const SummaryLabels& labels,
                           const SettingsBundle& summary) {
    // Lives until the function returns, so it covers the adding of the rows as well as Finish.
    const SummaryRedraw redrawing(list);
    SummaryRows rows(list, labels);
    QualityRows(context, rows, labels, summary.settings).Add();
    rows.Finish(true);
}

}  // namespace orbelis::ui
