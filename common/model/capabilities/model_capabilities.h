// What one printer model offers: its feature switches, limits and option lists, built once from the
// device data file. A list whose section is missing is empty. After the build only the options'
// marks and the fields called "run-time" change.
//
// The plug-in lends its record to the device library, which is built with it from these sources;
// a library only reads a record that another one owns.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/datafile/data_file.h"
#include "common/datafile/sections.h"
#include "common/model/capabilities/capability_entries.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/model/capabilities/input_tray_table.h"
#include "common/model/option_table.h"

namespace orbelis {

enum class MyTabAccessKind : std::uint8_t { Administrator, User, Client };
enum class MachineEncryption : std::uint8_t { Unstated, Aes, Other };
enum class ColorType : std::uint8_t { Color = 1, Monochrome, Selectable };

/// A machine of the family; its settings hold the "PrintableWidth".
using MachineInfoEntry = SettingGroup;

struct ModelCapabilities : FeatureSettings {
    // Ranges, as the file gives them. One whose maximum lies below its minimum is damage and keeps these values.
    std::int16_t nCopiesMin = 0;
    std::int16_t nCopiesMax = 0;
    std::int16_t nNME_StartNumberMin = 0;
    std::int16_t nNME_StartNumberMax = 0;
    int nCPE_StartNumberMin = 0;
    int nCPE_StartNumberMax = 0;
    int nDnst_DensityMin = 0;
    int nDnst_DensityMax = 0;
    int nColAdj_BrightnessMin = 0;
    int nColAdj_BrightnessMax = 0;
    int nColAdj_ContrastMin = 0;
    int nColAdj_ContrastMax = 0;
    int nTabPaperTextPosRangeMin = 0;
    int nTabPaperTextPosRangeMax = 0;
    int nTabPaperTextPosRangeDefault = 0;
    int nZoomMin = 25;
    int nZoomMax = 400;
    int nRoundOffCol_ThresholdValMin = 1;
    int nRoundOffCol_ThresholdValMax = 20;
    int nFoldPageFinishMin = 1;
    int nFoldPageFinishMax = 6;

    // Custom paper in 0.1 mm: three ranges, and the overall limits and margins of "UserPaper".
    std::uint16_t nUserPaper_WidthMin = 0;
    std::uint16_t nUserPaper_WidthMax = 0;
    std::uint16_t nUserPaper_LengthMin = 0;
    std::uint16_t nUserPaper_LengthMax = 0;
    std::uint16_t nUserLongLengthPaper_WidthMin = 0;
    std::uint16_t nUserLongLengthPaper_WidthMax = 0;
    std::uint16_t nUserLongLengthPaper_LengthMin = 0;
    std::uint16_t nUserLongLengthPaper_LengthMax = 0;
    std::uint16_t nUserLargePaper_WidthMin = 0;
    std::uint16_t nUserLargePaper_WidthMax = 0;
    std::uint16_t nUserLargePaper_LengthMin = 0;
    std::uint16_t nUserLargePaper_LengthMax = 0;
    int nUserPaperMinWidth = 0;
    int nUserPaperMaxWidth = 0;
    int nUserPaperMinLength = 0;
    int nUserPaperMaxLength = 0;
    qpd::Margins rcUserPaperArea{};
    std::array<qpd::DotMargins, qpd::kDotSets> abUserPaperBlock{};  ///< The same margins in dots
    qpd::Margins anUserPaperExtra{};                                ///< and in points.

    // The device
    int nPrintRatePPM = 0;
    int nPrintRate = 0;
    std::uint8_t nPrintRateUnit = 0;  ///< A PRINTRATEUNIT_ code, or 0.
    int nPrintableWidth = 0;          ///< Run-time: follows the device option "OpMachine".
    bool bDevInfoStaple = false;
    bool bColorDevice = false;
    std::uint16_t nPDLType1 = 0;
    std::uint16_t nPDLType2 = 0;
    MachineEncryption nMachineEncryption = MachineEncryption::Unstated;
    ColorType nColorType = ColorType::Color;
    bool bPaperFigureMFP = false;
    bool b2ColorSelectable = false;
    int nCountry = 0;  ///< The model's primary language id.
    std::vector<MachineInfoEntry> pMachineInfoList;
    InputTrayTable inputTrays;

    // Set with the default document settings.
    int nExcelJobCtrlDefault = 0;
    int nAuthUseEngineDefault = 0;
    int nUserAuthentic_NoPassWordDefault = 0;

    /// Run-time: who opens the document sheet.
    MyTabAccessKind nMyTabAccessKind = MyTabAccessKind::Administrator;

    std::vector<PaperSizeEntry> pPaperSizeList;
    std::vector<OutPaperSizeEntry> pOutPaperSizeList;
    std::vector<TabPaperSizeEntry> pTabPaperPaperSizeList;
    std::vector<MediaTypeEntry> pMediaTypeList;
    std::vector<MediaTypeEntry> pCustomMediaTypeList;  ///< The types a custom one may be based on.
    std::vector<ResolutionEntry> pResolutionList;
    std::vector<CollateEntry> pCollateList;
    std::vector<SelectColorEntry> pSelectColorList;
    std::vector<FinishingEntry> pStapleList;
    std::vector<FinishingEntry> pHolePunchList;
    std::vector<EasySetIconEntry> pEasySet_Icon_CBList;
    int nEasySet_Icon_CBDefault = 0;  ///< An item number.

    std::vector<NamedOption> pInTrayList;
    std::vector<NamedOption> pOutputTrayList;
    std::vector<NamedOption> pMediaWeightList;
    std::vector<NamedOption> pMediaColorList;
    std::vector<NamedOption> pMediaPrePunchedList;
    std::vector<NamedOption> pCombinationList;
    std::vector<NamedOption> pFoldingList;
    std::vector<NamedOption> pOutputOrderList;
    std::vector<NamedOption> pOutputMethodList;
    std::vector<NamedOption> pPerPageListPrintTypeList;
    std::vector<NamedOption> pPerPageListStapleList;
    std::vector<NamedOption> pOvlForm_LocationList;
    std::vector<NamedOption> pProf_LocationList;
    std::vector<NamedOption> pOHP_InterleaveList;
    std::vector<NamedOption> pPaperArrangementList;

    // The values of these are bin codes.
    OptionTable pFCoverTrayList;
    OptionTable pBCoverTrayList;
    OptionTable pSeparatePageTrayList;
    OptionTable pOHPIntTrayList;
    OptionTable pPIFrontCoverList;
    OptionTable pPIBackCoverList;
    OptionTable pPerPageListPaperSrcList;
    OptionTable pMediaTypeList_TrayList;

    OptionTable pJobRetentionList;
    OptionTable pDoubleSidesList;
    OptionTable pNME_DensityList;
    OptionTable pSmoothing_opList;
    OptionTable pThinning_opList;
    OptionTable pBindingEdge_MFPList;
    OptionTable pTwoColorsList;
};

/// What the UI procedure library knows beyond the data file; the other libraries pass nothing.
struct UiCapabilityInputs {
    /// Gives the "BindingEdge_MFP" entries their values, which are otherwise 0.
    const OptionTable* bindingPositions = nullptr;
    int userCountry = 0;
};

ModelCapabilities BuildModelCapabilities(const DataFileReader& file, const UiCapabilityInputs& ui = {});

}  // namespace orbelis
