#include "common/device/option_acquisition.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/text.h"
#include "common/device/device_acquisition.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/records/option_values.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

// The procedures of the device library that an acquisition needs, all of them bound.
struct DeviceProcedures {
    decltype(&DDProc_GetPrinterStatus_USB) status = SIBLING_EXPORT(Sibling::Device, DDProc_GetPrinterStatus_USB);
    decltype(&DDProc_DeletePrinterStatus_USB) deleteStatus =
        SIBLING_EXPORT(Sibling::Device, DDProc_DeletePrinterStatus_USB);
    decltype(&DDProc_IsSupportModel_USB) supportsModel = SIBLING_EXPORT(Sibling::Device, DDProc_IsSupportModel_USB);
    decltype(&DDProc_IsEnableBdcLib) usable = SIBLING_EXPORT(Sibling::Device, DDProc_IsEnableBdcLib);
    decltype(&DDProc_OptionRequest_USB) usbOptions = SIBLING_EXPORT(Sibling::Device, DDProc_OptionRequest_USB);
    decltype(&DDProc_InputTrayStatus_USB) usbTrays = SIBLING_EXPORT(Sibling::Device, DDProc_InputTrayStatus_USB);
    decltype(&DDProc_GetPrinterInfo_MIB2) network = SIBLING_EXPORT(Sibling::Device, DDProc_GetPrinterInfo_MIB2);
    decltype(&MIB_IsAccessOK) reachable = SIBLING_EXPORT(Sibling::Device, MIB_IsAccessOK);
    decltype(&DDProc_EntryPaperNameStatus) entryPapers = SIBLING_EXPORT(Sibling::Device, DDProc_EntryPaperNameStatus);
    decltype(&DDProc_BdcGroupTableCnt) groupCount = SIBLING_EXPORT(Sibling::Device, DDProc_BdcGroupTableCnt);

    bool Complete() const {
        return status && deleteStatus && supportsModel && usable && usbOptions && usbTrays && network && reachable &&
               entryPapers && groupCount;
    }
};

template <size_t Size>
void CopyKeyword(char (&field)[Size], std::string_view keyword) {
    std::memset(field, 0, Size);
    std::memcpy(field, keyword.data(), std::min(keyword.size(), Size - 1));
}

template <size_t Size>
std::string_view KeywordOf(const char (&field)[Size]) {
    return {field, strnlen(field, Size)};
}

bool ApplyTrays(const MediaTypeLists& media, std::span<const TrayMediaStatus> answers, DevOption& devOption) {
    bool changed = false;
    const auto take = [&](const std::vector<MediaTypeItem>& list, std::string_view keyword, auto& field) {
        if (const auto value = FindMediaItemValue(list, keyword)) {
            field = static_cast<std::remove_reference_t<decltype(field)>>(*value);
            changed = true;
        }
    };
    for (size_t t = 0; t < std::min(answers.size(), kTrayCount); ++t) {
        const TrayMediaStatus& answer = answers[t];
        TrayPaper& tray = devOption.Trays[t];
        take(media.size, KeywordOf(answer.size), tray.PaperSize);
        take(media.orient, KeywordOf(answer.orientation), tray.PaperDir);
        take(media.type, KeywordOf(answer.mediaType), tray.PaperType);
        take(media.weight, KeywordOf(answer.weight), tray.PaperWeight);
        take(media.color, KeywordOf(answer.color), tray.PaperColor);
        take(media.hole, KeywordOf(answer.hole), tray.PaperPrePunched);
    }
    return changed;
}

void ReadEntryPapers(const DeviceProcedures& procedures, const AcquisitionRequest& request, HANDLE printer,
                     DWORD paperCount, DevOption& copy) {
    const bool asked = (request.mibFlags & kRequestEntryPapers) != 0;
    HANDLE target = printer;
    const DeviceEntryPaper* entries = nullptr;
    DWORD count = 0;
    const DeviceLibraryOutputs& library = request.library;
    if (!library.renewalStates) {
        if (!asked) return;
        target = nullptr;
    } else if (library.withResults) {
        if (!asked) return;
        entries = library.entryPapers;
        count = paperCount;
    }
    std::vector<EntryPaperResult> papers(kMaxEntryPapers);
    DWORD found = 0;
    if (!procedures.entryPapers(request.address, &found, papers.data(), request.community, target,
                                library.renewalStates, entries, count))
        return;
    papers.resize(std::min<size_t>(found, papers.size()));
    ApplyEntryPaperNames(*request.capabilities, papers, copy);
}

int Acquire(const DeviceProcedures& procedures, const AcquisitionRequest& request, HANDLE printer, DevOption& copy,
            AcquisitionOutcome& outcome) {
    if (!request.usb && !procedures.reachable(request.address, request.community)) return kAcquisitionUnreachable;

    std::vector<OptionQuery> options;
    std::vector<TrayMediaStatus> trays;
    if (request.wantOptions) {
        options.resize(request.options->size());
        for (size_t i = 0; i < options.size(); ++i) CopyKeyword(options[i].feature, (*request.options)[i].szKeyword);
    }
    if (request.wantTrays) {
        const std::vector<const NamedOption*> sources = AcquiredPaperSources(*request.capabilities);
        trays.resize(sources.size());
        for (size_t t = 0; t < sources.size(); ++t) {
            CopyKeyword(trays[t].tray, sources[t]->szKeyword);
            CopyKeyword(copy.Trays[t].szKey, sources[t]->szKeyword);
            copy.Trays[t].nValue = sources[t]->nValue;
        }
    }

    DWORD paperCount = 0;
    const int code = AskDeviceForOptions({.mibFlags = request.mibFlags,
                                          .mibMode = request.mibMode,
                                          .usb = request.usb,
                                          .address = request.address,
                                          .community = request.community,
                                          .printer = printer,
                                          .options = options,
                                          .trays = trays,
                                          .library = request.library,
                                          .entryPaperCount = &paperCount});
    if (code != kAcquired) return code;

    if (request.wantOptions) outcome.optionsChanged = ApplyAcquiredOptionValues(options, *request.options, copy);
    if (request.wantTrays) {
        outcome.traysChanged = ApplyTrays(*request.media, trays, copy);
        if (request.capabilities->bCustomMediaType) ReadEntryPapers(procedures, request, printer, paperCount, copy);
    }
    return kAcquired;
}

}  // namespace

