#include "xps/filter/filters/pattern/pattern_filter.h"

#include <gdiplus.h>

#include "base/format.h"
#include "base/guard.h"
#include "base/text.h"
#include "xps/filter/framework/markup/dictionary_rewrite.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/part_streams.h"

namespace orbelis::xps {
namespace {

constexpr double kShrinkFactor = 8;
constexpr double kSmallestSide = 0.001;

// Nothing for a viewport that has no area, or is none at all.
std::optional<std::wstring> ShrinkViewport(std::wstring_view viewport) {
    auto numbers = Split(viewport, L',');
    std::erase(numbers, L"");
    if (numbers.size() < 4) return std::nullopt;
    const double width = ParseDouble(Trim(numbers[2])).value_or(0);
    const double height = ParseDouble(Trim(numbers[3])).value_or(0);
    if (width <= 0 || height <= 0) return std::nullopt;
    const double divisor = std::min(kShrinkFactor, std::min(width, height) / kSmallestSide);
    return Format(L"%s,%s,%f,%f", numbers[0], numbers[1], width / divisor, height / divisor);
}

bool HasPatternPixels(IPartImage& image) {
    const auto stream = AsIStream(*OpenPart(image).Get());
    const Gdiplus::PixelFormat format = Gdiplus::Image(stream.Get()).GetPixelFormat();
    return format == PixelFormat1bppIndexed || format == PixelFormat32bppARGB;
}

}  // namespace

void CPatternFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    constexpr std::wstring_view kFeature = L"JobQVdmPrintQualityPattern";
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    if (Tickets().FindFeatureScope(kFeature, TicketScope::Job)) {
        const auto option = job.GetFeatureOption(kFeature);
        if (option == L"Fine" || option == L"Coarse") fine_ = option == L"Fine";
    }
    Send(sequence);
}

void CPatternFilter::OnFixedPage(IFixedPage& page) {
    if (fine_) {
        const auto edit = [&](MarkupElement& element, std::wstring_view basePart) {
            if (element.Name() == L"ImageBrush") AdjustViewport(page, element, basePart);
        };
        RewritePageAndDictionaries(page, Resources(), edit, OnDictionaryFailure::KeepOriginal);
    }
    Send(page);
}

void CPatternFilter::AdjustViewport(IFixedPage& page, MarkupElement& brush, std::wstring_view basePart) {
    const auto written = brush.Find(L"Viewport");
    if (!written) return;
    std::wstring viewport(*written);
    const auto source = brush.Find(L"ImageSource");
    if (source && brush.Find(L"TileMode") == L"Tile") {
        // "{ColorConvertedBitmap image profile}"
        const auto words = Split(*source, L' ');
        const std::wstring_view image = source->starts_with(L'{') && words.size() > 1 ? words[1] : *source;
        const auto shrunk = ShrinkViewport(viewport);
        if (shrunk && IsPatternImage(page, ResolvePartUri(basePart, image))) viewport = *shrunk;
    }
    // Every brush that passes here has its viewport last, whether it shrank or not.
    brush.Remove(L"Viewport");
    brush.Set(L"Viewport", std::move(viewport));
}

bool CPatternFilter::IsPatternImage(IFixedPage& page, const std::wstring& uri) {
    if (const auto known = isPattern_.find(uri); known != isPattern_.end()) return known->second;
    ComPtr<IUnknown> part;
    if (FAILED(page.GetPagePart(uri.c_str(), &part))) return false;
    const auto image = TryQuery<IPartImage>(part.Get());
    UniqueBstr type;
    if (image) ThrowIfFailed(image->GetImageProperties(type.Put()));
    if (TextOf(type) != L"image/png" && TextOf(type) != L"image/tiff") return isPattern_[uri] = false;
    if (!gdiplus_) gdiplus_.emplace();
    return isPattern_[uri] = gdiplus_->IsStarted() && Guard(false, [&] { return HasPatternPixels(*image.Get()); });
}

}  // namespace orbelis::xps
