/*
 * Writes the job's origin into the ticket as properties: program, program version, printer,
 * preview job identifier and vendor. The vendor is written in every case, with a default when the
 * model names none, while the others depend on a value being there.
 */
#include "cpsui/normal/ticket/job_properties.h"

#include "base/encoding.h"
#include "cpsui/normal/plugin/job_identifier.h"
#include "cpsui/normal/ticket/file_version.h"
#include "cpsui/normal/ticket/filter_features.h"
#include "platform/host_process.h"
#include "platform/module.h"

namespace orbelis::plugin {
namespace {

// The program is named by its file name and extension; a program whose file lacks either is not named at all.
std::wstring_view HostProgramName() {
    const std::wstring& name = GetProcessImageName();
    const std::size_t dot = name.rfind(L'.');
    return dot == name.npos || dot == 0 ? std::wstring_view() : std::wstring_view(name);
}

}  // namespace

void WriteJobProperties(const CDeviceDataModel& device, std::wstring_view printerName, const DocDMode& settings,
                        ElementWriter& ticket) {
    const std::wstring_view recorded = TextOf(settings.szProcessName);
    // A name recorded in the settings wins over that of the process running this code.
    const std::wstring_view program = recorded.empty() ? HostProgramName() : recorded;
    if (!program.empty()) ticket.WriteDevmodeProperty("QVdmParentProcessName", program);

    // Read on the first call and kept for the life of the process. A file that has translations
    // but no version text still gets the property, with an empty value.
    static const std::optional<std::wstring> hostVersion = GetProductVersion(ModulePath(nullptr));
    if (hostVersion) ticket.WriteDevmodeProperty("QVdmParentProcessVersion", *hostVersion);

    if (!printerName.empty()) ticket.WriteDevmodeProperty("QVdmPrinterName", printerName);
    // The identifier is made only for a job that will be previewed.
    if (const auto job = IsPreviewedJob(device, settings) ? MakeJobIdentifier() : std::nullopt) {
        ticket.WriteDevmodeProperty("QVdmPrinterJobIDForPreview", FromAnsi(*job));
    }
    const std::string& vendor = device.GetVendorName();
    ticket.WriteDevmodeProperty("QVdmRegistryKeySetting", vendor.empty() ? L"Orbelis" : FromAnsi(vendor));
}

}  // namespace orbelis::plugin
