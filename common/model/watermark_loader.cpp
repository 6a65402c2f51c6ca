#include "common/model/watermark_loader.h"

#include <windows.h>

#include <ranges>

#include "base/text.h"
#include "common/datafile/sections.h"
#include "common/model/ui_variants.h"

namespace orbelis {
namespace {

constexpr size_t kMaxWatermarks = 20;
constexpr size_t kMaxFontFaces = 32;
constexpr size_t kMaxNameLength = 31;
constexpr int32_t kGray = RGB(128, 128, 128);

// The colour that all watermarks must have on a model that prints none in colour.
std::optional<int32_t> ForcedColor(const ModelContext& model) {
    if (IsMonoVariant() || (IsUiVariantKey("_PRP_QUALTY_MFP_C") && model.pCapabilities->nWatermarkColor == kTypeMono)) {
        return int32_t{model.DocDModeDefault.WmkInfo.crColor};
    }
    return model.pCapabilities->bColorDevice ? std::nullopt : std::optional(kGray);
}

void LoadWatermarkPresets(const DataFileReader& file, ModelContext& model) {
    if (!HasReadableItems<qpd::WatermarkItem>(file, "Watermark")) return;
    model.WatermarkPresets.clear();
    const std::optional<int32_t> forcedColor = ForcedColor(model);
    const auto items = ReadSectionItems<qpd::WatermarkItem>(file, "Watermark");
    for (const qpd::WatermarkItem& item : items | std::views::take(kMaxWatermarks)) {
        if (item.key == 0) break;
        WatermarkRecord watermark = ReadWatermark(file, item);
        if (!EqualsNoCase(watermark.szKey, "WM_None")) {
            watermark.crColor = forcedColor.value_or(item.color);
            model.WatermarkPresets.push_back(watermark);
        } else if (watermark.szWmkTitle[0] != 0) {
            model.texts.szNoneText2 = watermark.szWmkTitle;
        }
    }
}

}  // namespace

WatermarkRecord ReadWatermark(const DataFileReader& file, const qpd::WatermarkItem& item) {
    WatermarkRecord watermark{};
    CopyText(watermark.szKey, file.ReadDataStringA(item.key));
    CopyText(watermark.szWmkTitle, file.ReadDataStringW(item.title));
    CopyText(watermark.szWmkStr, file.ReadDataStringW(item.text));
    CopyText(watermark.szFontName, file.ReadDataStringW(item.fontFace));
    watermark.nStyle = static_cast<int16_t>(item.style);
    watermark.wSize = static_cast<uint16_t>(item.size);
    watermark.crColor = static_cast<int32_t>(item.color);
    watermark.nAngle = static_cast<int16_t>(item.angle);
    watermark.ptWmkPos = {item.x, item.y};
    watermark.wFrame = static_cast<uint16_t>(item.frame);
    watermark.bBkGrnd = item.transparent;
    watermark.bFstPg = item.firstPageOnly;
    watermark.bMultiStamp = item.repeat;
    return watermark;
}

std::optional<std::wstring> LoadFontFaceList(const DataFileReader& file, std::vector<std::wstring>& faces) {
    const std::optional<std::string> defaultKey = ReadSectionString(file, "WM_Font");
    if (!defaultKey || !HasReadableItems<qpd::TextItem>(file, "WM_Font")) return std::nullopt;
    faces.clear();
    std::optional<std::wstring> defaultFace;
    for (const SectionText& item : ReadTextTable(file, "WM_Font")) {
        if (item.key.empty() || faces.size() == kMaxFontFaces) break;
        faces.push_back(item.text.substr(0, kMaxNameLength));
        if (EqualsNoCase(item.key, *defaultKey)) {
            defaultFace = faces.back();
        }
    }
    return defaultFace;
}

void LoadWatermarks(const DataFileReader& file, ModelContext& model) {
    LoadWatermarkPresets(file, model);

    WatermarkRecord& fresh = model.DefaultWatermark;
    const WatermarkRecord& current = model.DocDModeDefault.WmkInfo;
    if (const auto face = LoadFontFaceList(file, model.FontFaceList)) {
        CopyText(fresh.szFontName, *face);
    }
    if (const auto color = ForcedColor(model)) {
        fresh.crColor = *color;
    }
    fresh.bBkGrnd = current.bBkGrnd;
    fresh.bFstPg = current.bFstPg;
    fresh.bMultiStamp = current.bMultiStamp;
}

}  // namespace orbelis
