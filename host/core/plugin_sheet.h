// One of the plug-in's two property sheets, from its initialisation to its destruction, behind a common sheet function
// of our own. Constructing it collects the pages; they can be shown once.
#pragma once

#include <windows.h>
#include <prsht.h>

#include <optional>
#include <vector>

#include "host/core/driver_core.h"

namespace orbelis::host {

class PluginSheet {
public:
    /// The document sheet, on a copy of `settings`. `mode` holds the DM_ flags of DocumentPropertiesW.
    PluginSheet(DriverCore& core, const DevMode& settings, DWORD mode = DM_IN_PROMPT | DM_USER_DEFAULT);

    /// The printer sheet. `flags` may be DPS_NOPERMISSION; `version` is that of the sheet protocol that the calls give.
    explicit PluginSheet(DriverCore& core, WORD flags = 0, WORD version = PROPSHEETUI_INFO_VERSION);

    PluginSheet(const PluginSheet&) = delete;
    PluginSheet& operator=(const PluginSheet&) = delete;
    ~PluginSheet();

    /// A sheet that has run out of room refuses this many of the pages that it is given next, as the system's does.
    static inline int pagesToRefuse = 0;

    std::size_t PageCount() const { return pages_.size(); }
    bool HasStartPage() const { return hasStartPage_; }
    std::vector<OPTITEM>& CoreItems() { return coreItems_; }
    std::vector<OPTITEM>& PluginItems() { return pluginItems_; }

    /// Runs the sheet until the user closes it.
    void Show(HWND owner = nullptr);

    /// Opens the sheet without a message loop. Its window goes with this object.
    HWND Open(HWND owner = nullptr);

    /// For a sheet that is not ours, which then owns the pages.
    std::vector<HPROPSHEETPAGE> TakePages() { return std::exchange(pages_, {}); }

    /// Calls the plug-in's item callback as the core's own pages would.
    LONG CallItemCallback(WORD reason);

    /// What the pages are editing.
    DevMode& Settings() { return settings_; }

    /// The settings as they were when the user last chose OK or Apply.
    const std::optional<DevMode>& Applied() const { return applied_; }

    std::wstring Title() const;

private:
    /// What a sheet handle points to.
    struct Node {
        PluginSheet* sheet;
    };

    static LONG_PTR CALLBACK SheetFunction(HANDLE parent, UINT function, LPARAM first, LPARAM second);
    LONG_PTR Perform(UINT function, LPARAM first, LPARAM second);

    void Initialize(DWORD flags, void* header);
    void CollectItems(DWORD flags);
    HRESULT CallPlugin(WORD reason, void* data);
    INT_PTR CreateSheet(HWND owner, DWORD flags);
    void DestroyPages();

    DriverCore& core_;
    const DWORD kind_;  ///< OEMCUIP_DOCPROP or OEMCUIP_PRNPROP
    const WORD version_ = PROPSHEETUI_INFO_VERSION;
    DevMode settings_;
    std::wstring printerName_ = core_.PrinterName();
    Owner<HANDLE, HeapDestroy> heap_{HeapCreate(0, 0, 0)};
    std::vector<OPTITEM> coreItems_;
    std::vector<OPTITEM> pluginItems_;
    OEMCUIPPARAM itemParam_{};
    OEMUIPSPARAM sheetParam_{};
    Node root_{this};
    Node group_{this};
    std::vector<HPROPSHEETPAGE> pages_;
    bool hasStartPage_ = false;
    std::optional<DevMode> applied_;
    HWND window_ = nullptr;
};

}  // namespace orbelis::host
