// Owners of the system's handles. An owner closes its handle when it goes out of scope, can be moved but not copied,
// and tests false while it holds nothing. Closing leaves the thread's last error alone, because many exports report
// their failure through it after their locals are gone.
#pragma once

#include <windows.h>

#include <type_traits>
#include <utility>

namespace orbelis {

template <class Handle, auto Close>
class Owner {
public:
    Owner() noexcept = default;

    /// Takes `handle` over. INVALID_HANDLE_VALUE, the failure of CreateFileW and its kin, counts as nothing.
    explicit Owner(Handle handle) noexcept : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}

    Owner(Owner&& other) noexcept : handle_(other.Detach()) {}

    Owner& operator=(Owner&& other) noexcept {
        Owner taken(std::move(other));
        std::swap(handle_, taken.handle_);
        return *this;
    }

    ~Owner() { Reset(); }

    explicit operator bool() const noexcept { return handle_ != nullptr; }
    Handle Get() const noexcept { return handle_; }

    /// For an owner of a record of our own, such as a session: its fields.
    auto& operator*() const noexcept requires(!std::is_void_v<std::remove_pointer_t<Handle>>) { return *handle_; }
    Handle operator->() const noexcept requires(!std::is_void_v<std::remove_pointer_t<Handle>>) { return handle_; }

    /// For the out-argument of a call that makes a handle. Closes the one held before.
    Handle* Put() noexcept {
        Reset();
        return &handle_;
    }

    /// Gives the handle away without closing it.
    [[nodiscard]] Handle Detach() noexcept { return std::exchange(handle_, nullptr); }

    void Reset() noexcept {
        if (!handle_) return;
        const DWORD error = GetLastError();
        Close(Detach());
        SetLastError(error);
    }

private:
    Handle handle_ = nullptr;
};

using UniqueHandle = Owner<HANDLE, CloseHandle>;
using UniqueFind = Owner<HANDLE, FindClose>;
using UniqueModule = Owner<HMODULE, FreeLibrary>;
using UniqueKey = Owner<HKEY, RegCloseKey>;
using UniqueGlobal = Owner<HGLOBAL, GlobalFree>;
using UniqueDC = Owner<HDC, DeleteDC>;
using UniqueIcon = Owner<HICON, DestroyIcon>;
using UniqueWindow = Owner<HWND, DestroyWindow>;
using UniqueBitmap = Owner<HBITMAP, DeleteObject>;
using UniqueBrush = Owner<HBRUSH, DeleteObject>;
using UniqueFont = Owner<HFONT, DeleteObject>;
using UniquePen = Owner<HPEN, DeleteObject>;

template <class T>
using UniqueLocal = Owner<T*, LocalFree>;

/// Runs an action at the end of the scope, for the paired calls that have no handle to own.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    ~ScopeExit() {
        if (armed_) action_();
    }

    void Dismiss() noexcept { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// Keeps a GDI object selected into a device context. Declare it after the object's owner.
inline auto SelectInto(HDC dc, HGDIOBJ object) {
    return ScopeExit([dc, previous = SelectObject(dc, object)] { SelectObject(dc, previous); });
}

/// Keeps movable global memory locked. Tests false when the block is missing or smaller than a `Record`.
template <class Record>
class LockedGlobal {
public:
    explicit LockedGlobal(HGLOBAL memory) noexcept
        : memory_(memory),
          record_(memory && GlobalSize(memory) >= sizeof(Record) ? static_cast<Record*>(GlobalLock(memory)) : nullptr) {
    }
    LockedGlobal(const LockedGlobal&) = delete;
    LockedGlobal& operator=(const LockedGlobal&) = delete;

    ~LockedGlobal() {
        if (record_) GlobalUnlock(memory_);
    }

    explicit operator bool() const noexcept { return record_ != nullptr; }
    Record& operator*() const noexcept { return *record_; }
    Record* operator->() const noexcept { return record_; }

private:
    HGLOBAL memory_;
    Record* record_;
};

}  // namespace orbelis
