// Dialog: one open page or popup; what the rows and hooks of its descriptor work with.
//
// The settings record is the truth and the controls follow it. Code changes Settings() and leaves
// the rest to Update, which ends every sequence of the frame: it shows again each row whose value,
// list or range is no longer the one on screen, and renews what is visible and enabled. What the
// frame itself writes into controls, and whatever happens to them during a constraint pass, does
// not come back as a change.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/dialogs/locals.h"
#include "common/model/model_context.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"
#include "dproc/mfp/uni/frame/job_time_host.h"

namespace orbelis::ui {

// Runs a popup and answers with IDOK or IDCANCEL, or with 0 or -1 when it was not shown.
using Launcher = std::function<INT_PTR(HWND parent, const PageContext* context)>;

// What the pictures behind a popup of a page show while it is open.
enum class PopupPictures {
    AsOpened,  // the settings as they were when it opened
    Live,      // the settings as the popup changes them
};

class Dialog {
public:
    // With a job-time host, `context` is that of the own block, and the records and the printer are the host's.
    Dialog(const DialogDescriptor& descriptor, HWND window, const PageContext& context,
           std::optional<JobTimeHost> jobTime = std::nullopt);

    // Null for a window that is not of the frame, or not yet or no longer initialised.
    static Dialog* Of(HWND window);
    static Dialog& Attach(const DialogDescriptor& descriptor, HWND window, const PageContext& context,
                          std::optional<JobTimeHost> jobTime = std::nullopt);

    const DialogDescriptor& Descriptor() const { return descriptor_; }
    HWND Window() const { return window_; }
    HWND Control(int controlId) const { return GetDlgItem(window_, controlId); }
    const PageContext* Context() const { return &context_; }
    ModelContext& Model() const { return model_; }
    ModelCapabilities& Capabilities() const { return *model_.pCapabilities; }
    SheetState& Sheet() const { return *GetSheetState(&context_); }
    HANDLE Printer() const { return jobTime_ ? jobTime_->printer : GetPagePrinterHandle(&context_); }

    // Set when the plug-in opened the popup at the start of a job.
    const std::optional<JobTimeHost>& JobTime() const { return jobTime_; }

    // On the own block, which has no records, these are scratch copies of the model's defaults.
    DocDMode& Settings() const { return records_.settings; }
    DevOption& DeviceOptions() const { return records_.devOption; }
    RecordView Records() const { return records_; }

    // A working record that the descriptor located; the dialog has one of each type.
    template <class Record>
    Record& Working() const {
        Record* record = records_.Find<Record>();
        if (!record) throw std::logic_error("The dialog has no such working record");
        return *record;
    }

    // What the Defaults button restores, and what Cancel does.
    const RecordCopy& Defaults();
    const RecordCopy& Backup() const { return *backup_; }

    template <class T>
    T& Local() const {
        return WindowLocal<T>(window_);
    }

    // From the dialog's own table, or else from the common one.
    const std::wstring& Text(std::string_view key) const;
    const std::wstring& TextOf(const DialogDescriptor& home, std::string_view key) const;
    // Text, or `fallback` where the data file has none: for a control whose template text the file may replace.
    std::wstring TextOr(std::string_view key, std::wstring_view fallback) const;

    bool IsPage() const { return IsPageKind(descriptor_.kind); }
    // Laid into the page that is its parent window, which stands for it on the sheet.
    bool IsHosted() const { return !descriptor_.hostedFrom.empty(); }
    HWND SheetWindow() const;

    bool MayChange() const;

    // Whether a user without permission is kept from this control now; see DialogDescriptor::locked.
    bool IsLocked(int controlId) const;

    // The row that has this control, or null.
    const Row* FindRow(int controlId) const;

    // The change sequence for the row of `controlId`: reads the row, runs OnStored and Confirm and
    // asks the constraints. A refusal puts both records back as they were. A change that stands
    // runs OnChanged and marks the page. False when it was refused or could not be read.
    bool Change(int controlId);

