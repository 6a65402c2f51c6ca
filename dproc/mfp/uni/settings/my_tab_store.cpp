#include "dproc/mfp/uni/settings/my_tab_store.h"

#include "common/model/model_context.h"
#include "common/sheet/my_tab_mode.h"
#include "common/stores/user_key.h"
#include "platform/spooler.h"

namespace orbelis::ui {
namespace {

constexpr wchar_t kLayoutValue[] = L"MyTabData";
constexpr wchar_t kNoticeValue[] = L"MyTabInfo";

// The longest layout that anyone may store: every item of every tab, once.
constexpr std::size_t kLongestStoredLayout = 1024;

bool IsShared(const DevOption& options) {
    return options.MT_MngOpen == 1 && options.MT_MngShare != 0;
}

StoredValue ReadUserLayout(HANDLE printer) {
    return OpenPrinterUserKey(printer, KeyMode::Read).Read(kLayoutValue);
}

bool IsManagedByAdministrator(const DevOption& options) {
    return options.MT_MngOpen == 1;
}

// The modes are those that GetMyTabMode and GetMyTabEditMode derive, all taken before any is written.
void ApplyMyTabManagement(ModelCapabilities& capabilities, const DevOption& options) {
    if (!capabilities.bMyTab_Management) return;
    struct Modes {
        MyTabMode ModelCapabilities::*open;
        MyTabMode ModelCapabilities::*edit;
        MyTabAccessKind who;
        MyTabMode openMode = MyTabMode::Off;
        MyTabMode editMode = MyTabMode::Off;
    };
    Modes modes[] = {
        {&ModelCapabilities::nMyTab_Open, &ModelCapabilities::nMyTab_Edit, MyTabAccessKind::Administrator},
        {&ModelCapabilities::nMyTab_Open_User, &ModelCapabilities::nMyTab_Edit_User, MyTabAccessKind::User},
        {&ModelCapabilities::nMyTab_Open_Client, &ModelCapabilities::nMyTab_Edit_Client, MyTabAccessKind::Client},
    };
    for (Modes& mode : modes) {
        mode.openMode = GetMyTabMode(capabilities, options, mode.who);
        mode.editMode = GetMyTabEditMode(capabilities, options, mode.who);
    }
    for (const Modes& mode : modes) {
        capabilities.*mode.open = mode.openMode;
        capabilities.*mode.edit = mode.editMode;
    }
}

}  // namespace

MyTabLayout ReadDefaultMyTabLayout() {
    const ModelContext& model = CurrentModel();
    if (!model.dataFile) return {};
    return DefaultMyTabLayout(ReadSettings(*model.dataFile, "FeatureSetting")).value_or(MyTabLayout{});
}

MyTabLayout LoadMyTabLayout(HANDLE printer, const DevOption& options, std::size_t capacity) {
    if (IsShared(options)) {
        if (auto shared = ParseMyTabLayout(ReadPrinterData(printer, kLayoutValue).bytes, capacity)) return *shared;
    }
    if (auto own = ParseMyTabLayout(ReadUserLayout(printer).bytes, capacity)) return *own;
    MyTabLayout fallback = ReadDefaultMyTabLayout();
    return fallback.StoredLength() <= capacity ? fallback : MyTabLayout{};
}

bool SaveMyTabLayout(HANDLE printer, const DevOption& options, const MyTabLayout& layout) {
    const StoredValue stored = StoredValue::Binary(StoredFormOf(layout));
    if (!OpenPrinterUserKey(printer, KeyMode::Create).Write(kLayoutValue, stored)) return false;
    // Only the printer's administrator may publish it; for anyone else the own layout is all there is.
    if (IsShared(options)) WritePrinterData(printer, kLayoutValue, stored);
    return true;
}

std::optional<MyTabLayout> ReadStoredMyTabLayout(HANDLE printer, const DevOption& options) {
    const StoredValue stored = options.MT_MngShare ? ReadPrinterData(printer, kLayoutValue) : ReadUserLayout(printer);
    return ParseMyTabLayout(stored.bytes, kLongestStoredLayout);
}

bool WriteStoredMyTabLayout(HANDLE printer, const DevOption& options, const MyTabLayout& layout) {
    const StoredValue stored = StoredValue::Binary(StoredFormOf(layout));
    if (!options.MT_MngShare) return OpenPrinterUserKey(printer, KeyMode::Create).Write(kLayoutValue, stored);
    return WritePrinterData(printer, kLayoutValue, stored) || GetLastError() == ERROR_ACCESS_DENIED;
}

bool IsMyTabNoticeHidden(HANDLE printer) {
    return OpenPrinterUserKey(printer, KeyMode::Read).Read(kNoticeValue).AsDword().value_or(0) != 0;
}

bool HideMyTabNotice(HANDLE printer, bool hidden) {
    const DWORD value = hidden;
    return OpenPrinterUserKey(printer, KeyMode::Create).Write(kNoticeValue, StoredValue::Binary(BytesOfRecord(value)));
}

void SyncMyTabManagement(HANDLE printer, ModelCapabilities& capabilities, DevOption& options) {
    if (!IsManagedByAdministrator(options)) return;
    ApplyMyTabManagement(capabilities, options);
    if (!options.MT_MngShare) options.MT_MngGuide = !IsMyTabNoticeHidden(printer);
}

bool StoreMyTabManagement(HANDLE printer, ModelCapabilities& capabilities, const DevOption& options) {
    if (!IsManagedByAdministrator(options)) return true;
    ApplyMyTabManagement(capabilities, options);
    if (!options.MT_MngShare) return HideMyTabNotice(printer, !options.MT_MngGuide);
    const MyTabLayout layout =
        ParseMyTabLayout(ReadUserLayout(printer).bytes, kLongestStoredLayout).value_or(ReadDefaultMyTabLayout());
    return WritePrinterData(printer, kLayoutValue, StoredValue::Binary(StoredFormOf(layout)));
}

}  // namespace orbelis::ui
