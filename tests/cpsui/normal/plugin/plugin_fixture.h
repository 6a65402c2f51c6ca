// The plug-in on a printer of its own, with a freshly built model that a test may change. Its siblings are mocks that
// have every export, and the parts of the system that Wine cannot vary or does not record are doubles.
#pragma once

#include <gmock/gmock.h>

#include <set>

#include "common/exports/device_exports.h"
#include "common/exports/render_exports.h"
#include "common/exports/sibling.h"
#include "common/exports/ui_exports.h"
#include "cpsui/normal/plugin/plugin_model.h"
#include "host/core/driver_core.h"
#include "platform/os_version.h"
#include "platform/registry.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

using testing::_;

// Each row names a sibling and one of its exports. The table is expanded twice, to declare the
// mocks as members of Doubles and to match lookups in FindSiblingExport, so a new row serves both.
// The export's real declaration must be visible, because both take its type from there.
#define SIBLING_DOUBLES(DOUBLE)                         \
    DOUBLE(Ui, SetDispStringSingle)                     \
    DOUBLE(Ui, Prc_TBLimit_CheckString)                 \
    DOUBLE(Ui, Prc_TBLimit_CheckMinMaxFromString)       \
    DOUBLE(Ui, Prc_RegDefWMarkW)                        \
    DOUBLE(Ui, SetEasySetPreset)                        \
    DOUBLE(Ui, CheckFormFile)                           \
    DOUBLE(Ui, GetFormFileName)                         \
    DOUBLE(Ui, Popup_UserAuthenticDlg)                  \
    DOUBLE(Ui, Popup_MiddleServerAuthenticDlg)          \
    DOUBLE(Ui, Popup_UserSettingSecurityDlg)            \
    DOUBLE(Ui, Popup_UserSettingDlgT2)                  \
    DOUBLE(Ui, Bidi_DocumentPropertySheets_Init)        \
    DOUBLE(Ui, Bidi_DevicePropertySheets_Init)          \
    DOUBLE(Device, DDProc_DeviceCapabilities)           \
    DOUBLE(Device, Bidi_WakeOnCall)                     \
    DOUBLE(Device, Bidi_PrnterEvent_Initialize)         \
    DOUBLE(Device, Bidi_PrintStart_GetAuthCapability)   \
    DOUBLE(Device, Bidi_PrintStart_IsCommunicate)       \
    DOUBLE(Device, Bidi_PrintStart_SSO)                 \
    DOUBLE(Device, Bidi_PrintStart_VerifyAndEncryptKey) \
    DOUBLE(Device, Bidi_PrintStart_GetEncryptionKey)    \
    DOUBLE(Render, OutputPJL_WPFDocEvent)

// Used only inside decltype, so it needs no body. It turns an export's signature into the matching
// mock type.
template <class Result, class... Arguments>
testing::NiceMock<testing::MockFunction<Result(Arguments...)>> MockOf(Result(WINAPI*)(Arguments...));

struct Doubles {
    Doubles();
    ~Doubles();

#define DECLARE_DOUBLE(library, name) decltype(MockOf(::name)) name;
    SIBLING_DOUBLES(DECLARE_DOUBLE)
#undef DECLARE_DOUBLE

    /// Stands for the procedure of every page.
    testing::NiceMock<testing::MockFunction<INT_PTR(HWND, UINT, WPARAM, LPARAM)>> page;
    // The text is taken as a std::wstring, so that matchers compare its content and not a pointer.
    testing::NiceMock<testing::MockFunction<int(std::wstring text, UINT type)>> messageBox;

    // A name listed here is answered with null even if a mock exists. It acts on the lookup, so a
    // pointer obtained earlier still reaches its mock.
    std::set<std::string> absentExports;
    // Page procedures in the order of their lookup, not of their calls; a repeated lookup adds the
    // name again.
    std::vector<std::string> boundPages;
    int openDeviceRecords = 0;

    std::wstring processName = L"Writer.exe";
    OsVersion system{6, 1, VER_PLATFORM_WIN32_NT};
    bool hasPrintProcessor = false;
    bool formsUnreadable = false;  ///< the spooler's EnumFormsW fails
    std::vector<DWORD> cancelledJobs;
    std::vector<int> escapes;
};

class PluginTest : public testing::Test {
protected:
    explicit PluginTest(const host::PrinterSetup& setup = {});

    DevOption Options() const;
    void ChangeOptions(const std::function<void(DevOption&)>& change) const;
    void Select(std::string_view option, std::string_view value) const;
    RegistryKey UserKey() const;

    /// The printer's defaults, changed and summed again.
    host::DevMode Settings(const std::function<void(DocDMode&)>& change = [](DocDMode&) {});

    // The order of these members matters. The doubles come first, so that they are registered
    // before the core is built and outlive it; records closed while the core, model and printer
    // are torn down still count in their final check.
    Doubles doubles;
    TestPrinter printer;
    AttachedModel model;
    // Bound once, after the model: a test changes the object behind it and must not replace the
    // pointer.
    ModelCapabilities& capabilities = *model->pCapabilities;
    host::DriverCore core;
};

}  // namespace orbelis::test
