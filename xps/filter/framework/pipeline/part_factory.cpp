#include "xps/filter/framework/pipeline/part_factory.h"

#include <cmath>
#include <cwchar>
#include <utility>

#include "base/text.h"
#include "base/xml_namespaces.h"
#include "xps/filter/framework/markup/markup_copier.h"
#include "xps/filter/framework/pipeline/parts.h"

namespace orbelis::xps {
namespace {

// As the C library reads a number. A length of 0, or one too large to be a number, is no page's.
double ParsePageLength(std::wstring_view text) {
    const double length = std::wcstod(std::wstring(text).c_str(), nullptr);
    if (length == 0 || std::isinf(length)) throw CXDException(E_FAIL);
    return length;
}

// The sizes keep their own text, and come last: Height, then Width. A size that is missing stays empty.
void ReshapePage(MarkupElement& page, PageShape shape) {
    // A part without its root element would be no page at all.
    if (page.Name() != kFixedPage) throw CXDException(E_FAIL);
    const auto width = page.Find(L"Width");
    const auto height = page.Find(L"Height");
    std::wstring widthText(width.value_or(L""));
    std::wstring heightText(height.value_or(L""));
    const double excess = (height ? ParsePageLength(*height) : 0) - (width ? ParsePageLength(*width) : 0);
    if ((shape == PageShape::Landscape && excess > 0) || (shape == PageShape::Portrait && excess < 0))
        std::swap(widthText, heightText);
    page.Remove(L"Width");
    page.Remove(L"Height");
    page.Set(L"Height", std::move(heightText));
    page.Set(L"Width", std::move(widthText));
}

}  // namespace

ComPtr<IFixedDocument> CPartFactory::CreateFixedDocument() const {
    ComPtr<IFixedDocument> document;
    const auto stream =
        CreateEmptyPart(names_.MakeXmlPartName(PartKind::FixedDocument), IID_PPV_ARGS(document.GetAddressOf()));
    if (stream) stream->Close();
    return document;
}

ComPtr<IFixedPage> CPartFactory::CreateFixedPage(Size size, const std::function<void(CMarkupWriter&)>& content) const {
    return WriteFixedPage([&](CMarkupWriter& out) {
        out.StartElement(kFixedPage).Attribute(L"xmlns", xmlns::kPageMarkup).Attribute(L"xml:lang", L"und");
        out.Attribute(L"Width", size.width).Attribute(L"Height", size.height);
        if (content) content(out);
        out.Write({}).EndElement();
    });
}

ComPtr<IFixedPage> CPartFactory::WriteFixedPage(const std::function<void(CMarkupWriter&)>& write) const {
    return CreatePart<IFixedPage>(names_.MakeXmlPartName(PartKind::FixedPage),
                                  [&](IFixedPage&, IPrintWriteStream& stream) { WriteMarkupPart(stream, write); });
}

ComPtr<IFixedPage> CPartFactory::CopyPageMarkup(IFixedPage& source, PageShape shape) const {
    const auto keepRootOnly = [shape](MarkupElement& element) {
        element.IsRoot() ? ReshapePage(element, shape) : element.Drop();
    };
    return WriteFixedPage([&](CMarkupWriter& out) { CopyMarkup(source, out, {.element = keepRootOnly}); });
}

ComPtr<IFixedPage> CPartFactory::CopyFixedPage(IFixedPage& source) const {
    const auto copy = CreatePart<IFixedPage>(
        names_.MakeXmlPartName(PartKind::FixedPage), [&](IFixedPage&, IPrintWriteStream& stream) {
            const auto page = OpenPart(source);
            RewindIfItCan(*page.Get());
            ForEachBlock(*page.Get(), [&stream](std::string_view block) { WriteBytes(stream, block); });
        });
    CopyPageResources(source, *copy.Get());
    return copy;
}

ComPtr<IPartPrintTicket> CPartFactory::CreatePrintTicketPart(const CFilterTicketDom& ticket) const {
    return CreatePart<IPartPrintTicket>(
        names_.MakeXmlPartName(PartKind::PrintTicket),
        [&](IPartPrintTicket&, IPrintWriteStream& stream) { WriteBytes(stream, ticket.Xml()); });
}

ComPtr<IPrintWriteStream> CPartFactory::CreateEmptyPart(const std::wstring& name, REFIID kind, void** part) const {
    if (name.empty()) throw CXDException(E_INVALIDARG);
    ComPtr<IPrintWriteStream> stream;
    ThrowIfFailed(writer_->GetNewEmptyPart(name.c_str(), kind, part, &stream));
    return stream;
}

}  // namespace orbelis::xps
