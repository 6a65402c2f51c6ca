// The steps of a job's start that the GDI path and the XPS path share: the questions to the user, the checks with the
// device, and the values that are left for the rendering library. They work on a copy of the job's settings.
//
// Call them in the order below. One that answers false ends the start; it has cancelled the job if that was due.
#pragma once

#include <memory>
#include <optional>

#include "common/exports/ui_exports.h"
#include "cpsui/normal/plugin/device_session.h"
#include "cpsui/normal/plugin/job/print_start_authentication.h"
#include "platform/registry.h"
#include "platform/spooler.h"

namespace orbelis::plugin {

/// Whether the DEVMODE has the size of ours, and the record that FindDocDModeInDevMode finds in it, if any, is valid
/// for the current model.
bool CheckDevModeDocDMode(const DEVMODEW* devMode);

bool CreatesOverlay(const ModelCapabilities& capabilities, const DocDMode& settings);

class JobStart {
public:
    /// Null for a job that cannot be read or has no settings of ours.
    static std::unique_ptr<JobStart> Open(HANDLE printer, HDC dc, DWORD jobId);

    JobStart(HANDLE printer, HDC dc, SpoolerRecords<JOB_INFO_2W> job, const DocDMode& settings);
    ~JobStart();

    /// Shows the notice and starts the preview. False also without the UI library, which all later steps need.
    bool Begin();

    /// With `always`, also for a job that prints no form.
    bool CheckOverlayForm(bool always = false);

    /// Loads the user's values and authenticates. False when the device library has no print-start checks.
    bool CheckDevice();

    /// The popups for secure print and for the box, for a job that reaches the device.
    void AskForRelease();

    /// In place of Finish, for a job that creates an overlay form. Nothing when there is no file for it.
    std::optional<FormFileRequest> AskForFormFile();

    /// Cancels a job that was refused, and stores the job's values.
    bool Finish();

    DocDMode& Settings() { return settings_; }
    const BoundPrinter& Printer() const { return printer_; }
    bool IsCreatingOverlay() const { return !previewing_ && CreatesOverlay(printer_.capabilities, settings_); }
    bool IsPreviewing() const { return previewing_; }
    Answer Authentication() const { return authentication_; }
    Answer SecurePrint() const { return securePrint_; }
    Answer Box() const { return box_; }

private:
    /// Whether the job will reach the device.
    bool IsPrinted() const { return !previewing_ && !IsCreatingOverlay(); }

    void Cancel() const;
    RegistryKey UserKey() const;
    bool AnnounceJob(const RegistryKey& key) const;

    BoundPrinter printer_;
    HDC dc_;
    SpoolerRecords<JOB_INFO_2W> job_;
    DocDMode settings_;
    DeviceSession session_;
    bool previewing_ = false;
    Answer authentication_ = Answer::NotAsked;
    Answer securePrint_ = Answer::NotAsked;
    Answer box_ = Answer::NotAsked;
};

}  // namespace orbelis::plugin
