// State that lives as long as one window or one property sheet: at most one object of each type,
// default-constructed on first use. Give your state a type of its own and ask for it:
//
//     struct EnterToggle { bool on = false; };
//     WindowLocal<EnterToggle>(page).on = true;
//
// What lives as long as the model is kept with ModelContext::State. UI thread only.
#pragma once

#include <windows.h>

#include <utility>

#include "common/model/library_state.h"
#include "common/sheet/page_context.h"

namespace orbelis {

class SheetObjects {
public:
    LibraryState objects;
    int users = 0;
};

namespace ui {

LibraryState& ObjectsOfWindow(HWND window);
LibraryState& ObjectsOfSheet(const PageContext& context);

// Whether the window has any local state; false again once it is destroyed.
bool HasWindowLocals(HWND window);

template <class T>
T& WindowLocal(HWND window) {
    return ObjectsOfWindow(window).Get<T>();
}

// Destroyed with the last SheetUse of the sheet.
template <class T>
T& SheetLocal(const PageContext* context) {
    return ObjectsOfSheet(*context).Get<T>();
}

// Keeps a sheet's local state alive. Every dialog of the frame holds one.
class SheetUse {
public:
    explicit SheetUse(const PageContext& context);
    ~SheetUse();
    SheetUse(const SheetUse&) = delete;
    SheetUse& operator=(const SheetUse&) = delete;

private:
    HostSettingsBlock& block_;
};

// Lends `lent` to the hooks of a popup through a pointer in the sheet's local `Local`, for as long as it lives, and
// keeps the sheet's locals meanwhile. What the pointer named before is named again afterwards.
template <class Local, class T>
class LentToSheet {
public:
    LentToSheet(const PageContext* context, T* Local::*slot, T& lent)
        : use_(*context), slot_(SheetLocal<Local>(context).*slot), previous_(std::exchange(slot_, &lent)) {}
    ~LentToSheet() { slot_ = previous_; }
    LentToSheet(const LentToSheet&) = delete;
    LentToSheet& operator=(const LentToSheet&) = delete;

private:
    SheetUse use_;
    T*& slot_;
    T* previous_;
};

}  // namespace ui
}  // namespace orbelis
