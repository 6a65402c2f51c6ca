/*
 * Fills one ModelCapabilities record from the device data file, step by step: feature switches,
 * number ranges, device information, machine groups, country, tray texts and finally the option
 * lists. The helpers write into the same record or return a single value for it. Number ranges
 * that the file does not give keep the values built into the record. What the caller knows about
 * the user enters at two points only: the country goes into the feature settings and the binding
 * positions into the option lists.
 */
#include "common/model/capabilities/model_capabilities.h"

#include <windows.h>

#include <algorithm>

#include "base/text.h"
#include "common/datafile/value_text.h"
#include "common/model/capabilities/capability_lists.h"

namespace orbelis {
namespace {

// Without a range both bounds stay untouched, so a field pair never mixes a bound from the file
// with a built-in one. The field type is a parameter because the record keeps its bounds as int,
// int16_t or uint16_t.
template <class Number>
void Store(const std::optional<DataRange>& range, Number& minimum, Number& maximum) {
    if (!range) return;
    minimum = static_cast<Number>(range->minimum);
    maximum = static_cast<Number>(range->maximum);
}

void ReadRanges(const DataFileReader& file, ModelCapabilities& caps) {
    const auto range = [&](std::string_view section, auto& minimum, auto& maximum) {
        Store(ReadRangeSection(file, section), minimum, maximum);
    };
    range("Copies", caps.nCopiesMin, caps.nCopiesMax);
    range("NME_StartNumber", caps.nNME_StartNumberMin, caps.nNME_StartNumberMax);
    range("CPE_StartNumber", caps.nCPE_StartNumberMin, caps.nCPE_StartNumberMax);
    range("Dnst_Density", caps.nDnst_DensityMin, caps.nDnst_DensityMax);
    range("ColAdj_Brightness", caps.nColAdj_BrightnessMin, caps.nColAdj_BrightnessMax);
    range("ColAdj_Contrast", caps.nColAdj_ContrastMin, caps.nColAdj_ContrastMax);
    range("UserPaper_Width", caps.nUserPaper_WidthMin, caps.nUserPaper_WidthMax);
    range("UserPaper_Length", caps.nUserPaper_LengthMin, caps.nUserPaper_LengthMax);

    // These four sections are read as size pairs instead of ranges, but a missing result leaves
    // the fields alone in the same way.
    const auto sizes = [&](std::string_view section, auto& minimum, auto& maximum) {
        Store(ReadSizePair(file, section), minimum, maximum);
    };
    sizes("UserLongLengthPaper_Width", caps.nUserLongLengthPaper_WidthMin, caps.nUserLongLengthPaper_WidthMax);
    sizes("UserLongLengthPaper_Length", caps.nUserLongLengthPaper_LengthMin, caps.nUserLongLengthPaper_LengthMax);
    sizes("UserLargePaper_Width", caps.nUserLargePaper_WidthMin, caps.nUserLargePaper_WidthMax);
    sizes("UserLargePaper_Length", caps.nUserLargePaper_LengthMin, caps.nUserLargePaper_LengthMax);

    // A bound of these that is not above 0 is one the file leaves to the built-in value, so a minimum may come with a
    // maximum of 0. Only the range that results is checked, and one that is still upside down keeps both built-ins.
    const auto positive = [&](std::string_view section, int& minimum, int& maximum) {
        const DataRange given = ReadRangeAsGiven(file, section).value_or(DataRange{});
        const int low = given.minimum > 0 ? given.minimum : minimum;
        const int high = given.maximum > 0 ? given.maximum : maximum;
        // Traced for "Zoom", built in as 25 to 400: a file with 50 and 0 gives 50 to 400. One with
        // 500 and 0 would give 500 to 400, so 25 to 400 stays.
        if (high < low) return;
        minimum = low;
        maximum = high;
    };
    positive("Zoom", caps.nZoomMin, caps.nZoomMax);
    positive("FoldPageFinish", caps.nFoldPageFinishMin, caps.nFoldPageFinishMax);
    positive("RoundOffCol_ThresholdVal", caps.nRoundOffCol_ThresholdValMin, caps.nRoundOffCol_ThresholdValMax);

    // Handled apart from the other ranges because the default position is taken over too, and only
    // together with its bounds.
    if (const auto position = ReadRangeSection(file, "TabPaperTextPosRange")) {
        Store(position, caps.nTabPaperTextPosRangeMin, caps.nTabPaperTextPosRangeMax);
        caps.nTabPaperTextPosRangeDefault = position->defaultValue;
    }
}

// Any word other than the three tested, an empty one included, counts as PPM. The caller asks only
// when the setting exists, so a code of 0 still means that the file states no unit.
std::uint8_t PrintRateUnitOf(std::string_view value) {
    if (EqualsNoCase(value, "CPS")) return PRINTRATEUNIT_CPS;
    if (EqualsNoCase(value, "LPM")) return PRINTRATEUNIT_LPM;
    return EqualsNoCase(value, "IPM") ? PRINTRATEUNIT_IPM : PRINTRATEUNIT_PPM;
}

void ReadDevInfo(const DataFileReader& file, ModelCapabilities& caps) {
    const std::vector<Setting> info = ReadSettings(file, "DevInfo");
    // A missing setting reads as empty text, which matches none of the words below, so its flag
    // becomes false.
    const auto text = [&](std::string_view name) { return FindSetting(info, name).value_or(""); };
    const auto is = [&](std::string_view name, std::string_view word) { return EqualsNoCase(text(name), word); };

    caps.nPrintRatePPM = ParseDecimal(text("PrintRatePPM"));
    caps.nPrintRate = ParseDecimal(text("PrintRate"));
    caps.nPrintableWidth = ParseDecimal(text("PrintableWidth"));
    caps.bDevInfoStaple = is("Staple", "TRUE");
    caps.bColorDevice = is("ColorDevice", "TRUE");
    // The two numbers are independent: one that cannot be read keeps its earlier value while the
    // other is still taken over.
    const auto language = ParseTwoNumbers(text("PDLType"));
    caps.nPDLType1 = language[0].value_or(caps.nPDLType1);
    caps.nPDLType2 = language[1].value_or(caps.nPDLType2);
    // Any other word, or none, leaves the type at ColorType::Color. This is separate from
    // bColorDevice, which has its own setting.
    if (is("dmColor", "UI_SelectColor")) caps.nColorType = ColorType::Selectable;
    if (is("dmColor", "DMCOLOR_MONOCHROME")) caps.nColorType = ColorType::Monochrome;
    if (const auto unit = FindSetting(info, "PrintRateUnit")) {
        caps.nPrintRateUnit = PrintRateUnitOf(*unit);
    }
    // Keeps three cases apart: no setting stays Unstated, "AES" in any letter case gives Aes, and
    // any other text gives Other.
    if (const auto cipher = FindSetting(info, "MachineEncryption")) {
        caps.nMachineEncryption = EqualsNoCase(*cipher, "AES") ? MachineEncryption::Aes : MachineEncryption::Other;
    }
}

// A single matching item is enough, whatever the other items of the section say.
bool HasMfpPaperFigure(const DataFileReader& file) {
    return std::ranges::any_of(ReadSettings(file, "PaperSizeFigure"), [](const Setting& item) {
        return EqualsNoCase(item.name, "FigureType") && EqualsNoCase(item.value, "MFP");
    });
}

// The first slot of the offset table names the item, whatever the count says. An offset of 0 names no item, here as
// everywhere in the file, so the model's data is not read from its start as a country.
int ReadCountry(const DataFileReader& file) {
    const DataFileSection* section = file.FindDataSection("Country");
    // Each read depends on the one before, and a failure at any of them ends in language id 0.
    const auto first = section ? file.Read<qpd::Offset>(section->table) : std::nullopt;
    const auto item = first ? file.Read<qpd::CountryItem>(*first) : std::nullopt;
    return item ? item->languageId : 0;
}

void ApplyAllInTrayTexts(const DataFileReader& file, InputTrayTable& trays) {
    for (const qpd::TrayItem& item : ReadSectionItems<qpd::TrayItem>(file, "ALL_InTray")) {
        // The value is narrowed to a signed 16-bit number, so a stored 65535 is passed on as -1.
        trays.SetInputTrayText(file.ReadDataStringA(item.head.key), static_cast<std::int16_t>(item.head.value),
                               TextOf(item.name));
    }
}

}  // namespace

ModelCapabilities BuildModelCapabilities(const DataFileReader& file, const UiCapabilityInputs& ui) {
    ModelCapabilities caps;
    // CTRY_JAPAN is 81 and userCountry defaults to 0, so a caller that passes no UI inputs gets
    // the settings for users outside Japan.
    ApplyFeatureSettings(caps, ReadSettings(file, "FeatureSetting"), ui.userCountry == CTRY_JAPAN);
    ReadRanges(file, caps);
    ReadDevInfo(file, caps);
    caps.pMachineInfoList = ReadSettingGroups<qpd::MachineRowItem>(file, "MachineInfo");
    caps.bPaperFigureMFP = HasMfpPaperFigure(file);
    caps.nCountry = ReadCountry(file);
    ApplyAllInTrayTexts(file, caps.inputTrays);
    // Runs last and receives the whole record, with switches, ranges and tray texts already filled
    // in. A step moved behind it would not be visible to it.
    ReadCapabilityLists(file, ui.bindingPositions, caps);
    return caps;
}

}  // namespace orbelis
