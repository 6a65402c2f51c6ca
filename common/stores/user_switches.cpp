/*
 * Reads and writes two DWORD switches in the user's key for a printer, with the model's default
 * where the user has stored none. The GetDefault pair reads the printer data instead and ignores
 * the user's value. Nothing is cached here, so a change shows at the next call.
 */
#include "common/stores/user_switches.h"

#include "common/model/capabilities/authentication.h"
#include "common/model/model_context.h"
#include "common/model/ui_variants.h"
#include "common/stores/user_key.h"
#include "platform/host_process.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kExcelJobCtrl[] = L"ExcelJobCtrl";
constexpr wchar_t kAuthUseEngine[] = L"AuthUseEngine";

std::optional<DWORD> ReadSwitch(HANDLE printer, const wchar_t* name) {
    return OpenPrinterUserKey(printer, KeyMode::Read).Read(name).As<DWORD>();
}

DWORD ReadDefault(HANDLE printer, const wchar_t* name, DWORD modelDefault) {
    const auto stored = ReadPrinterData(printer, name).As<DWORD>();
    // A stored number is reduced to 0 or 1, so 5 comes back as 1, while the model's default passes
    // through unchanged.
    return stored ? *stored != 0 : modelDefault;
}

}  // namespace

DWORD GetExcelJobCtrl(HANDLE printer) {
    return ReadSwitch(printer, kExcelJobCtrl).value_or(CurrentModel().pCapabilities->nExcelJobCtrlDefault);
}

bool SetExcelJobCtrl(HANDLE printer, DWORD value) {
    // Into the key that the sheets make for the printer; none is made here.
    return OpenPrinterUserKey(printer, KeyMode::Change).Write(kExcelJobCtrl, StoredValue::Dword(value));
}

bool IsExcelJob(HANDLE printer) {
    // The tests stop at the first that fails, so the user's key is opened only inside Excel and
    // where the switch is offered.
    return IsUiVariantKey("OTHERTAB_ENABLE") && IsHostProcess(L"EXCEL.EXE") && GetExcelJobCtrl(printer) != 0;
}

DWORD GetAuthUseEngine(HANDLE printer) {
    const ModelCapabilities& capabilities = *CurrentModel().pCapabilities;
    // The test comes before the read, so a value stored by the user has no effect on a model
    // without the choice. ReadAuthUseEngine makes no such test.
    return OffersAuthUseEngine(capabilities) ? ReadAuthUseEngine(printer).value_or(capabilities.nAuthUseEngineDefault)
                                             : 0;
}

std::optional<DWORD> ReadAuthUseEngine(HANDLE printer) {
    return ReadSwitch(printer, kAuthUseEngine);
}

bool SetAuthUseEngine(HANDLE printer, DWORD value) {
    return OpenPrinterUserKey(printer, KeyMode::Change).Write(kAuthUseEngine, StoredValue::Dword(value));
}

DWORD GetDefaultExcelJobCtrl(HANDLE printer) {
    return ReadDefault(printer, kDefaultExcelJobCtrl, CurrentModel().pCapabilities->nExcelJobCtrlDefault);
}

DWORD GetDefaultAuthUseEngine(HANDLE printer) {
    return ReadDefault(printer, kDefaultAuthUseEngine, CurrentModel().pCapabilities->nAuthUseEngineDefault);
}

}  // namespace orbelis
