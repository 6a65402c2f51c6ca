#include "common/dialogs/locals.h"

#include <commctrl.h>

#include <memory>
#include <utility>

#include "base/exception.h"
#include "base/guard.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kObjectsProperty[] = L"OrbelisWindowLocals";

LRESULT CALLBACK FreeWithWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, FreeWithWindow, 0);
        Guard([&] { delete static_cast<LibraryState*>(RemovePropW(window, kObjectsProperty)); });
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

SheetObjects& ObjectsOf(HostSettingsBlock& block) {
    if (!block.pageObjects) block.pageObjects = new SheetObjects;
    return *block.pageObjects;
}

}  // namespace

bool HasWindowLocals(HWND window) {
    return GetPropW(window, kObjectsProperty) != nullptr;
}

LibraryState& ObjectsOfWindow(HWND window) {
    if (HANDLE stored = GetPropW(window, kObjectsProperty)) return *static_cast<LibraryState*>(stored);
    auto objects = std::make_unique<LibraryState>();
    if (!SetWindowSubclass(window, FreeWithWindow, 0, 0) || !SetPropW(window, kObjectsProperty, objects.get())) {
        throw CXDException(E_HANDLE);
    }
    return *objects.release();
}

LibraryState& ObjectsOfSheet(const PageContext& context) {
    return ObjectsOf(*GetHostBlock(&context)).objects;
}

SheetUse::SheetUse(const PageContext& context) : block_(*GetHostBlock(&context)) {
    ++ObjectsOf(block_).users;
}

SheetUse::~SheetUse() {
    if (--block_.pageObjects->users == 0) delete std::exchange(block_.pageObjects, nullptr);
}

}  // namespace orbelis::ui
