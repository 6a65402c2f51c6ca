// The answers to DeviceCapabilities: those that depend on what is installed, which the plug-in asks for, and all of
// them.
#include "base/guard.h"
#include "common/devmode/capability_list.h"
#include "common/devmode/merge_fields.h"
#include "common/exports/device_exports.h"
#include "common/model/capabilities/machine_info.h"
#include "common/model/capabilities/user_paper_limits.h"
#include "common/model/model_registry.h"
#include "common/paper/combined_papers.h"
#include "common/paper/custom_media.h"

namespace orbelis::device {
namespace {

constexpr std::size_t kBinNameCapacity = 24;
constexpr std::size_t kMaxCustomMediaNameLength = 32;

struct Equipment {
    const ModelCapabilities& capabilities;
    const DeviceOptionList& options;
    const DevOption& current;
};

bool IsTrayInstalled(const Equipment& device, const OptionRecord& tray) {
    constexpr std::string_view kInstalled = "EnaOpInTray";
    const std::string option = "Op" + tray.szKeyword;
    if (!FindOption(device.options, option)) return true;
    const OptionRecord* value = CurrentDeviceOptionValue(device.current, device.options, option);
    return value && EqualsNoCase(std::string_view(value->szKeyword).substr(0, kInstalled.size()), kInstalled);
}

OptionTable InstalledTrays(const Equipment& device) {
    OptionTable trays;
    for (const OptionRecord& tray : device.capabilities.pInTrayList) {
        if (IsTrayInstalled(device, tray)) trays.push_back(tray);
    }
    return trays;
}

bool HasFinisher(const Equipment& device) {
    const OptionRecord* unit = CurrentDeviceOptionValue(device.current, device.options, "OpOutTrayUnit");
    return unit && !EqualsNoCase(unit->szKeyword, "DisOpOutTrayUnit");
}

/// The second side of a custom type exists only if the type that it is based on has one.
bool IsCustomMediaTypeUsable(const Equipment& device, int code) {
    const CustomMedia* custom = FindCustomMedia(device.current, code, kMediaTypeFirstCustom);
    const auto* base = custom ? FindOptionByValue(device.capabilities.pMediaTypeList, custom->media) : nullptr;
    return !base || !base->szName2.empty();
}

void NameCustomMediaType(const DevOption& current, OptionRecord& type) {
    const CustomMedia* secondSide = FindCustomMedia(current, type.nValue, kMediaTypeFirstCustom);
    const CustomMedia* custom =
        secondSide ? secondSide : FindCustomMedia(current, type.nValue, kMediaTypeFirstCustomTwin);
    if (!custom || !custom->name[0]) return;
    type.szText = TextOf(custom->name).substr(0, kMaxCustomMediaNameLength);
    if (secondSide) type.szText += CurrentModel().texts.szSide2Suffix;
}

/// Copies, since the capabilities may be another library's.
OptionTable UsableMediaTypes(const Equipment& device) {
    OptionTable types;
    for (const OptionRecord& type : device.capabilities.pMediaTypeList) {
        if (!IsCustomMediaTypeUsable(device, type.nValue)) continue;
        types.push_back(type);
        if (device.capabilities.bCustomMediaType) NameCustomMediaType(device.current, types.back());
    }
    return types;
}

/// An answer of nullopt is none; one of kCallersAnswer leaves the caller's result as it was.
constexpr DWORD kCallersAnswer = DWORD(-2);

std::optional<DWORD> AnswerAboutEquipment(const Equipment& device, WORD capability, void* output) {
    switch (capability) {
        case DC_BINS: return WriteList(output, InstalledTrays(device), [](auto& tray) { return WORD(tray.nValue); });
        case DC_BINNAMES:
            return WriteList(output, InstalledTrays(device),
                             [](auto& tray) { return SlotOf<kBinNameCapacity>(tray.szText); });
        case DC_DUPLEX: return TRUE;
        // Without any device options nothing is known of a finisher, and the caller's own answer stands.
        case DC_STAPLE: return device.options.empty() ? kCallersAnswer : DWORD(HasFinisher(device));
        case DC_MEDIATYPES:
            return WriteList(output, UsableMediaTypes(device), [](auto& type) { return DWORD(type.nValue); });
        case DC_MEDIATYPENAMES:
            return WriteList(output, UsableMediaTypes(device), [](auto& type) { return SlotOf(type.szText); });
        default: return std::nullopt;
    }
}

DWORD WriteExtent(void* output, int width, int length) {
    if (output) *static_cast<POINT*>(output) = {width, length};
    return MAKELONG(width, length);
}

DWORD TrueTypeHandling(const DocDMode& settings) {
    constexpr DWORD kByFontSetting[] = {DCTT_SUBDEV, DCTT_DOWNLOAD};
    const std::size_t setting = settings.nTTFont;
    return setting < std::size(kByFontSetting) ? kByFontSetting[setting] : 0;
}

/// The hook reads the index's low word alone, as the plug-in passes it; the complete answer takes the index whole, so
/// that one with a high word set is none of its own.
DWORD AnswerCapability(const Equipment& device, HANDLE printer, const DEVMODEW& devMode, const DocDMode& settings,
                       DWORD capability, void* output) {
    if (const auto answer = AnswerAboutEquipment(device, LOWORD(capability), output)) {
        return *answer == kCallersAnswer ? FALSE : *answer;
    }
    const auto& [capabilities, options, current] = device;
    // Without a printer handle the list is the model's alone. The record's printer slot is no fallback: the record
    // may come from another process, where that handle named another printer or none.
    const auto papers = [&] {
        return ListPapers(device.capabilities, printer, settings, device.current.UseServerForm);
    };
    // The extents are the sizes to which a merge brings a user paper.
    const auto range = GetUserPaperSizeRange(&current, options, capabilities, LargePaper::Included);
    const PrintSpeed speed = GetPrintSpeed(capabilities, options, current, MachineMatch::First);
    switch (capability) {
        case DC_FIELDS: return devMode.dmFields;
        case DC_SIZE: return devMode.dmSize;
        case DC_EXTRA: return devMode.dmDriverExtra;
        case DC_VERSION: return devMode.dmSpecVersion;
        case DC_DRIVER: return devMode.dmDriverVersion;
        case DC_PAPERS: return WriteList(output, papers(), [](auto& paper) { return WORD(paper.code); });
        case DC_PAPERSIZE:
            return WriteList(output, papers(), [](auto& paper) { return POINT{paper.size.cx, paper.size.cy}; });
        case DC_PAPERNAMES:
        case DC_MEDIAREADY: return WriteList(output, papers(), [](auto& paper) { return SlotOf(paper.name); });
        case DC_MINEXTENT: return WriteExtent(output, range.minWidth, range.minLength);
        case DC_MAXEXTENT: return WriteExtent(output, range.maxWidth, range.maxLength);
        case DC_ENUMRESOLUTIONS: return WriteList(output, ListResolutions(capabilities), std::identity());
        case DC_TRUETYPE: return TrueTypeHandling(settings);
        case DC_ORIENTATION: return settings.bRotateLandscape270 ? 270 : 90;
        case DC_COPIES: return capabilities.nCopiesMax;
        case DC_COLLATE: return TRUE;
        case DC_COLORDEVICE: return capabilities.bColorDevice;
        case DC_PRINTRATE: return speed.rate;
        case DC_PRINTRATEUNIT: return speed.unit;
        case DC_PRINTRATEPPM: return speed.pagesPerMinute;
        default: return GDI_ERROR;
    }
}

}  // namespace
}  // namespace orbelis::device

using namespace orbelis;
using namespace orbelis::device;

BOOL WINAPI DDProc_DeviceCapabilities(const ModelCapabilities* capabilities, const DeviceOptionList* options,
                                      const DocDMode*, const DevOption* devOption, DWORD capability, void* output,
                                      DWORD* result) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        if (!capabilities || !options || !devOption || !result) return FALSE;
        const auto answer = AnswerAboutEquipment({*capabilities, *options, *devOption}, LOWORD(capability), output);
        if (!answer) return FALSE;
        if (*answer != kCallersAnswer) *result = *answer;
        return TRUE;
    });
}

DWORD WINAPI Prc_DeviceCapabilities(const DEVMODEW* devMode, const DocDMode* settings, const DevDMode* device, void*,
                                    DWORD capability, void* output, HANDLE printer) {
    return Guard(DWORD{GDI_ERROR}, [&]() -> DWORD {
        AttachModelByPrinterHandle(printer);
        if (!devMode || !settings || !device) return GDI_ERROR;
        const ModelContext& model = CurrentModel();
        return AnswerCapability({*model.pCapabilities, *model.pDeviceOptions, device->devOption}, printer, *devMode,
                                *settings, capability, output);
    });
}
