#include "common/stores/dev_option_store.h"

#include "common/model/model_context.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kDevOptionValue[] = L"DevOption";
constexpr wchar_t kDeviceCollatesValue[] = L"LDCol";

}  // namespace

std::optional<DevOption> ReadDevOptionRecord(HANDLE printer) {
    return ReadPrinterData(printer, kDevOptionValue).AsPadded<DevOption>();
}

bool WriteDevOptionRecord(HANDLE printer, const DevOption& options) {
    return WritePrinterData(printer, kDevOptionValue, StoredValue::Binary(BytesOfRecord(options)));
}

bool ReadDeviceCollates(HANDLE printer) {
    return ReadPrinterData(printer, kDeviceCollatesValue).AsDword().value_or(0) != 0;
}

bool UpdateDeviceCollates(HANDLE printer, const DevOption& options) {
    const ModelContext& model = CurrentModel();
    const bool collates = IsStorageFeatureAvailable(*model.pCapabilities, *model.pDeviceOptions, options);
    return WritePrinterData(printer, kDeviceCollatesValue, StoredValue::Dword(collates));
}

}  // namespace orbelis
