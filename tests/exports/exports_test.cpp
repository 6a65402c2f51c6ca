// Every export of the plug-in, of the UI library and of the device library, in the built files: exported under its name
// at its ordinal, and taking as many arguments as its callers push. A stdcall procedure takes its arguments off the
// stack itself, so each is called through GetProcAddress and what it took is measured.
#include <gmock/gmock.h>

#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/encoding.h"
#include "common/exports/device_exports.h"
#include "common/exports/device_queries.h"
#include "common/exports/driver_name.h"
#include "common/exports/ui_dialog_exports.h"
#include "common/exports/ui_exports.h"
#include "platform/module.h"
#include "platform/spooler.h"
#include "tests/support/printer/test_printer.h"

// Calls `procedure` with `count` 32-bit arguments and answers its result; `popped` is the number of bytes that it took
// off the stack.
extern "C" uint32_t __cdecl CallMeasuringStack(FARPROC procedure, const uint32_t* arguments, uint32_t count,
                                               uint32_t* popped);

asm(R"(
    .text
    .globl _CallMeasuringStack
_CallMeasuringStack:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 8(%ebp), %ebx
    movl 12(%ebp), %esi
    movl 16(%ebp), %ecx
1:  testl %ecx, %ecx
    jz 2f
    pushl -4(%esi,%ecx,4)
    decl %ecx
    jmp 1b
2:  movl %esp, %edi
    call *%ebx
    movl %esp, %ecx
    subl %edi, %ecx
    movl 20(%ebp), %edx
    movl %ecx, (%edx)
    leal -12(%ebp), %esp
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace orbelis::test {
namespace {

struct Export {
    const char* name;
    WORD ordinal;
    int arguments;
    std::optional<int32_t> answer = {};  // of a procedure that reads no argument
    bool takesZeros = true;
};

/// Of an entry that only the system calls, and always with what it needs: it is not called with zeros.
constexpr bool kSystemOnly = false;

std::ostream& operator<<(std::ostream& out, const Export& entry) {
    return out << entry.name << " @" << entry.ordinal;
}

// The table of the plug-in.
const Export kPluginExports[] = {
    {"CopyDriverName", 1, 2},
    {"GetFuncStatus", 2, 3},
    {"GetListCount", 3, 2},
    {"OEMDocUICallBack", 4, 2, {}, kSystemOnly},
    {"OEMPrinterUICallBack", 5, 2, {}, kSystemOnly},
    {"PrinterInitializedData", 6, 0},
    {"ReadRegDModePS", 7, 3},
    {"SetChildInfo", 8, 0, 0},
    {"DllCanUnloadNow", 9, 0},
    {"DllGetClassObject", 10, 3, {}, kSystemOnly},
    {"DllMain", 11, 3, {}, kSystemOnly},
};

// The table of the UI library. Prc_DocFaxProc and FPB_Request_Abbr share one entry.
const Export kUiExports[] = {
    {"Prc_DocPaper1Proc", 1, 4},
    {"Prc_DocPaper2Proc", 2, 4},
    {"Prc_DocQualityProc", 3, 4},
    {"Prc_DocCoverPageProc", 4, 4},
    {"Prc_DocWOProc", 5, 4},
    {"Bidi_DocumentEvent_CreateDC", 6, 3},
    {"Prc_DocVersionProc", 7, 4},
    {"Prc_PrnDeviceOptionProc", 8, 4},
    {"Prc_PrnSettingsProc", 9, 4},
    {"CopyDriverName", 10, 2},
    {"FPB_Request_Abbr", 11, 4, 0},
    {"FaxCoverSheet_PopupDialog", 12, 0, -1},
    {"FindOEMDevPtr", 13, 1},
    {"OAPI_Sizeof_HeaderFooter", 14, 0},
    {"OAPI_Sizeof_OverlayList", 15, 0},
    {"Popup_ChkBlankRatioDlg", 16, 1},
    {"Popup_FaxSendToDlg", 17, 1},
    {"Prc_RegDefWMarkA", 18, 1},
    {"Prc_RegDefWMarkW", 19, 1},
    {"Popup_MiddleServerAuthenticDlg", 20, 1},
    {"Popup_UserAuthenticDlg", 21, 1},
    {"Popup_UserSettingDlgT2", 22, 1},
    {"Popup_UserSettingSecurityDlg", 23, 1},
    {"Prc_DocFaxProc", 24, 4, 0},
    {"Prc_DocMyTabChildProc", 25, 4},
    {"Prc_DocMyTabProc", 26, 4},
    {"Prc_DocMyTabWaitingProc", 27, 4},
    {"Prc_DocOtherProc", 28, 4},
    {"Prc_TBLimit_CheckMinMaxFromString", 29, 6},
    {"Prc_TBLimit_CheckString", 30, 4},
    {"SPRINST_DefaultSetting", 31, 2},
    {"SPRINST_FixSetting", 32, 2},
    {"SPRINST_GetErrorMsg", 33, 1},
    {"SPRINST_PersonalInfoImport", 34, 2},
    {"SPRINST_SettingExport", 35, 2},
    {"SPRINST_SettingImport", 36, 2},
    {"SetChildInfo", 37, 0, 0},
    {"SetEasySetPreset", 38, 1},
    {"SetEasySetPresetByHandle", 39, 1},
    {"SetUIAesKeyInfo", 40, 1},
    {"Bidi_DevicePropertySheets_Init", 41, 9},
    {"Bidi_DocumentPropertySheets_Init", 42, 6},
    {"Bidi_PrintStart_GetAuthCapability", 43, 7},
    {"Bidi_PrintStart_GetEncryptionKey", 44, 6},
    {"Bidi_PrintStart_IsCommunicate", 45, 5},
    {"Bidi_PrintStart_SSO", 46, 6},
    {"Bidi_PrintStart_VerifyAndEncryptKey", 47, 13},
    {"Bidi_PrnterEvent_Initialize", 48, 5},
    {"Bidi_WakeOnCall", 49, 3},
    {"GetFormFileName", 50, 1},
    {"CheckFormFile", 51, 3},
    {"OAPICom_Create", 52, 0},
    {"OAPICom_Delete", 53, 1},
    {"SetDispStringSingle", 60, 6},
    {"Prc_ResetDevOption", 70, 2},
    {"CreateToolWnd2", 110, 2},
    {"StoreStopIconRectExp", 111, 2},
    {"DoConstraints", 112, 6},
    {"DispHintControl", 113, 3},
    {"ReqDrawStopInfoIconExp", 116, 4},
    {"IsInstalledDLManager", 117, 1},
    {"Prc_DocCoverPageProc_T2", 120, 4},
    {"Prc_DocFinishingProc_T1", 121, 4},
    {"Prc_DocFinishingProc_T2", 122, 4},
    {"Prc_DocQualityMonoProc", 123, 4},
    {"Prc_DocQualityPrnMonoProc", 124, 4},
    {"Prc_DocCoverPageProc_T3", 125, 4},
    {"Prc_DocInitializeProc", 140, 4},
    {"MyDialogBox", 150, 5},
};

// The table of the device library. Ordinals 8 and 9 share one entry, and so do 26 and 28.
const Export kDeviceExports[] = {
    {"DrawPrinterView", 1, 3},
    {"CopyDriverName", 2, 2},
    {"DDProc_BdcGroupTableCnt", 3, 0, 6},
    {"DDProc_CheckPPSSettingChangeCBTray", 4, 1, 0},
    {"DDProc_CheckStopEntryPaper", 5, 7, 0},
    {"DDProc_CheckStopPBCoverTray", 6, 13, 0},
    {"DDProc_Chk_AvailablePunch", 7, 6, 1},
    {"DDProc_Chk_AvailableStaple", 8, 4, 1},
    {"DDProc_Chk_ChangeMessage_Punch", 9, 4, 1},
    {"DDProc_Chk_ChangeMessage_Staple", 10, 5, 1},
    {"MIB_ModelCheckInfo", 11, 0},
    {"MIB_OptionReqInfo", 12, 0},
    {"MIB_MrkSupReqInfo", 13, 0},
    {"MIB_OvlReqInfo", 14, 0},
    {"MIB_CMProfReqInfo", 15, 0},
    {"DDProc_DeletePrinterStatus_USB", 16, 1},
    {"DDProc_GetDevAuthCapability", 17, 2},
    {"DDProc_GetDevEncryptionSetting", 18, 2},
    {"DDProc_GetDevNetWakeup", 19, 2},
    {"DDProc_GetDevOpenAPIConf", 20, 3},
    {"MIB_IsAccessOK", 21, 2, 1},
    {"MIB_IsModelOK", 22, 2},
    {"MIB_OptionRequest", 23, 4},
    {"MIB_MrkSupRequest", 24, 4},
    {"MIB_OverlayRequest", 25, 3},
    {"MIB_FreeOverlayInfo", 26, 1},
    {"MIB_ProfileRequest", 27, 2},
    {"MIB_FreeProfileInfo", 28, 1},
    {"GET_MrkSupItemList", 29, 0},
    {"DrawLogoImage", 30, 4},
    {"DrawLogoVersionTab", 31, 4},
    {"DDProc_DeviceCapabilities", 32, 7},
    {"DDProc_DlgProc", 33, 6},
    {"DDProc_FeatureNameItemTable", 34, 1, 0},
    {"DDProc_FeatureNameValuePtr", 35, 4, 0},
    {"DDProc_GetPrinterIPAddress", 36, 5},
    {"DDProc_GetPrinterInfo_MIB2", 37, 19},
    {"DDProc_GetPrinterStatus_USB", 38, 1},
    {"DDProc_InfinitePaperStatus", 39, 3, 0},
    {"DDProc_EntryPaperNameStatus", 40, 8},
    {"DDProc_InputTrayStatus_USB", 41, 4},
    {"DDProc_IsEnableBdcLib", 42, 0},
    {"DDProc_IsSupportModel_USB", 43, 2},
    {"DDProc_OptionRequest_USB", 44, 4},
    {"DDProc_SendWOL", 45, 3},
    {"DDProc_lGetMaxCheckValue", 46, 2, 0},
    {"Prc_DeviceCapabilities", 47, 7},
    {"Prc_MergeDMode", 48, 6},
    {"Prc_ResetDevDMode", 49, 3},
    {"Bidi_DevicePropertySheets_Init", 50, 9},
    {"Bidi_DocumentPropertySheets_Init", 51, 6},
    {"Bidi_PrintStart_GetAuthCapability", 52, 7},
    {"Bidi_PrintStart_GetEncryptionKey", 53, 6},
    {"Bidi_PrintStart_IsCommunicate", 54, 5},
    {"Bidi_PrintStart_SSO", 55, 6},
    {"Bidi_PrintStart_VerifyAndEncryptKey", 56, 13},
    {"Bidi_PrnterEvent_Initialize", 57, 5},
    {"Bidi_WakeOnCall", 58, 3},
    {"OAPICom_Create", 59, 0},
    {"OAPICom_Delete", 60, 1},
    {"Prc_GetDefaultInPaperKey", 61, 4},
    {"Prc_ResetDocDMode", 62, 4},
    {"Prc_UpdateCmnDModeArea", 63, 5},
    {"SetChildInfo", 64, 0, 0},
};

struct SharedEntry {
    WORD ordinal;
    WORD sharedWith;
};

struct Library {
    const wchar_t* file;
    std::span<const Export> exports;
    std::span<const Export> toCome;
    std::vector<SharedEntry> shared;
};

const Library kPlugin{L"VELDRW_C.dll", kPluginExports, {}, {}};
const Library kUi{L"VELDRW_U.dll", kUiExports, {}, {{24, 11}}};
const Library kDevice{L"VELDRW_D.dll", kDeviceExports, {}, {{9, 8}, {28, 26}}};

/// The names of a loaded library's export directory, with their ordinals.
std::map<std::string, WORD> ExportedNames(HMODULE module) {
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    const auto* names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
    const auto* indices = reinterpret_cast<const WORD*>(base + directory->AddressOfNameOrdinals);
    std::map<std::string, WORD> exported;
    for (DWORD n = 0; n < directory->NumberOfNames; ++n) {
        exported[reinterpret_cast<const char*>(base + names[n])] = static_cast<WORD>(directory->Base + indices[n]);
    }
    return exported;
}

class Exports : public testing::TestWithParam<Library> {
protected:
    const Library& library_ = GetParam();
    HMODULE module_ = LoadLibraryW(InstalledPath(library_.file).c_str());
};

TEST_P(Exports, AreThoseOfTheTableAtTheirOrdinals) {
    ASSERT_TRUE(module_);
    const std::map<std::string, WORD> exported = ExportedNames(module_);
    std::set<std::string> listed;
    for (const Export& entry : library_.exports) {
        listed.insert(entry.name);
        const auto found = exported.find(entry.name);
        if (found == exported.end()) {
            ADD_FAILURE() << entry << " is not exported";
            continue;
        }
        EXPECT_EQ(found->second, entry.ordinal) << entry.name;
        EXPECT_EQ(GetProcAddress(module_, entry.name), GetProcAddress(module_, MAKEINTRESOURCEA(entry.ordinal)))
            << entry;
    }
    for (const Export& entry : library_.toCome) listed.insert(entry.name);
    for (const auto& [name, ordinal] : exported) EXPECT_TRUE(listed.contains(name)) << name << " @" << ordinal;
}

// One that has come already must stand at its ordinal, and belongs in the table.
TEST_P(Exports, StillToCome) {
    ASSERT_TRUE(module_);
    const std::map<std::string, WORD> exported = ExportedNames(module_);
    std::ostringstream missing;
    for (const Export& entry : library_.toCome) {
        if (const auto found = exported.find(entry.name); found != exported.end()) {
            EXPECT_EQ(found->second, entry.ordinal) << entry.name;
        } else {
            missing << " " << entry;
        }
    }
    if (!missing.str().empty()) GTEST_SKIP() << "still to come:" << missing.str();
}

// And every other name has an entry of its own.
TEST_P(Exports, ShareTheEntriesThatTheTableShares) {
    ASSERT_TRUE(module_);
    std::map<FARPROC, std::vector<WORD>> ordinals;
    for (const Export& entry : library_.exports) ordinals[GetProcAddress(module_, entry.name)].push_back(entry.ordinal);
    std::vector<std::vector<WORD>> shared;
    for (const auto& [procedure, named] : ordinals) {
        if (named.size() > 1) shared.push_back(named);
    }
    std::vector<std::vector<WORD>> expected;
    for (const SharedEntry& entry : library_.shared) expected.push_back({entry.sharedWith, entry.ordinal});
    EXPECT_THAT(shared, testing::UnorderedElementsAreArray(expected));
}

// With zeros, which each must refuse, or answer without reading them.
TEST_P(Exports, TakeTheirArgumentsOffTheStack) {
    ASSERT_TRUE(module_);
    for (const Export& entry : library_.exports) {
        const FARPROC procedure = GetProcAddress(module_, entry.name);
        if (!procedure || !entry.takesZeros) continue;
        const std::vector<uint32_t> arguments(static_cast<size_t>(entry.arguments), 0);
        uint32_t popped = 0;
        const auto answer = static_cast<int32_t>(
            CallMeasuringStack(procedure, arguments.data(), static_cast<uint32_t>(arguments.size()), &popped));
        EXPECT_EQ(popped, 4u * entry.arguments) << entry;
        if (entry.answer) {
            EXPECT_EQ(answer, *entry.answer) << entry;
        }
    }
}

// What the printer's set-up and the device library's dialogs call in the UI library, and what no other program calls
// from the built library.
class UiExportsOfAPrinter : public testing::Test {
protected:
    TestPrinter printer_;
    HMODULE ui_ = LoadLibraryW(InstalledPath(L"VELDRW_U.dll").c_str());
};

#define UI_EXPORT(name) FindExport<decltype(::name)>(ui_, #name)

TEST_F(UiExportsOfAPrinter, SetUpThePrinter) {
    ASSERT_TRUE(ui_);
    const HANDLE printer = printer_.Handle();
    EXPECT_EQ(UI_EXPORT(Prc_RegDefWMarkA)(ToAnsi(printer_.Name()).c_str()), 1);
    EXPECT_TRUE(ReadPrinterData(printer, L"WMInfoCnt"));
    EXPECT_EQ(UI_EXPORT(SetEasySetPresetByHandle)(printer), 1);
    EXPECT_TRUE(ReadPrinterData(printer, L"EasySetDataCnt"));
    // The sample models have a key of their own, so no key material is made for them.
    UI_EXPORT(SetUIAesKeyInfo)(printer);
    EXPECT_FALSE(ReadPrinterData(printer, L"InitDataBackup"));
}

TEST_F(UiExportsOfAPrinter, ServeTheDeviceLibrarysDialogs) {
    ASSERT_TRUE(ui_);
    const UniqueWindow dialog(
        CreateWindowExW(0, WC_DIALOG, L"", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr, nullptr, nullptr));
    const HWND tooltip = UI_EXPORT(CreateToolWnd2)(dialog.Get(), printer_.Handle());
    EXPECT_TRUE(IsWindow(tooltip));
    EXPECT_EQ(UI_EXPORT(CreateToolWnd2)(dialog.Get(), printer_.Handle()), tooltip) << "one for each dialog";
    UI_EXPORT(StoreStopIconRectExp)(dialog.Get(), printer_.Handle());
    const UniqueDC canvas(CreateCompatibleDC(nullptr));
    const DRAWITEMSTRUCT item{
        .CtlType = ODT_STATIC, .hwndItem = dialog.Get(), .hDC = canvas.Get(), .rcItem = {0, 0, 16, 16}};
    UI_EXPORT(ReqDrawStopInfoIconExp)(dialog.Get(), 0, &item, printer_.Handle());

    // The model that these calls bound is the thread's.
    wchar_t name[64];
    std::ranges::fill(name, L'x');
    EXPECT_EQ(UI_EXPORT(CopyDriverName)(name, static_cast<int>(std::size(name))), name);
    EXPECT_EQ(std::wstring_view(name), host::kTarvosC450.hardwareId);
}

// What only callers outside the package call in the device library.
TEST(DeviceExports, AnswerCallersOutsideThePackage) {
    TestPrinter printer;
    const HMODULE device = LoadLibraryW(InstalledPath(L"VELDRW_D.dll").c_str());
    ASSERT_TRUE(device);
#define DEVICE_EXPORT(name) FindExport<decltype(::name)>(device, #name)
    EXPECT_TRUE(DEVICE_EXPORT(MIB_ModelCheckInfo)());
    EXPECT_TRUE(DEVICE_EXPORT(MIB_OptionReqInfo)());
    EXPECT_TRUE(DEVICE_EXPORT(MIB_MrkSupReqInfo)());
    EXPECT_TRUE(DEVICE_EXPORT(MIB_OvlReqInfo)());
    EXPECT_TRUE(DEVICE_EXPORT(MIB_CMProfReqInfo)());

    // On a thread of its own, which has bound no model before.
    std::thread([&] {
        wchar_t name[64] = L"none yet";
        DEVICE_EXPORT(CopyDriverName)(name, static_cast<int>(std::size(name)));
        EXPECT_EQ(std::wstring_view(name), L"");
        char paper[64];
        const int needed = DEVICE_EXPORT(Prc_GetDefaultInPaperKey)(paper, sizeof paper, nullptr, printer.Handle());
        EXPECT_GT(needed, 1);
        EXPECT_EQ(std::strlen(paper) + 1, static_cast<size_t>(needed));
        DEVICE_EXPORT(CopyDriverName)(name, static_cast<int>(std::size(name)));
        EXPECT_EQ(std::wstring_view(name), host::kTarvosC450.hardwareId) << "bound by the printer";
    }).join();
#undef DEVICE_EXPORT
}

constexpr const char* kLibraryNames[] = {"Plugin", "UiLibrary", "DeviceLibrary"};

INSTANTIATE_TEST_SUITE_P(, Exports, testing::Values(kPlugin, kUi, kDevice),
                         [](const testing::TestParamInfo<Library>& info) { return kLibraryNames[info.index]; });

}  // namespace
}  // namespace orbelis::test
