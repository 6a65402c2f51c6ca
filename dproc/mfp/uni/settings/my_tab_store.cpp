#include "dproc/mfp/uni/settings/my_tab_store.h"

#include "common/model/model_context.h"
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

}  // namespace orbelis::ui
