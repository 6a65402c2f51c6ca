// The overlay form files of a sheet, as the form popups show them: the forms of the shared folder, then the local
// ones, in the order that nFormListPos and nFormListPos2p count. A form is named by that position, or by its path,
// never by its address: the sheet's lists are vectors that move when a form is added or removed.
//
// Here are what the form list and the delete popup share: their lines and how they are painted, the details of a
// form, the confirmed removal of one, and the check of the stored choice when a popup opens.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/stores/form_list_store.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/rows/list_box.h"
#include "dproc/mfp/uni/frame/rows/list_view.h"

namespace orbelis::ui {

inline constexpr int kNoForm = -1;

// The form at `position`, or null.
const FormFile* OverlayFormAt(Dialog& dialog, int position);
int OverlayFormCount(Dialog& dialog);
bool IsSharedOverlayForm(Dialog& dialog, int position);
// Of the form with this path, without case; kNoForm when none has it.
int FindOverlayForm(Dialog& dialog, std::wstring_view path);

// "file (form name)", or the file alone; each line's key is its position.
std::vector<ListLine> OverlayFormLines(Dialog& dialog);
// With the model's shared-folder overlays, an icon first: the upper one for a form of the shared folder.
void PaintOverlayFormLine(Dialog& dialog, const DRAWITEMSTRUCT& item, const ListLine& line);

// The five rows of details: a label, then a column for each form given; kNoForm leaves its column empty. The header
// is read from the file again; one that cannot be read shows empty values.
std::vector<ListItem> OverlayFormDetails(Dialog& dialog, std::span<const std::wstring> labels,
                                         std::initializer_list<int> positions);
// The widest of the labels, in pixels of the list's font.
int WidestLabel(HWND list, std::span<const std::wstring> labels);

// Asks whether the form may be deleted; only Yes deletes.
bool ConfirmOverlayFormDelete(Dialog& dialog, int position);
// Drops a local form from the list and writes the list. False for a shared form or a position that is not listed.
bool RemoveOverlayForm(Dialog& dialog, int position);
// A reference to a form once the form at `removed` is gone: the same form, or kNoForm when it was that one.
int FollowRemoval(int reference, int removed);

// The "OvlForm_Location" text of a storage location of the printer's forms; empty, and false, when the model has
// none for it.
bool GetFormLocationText(int location, std::wstring& text);

// The choices of the overlay form lists that Defaults and Cancel give back in either mode, also those that the
// template does not show: the pages, the placement and the second form's switch. The chosen forms are not among them.
void CopyOverlayFormChoices(DocDMode& settings, const DocDMode& from);

// When the stored path of the chosen form names no usable form: the first form, or with no local form none, and
// overlay printing off. Then the list is written back. True when the settings changed.
bool CheckStoredOverlayForm(Dialog& dialog);

// The help of the form list's label, which differs from the list's own, and that of Defaults, in either mode.
inline constexpr int kFormListLabelHelp = 4052;
inline constexpr int kFormListDefaultsHelp = 4130;

}  // namespace orbelis::ui