std::optional<int> FindMediaItemValue(const std::vector<MediaTypeItem>& list, std::string_view keyword) {
    if (keyword.empty()) return std::nullopt;
    const MediaTypeItem* item = FindOption(list, keyword);
    return item ? std::optional(item->nValue) : std::nullopt;
}

std::vector<const NamedOption*> AcquiredPaperSources(const ModelCapabilities& capabilities) {
    std::vector<const NamedOption*> sources;
    const int automatic = capabilities.inputTrays.AutoBin();
    for (const NamedOption& source : capabilities.pInTrayList) {
        if (source.nValue == automatic) continue;
        if (sources.size() == kTrayCount) break;
        sources.push_back(&source);
    }
    return sources;
}

void ApplyEntryPaperNames(const ModelCapabilities& capabilities, std::span<const EntryPaperResult> papers,
                          DevOption& devOption) {
    for (size_t n = 0; n < std::min(papers.size(), kCustomMediaCount); ++n) {
        const MediaTypeEntry* base = FindOption(capabilities.pCustomMediaTypeList, KeywordOf(papers[n].mediaType));
        if (!base) continue;
        CustomMedia& custom = devOption.CustomMediaList[n];
        std::memcpy(custom.name, papers[n].name, sizeof custom.name);
        custom.name[std::size(custom.name) - 1] = 0;
        custom.media = static_cast<int16_t>(base->nValue);
    }
}

int AskDeviceForOptions(const DeviceQuestion& question) {
    const DeviceProcedures procedures;
    const auto optionCount = static_cast<DWORD>(question.options.size());
    const auto trayCount = static_cast<DWORD>(question.trays.size());
    if (question.usb) {
        if (!procedures.status || !procedures.deleteStatus || !procedures.supportsModel) return kAcquisitionNoProcedure;
        UsbStatusList* const status = procedures.status(question.printer);
        if (!status) return kAcquisitionUnreachable;
        const std::unique_ptr<UsbStatusList, decltype(procedures.deleteStatus)> release(
            question.keptStatus ? nullptr : status, procedures.deleteStatus);
        if (question.keptStatus) *question.keptStatus = status;
        if (!procedures.supportsModel(question.printer, status)) return kAcquisitionModelNotSupported;
        const bool optionsRead =
            optionCount == 0 || (procedures.usbOptions &&
                                 procedures.usbOptions(question.printer, status, optionCount, question.options.data()));
        if (!optionsRead && question.usbAnswersRequired) return kAcquisitionUsbOptionsFailed;
        const bool traysRead =
            trayCount == 0 ||
            (procedures.usbTrays && procedures.usbTrays(question.printer, status, trayCount, question.trays.data()));
        if (!traysRead && question.usbAnswersRequired) return kAcquisitionUsbTraysFailed;
        return kAcquired;
    }
    if (!procedures.network) return kAcquisitionNoProcedure;
    if (!procedures.usable || !procedures.usable()) return kAcquisitionLibraryUnusable;
    DWORD answered = 0, paperCount = 0;
    int error = 0;
    const DeviceLibraryOutputs& library = question.library;
    const BOOL done = procedures.network(question.mibFlags, question.mibMode, question.address, &answered, optionCount,
                                         question.options.data(), trayCount, question.trays.data(), question.community,
                                         &error, question.printer, library.renewalStates, library.openApiRequest,
                                         library.withResults, library.openApiConf, library.authCapability,
                                         library.encryptionSetting, library.entryPapers, &paperCount);
    if (question.entryPaperCount) *question.entryPaperCount = paperCount;
    if (!done) return error < 0 ? kAcquisitionFailedWithError : kAcquisitionUnreachable;
    if (!answered) return kAcquisitionModelNotSupported;
    return kAcquired;
}

int AcquireDeviceOptions(const AcquisitionRequest& request, DevOption& devOption, AcquisitionOutcome& outcome) {
    if (!request.printerName || !request.capabilities || (request.wantOptions && !request.options) ||
        (request.wantTrays && !request.media))
        return kAcquisitionMissingArgument;
    const DeviceProcedures procedures;
    if (!procedures.Complete()) return kAcquisitionNoProcedure;
    UniquePrinter printer = OpenPrinterByName(request.printerName, PRINTER_ALL_ACCESS);
    if (!printer) printer = OpenPrinterByName(request.printerName);
    if (!printer) return kAcquisitionPrinterNotOpened;

    int code = kAcquisitionOutOfMemory;
    std::unique_ptr<DevOption> copy;
    AcquisitionOutcome found;
    try {
        copy = std::make_unique<DevOption>(devOption);
        code = Acquire(procedures, request, printer.Get(), *copy, found);
    } catch (const std::bad_alloc&) {
        return kAcquisitionOutOfMemory;
    }
    if (code != kAcquired) return code;
    devOption = *copy;
    outcome = found;
    return kAcquired;
}

}  // namespace orbelis
