#include "dproc/mfp/uni/tabs/watermarks_overlay.h"

#include <cstring>

#include "base/file.h"
#include "base/text.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/popups/device_overlays.h"
#include "dproc/mfp/uni/popups/device_overlays_popup.h"
#include "dproc/mfp/uni/popups/overlay_form_entries.h"
#include "dproc/mfp/uni/popups/overlay_form_list.h"
#include "dproc/mfp/uni/popups/overlay_forms.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/dialogs/watermarks.h"

namespace orbelis::ui {
namespace {

int DialogType(Dialog& page) {
    return page.Capabilities().nOverlay_DlgType;
}

// Forms of this computer, or entries of the printer's forms.
int FormCount(Dialog& page) {
    return UsesFormFiles() ? OverlayFormCount(page) : static_cast<int>(ListedFormEntries(page).size());
}

bool HasModes(Dialog& page) {
    return DialogType(page) == kSoftAndPrinter2Overlay;
}

int Mode(Dialog& page) {
    return page.Settings().nOverlay_Switch_op;
}

// Whether the chosen forms are shown as text, a first form and one for the other pages.
bool ShowsTwoForms(Dialog& page) {
    const DocDMode& settings = page.Settings();
    if (!settings.bEnable2p) return false;
    return HasModes(page) ? Mode(page) == kOverlayModePrint : settings.bOverlay != 0;
}

bool ShowsText(Dialog& page) {
    if (!HasModes(page)) return ShowsTwoForms(page);
    return Mode(page) == kOverlayModeNone || Mode(page) == kOverlayModeDevice || ShowsTwoForms(page);
}

bool ListEnabled(Dialog& page) {
    if (HasModes(page)) {
        const int mode = Mode(page);
        return mode != kOverlayModeCreate && mode != kOverlayModeDevice && mode != kOverlayModeCreateShared;
    }
    return page.Settings().bOverlay || FormCount(page) == 0;
}

std::wstring FormText(Dialog& page, int position) {
    const FormFile* form = OverlayFormAt(page, position);
    if (!form) return L"";
    const std::wstring name = FormNameOf(form->header);
    const std::wstring file(FileNameOf(form->path));
    return name.empty() ? file : file + L" (" + name + L")";
}

// The first page's form and the other pages' one, each under its label.
std::wstring TwoFormsText(Dialog& page) {
    const DocDMode& settings = page.Settings();
    std::wstring text;
    const std::pair<std::wstring_view, int> pages[] = {{page.Text("Ovl_FirstPageLabel"), settings.nFormListPos},
                                                       {page.Text("Ovl_OtherPagesLabel"), settings.nFormListPos2p}};
    for (const auto& [label, position] : pages) {
        text.append(label).append(L"\r\n");
        if (position != kNoForm) text.append(L"  ").append(FormText(page, position));
        text.append(L"\r\n");
    }
    return text;
}

// The device's overlays of the front and back sides, by their numbers.
std::wstring DeviceOverlaysText(Dialog& page) {
    const DeviceOverlaySettings& overlays = page.Settings().DevOvlInfo;
    const auto name = [&](int number) {
        if (number < 1 || number > kDeviceOverlayCount) return DeviceOverlayText(page, "DevOvl_Unknown");
        return SheetDeviceOverlays(page).names[number - 1].substr(0, 47);
    };
    const std::wstring off(DeviceOverlayText(page, "DevOvl_OFF"));
    const std::wstring front = overlays.bDevOvlSurfacePrint ? name(overlays.DevOvlSurface.nDevOvlNo) : off;
    const int backNumber =
        overlays.bDevOvlSameSurface ? overlays.DevOvlSurface.nDevOvlNo : overlays.DevOvlBack.nDevOvlNo;
    const std::wstring back = overlays.bDevOvlBackPrint ? name(backNumber) : off;
    return std::wstring(page.Text("DevOvlSurface")) + L"\r\n  " + front + L"\r\n" +
           std::wstring(page.Text("DevOvlBack")) + L"\r\n  " + back;
}

std::wstring InformationText(Dialog& page) {
    if (HasModes(page) && Mode(page) == kOverlayModeDevice) return DeviceOverlaysText(page);
    return ShowsTwoForms(page) ? TwoFormsText(page) : L"";
}

// Forms a line each; in the two-form display the two chosen ones, each under its label, whose keys name no form.
std::vector<ListLine> FormLines(Dialog& page) {
    if (!UsesFormFiles()) return FormEntryLines(page);
    if (!ShowsTwoForms(page)) return OverlayFormLines(page);
    const DocDMode& settings = page.Settings();
    return {{std::wstring(page.Text("Ovl_FirstPageLabel")), kNoLine - 1},
            {L" " + FormText(page, settings.nFormListPos), kNoLine - 2},
            {std::wstring(page.Text("Ovl_OtherPagesLabel")), kNoLine - 3},
            {L" " + FormText(page, settings.nFormListPos2p), kNoLine - 4}};
}

void PaintFormLine(Dialog& page, const DRAWITEMSTRUCT& item, const ListLine& line) {
    if (line.key < 0) return DrawPlainItemText(item, line.text);
    PaintOverlayFormLine(page, item, line);
}

// Overlay printing switched on takes the first form when none is chosen.
void TakeFirstForm(Dialog& page) {
    DocDMode& settings = page.Settings();
    const bool printing = HasModes(page) ? Mode(page) == kOverlayModePrint : settings.bOverlay != 0;
    if (printing && settings.nFormListPos == kNoForm && FormCount(page) > 0) settings.nFormListPos = 0;
    if (!UsesFormFiles()) TakeChosenFormEntry(page);
    if (HasModes(page) && printing && settings.bEnable2p && settings.nFormListPos2p == kNoForm &&
        OverlayFormCount(page) > 0) {
        settings.nFormListPos2p = 0;
    }
}

// The form list popup: afterwards an empty list switches overlay printing off.
INT_PTR OpenFormList(HWND window, const PageContext* context) {
    const INT_PTR result =
        UsesFormFiles() ? OpenOverlayFormListDlg(window, context) : OpenOverlayFormEntriesDlg(window, context);
    if (Dialog* page = Dialog::Of(window); page && result == IDOK) {
        LoadSheetLists(context).FixListSelections(page->Settings());
    }
    return result;
}

// In the device's mode, its overlays in place of the form list.
INT_PTR OpenFormsOrDeviceOverlays(HWND window, const PageContext* context) {
    const Dialog* page = Dialog::Of(window);
    if (page && page->Settings().nOverlay_Switch_op == kOverlayModeDevice) return OpenDevOverlayDlg(window, context);
    return OpenFormList(window, context);
}

bool MayLeave(Dialog& page) {
    if (!HasModes(page) || Mode(page) != kOverlayModePrint) return true;
    if (FormCount(page) > 0 && page.Settings().nFormListPos != kNoForm) return true;
    ShowMessageBoxById(page.Window(), kMessageDriverCaption, kMessageNoFormToPrint, 0, MB_ICONWARNING);
    return false;
}

// Creating a form for the shared folder needs a folder that can be written.
bool MayCreateShared(Dialog& page) {
    const DevOption& options = page.DeviceOptions();
    return options.Overlay_Shared == 1 && IsFolderWritable(std::wstring(TextOf(options.OverlaySharedFolder)));
}

bool IsTypeWithChecks(Dialog& page) {
    return page.Capabilities().bOverlay && !HasModes(page);
}

// Printing the device's own overlays asks the device for them once a sheet, where the printer is set to ask it.
void FetchDeviceOverlays(Dialog& page) {
    if (Mode(page) != kOverlayModeDevice || !page.DeviceOptions().AutoAcquisition) return;
    if (!SheetDeviceOverlays(page).fetched) QueryDeviceOverlayList(page, false);
}

// Forms may have come to the shared folder, or gone from it, while another tab or program was in front: it is read
// again, and the chosen forms keep their files wherever these are listed now. A position counts the stored list, which
// is what the print path reads.
bool RescanSharedForms(Dialog& page) {
    DevOption& options = page.DeviceOptions();
    if (!UsesFormFiles() || !IsOverlayShareOn(options) || options.Overlay_Shared != 1) return false;
    CheckOverlayShareFolder(page.Window(), page.Printer(), options);
    if (!IsOverlayShareFolderAccessible(options)) return false;
    DocDMode& settings = page.Settings();
    const std::vector<std::wstring> stored = ReadFormPaths(page.Printer());
    const auto pathAt = [&](int position) {
        return position >= 0 && static_cast<size_t>(position) < stored.size() ? stored[position] : std::wstring();
    };
    const std::wstring first = pathAt(settings.nFormListPos), second = pathAt(settings.nFormListPos2p);
    SheetLists& lists = LoadSheetLists(page.Context());
    lists.RefreshSharedForms(options);
    SaveFormFileList(page.Printer(), lists.formFiles);
    bool changed = false;
    for (const auto& [path, position] :
         {std::pair{&first, &settings.nFormListPos}, {&second, &settings.nFormListPos2p}}) {
        const int found = path->empty() ? kNoForm : FindOverlayForm(page, *path);
        if (found == kNoForm || found == *position) continue;
        *position = static_cast<int16_t>(found);
        changed = true;
    }
    return changed;
}

}  // namespace

bool FitOverlayChoice(Dialog& page) {
    DocDMode& settings = page.Settings();
    const DocDMode before = settings;
    RescanSharedForms(page);
    SheetLists& lists = LoadSheetLists(page.Context());
    const bool formGone =
        !IsFormFileValid(page.Printer(), page.DeviceOptions(), settings.nFormListPos) ||
        (settings.bEnable2p && !IsFormFileValid(page.Printer(), page.DeviceOptions(), settings.nFormListPos2p));
    if (formGone && lists.formFiles.local.empty() && UsesFormFiles()) {
        settings.bOverlay = 0;
        settings.nFormListPos = kNoForm;
        if (settings.nOverlay_Switch_op == kOverlayModePrint) settings.nOverlay_Switch_op = kOverlayModeNone;
    }
    // Creating a shared form is offered, but refused, while there is no folder to write it to.
    if (HasModes(page))
        MarkConstraintValue(page.Model(), "Overlay_Switch", "Ovl_Host_CreateShare", !MayCreateShared(page));
    if (settings.nOverlay_Switch_op == kOverlayModeCreateShared && !MayCreateShared(page)) {
        settings.nOverlay_Switch_op = kOverlayModeCreate;
    }
    if (settings.nFormListPos >= FormCount(page)) settings.nFormListPos = FormCount(page) > 0 ? 0 : -1;
    // A form for the first page and another for the others are shown, and printed, only while both are chosen.
    if (UsesFormFiles() && ShowsTwoForms(page) &&
        (settings.nFormListPos == kNoForm || settings.nFormListPos2p == kNoForm)) {
        settings.bEnable2p = 0;
    }
    // The mode that prints the host's forms prints the first while none is chosen, or the page could not be left.
    if (HasModes(page) && Mode(page) == kOverlayModePrint && settings.nFormListPos == kNoForm && FormCount(page) > 0) {
        settings.nFormListPos = 0;
    }
    return std::memcmp(&before, &settings, sizeof settings) != 0;
}

Rows OverlayRows() {
    return {
        Check(IDC_OVERLAY, "Overlay", DOC_FIELD(bOverlay))
            .StopIcon(IDC_OVERLAY_STOP, 4020)  // the help file gives it the topic of the forms
            .ShownIf(IsTypeWithChecks)
            .EnabledIf([](Dialog& page) { return !page.Settings().bCreateForm && FormCount(page) > 0; })
            .OnStored(TakeFirstForm)
            .Help(5380),
        Check(IDC_CREATE_FORM, "Ovl_Create", DOC_FIELD(bCreateForm))
            .ShownIf([](Dialog& page) { return IsTypeWithChecks(page) && DialogType(page) == kSoftOverlay; })
            .EnabledIf([](Dialog& page) { return !page.Settings().bOverlay; })
            .Help(4050),
        Combo(IDC_OVERLAY_MODE, "Overlay_Switch", DOC_FIELD(nOverlay_Switch_op), ModelOptions("Overlay_Switch"))
            .IconItems()
            .Label(IDC_OVERLAY_MODE_LABEL)
            .StopIcon(IDC_OVERLAY_MODE_STOP)
            .ShownIf([](Dialog& page) { return page.Capabilities().bOverlay && HasModes(page); })
            .OnStored(TakeFirstForm)
            .OnChanged(FetchDeviceOverlays)
            .Validate(MayLeave)
            .Help(5381),
        ListBox(IDC_OVERLAY_FORMS, "Ovl_FormList", DOC_FIELD(nFormListPos), FormLines)
            .WholeLines()
            .PaintedLines(kIconItemHeight, PaintFormLine)
            .Also(DOC_FIELD(szOvlFname_PS))
            .Also(DOC_FIELD(dwOvlSrcType))
            .OnStored([](Dialog& page) {
                if (!UsesFormFiles()) TakeChosenFormEntry(page);
            })
            .KeepsUnlisted()
            .Diagnosed(L"Overlay List")
            .StopIcon(IDC_OVERLAY_FORMS_STOP)
            .ShownIf([](Dialog& page) { return page.Capabilities().bOverlay && !ShowsText(page); })
            .EnabledIf(ListEnabled)
            .Help(4020),
        // In place of the list while no form is chosen from it, the text is greyed unless it names what prints.
        Readout(IDC_OVERLAY_INFO, InformationText)
            .ShownIf([](Dialog& page) {
                return page.Capabilities().bOverlay && DialogType(page) != kPrinterOverlay && ShowsText(page);
            })
            .EnabledIf([](Dialog& page) {
                return !HasModes(page) || Mode(page) == kOverlayModeDevice || ShowsTwoForms(page);
            }),
        Combo(IDC_OVERLAY_PAGES, "Ovl_Pages", DOC_FIELD(nOverlay), ModelOptions("Ovl_Pages"))
            .Only([](Dialog& page, const OptionRecord& option) {
                for (const OptionRecord& entry : ModelOptions("Ovl_Pages")(page)) {
                    if (entry.szKeyword.empty() || entry.nValue == 0) return false;
                    if (&entry == &option) return true;
                }
                return false;
            })
            .IconItems()
            .Label(IDC_OVERLAY_PAGES_LABEL)
            .ShownIf([](Dialog& page) { return page.Capabilities().bOverlay; })
            .Help(4030),
        Combo(IDC_OVERLAY_PLACEMENT, "Ovl_Placement", DOC_FIELD(nFormLaying), ModelOptions("Ovl_Placement"))
            .IconItems()
            .Label(IDC_OVERLAY_PLACEMENT_LABEL)
            .ShownIf([](Dialog& page) { return page.Capabilities().bOverlay; })
            .Help(4040),
        PopupButton(IDC_OVERLAY_FORM_LIST, "Ovl_Info", OpenFormList)
            .ShownIf(IsTypeWithChecks)
            .EnabledIf([](Dialog& page) {
                const DocDMode& settings = page.Settings();
                return page.Capabilities().nSoftOverlay_DlgType == 2 && (settings.bOverlay || !settings.bEnable2p)
                           ? true
                           : !settings.bCreateForm;
            })
            .Help(4080),
        PopupButton(IDC_OVERLAY_HOST_DEVICE, "Ovl_hostDevice_Info", OpenFormsOrDeviceOverlays)
            .ShownIf([](Dialog& page) { return page.Capabilities().bOverlay && HasModes(page); })
            .EnabledIf([](Dialog& page) { return Mode(page) == kOverlayModePrint || Mode(page) == kOverlayModeDevice; })
            .Help(5382),
    };
}

}  // namespace orbelis::ui
