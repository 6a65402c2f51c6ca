/*
 * Measures how long a pass of the dialog constraints takes, against one frame at 60 Hz and against
 * opening the printing preferences. One hidden window holds the controls of all dialogs, and the
 * passes run on it with the page context of a test sheet. The context is shared by the passes, so
 * the order of the measurements decides what each row shows.
 */
#include <list>
#include <set>

#include "base/owner.h"
#include "common/dialogs/locals.h"
#include "dproc/mfp/uni/constraints/constraint_engine.h"
#include "dproc/mfp/uni/dialog_catalog.h"
#include "dproc/mfp/uni/frame/stop_icons.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "dproc/mfp/uni/ui_library.h"
#include "host/core/plugin_sheet.h"
#include "tests/bench/benchmark.h"
#include "tests/support/dialogs/test_sheet.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::bench {
namespace {

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr size_t kEntriesInAFullList = 20;
constexpr int kRuns = 20;

/// More than any real page has: the controls and stop icons of all dialogs at once.
UniqueWindow OpenWindowWithAllControls(const PageContext* context) {
    UniqueWindow window(CreateWindowW(WC_DIALOG, L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    SetWindowLongPtrW(window.Get(), DWLP_USER, reinterpret_cast<LONG_PTR>(context));
    // A set, because templates can name the same control or stop icon more than once and the
    // window should get one child for each id.
    std::set<int> controlIds;
    for (const ui::ConstraintItemTemplate& item : ui::CollectConstraintItems(ui::AllDialogs())) {
        controlIds.insert({item.controlId, item.stopIconId});
    }
    for (const int id : controlIds) {
        // For a child window the menu parameter carries the control id.
        CreateWindowW(L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 16, 16, window.Get(), reinterpret_cast<HMENU>(id),
                      nullptr, nullptr);
    }
    return window;
}

/// With the libraries and the model already loaded, until the first page is painted.
double SheetOpeningMilliseconds() {
    // The printer, the core and the settings are made outside the timed work, which covers only
    // building, opening and painting a sheet.
    const test::TestPrinter printer(host::kTarvosC650);
    host::DriverCore core(printer.Name());
    const host::DevMode settings = core.DocumentDevMode();
    // A list never moves its elements, so the sheets already open stay where they are as each run
    // adds one.
    std::list<host::PluginSheet> sheets;  // closed after the measuring
    return Milliseconds([&] {
        // RDW_UPDATENOW has the pending painting done before the call returns, so it falls within
        // the time.
        RedrawWindow(sheets.emplace_back(core, settings).Open(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    });
}

Rows MeasureConstraints() {
    const test::AttachedModel model(test::kDeviceModel, ui::kUiLibrary);
    const test::TestSheet sheet;
    const ui::SheetUse sheetUse(*sheet.Context());
    const UniqueWindow window = OpenWindowWithAllControls(sheet.Context());
    const auto measure = [&](std::string work) {
        // With a limit of 1, a pass may take up to 16.67 ms, the whole frame.
        return Row{.work = std::move(work),
                   .ours = Milliseconds([&] { ui::RunConstraints(window.Get(), 0); }, kRuns),
                   .reference = "one frame at 60 Hz",
                   .theirs = kFrameMilliseconds,
                   .limit = 1};
    };

    Rows rows{measure("A constraint pass over the controls of all dialogs")};
    // Fills the lists in the context that the first row has already used, so this must come after
    // that measurement.
    for (InterSheetList& list : ui::SheetLocal<ui::SheetLists>(sheet.Context()).interSheetLists) {
        list.pages.resize(kEntriesInAFullList);
    }
    rows.push_back(measure("The same with ten full per-page lists"));
    // Reuses the first row's figure and does not measure it again. The limit of 0.1 allows a pass
    // of 30 ms if the sheet opens in 300 ms.
    rows.push_back({.work = rows.front().work,
                    .ours = rows.front().ours,
                    .reference = "opening the printing preferences",
                    .theirs = SheetOpeningMilliseconds(),
                    .limit = 0.1});
    return rows;
}

const Benchmark kConstraints("constraints", MeasureConstraints);

}  // namespace
}  // namespace orbelis::bench
