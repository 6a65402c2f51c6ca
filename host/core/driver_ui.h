// The helper that the core publishes to the plug-in, with the core's own option items.
//
// The core shows no page of its own, and the plug-in's pages write the public DEVMODE themselves; so an update of an
// item is only noted.
#pragma once

#include <deque>
#include <vector>

#include "base/unknown_base.h"
#include "platform/print_oem.h"

namespace orbelis::host {

class DriverUi final : public CUnknownBase<IPrintOemDriverUI> {
public:
    /// New items for a document sheet: one for each public field and those that are known by the id of their name.
    std::vector<OPTITEM> MakeDocumentItems(const DEVMODEW& devMode);

    /// The items that the plug-in reported as changed, as they were then.
    const std::vector<OPTITEM>& Updates() const { return updates_; }

    HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(void*, PCSTR, void*, DWORD, DWORD*, DWORD*) noexcept override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE, PCSTR, PCSTR) noexcept override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(void*, void* item, DWORD, DWORD) noexcept override;

private:
    OPTITEM MakeItem(BYTE publicId, WORD nameId, std::initializer_list<const wchar_t*> choices, LONG selection);

    std::deque<std::vector<OPTPARAM>> choices_;
    std::deque<OPTTYPE> types_;
    std::vector<OPTITEM> updates_;
};

}  // namespace orbelis::host
