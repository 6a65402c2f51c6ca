#include "dproc/mfp/uni/popups/overlay_forms.h"

#include <commctrl.h>

#include <algorithm>

#include "base/file.h"
#include "base/format.h"
#include "base/text.h"
#include "common/dialogs/item_painting.h"
#include "common/model/model_context.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

FormFileList& Forms(Dialog& dialog) {
    return LoadSheetLists(dialog.Context()).formFiles;
}

std::wstring LineOf(const FormFile& form) {
    const std::wstring name = FormNameOf(form.header);
    const std::wstring file(FileNameOf(form.path));
    return name.empty() ? file : Format(L"%s (%s)", file, name);
}

std::wstring OrientationWord(const FormFileHeader& header) {
    switch (header.orientation) {
        case FormOrientation::Portrait: return std::wstring(ModelTexts::aszOverlayInfoValues[0]);
        case FormOrientation::Landscape: return std::wstring(ModelTexts::aszOverlayInfoValues[1]);
        default: return L"";
    }
}

std::array<std::wstring, 5> DetailsOf(Dialog& dialog, const FormFile& form) {
    const FormFileHeader header = ReadFormFileHeader(form.path).value_or(FormFileHeader{});
    const PaperSizeEntry* paper = FormPaper(dialog.Capabilities(), header);
    return {FormNameOf(header), std::wstring(FileNameOf(form.path)), std::wstring(DirectoryOf(form.path)),
            paper ? std::wstring(paper->szText) : L"", OrientationWord(header)};
}

}  // namespace

const FormFile* OverlayFormAt(Dialog& dialog, int position) {
    const FormFileList& forms = Forms(dialog);
    if (position < 0) return nullptr;
    const auto index = static_cast<size_t>(position);
    if (index < forms.shared.size()) return &forms.shared[index];
    return index - forms.shared.size() < forms.local.size() ? &forms.local[index - forms.shared.size()] : nullptr;
}

int OverlayFormCount(Dialog& dialog) {
    const FormFileList& forms = Forms(dialog);
    return static_cast<int>(forms.shared.size() + forms.local.size());
}

bool IsSharedOverlayForm(Dialog& dialog, int position) {
    return position >= 0 && static_cast<size_t>(position) < Forms(dialog).shared.size();
}

int FindOverlayForm(Dialog& dialog, std::wstring_view path) {
    for (int position = 0; const FormFile* form = OverlayFormAt(dialog, position); ++position) {
        if (EqualsNoCase(form->path, path)) return position;
    }
    return kNoForm;
}

std::vector<ListLine> OverlayFormLines(Dialog& dialog) {
    std::vector<ListLine> lines;
    for (int position = 0; const FormFile* form = OverlayFormAt(dialog, position); ++position) {
        lines.push_back({LineOf(*form), position});
    }
    return lines;
}

void PaintOverlayFormLine(Dialog& dialog, const DRAWITEMSTRUCT& item, const ListLine& line) {
    if (dialog.Capabilities().bOverlay_Shared) {
        DrawKindIconText(item, bitmaps::kPresetKinds, IsSharedOverlayForm(dialog, line.key), line.text);
    } else {
        DrawPlainItemText(item, line.text);
    }
}

std::vector<ListItem> OverlayFormDetails(Dialog& dialog, std::span<const std::wstring> labels,
                                         std::initializer_list<int> positions) {
    std::vector<ListItem> rows(labels.size());
    for (size_t row = 0; row < rows.size(); ++row) rows[row] = {{labels[row]}, static_cast<int>(row)};
    for (const int position : positions) {
        const FormFile* form = OverlayFormAt(dialog, position);
        const std::array<std::wstring, 5> values = form ? DetailsOf(dialog, *form) : std::array<std::wstring, 5>{};
        for (size_t row = 0; row < rows.size() && row < values.size(); ++row) rows[row].columns.push_back(values[row]);
    }
    return rows;
}

int WidestLabel(HWND list, std::span<const std::wstring> labels) {
    int widest = 0;
    for (const std::wstring& label : labels) widest = std::max(widest, ListView_GetStringWidth(list, label.c_str()));
    return widest;
}

bool ConfirmOverlayFormDelete(Dialog& dialog, int position) {
    const FormFile* form = OverlayFormAt(dialog, position);
    if (!form) return false;
    const std::wstring file(FileNameOf(form->path));
    const std::wstring name = FormNameOf(form->header);
    return ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageOverlayEntryTail,
                              MB_ICONQUESTION | MB_YESNO, {file.c_str(), name.c_str()}) == IDYES;
}

bool RemoveOverlayForm(Dialog& dialog, int position) {
    FormFileList& forms = Forms(dialog);
    if (position < static_cast<int>(forms.shared.size()) || !OverlayFormAt(dialog, position)) return false;
    forms.local.erase(forms.local.begin() + (position - forms.shared.size()));
    SaveFormFileList(dialog.Printer(), forms);
    return true;
}

int FollowRemoval(int reference, int removed) {
    if (reference == removed) return kNoForm;
    return reference > removed ? reference - 1 : reference;
}

bool GetFormLocationText(int location, std::wstring& text) {
    const auto& locations = CurrentModel().pCapabilities->pOvlForm_LocationList;
    const auto found = std::ranges::find(locations, location, &NamedOption::nValue);
    text = found == locations.end() ? L"" : found->szText;
    return found != locations.end();
}

void CopyOverlayFormChoices(DocDMode& settings, const DocDMode& from) {
    settings.nOverlay = from.nOverlay;
    settings.nFormLaying = from.nFormLaying;
    settings.bEnable2p = from.bEnable2p;
}

bool CheckStoredOverlayForm(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const DocDMode before = settings;
    if (!IsFormFileValid(dialog.Printer(), dialog.DeviceOptions(), settings.nFormListPos)) {
        if (Forms(dialog).local.empty()) {
            settings.bOverlay = 0;
            settings.nFormListPos = kNoForm;
        } else {
            settings.nFormListPos = 0;
        }
    }
    SaveFormFileList(dialog.Printer(), Forms(dialog));
    return settings.bOverlay != before.bOverlay || settings.nFormListPos != before.nFormListPos;
}

}  // namespace orbelis::ui
