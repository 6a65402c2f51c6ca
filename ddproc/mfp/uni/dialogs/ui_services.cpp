/*
 * Finds the UI library's services by name and passes each call on to them. The constraint pass and
 * the hints are looked up once, in BindUiServices, and kept in the shared binding; the other
 * services are looked up again at each call. RunUiPopup binds for itself, while the rest rely on
 * an earlier BindUiServices and fall back to a fixed answer when the library handle is null.
 */
#include "ddproc/mfp/uni/dialogs/ui_services.h"

#include "common/exports/sibling.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/model/resource_libraries.h"

namespace orbelis::device {
namespace {

// Constraint results that refuse the change.
constexpr int kRefused = 100;
constexpr int kRefusedWithNotice = 101;

struct UiBinding {
    HMODULE library = nullptr;
    // Kept when the library is let go, as they always were; every use asks for the library first.
    decltype(&::DoConstraints) doConstraints = nullptr;
    decltype(&::DispHintControl) dispHintControl = nullptr;
};

UiBinding binding;

template <class Function>
Function* Bound(const char* name) {
    return binding.library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(binding.library, name)))
                           : nullptr;
}

// The name serves twice: as the declaration that gives the pointer its type, and as the text that
// GetProcAddress looks for.
#define UI_SERVICE(name) Bound<decltype(::name)>(#name)

}  // namespace

bool BindUiServices() {
    binding.library = LoadSibling(Sibling::Ui);
    if (!binding.library) return false;
    binding.doConstraints = UI_SERVICE(DoConstraints);
    binding.dispHintControl = UI_SERVICE(DispHintControl);
    return true;
}

void ReleaseUiServices() {
    binding.library = nullptr;
}

bool IsRefusedByConstraints(HWND dialog, HWND tooltip, int controlId) {
    if (!binding.library || !binding.doConstraints) return false;
    const int result = binding.doConstraints(0, dialog, tooltip, controlId, -1, 0);
    return result == kRefused || result == kRefusedWithNotice;
}

void ShowHints(HWND dialog, const PageContext* context, int hintPage) {
    if (binding.library && binding.dispHintControl) binding.dispHintControl(dialog, context, hintPage);
}

HWND CreateDialogTooltip(HWND dialog, HANDLE printer) {
    const auto create = UI_SERVICE(CreateToolWnd2);
    return create ? create(dialog, printer) : nullptr;
}

void StoreStopIconRects(HWND dialog, HANDLE printer) {
    if (const auto store = UI_SERVICE(StoreStopIconRectExp)) store(dialog, printer);
}

bool DrawStopIcon(HWND dialog, const DRAWITEMSTRUCT& item, HANDLE printer) {
    const auto draw = UI_SERVICE(ReqDrawStopInfoIconExp);
    if (draw) draw(dialog, static_cast<int>(item.CtlID), &item, printer);
    // Tells whether the service was there to draw, not how the drawing went.
    return draw != nullptr;
}

bool IsDownloadManagerInstalled(HANDLE printer) {
    const auto installed = UI_SERVICE(IsInstalledDLManager);
    return !installed || installed(printer);
}

INT_PTR RunUiPopup(HWND parent, int templateId, DLGPROC procedure, const PageContext* context) {
    // Binds anew, so a popup also opens after ReleaseUiServices has cleared the handle.
    if (!BindUiServices()) return 0;
    const auto run = UI_SERVICE(MyDialogBox);
    return run ? run(GetDialogResourceModule(), parent, templateId, procedure, reinterpret_cast<LPARAM>(context)) : 0;
}

}  // namespace orbelis::device
