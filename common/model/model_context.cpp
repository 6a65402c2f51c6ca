#include "common/model/model_context.h"

#include <windows.h>

#include "base/text.h"
#include "common/records/option_values.h"

namespace orbelis {
namespace {

// Not thread_local: the runtime would keep its slot when the library is unloaded, and the
// rendering library may be loaded and freed for every print ticket.
class ModelThreadSlot {
public:
    ~ModelThreadSlot() { TlsFree(index_); }

    // Reading a slot clears the last error, which the caller may be about to report.
    ModelContext* Get() const {
        const DWORD lastError = GetLastError();
        auto* model = static_cast<ModelContext*>(TlsGetValue(index_));
        SetLastError(lastError);
        return model;
    }

    void Set(ModelContext* model) { TlsSetValue(index_, model); }

private:
    const DWORD index_ = TlsAlloc();
};

ModelThreadSlot threadSlot;

struct WatermarkTemplate {
    const char* key;
    const wchar_t* title;
    const wchar_t* text;
    int16_t style;
    uint16_t size;
    int16_t angle;
    Point32 position;
    uint16_t frame;
};

// clang-format off
constexpr WatermarkTemplate kDefaultWatermark =
    {"", L"", L"", kWatermarkRegular, 72, 0, {0, 0}, kWatermarkNoFrame};

constexpr WatermarkTemplate kWatermarkPresets[] = {
    {"WM_001", L"CONFIDENTIAL", L"Confidential", kWatermarkRegular, 200, 0, {0, 0}, kWatermarkCircle},
    {"WM_002", L"TOP SECRET", L"Top Secret", kWatermarkBold, 48, 0, {28, -36}, kWatermarkSquare},
    {"WM_003", L"COPY", L"Copy", kWatermarkBold, 48, 0, {28, -36}, kWatermarkSquare},
    {"WM_004", L"DO NOT COPY", L"Do Not Copy", kWatermarkBold, 48, -45, {50, -50}, kWatermarkSquare},
    {"WM_005", L"DRAFT", L"Draft", kWatermarkRegular, 114, 45, {0, 0}, kWatermarkNoFrame},
    {"WM_006", L"FINAL", L"Final", kWatermarkRegular, 88, 45, {0, 0}, kWatermarkNoFrame},
};
// clang-format on

WatermarkRecord MakeWatermark(const WatermarkTemplate& source) {
    WatermarkRecord watermark{};
    CopyText(watermark.szKey, source.key);
    CopyText(watermark.szWmkTitle, source.title);
    CopyText(watermark.szWmkStr, source.text);
    CopyText(watermark.szFontName, L"Arial");
    watermark.nStyle = source.style;
    watermark.wSize = source.size;
    watermark.crColor = RGB(255, 0, 0);
    watermark.nAngle = source.angle;
    watermark.ptWmkPos = source.position;
    watermark.wFrame = source.frame;
    watermark.bBkGrnd = 1;
    return watermark;
}

// The items without values get theirs from the capability record, or have none.
std::vector<OptionListRecord> MakePerPageListItems(FeatureTable& options) {
    return {
        {{"PerPageListPrintType", 1}},
        {{"PerPageListTabPaper", 6}, options["PerPageListTabPaper"]},
        {{"PerPageListPaperSrc", 2}},
        {{"PerPageListStaple", 3}},
        {{"PerPageListStapleEnd", 4}, options["PerPageListStapleEnd"]},
        {{"PerPageListHolePunch", 5}, options["PerPageListHolePunch"]},
        {{"PerPageListCaption", 8}, options["TabContinueOptions"]},
        {{"PPSListInsertPage", 9}},
    };
}

}  // namespace

ModelContext& CurrentModel() {
    if (ModelContext* model = threadSlot.Get()) return *model;
    static ModelContext emptyModelContext;
    return emptyModelContext;
}

ModelContext* BindModel(ModelContext* model) {
    ModelContext* previous = threadSlot.Get();
    threadSlot.Set(model);
    return previous;
}

void InitFeatureTable(ModelContext& model) {
    model.DocDModeDefault = BuiltInDocDMode();
    model.DevOptionDefault = BuiltInDevOption();
    model.options = FeatureTable::BuiltIn();
    model.PerPageListItems = MakePerPageListItems(model.options);
    CopyText(model.DefaultTabText.TabText.szFontName, L"ＭＳ Ｐゴシック");
    model.FontFaceList = {L"Arial", L"Courier"};
    model.DefaultWatermark = MakeWatermark(kDefaultWatermark);
    for (const WatermarkTemplate& preset : kWatermarkPresets) {
        model.WatermarkPresets.push_back(MakeWatermark(preset));
    }
}

}  // namespace orbelis
