/*
 * Puts doubles in place of what the plug-in reaches outside itself, and hosts the plug-in in a
 * test. Lookups of sibling exports return generated functions that forward to mocks, and a number
 * of system calls are answered or recorded here. The state behind them lives in a Doubles object,
 * which registers itself in one file-wide pointer and so has to exist before the core starts the
 * plug-in. PluginTest ties a printer, a model and a driver core together, and its helpers change
 * the stored options, the model or a private record.
 */
#include "tests/cpsui/normal/plugin/plugin_fixture.h"

#include "common/model/resource_libraries.h"
#include "common/stores/dev_option_store.h"
#include "cpsui/normal/plugin/class_factory.h"
#include "platform/host_process.h"

namespace orbelis {
namespace {

// One Doubles at a time: a second would take over the pointer and clear it when it ends. Nearly
// all functions below dereference it unchecked.
test::Doubles* current = nullptr;

// A plain function pointer carries no object, so the mock is a template argument: each member gets
// a function of its own, which finds the instance when it is called.
template <auto Mock, class Result, class... Arguments>
Result WINAPI CallMock(Arguments... arguments) {
    return (current->*Mock).Call(arguments...);
}

template <auto Mock, class Result, class... Arguments>
void* EntryOf(Result(WINAPI*)(Arguments...)) {
    return reinterpret_cast<void*>(CallMock<Mock, Result, Arguments...>);
}

// The handle is the address of the counter itself, so the delete can count down through it. Two
// creations and one deletion leave 1, which the destructor of Doubles reports.
void* WINAPI CreateDeviceRecord() {
    return &++current->openDeviceRecords;
}

int WINAPI DeleteDeviceRecord(void* record) {
    return --*static_cast<int*>(record);
}

int WINAPI NoteMessageBox(HWND, const wchar_t* text, const wchar_t*, UINT type) {
    return current->messageBox.Call(text, type);
}

int WINAPI NoteEscape(HDC, int escape, int, const char*, int, char*) {
    current->escapes.push_back(escape);
    return TRUE;
}

HRESULT WINAPI GetLinkedClassObject(REFCLSID classId, REFIID interfaceId, void** object) {
    return plugin::GetClassObject(classId, interfaceId, object);
}

}  // namespace

HMODULE LoadSibling(Sibling) {
    return ThisModule();
}

void* FindSiblingExport(Sibling asked, const char* exportName) {
    const std::string name = exportName;
    if (current->absentExports.contains(name)) return nullptr;
// The value-initialized decltype is a null pointer of the export's type; it serves only to deduce
// the result and arguments.
#define FIND_DOUBLE(library, function)                  \
    if (asked == Sibling::library && name == #function) \
        return EntryOf<&test::Doubles::function>(decltype (&::function)());
    SIBLING_DOUBLES(FIND_DOUBLE)
    if (name == "OAPICom_Create") return reinterpret_cast<void*>(CreateDeviceRecord);
    if (name == "OAPICom_Delete") return reinterpret_cast<void*>(DeleteDeviceRecord);
    // This test has to follow the table, because DDProc_DeviceCapabilities also contains "Proc"
    // and would otherwise be bound as a page.
    if (name.find("Proc") == name.npos) return nullptr;
    current->boundPages.push_back(name);
    return EntryOf<&test::Doubles::page>(DLGPROC());
}

HMODULE GetDialogResourceModule() {
    return ThisModule();
}

HMODULE GetImageResourceModule() {
    return nullptr;
}

void FreeResourceLibraries() {}

OsVersion QueryOsVersion() {
    return current->system;
}

const std::wstring& GetProcessImageName() {
    return current->processName;
}

bool IsHostProcess(std::wstring_view imageName) {
    return EqualsNoCase(current->processName, imageName);
}

bool IsNetFramework3Installed() {
    return true;
}

extern "C" {

BOOL WINAPI SetJobW(HANDLE, DWORD jobId, DWORD, BYTE*, DWORD command) {
    if (command == JOB_CONTROL_CANCEL) current->cancelledJobs.push_back(jobId);
    return TRUE;
}

BOOL WINAPI EnumFormsW(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    if (current && current->formsUnreadable) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Looked up at run time, since a direct call to EnumFormsW from here would land in this
    // function again.
    static const auto spooler = reinterpret_cast<decltype(&EnumFormsW)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"winspool.drv"), "EnumFormsW")));
    return spooler(printer, level, buffer, size, needed, count);
}

