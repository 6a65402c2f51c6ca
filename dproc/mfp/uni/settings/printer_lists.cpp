#include "dproc/mfp/uni/settings/printer_lists.h"

#include "base/text.h"
#include "common/model/model_context.h"
#include "common/stores/inter_sheet_store.h"
#include "dproc/mfp/uni/frame/folders.h"

namespace orbelis::ui {
namespace {

bool IsOnADrive(std::wstring_view path) {
    return path.size() > 2 && path.substr(1, 2) == L":\\";
}

// Merely opening a path on another machine logs the user on there, and the paths come from a file that anyone may
// have written.
void ReplaceFormFiles(FormFileList& list, std::span<const OverlayFormRecord> forms, const DevOption& options) {
    const FormFileList known{.local = std::exchange(list.local, {})};
    for (const OverlayFormRecord& form : forms) {
        const std::wstring path(TextOf(form.szPath));
        const bool trusted = IsOnADrive(path) || known.HasLocal(path);
        if (trusted && !list.HasLocal(path) && !IsFormInSharedFolder(options, path)) list.AddFormFile(path);
    }
}

void ReplaceFormEntries(FormEntryList& list, std::span<const OverlayFormRecord> forms) {
    list.entries.clear();
    for (const OverlayFormRecord& form : forms) {
        if (list.AddFormEntry(form.entry)) list.entries.back().stored = true;
    }
}

}  // namespace

PrinterLists PrinterLists::Load(HANDLE printer, const DevOption& options) {
    PrinterLists lists;
    if (UsesFormFiles()) {
        lists.formFiles = LoadFormFileList(printer, options);
    } else {
        lists.formEntries = LoadFormEntryList(printer);
    }
    lists.publicWatermarks = ReadPrinterWatermarks(printer);
    lists.privateWatermarks = ReadUserWatermarks(printer);
    lists.publicWatermarks.resize(std::min(lists.publicWatermarks.size(), kMaxPublicWatermarks));
    lists.privateWatermarks.resize(std::min(lists.privateWatermarks.size(), kMaxPrivateWatermarks));
    lists.watermarkOrder = ReadWatermarkOrder(printer, lists.publicWatermarks, lists.privateWatermarks);
    for (int number = 1; InterSheetList & list : lists.interSheetLists) {
        list = LoadInterSheetList(printer, number);
        InitInterSheetListRecord(list, number++);
    }
    return lists;
}

PrinterLists PrinterLists::ModelDefaults() {
    PrinterLists lists{.publicWatermarks = CurrentModel().WatermarkPresets};
    lists.watermarkOrder = CompleteWatermarkOrder({}, lists.publicWatermarks, {});
    for (int number = 1; InterSheetList & list : lists.interSheetLists) InitInterSheetListRecord(list, number++);
    return lists;
}

CarriedLists PrinterLists::Carried() const {
    CarriedLists lists{
        .privateWatermarks = privateWatermarks, .publicWatermarks = publicWatermarks, .watermarkOrder = watermarkOrder};
    std::ranges::copy(interSheetLists, lists.interSheetLists.begin());
    std::vector<OverlayFormRecord>& forms = lists.forms.emplace();
    for (const FormFile& file : formFiles.local) CopyText(forms.emplace_back().szPath, file.path);
    for (const FormListEntry& entry : formEntries.entries) {
        if (entry.stored) forms.push_back({.entry = entry});
    }
    return lists;
}

void PrinterLists::Replace(const CarriedLists& lists, const DevOption& options) {
    for (size_t i = 0; i < interSheetLists.size(); ++i) {
        if (lists.interSheetLists[i]) interSheetLists[i] = *lists.interSheetLists[i];
    }
    if (lists.forms && UsesFormFiles()) {
        ReplaceFormFiles(formFiles, *lists.forms, options);
    } else if (lists.forms) {
        ReplaceFormEntries(formEntries, *lists.forms);
    }
    const auto take = [](const std::vector<WatermarkRecord>& carried, size_t limit) {
        return std::vector(carried.begin(), carried.begin() + std::min(carried.size(), limit));
    };
    if (lists.publicWatermarks) publicWatermarks = take(*lists.publicWatermarks, kMaxPublicWatermarks);
    if (lists.privateWatermarks) privateWatermarks = take(*lists.privateWatermarks, kMaxPrivateWatermarks);
    watermarkOrder =
        CompleteWatermarkOrder(lists.watermarkOrder.value_or(watermarkOrder), publicWatermarks, privateWatermarks);
}

void PrinterLists::RefreshSharedForms(const DevOption& options) {
    formFiles.ScanSharedFormFolder(UsesFormFiles() && IsOverlayShareOn(options) ? TextOf(options.OverlaySharedFolder)
                                                                                : L"");
}

size_t PrinterLists::FormCount() const {
    return formFiles.shared.size() + formFiles.local.size() + formEntries.entries.size();
}

bool PrinterLists::SaveForms(HANDLE printer) const {
    return UsesFormFiles() ? SaveFormFileList(printer, formFiles) : SaveFormEntries(printer, formEntries);
}

bool PrinterLists::FixListSelections(DocDMode& settings) const {
    if (FormCount() == 0) {
        settings.nFormListPos = kNoForm;
        settings.bOverlay = 0;
        if (settings.nOverlay_Switch_op == kOverlayModePrint) settings.nOverlay_Switch_op = kOverlayModeNone;
    } else if (settings.nFormListPos < 0 || static_cast<size_t>(settings.nFormListPos) >= FormCount()) {
        settings.nFormListPos = 0;
    }
    const bool watermarkGone = settings.wWmkListPos >= publicWatermarks.size() + privateWatermarks.size();
    if (watermarkGone) settings.wWmkListPos = 0;
    return watermarkGone;
}

}  // namespace orbelis::ui
