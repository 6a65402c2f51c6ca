#include "xps/filter/filters/formc/form_capture.h"

#include <map>

#include "base/file.h"
#include "base/text.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/part_names.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

// Without a name yet. Nothing for a part that no form needs.
std::optional<FormPartEntry> ClassifyPart(IUnknown* part) {
    const auto entry = [](FormPartKind kind, std::wstring_view type) {
        return FormPartEntry{{}, kind, std::wstring(type)};
    };
    UniqueBstr contentType;
    if (const auto font = TryQuery<IPartFont>(part)) {
        EXpsFontOptions options = Font_Normal;
        ThrowIfFailed(font->GetFontProperties(contentType.Put(), &options));
        return entry(options == Font_Normal ? FormPartKind::Font : FormPartKind::ObfuscatedFont, TextOf(contentType));
    }
    if (const auto image = TryQuery<IPartImage>(part)) {
        ThrowIfFailed(image->GetImageProperties(contentType.Put()));
        return entry(FormPartKind::Image, TextOf(contentType));
    }
    if (TryQuery<IPartResourceDictionary>(part)) return entry(FormPartKind::Dictionary, kDictionaryContentType);
    if (TryQuery<IPartColorProfile>(part))
        return entry(FormPartKind::ColorProfile, L"application/vnd.ms-color.iccprofile");
    return std::nullopt;
}

// An obfuscated font keeps its file name, which is its key.
std::wstring EntrySuffix(std::wstring_view partName, FormPartKind kind) {
    const std::wstring file(FileNameOf(partName));
    if (kind == FormPartKind::ObfuscatedFont) return L'/' + file;
    return file.substr(std::min(file.rfind(L'.'), file.size()));
}

void StartFormBrush(CMarkupWriter& out, const MarkupElement& page) {
    const Size size = FormPageSize(page);
    const std::wstring box = L"0,0," + ToString(Point{size.width, size.height});
    out.Write(std::wstring(L"<ResourceDictionary xmlns = \"").append(xmlns::kPageMarkup));
    out.Write(std::wstring(L"\" xmlns:x=\"").append(xmlns::kResourceKey).append(L"\"> "));
    out.StartElement(L"VisualBrush")
        .Attribute(L"x:Key", kFormKey)
        .Attribute(L"Viewbox", box)
        .Attribute(L"Viewport", box);
    out.Attribute(L"ViewportUnits", L"Absolute")
        .Attribute(L"ViewboxUnits", L"Absolute")
        .Attribute(L"TileMode", L"None");
    out.Write(L" <VisualBrush.Visual> <Canvas>");
}

void EndFormBrush(CMarkupWriter& out) {
    out.Write(L"</Canvas></VisualBrush.Visual>").EndElement().Write(L"</ResourceDictionary>");
}

// The prefixes that a page declares besides "x". Only the page's children are printed, so each must repeat them.
class PagePrefixes {
public:
    void Visit(MarkupElement& element) {
        if (element.IsRoot()) {
            for (const auto& [name, value] : element.Attributes()) {
                if (name.starts_with(L"xmlns:") && name != L"xmlns:x") declarations_.emplace(name, value);
            }
        } else if (element.Depth() == 1) {
            for (const auto& [name, value] : declarations_) {
                if (!element.Find(name)) element.Set(name, value);
            }
        }
    }

private:
    std::map<std::wstring, std::wstring> declarations_;
};

class CFormCapture {
public:
    std::vector<CapturedPart> CaptureResources(IFixedPage& page) {
        std::vector<CapturedPart> parts;
        struct Held {
            ComPtr<IPartBase> part;
            bool listed;
        };
        std::map<std::wstring, Held> dictionaries;  // held until every part has its entry name
        for (const PageResource& resource : GetPageResources(page)) {
            auto entry = ClassifyPart(resource.part.Get());
            if (!entry) continue;
            const auto part = Query<IPartBase>(resource.part.Get());
            const std::wstring partName = MakeAbsolutePartUri(GetPartName(*part.Get()));
            entry->name = names_.MakeBarePartName(PartKind::General) + EntrySuffix(partName, entry->kind);
            // The names of a package's parts are alike whatever their case, and so are the references to them.
            const bool listed = entryNames_.emplace(partName, entry->name).second;
            if (entry->kind == FormPartKind::Dictionary) {
                dictionaries.emplace(entry->name, Held{part, listed});
            } else {
                parts.push_back({{*entry, ReadAllBytes(*OpenPart(*part.Get()).Get())}, listed});
            }
        }
        for (const auto& [name, held] : dictionaries)
            parts.push_back({Rewrite(*held.part.Get(), name, {}), held.listed});
        return parts;
    }

    FormPart CaptureMarkup(IFixedPage& page, BackgroundRemoval removal) const {
        BackgroundRemover background(removal);
        PagePrefixes prefixes;
        const auto edit = [&](MarkupElement& element) {
            if (element.IsRoot()) element.Unwrap();
            background.Visit(element);
            prefixes.Visit(element);
        };
        return Rewrite(
            page, names_.MakeXmlPartName(PartKind::ResourceDictionary),
            {.element = edit, .rootStart = StartFormBrush, .contentEnd = EndFormBrush, .resourcesToCanvas = true});
    }

private:
    // Copies the markup through the hooks, with its references turned to the form's own parts. A reference is relative
    // to the part that holds it, so a dictionary's own name is the base of those that it makes.
    FormPart Rewrite(IPartBase& source, const std::wstring& entryName, MarkupHooks hooks) const {
        const std::function<std::wstring(std::wstring_view)> toFormPart =
            [this, base = GetPartName(source)](std::wstring_view reference) {
                const auto found = entryNames_.find(ResolvePartUri(base, reference));
                if (found == entryNames_.end()) throw CXDException(E_INVALIDARG);
                return FormPartUri(found->second);
            };
        hooks.element = [&toFormPart, edit = hooks.element](MarkupElement& element) {
            if (edit) edit(element);
            MapPartReferences(element, toFormPart);
        };
        // The markup is made before the part that holds it: where a braced part's later member throws, GCC 12
        // destroys the entry that it has made twice, and the heap is corrupted for whichever thread comes next.
        std::string markup =
            BuildMarkup([&](CMarkupWriter& out) { CopyMarkup(source, out.Write(kXmlDeclaration), hooks); });
        return {{entryName, FormPartKind::Dictionary, std::wstring(kDictionaryContentType)}, std::move(markup)};
    }

    CPartNameMaker names_{kFormFilterWord};
    std::map<std::wstring, std::wstring, LessNoCase> entryNames_;  // by absolute part name
};

}  // namespace

CapturedForm CapturePage(IFixedPage& page, BackgroundRemoval removal) {
    CFormCapture capture;
    auto resources = capture.CaptureResources(page);
    return {capture.CaptureMarkup(page, removal), std::move(resources)};
}

}  // namespace orbelis::xps
