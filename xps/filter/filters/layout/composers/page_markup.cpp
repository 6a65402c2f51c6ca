/*
 * Writes a page of the job anew with its content inside a Canvas that carries the transform and
 * clip of its placement, either as a whole page or as one cell of a sheet. The page is read once,
 * when a SourceMarkup is made. If SplicePage can take the held text apart, each copy is put
 * together from the pieces. Otherwise CopyMarkup goes through the held text, or through the page
 * itself when none is held, and hooks make the same changes on the way.
 */
#include "xps/filter/filters/layout/composers/page_markup.h"

#include "xps/filter/filters/layout/composers/page_splice.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/markup/part_uri.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

// The hooks keep a reference to the placement and its frame and a view of the trailer, so all of
// these must outlive the copying. WritePlaced uses the hooks up before it returns.
MarkupHooks WholePageHooks(const PagePlacement& placement, std::string_view trailer) {
    const auto resize = [&frame = placement.Frame()](MarkupElement& element) {
        if (!element.IsRoot()) return;
        element.Set(L"Width", NumberToString(frame.size.width));
        element.Set(L"Height", NumberToString(frame.size.height));
        element.Set(L"ContentBox", ToString(frame.content));
    };
    return {
        .element = resize,
        .rootStart = [&placement](CMarkupWriter& out, const MarkupElement&) { StartCanvas(out, placement); },
        .contentEnd = [trailer](CMarkupWriter& out) { out.Write({}).EndElement().Write(L"\n").WriteUtf8(trailer); },
        .resourcesToCanvas = true,
    };
}

// Larger pages stream through the parser, so that none is held whole.
constexpr ULONGLONG kLargestHeldPage = 8 << 20;

std::optional<std::string> ReadHeldPage(IFixedPage& page) {
    const ComPtr<IPrintReadStream> stream = OpenPart(page);
    ULONGLONG size = 0;
    // Seeking to the end yields the size, and the second seek goes back so that the reading starts
    // at the first byte. A page of exactly 8,388,608 bytes is still held. A stream that fails to
    // seek is treated like a page that is too large.
    if (FAILED(stream->Seek(0, STREAM_SEEK_END, &size)) || size > kLargestHeldPage ||
        FAILED(stream->Seek(0, STREAM_SEEK_SET, nullptr))) {
        return std::nullopt;
    }
    return ReadAllBytes(*stream.Get());
}

// The page that `write` writes takes the place of the one there.
void ReplaceMarkup(IFixedPage& page, const std::function<void(CMarkupWriter&)>& write) {
    ComPtr<IPrintWriteStream> stream;
    ThrowIfFailed(page.GetWriteStream(&stream));
    WriteAndClose(*stream.Get(), [&](IPrintWriteStream& bytes) { WriteMarkupPart(bytes, write); });
}

}  // namespace

std::wstring Outline(const Corners& corners) {
    // The first corner follows an M, each later one an L, and the z closes the figure: corners A,
    // B and C give "M A L B L C z".
    std::wstring data;
    for (const Point corner : corners) data.append(data.empty() ? L"M " : L" L ").append(ToString(corner));
    return data.append(L" z");
}

void StartCanvas(CMarkupWriter& out, const PagePlacement& placement) {
    out.StartElement(L"Canvas");
    if (!placement.Transform().IsIdentity()) out.Attribute(L"RenderTransform", placement.Transform().ToString());
    out.Attribute(L"Clip", Outline(placement.Clip()));
}

void StartStroke(CMarkupWriter& out, std::wstring_view colour, double thickness) {
    out.StartElement(L"Path").Attribute(L"Stroke", colour).Attribute(L"StrokeThickness", thickness);
}

// The part name has to be there before the splice, which gets a view of it. It stays empty for
// copies that remain in place, and Copy takes that as the sign to leave references alone.
SourceMarkup::SourceMarkup(IFixedPage& page, bool moves)
    : page_(page), markup_(ReadHeldPage(page)), movedFrom_(moves ? GetPartName(page) : std::wstring()) {
    if (markup_) spliced_ = SplicePage(*markup_, moves ? std::optional<std::wstring_view>(movedFrom_) : std::nullopt);
}