    // The same with `edit` in place of the reading, for a change that is made in another way, such
    // as through a popup. When `edit` answers false the change is undone. The constraints are asked whatever the row's
    // Commit.
    bool Change(int controlId, const Condition& edit);

    // One constraint pass for a changed control, and nothing else.
    CheckResult Check(int controlId);
    // What the last pass answered; NotRun before the first.
    CheckResult LastCheck() const { return lastCheck_; }

    // A constraint pass without a change, and the hint.
    void Recheck();

    void Update();

    // Shows a row although nothing has changed, dropping what the user has typed.
    void Show(int controlId);

    // Enables the sheet's Apply button and, unless `tellPanes` is false, tells the panes, so that the favourites no
    // longer name the settings. A popup of the job's settings leaves that to the page that opened it, which counts
    // the popup's OK as a change (or marks the page at once with DialogDescriptor::marksOpener).
    void MarkChanged(bool tellPanes = true);

    // The page of the sheet that opened this popup, directly or through other popups; null for a page, or a popup
    // that opened without a sheet.
    Dialog* OpeningPage() const;

    // Runs a popup, during which a page goes on showing the settings as they were unless `pictures` is Live. True
    // after OK.
    bool OpenPopup(const Launcher& launcher, PopupPictures pictures = PopupPictures::AsOpened);

    // The opening sequence: pass, fits, the finisher marks of a page, hint and all controls anew.
    void Load();

    // Reads every row; at the first bad entry moves the focus there and answers false.
    bool Validate();

    // What leaving a page reads: its leave checks, or else every row. False keeps the page.
    bool Leave();

    void RestoreDefaults();
    // Whether the last Defaults took any row's default, or that of the row of `controlId`, for what a dialog does
    // after it.
    bool TookDefaults() const { return !tookDefaults_.empty(); }
    bool TookDefault(int controlId) const { return tookDefaults_.contains(controlId); }

    // For the dialog procedure.
    void Open();
    void Accept();
    void Cancel();
    bool IsBusy() const { return busy_; }

private:
    struct RowState {
        const Row* row;
        const DialogDescriptor* home;           // whose texts and availability it has
        std::optional<std::string> shown = {};  // its appearance when it was last shown or read
        bool usable = false;                    // visible and enabled
    };

    static RecordView RecordsOf(const PageContext& context, const std::optional<JobTimeHost>& jobTime,
                                RecordCopy* scratch);
    RowState* FindState(int controlId);
    const RowState* FindState(int controlId) const;
    bool Locks(const DialogDescriptor& home, const Row* row, int controlId) const;
    std::unique_ptr<RecordCopy> CopyRecords() const;
    void Restore(const RecordCopy& copy);
    bool Differs(const Row& row, RecordCopy& other) const;
    bool ReadRow(RowState& state, Reading reading);
    bool Stands(const Row& row, int controlId, RecordCopy& before, bool askConstraints);
    bool Conclude(RowState& state, RecordCopy& before, bool stands);
    bool ValidateRow(RowState& state, bool evenUnusable);
    bool LeaveAs(const DialogDescriptor& home);
    bool TakeDefault(const Row& row);
    void SetTexts();
    void ShowAll();
    void UpdateStates();
    void UpdateState(RowState& state);
    void TellPanes();

    const DialogDescriptor& descriptor_;
    HWND window_;
    const PageContext& context_;
    std::optional<JobTimeHost> jobTime_;
    ModelContext& model_;
    SheetUse sheetUse_;
    std::unique_ptr<RecordCopy> scratch_;
    RecordView records_;
    std::vector<const RecordSource*> recordSources_;
    std::vector<WorkingRecord> working_;
    std::unique_ptr<RecordCopy> backup_;
    std::unique_ptr<RecordCopy> defaults_;
    std::vector<RowState> rows_;
    std::set<int> unavailable_;
    bool loaded_ = false;
    bool busy_ = false;
    CheckResult lastCheck_ = CheckResult::NotRun;
    std::set<int> tookDefaults_;  // the rows, by their input
};

}  // namespace orbelis::ui
