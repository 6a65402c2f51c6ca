#include "common/stores/custom_paper_store.h"

#include "base/text.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr wchar_t kValueName[] = L"CustomPaperData";

}  // namespace

std::optional<CustomPaperData> ReadCustomPaperData(HANDLE printer) {
    auto data = ReadPrinterData(printer, kValueName).AsPadded<CustomPaperData>();
    if (!data) return std::nullopt;
    data->PaperCount = static_cast<int16_t>(data->Used().size());
    for (CustomPaper& paper : data->papers) Terminate(paper.name);
    return data;
}

bool WriteCustomPaperData(HANDLE printer, const CustomPaperData& papers) {
    return WritePrinterData(printer, kValueName, StoredValue::Binary(BytesOfRecord(papers)));
}

}  // namespace orbelis
