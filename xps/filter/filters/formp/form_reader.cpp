#include "xps/filter/filters/formp/form_reader.h"

#include <set>

#include "base/format.h"
#include "base/guard.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/markup/part_uri.h"

namespace orbelis::xps {
namespace {

using PartNames = std::set<std::wstring, LessNoCase>;

bool IsDictionary(const FormPart& part) {
    return part.entry.kind == FormPartKind::Dictionary;
}

bool IsCapturedPage(const FormPart& part) {
    return IsDictionary(part) && part.entry.name.starts_with(L"QVForm_RD_");
}

CMarkupWriter& StartFormCanvas(CMarkupWriter& out) {
    return out.StartElement(L"Canvas").Attribute(L"xmlns:x", xmlns::kResourceKey);
}

std::string_view ExtractCanvasContent(std::string_view markup) {
    constexpr std::string_view kStart = "<Canvas>";
    const size_t start = markup.find(kStart);
    const size_t end = markup.rfind("</Canvas>");
    if (start == markup.npos || end == markup.npos || end <= start + kStart.size()) throw CXDException(E_FAIL);
    return markup.substr(0, end).substr(start + kStart.size());
}

// Throws unless the markup is well-formed and names no other parts than those given.
std::string CheckedMarkup(std::string_view markup, std::wstring_view entryName, const PartNames& parts) {
    const std::function<std::wstring(std::wstring_view)> resolve =
        [&, base = FormPartUri(entryName)](std::wstring_view reference) {
            std::wstring uri = ResolvePartUri(base, reference);
            if (!parts.contains(uri)) throw CXDException(E_FAIL);
            return uri;
        };
    return BuildMarkup([&](CMarkupWriter& out) {
        CopyMarkup(markup, out, {.element = [&](MarkupElement& element) { MapPartReferences(element, resolve); }});
    });
}

}  // namespace

template <class Part>
void CFormReader::Attach(const FormPart& source, IFixedPage& page, CResourceCache& cache) const {
    const FormPartEntry& entry = source.entry;
    cache.GetOrCreateResource<Part>(
        page, Format(L"%s_%s_%d", kFormFilterWord, entry.name, entry.kind), [&] { return FormPartUri(entry.name); },
        [&]([[maybe_unused]] Part& part, IPrintWriteStream& stream) {
            if constexpr (std::same_as<Part, IPartImage>)
                ThrowIfFailed(part.SetImageContent(entry.contentType.c_str()));
            if constexpr (std::same_as<Part, IPartFont>)
                ThrowIfFailed(part.SetFontOptions(entry.kind == FormPartKind::Font ? Font_Normal : Font_Obfusticate));
            source.inFile ? CopyFormEntry(path_, userToken_, entry.name, stream) : WriteBytes(stream, source.bytes);
        });
}

CFormReader::CFormReader(std::wstring path, HANDLE userToken) : path_(std::move(path)), userToken_(userToken) {
    if (FAILED(GuardResult([this] { ReadFormHeader(path_, userToken_); }))) valid_ = false;
}

bool CFormReader::IsValid() {
    if (!valid_) valid_ = SUCCEEDED(GuardResult([this] { Load(); }));
    return *valid_;
}

void CFormReader::Load() {
    FormContents form = ReadFormFile(path_, userToken_);
    pageEntry_ = form.parts.front().entry.name;
    std::string canvas;
    if (std::ranges::any_of(form.parts, IsDictionary)) {
        const std::string_view content = ExtractCanvasContent(form.parts.front().bytes);
        canvas = BuildMarkup([&](CMarkupWriter& out) { StartFormCanvas(out).WriteUtf8(content).EndElement(); });
        std::erase_if(form.parts, IsCapturedPage);
    } else {
        form.parts.front().entry.kind = FormPartKind::Dictionary;  // which is what the page will name it as
    }

    PartNames names;
    for (const FormPart& part : form.parts) names.insert(FormPartUri(part.entry.name));
    for (const FormPart& part : form.parts) {
        if (IsDictionary(part)) CheckedMarkup(part.bytes, part.entry.name, names);
    }
    if (!canvas.empty()) inlineCanvas_ = CheckedMarkup(canvas, pageEntry_, names);
    header_ = form.header;
    resources_ = std::move(form.parts);
    file_ = std::move(form.file);
}

void CFormReader::AddFormResources(IFixedPage& page, CResourceCache& cache) const {
    for (const FormPart& part : resources_) {
        switch (part.entry.kind) {
            case FormPartKind::Image: Attach<IPartImage>(part, page, cache); break;
            case FormPartKind::Font:
            case FormPartKind::ObfuscatedFont: Attach<IPartFont>(part, page, cache); break;
            case FormPartKind::Dictionary: Attach<IPartResourceDictionary>(part, page, cache); break;
            case FormPartKind::ColorProfile: Attach<IPartColorProfile>(part, page, cache); break;
        }
    }
}

void CFormReader::WriteFormMarkup(CMarkupWriter& out, Size page) const {
    if (!inlineCanvas_.empty()) {
        out.WriteUtf8(inlineCanvas_);
        return;
    }
    const Size size = GetFormSize(page);
    const std::wstring width = NumberToString(size.width);
    const std::wstring height = NumberToString(size.height);
    StartFormCanvas(out).StartElement(kCanvasResources);
    out.StartElement(L"ResourceDictionary").Attribute(L"Source", FormPartUri(pageEntry_)).EndElement().EndElement();
    out.StartElement(L"Path").Attribute(L"Data", Format(L"M 0,0 L 0,%s %s,%s %s,0 z", height, width, height, width));
    out.Attribute(L"Fill", Format(L"{StaticResource %s}", kFormKey)).EndElement().EndElement();
}

Size CFormReader::GetFormSize(Size page) const {
    constexpr double kDipPerTenthMm = 96.0 / 254;
    Size size{header_.width * kDipPerTenthMm, header_.height * kDipPerTenthMm};
    if (header_.orientation == FormOrientation::Landscape) std::swap(size.width, size.height);
    return {std::min(size.width, page.width), std::min(size.height, page.height)};
}

}  // namespace orbelis::xps
