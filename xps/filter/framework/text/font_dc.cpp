#include "xps/filter/framework/text/font_dc.h"

#include "base/bytes.h"
#include "base/exception.h"
#include "base/text.h"

namespace orbelis::xps {
namespace {

constexpr int kPointsPerInch = 72;

// Of otmfsType.
constexpr UINT kRestrictedLicence = 0x0002;
constexpr UINT kNoSubsetting = 0x0100;

// Of otmfsSelection.
constexpr UINT kItalicFace = 0x01;
constexpr UINT kBoldFace = 0x20;

}  // namespace

LOGFONTW LogFontOfFamily(std::wstring_view face) {
    LOGFONTW font{.lfCharSet = DEFAULT_CHARSET};
    if (!CopyText(font.lfFaceName, face)) throw CXDException(E_INVALIDARG);
    return font;
}

CFontDC::CFontDC() : dc_(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr)) {
    if (!dc_) ThrowLastError();
}

void CFontDC::CreateStyledFont(std::wstring_view face, FontStyle style, int pointSize) {
    LOGFONTW font = LogFontOfFamily(face);
    font.lfHeight = -MulDiv(pointSize, GetDeviceCaps(Dc(), LOGPIXELSY), kPointsPerInch);
    font.lfWeight = IsBold(style) ? FW_BOLD : FW_NORMAL;
    font.lfItalic = IsItalic(style);
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = CLEARTYPE_QUALITY;

    ReleaseFont();
    font_ = UniqueFont(CreateFontIndirectW(&font));
    if (!font_) ThrowLastError();
    previousFont_ = SelectObject(Dc(), font_.Get());
}

void CFontDC::ReleaseFont() {
    if (previousFont_) SelectObject(Dc(), std::exchange(previousFont_, nullptr));
    font_.Reset();
}

std::optional<SelectedFont> CFontDC::DescribeSelectedFont() const {
    Bytes buffer(GetOutlineTextMetricsW(Dc(), 0, nullptr));
    if (buffer.size() < sizeof(OUTLINETEXTMETRICW)) return std::nullopt;
    auto& metrics = *reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (!GetOutlineTextMetricsW(Dc(), buffer.size(), &metrics)) ThrowLastError();

    // The "pointer" to the name is an offset into the buffer.
    const auto face =
        ByteReader(buffer).TextAt<wchar_t>(reinterpret_cast<UINT_PTR>(metrics.otmpFaceName), buffer.size());
    return SelectedFont{
        {face.value_or(L""), MakeFontStyle(metrics.otmfsSelection & kBoldFace, metrics.otmfsSelection & kItalicFace)},
        !(metrics.otmfsType & kRestrictedLicence),
        !(metrics.otmfsType & kNoSubsetting)};
}

}  // namespace orbelis::xps
