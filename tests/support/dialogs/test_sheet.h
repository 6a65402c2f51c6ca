// The settings of a document sheet without a plug-in behind them, for tests that link the dialogs themselves. Name
// "dialog_support" under USES. The model must be attached first.
#pragma once

#include <windows.h>

#include <memory>

#include "common/sheet/page_context.h"

namespace orbelis::test {

class TestSheet {
public:
    /// Starts from the current model's defaults. `printer` is borrowed, and needed only for printer data.
    explicit TestSheet(HANDLE printer = nullptr);
    TestSheet(const TestSheet&) = delete;
    TestSheet& operator=(const TestSheet&) = delete;

    const PageContext* Context() const { return &context_; }
    void DenyPermission() { params.dwFlags |= DM_NOPERMISSION; }

    /// Opens a real property sheet with this one page. Both go with this object.
    HWND OpenPage(HMODULE resources, int templateId, DLGPROC procedure);

    /// Asks the page whether it may be left.
    bool LeavePage() const;

    bool IsApplyEnabled() const;

    DocDMode settings;
    DEVMODEW devMode{};
    OEMUIPSPARAM params{};
    OEMCUIPPARAM commonUi{};
    DocumentBlock block;

private:
    PageContext context_{};
    std::shared_ptr<HWND__> window_;
};

/// The settings of a printer sheet: its device options and its own copy of the document settings. Apply writes the
/// device options to the printer's data, as the plug-in does. The model must be attached first.
class PrinterTestSheet {
public:
    /// `printer` is borrowed.
    explicit PrinterTestSheet(HANDLE printer);
    PrinterTestSheet(const PrinterTestSheet&) = delete;
    PrinterTestSheet& operator=(const PrinterTestSheet&) = delete;

    const PageContext* Context() const { return &context_; }
    void DenyPermission() { document.params.dwFlags |= DPS_NOPERMISSION; }

    /// Opens a real property sheet with this one page. Both go with this object.
    HWND OpenPage(HMODULE resources, int templateId, DLGPROC procedure);
    bool LeavePage() const;
    bool IsApplyEnabled() const;

    /// Presses the sheet's Apply button.
    void Apply() const;

    TestSheet document;
    PrinterBlock block;
    DevOption& devOption = block.devOption;

private:
    PageContext context_{};
    std::shared_ptr<HWND__> window_;
};

/// The two records are compared byte for byte.
bool AreSame(const DocDMode& a, const DocDMode& b);

/// The constraint engine views the current model's option lists as they were when the model was loaded. A test that
/// widens a list of the attached model builds the engine anew before it opens a dialog, or the engine marks options
/// in memory that the list has given back.
void RebuildConstraintEngine();

}  // namespace orbelis::test