void SourceMarkup::WritePlaced(const PagePlacement& placement, std::string_view trailer, CMarkupWriter& out) const {
    if (!spliced_) return Copy(out, WholePageHooks(placement, trailer));
    const PageFrame& frame = placement.Frame();
    // A copy, because the same source may be placed many times, as for the tiles of a poster, each
    // with a frame of its own.
    auto attributes = spliced_->rootAttributes;
    const auto set = [&attributes](std::wstring_view name, std::wstring value) {
        // An attribute that the page already has changes its value where it stands, since XML
        // allows no name twice in a tag; one that is missing is added at the end.
        const auto found = std::ranges::find(attributes, name, [](const auto& attribute) { return attribute.first; });
        if (found != attributes.end()) {
            found->second = std::move(value);
        } else {
            attributes.emplace_back(name, std::move(value));
        }
    };
    set(L"Width", NumberToString(frame.size.width));
    set(L"Height", NumberToString(frame.size.height));
    set(L"ContentBox", ToString(frame.content));
    out.StartElement(kFixedPage);
    for (const auto& [name, value] : attributes) out.Attribute(name, value);
    StartCanvas(out, placement);
    // The content is markup already and goes out as it is. The trailer comes after the end of the
    // Canvas, so the placement neither moves nor clips it.
    out.WriteUtf8(spliced_->content).EndElement().Write(L"\n").WriteUtf8(trailer);
    out.Write({}).EndElement();
}

void SourceMarkup::WriteCell(const PagePlacement& placement, CMarkupWriter& out) const {
    if (!spliced_) {
        const auto startCell = [&placement](CMarkupWriter& cell, const MarkupElement& root) {
            // The root itself is dropped, but the content may still use the prefixes it declares,
            // so the Canvas declares them instead.
            StartCanvas(cell, placement);
            root.WritePrefixDeclarations(cell);
        };
        return Copy(out, {.element = &MarkupElement::Unwrap,
                          .rootStart = startCell,
                          .contentEnd = [](CMarkupWriter& cell) { cell.Write({}).EndElement(); },
                          .resourcesToCanvas = true});
    }
    StartCanvas(out, placement);
    for (const auto& [name, value] : spliced_->rootAttributes) {
        // Of the root's attributes only the prefix declarations pass to the Canvas: "xmlns:x"
        // does, while "xmlns" and "Width" do not.
        if (name.starts_with(L"xmlns:")) out.Attribute(name, value);
    }
    out.WriteUtf8(spliced_->content).EndElement();
}

// New parts lie at the root of the package, where relative references would lead nowhere.
void SourceMarkup::Copy(CMarkupWriter& out, MarkupHooks hooks) const {
    if (!movedFrom_.empty()) {
        // The caller's hook moves into the new one before the assignment replaces it. From then on
        // it sees only the root, and every other element has its references made absolute.
        hooks.element = [editRoot = std::move(hooks.element), this](MarkupElement& element) {
            element.IsRoot() ? editRoot(element) : MakeReferencesAbsolute(element, movedFrom_);
        };
    }
    markup_ ? RefuseNestedTooDeep(page_, [&] { CopyMarkup(*markup_, out, hooks); }) : CopyMarkup(page_, out, hooks);
}

void RewritePlaced(IFixedPage& page, const PagePlacement& placement) {
    // The source is made before the write stream is opened, so a page that can be held has been
    // read to its end by then. The copy stays in its own part, where relative references still
    // hold.
    const SourceMarkup source(page, false);
    ReplaceMarkup(page, [&](CMarkupWriter& out) { source.WritePlaced(placement, {}, out); });
}

void CopyAsCell(IFixedPage& page, const PagePlacement& placement, CMarkupWriter& out) {
    SourceMarkup(page, true).WriteCell(placement, out);
}

}  // namespace orbelis::xps
