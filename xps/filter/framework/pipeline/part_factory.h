// Makes new parts in the next filter's writer, and names them with the filter's word.
// A new part leaves with the job only when it is sent or attached to a part that is. Failures throw CXDException.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/com.h"
#include "platform/filter_pipeline.h"
#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/markup/markup_writer.h"
#include "xps/filter/framework/pipeline/part_names.h"
#include "xps/filter/framework/pipeline/part_streams.h"
#include "xps/filter/framework/ticket/ticket_dom.h"

namespace orbelis::xps {

enum class PageShape { Landscape, Portrait, Unchanged };

class CPartFactory {
public:
    CPartFactory(IXpsDocumentConsumer& writer, std::wstring_view filterWord) : writer_(&writer), names_(filterWord) {}

    const CPartNameMaker& Names() const { return names_; }

    /// A part of any kind, such as IPartFont, filled by `write`. The stream is closed afterwards.
    template <class Part>
    ComPtr<Part> CreatePart(const std::wstring& name,
                            const std::function<void(Part&, IPrintWriteStream&)>& write) const {
        ComPtr<Part> part;
        const auto stream = CreateEmptyPart(name, __uuidof(Part), reinterpret_cast<void**>(part.GetAddressOf()));
        WriteAndClose(*stream.Get(), [&](IPrintWriteStream& out) { write(*part.Get(), out); });
        return part;
    }

    /// It lists no pages: the pipeline gives it those that are sent after it.
    ComPtr<IFixedDocument> CreateFixedDocument() const;

    /// A page of that size, holding what `content` writes. The FixedPage start tag is still open when `content` begins.
    ComPtr<IFixedPage> CreateFixedPage(Size size, const std::function<void(CMarkupWriter&)>& content = nullptr) const;
    /// A page whose root element, too, comes from `write`.
    ComPtr<IFixedPage> WriteFixedPage(const std::function<void(CMarkupWriter&)>& write) const;
    /// An empty page with the source's FixedPage element, its Width and Height exchanged if that gives it the shape.
    ComPtr<IFixedPage> CopyPageMarkup(IFixedPage& source, PageShape shape = PageShape::Unchanged) const;
    /// The same bytes and resources, but no ticket.
    ComPtr<IFixedPage> CopyFixedPage(IFixedPage& source) const;

    /// Without a ticket, the part holds an empty one.
    ComPtr<IPartPrintTicket> CreatePrintTicketPart(const CFilterTicketDom& ticket = {}) const;

    /// Gives a page, document or sequence a new PrintTicket part.
    template <class Owner>
    void AttachNewPrintTicket(Owner& owner, const CFilterTicketDom& ticket = {}) const {
        ThrowIfFailed(owner.SetPrintTicket(CreatePrintTicketPart(ticket).Get()));
    }

private:
    ComPtr<IPrintWriteStream> CreateEmptyPart(const std::wstring& name, REFIID kind, void** part) const;

    ComPtr<IXpsDocumentConsumer> writer_;
    CPartNameMaker names_;
};

}  // namespace orbelis::xps
