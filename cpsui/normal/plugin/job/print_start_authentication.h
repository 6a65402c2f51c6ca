// Who prints a job: asks the device how it authenticates, the user for name and password, and the device whether it
// knows them. Whatever a library does not export is left out.
#pragma once

#include "common/exports/device_link.h"
#include "cpsui/normal/plugin/job/answer.h"
#include "cpsui/normal/plugin/plugin_model.h"

namespace orbelis::plugin {

bool IsUserAuthOrAccountTrackOn(const BoundPrinter& printer);

class PrintStartAuthentication {
public:
    /// Brings the printer's options up to date with the device, and the user's types with how it authenticates now.
    PrintStartAuthentication(BoundPrinter& printer, DocDMode& settings, void* oapiCom);

    /// Accepted also when nobody needs to be authenticated. The device's key is then in the printer's options.
    Answer Run();

private:
    void FollowMiddleServer(bool usedBefore);
    bool Reach();
    bool SignOn();
    bool Converse(bool verifies);
    bool ShowPopup();
    std::optional<std::wstring> Verify();

    BoundPrinter& printer_;
    DocDMode& settings_;
    void* oapiCom_;
    int deviceChecked_ = FALSE;
    std::string address_;
    AuthMethod method_ = AuthMethod::Unknown;
};

}  // namespace orbelis::plugin