// As the spooler answers: a buffer too small for the list is not written to.
BOOL WINAPI EnumPrintProcessorsW(wchar_t*, wchar_t*, DWORD, BYTE* buffer, DWORD size, DWORD* needed, DWORD* count) {
    static wchar_t name[] = L"VELDRW_P";
    *count = 0;
    *needed = current->hasPrintProcessor ? sizeof(PRINTPROCESSOR_INFO_1W) : 0;
    // Without a processor the needed size is 0, so a first call with size 0 succeeds with count 0.
    // With one, that call fails and reports the size for the second.
    if (size < *needed) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    if (current->hasPrintProcessor) reinterpret_cast<PRINTPROCESSOR_INFO_1W*>(buffer)->pName = name;
    *count = current->hasPrintProcessor;
    return TRUE;
}

// These two are called through their import slots.
decltype(&MessageBoxW) messageBoxSlot asm("__imp__MessageBoxW@16") = NoteMessageBox;
// Defining the import pointer redirects the calls made through it. The decoration is that of
// 32-bit stdcall: six arguments of 4 bytes give @24.
decltype(&ExtEscape) escapeSlot asm("__imp__ExtEscape@24") = NoteEscape;
}

namespace test {

Doubles::Doubles() {
    current = this;
    // An unconfigured mock returns 0, which these three checks would pass on as a refusal; a test
    // can still override them.
    ON_CALL(CheckFormFile, Call).WillByDefault(testing::Return(TRUE));
    ON_CALL(Prc_TBLimit_CheckString, Call).WillByDefault(testing::Return(TRUE));
    ON_CALL(Prc_TBLimit_CheckMinMaxFromString, Call).WillByDefault(testing::Return(TRUE));
}

Doubles::~Doubles() {
    EXPECT_EQ(openDeviceRecords, 0);
    current = nullptr;
}

PluginTest::PluginTest(const host::PrinterSetup& setup)
    : printer(setup),
      model(setup.model.hardwareId, plugin::kPluginLibrary),
      core(printer.Name(), GetLinkedClassObject) {}

DevOption PluginTest::Options() const {
    return ReadDevOptionRecord(printer.Handle()).value();
}

void PluginTest::ChangeOptions(const std::function<void(DevOption&)>& change) const {
    DevOption options = Options();
    change(options);
    WriteDevOptionRecord(printer.Handle(), options);
}

// A value that the sample model does not offer is added to it.
void PluginTest::Select(std::string_view option, std::string_view value) const {
    DeviceOptionList& list = *model->pDeviceOptions;
    // A new option takes the list's size as its number, and a new value likewise: added to three
    // values numbered 0 to 2, it gets 3. The entry is looked up after the insertion, which may
    // move the elements.
    if (!FindOption(list, option)) list.push_back({{std::string(option), std::ssize(list)}});
    DeviceOptionEntry& entry = *FindOption(list, option);
    if (!FindOption(entry.pValues, value)) entry.pValues.push_back({std::string(value), std::ssize(entry.pValues)});
    ChangeOptions([&](DevOption& options) {
        options.OptionCount = list.size();
        options.OptionIndex[entry.nValue] = FindOption(entry.pValues, value)->nValue;
    });
}

RegistryKey PluginTest::UserKey() const {
    return RegistryKey::Open(HKEY_CURRENT_USER, printer.UserKeyPath());
}

host::DevMode PluginTest::Settings(const std::function<void(DocDMode&)>& change) {
    host::DevMode settings = core.DocumentDevMode();
    change(settings.PluginRecord<DocDMode>());
    // Summed after the change, so that the checksum matches the record as altered.
    SetDocDModeChecksum(settings.PluginRecord<DocDMode>());
    return settings;
}

}  // namespace test
}  // namespace orbelis
