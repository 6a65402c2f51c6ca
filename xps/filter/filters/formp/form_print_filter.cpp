#include "xps/filter/filters/formp/form_print_filter.h"

#include "xps/filter/framework/markup/page_outline.h"

namespace orbelis::xps {
namespace {

void ReplacePage(IFixedPage& page, const std::function<void(IPrintWriteStream&)>& write) {
    ComPtr<IPrintWriteStream> stream;
    ThrowIfFailed(page.GetWriteStream(&stream));
    WriteAndClose(*stream.Get(), write);
}

// False, with the page untouched, when it has to be parsed.
bool SpliceForm(IFixedPage& page, std::string_view markup, std::string_view form, OverlayPlacement placement) {
    const auto outline = form.empty() ? std::nullopt : FindPageOutline(markup);
    if (!outline) return false;
    std::string spliced(outline->head);
    const bool hasChildren =
        !outline->content.empty() || outline->head.find("<FixedPage.Resources") != outline->head.npos;
    if (placement == OverlayPlacement::Back && hasChildren) {
        spliced.append("<Canvas>").append(form).append(outline->content).append("</Canvas>");
    } else {
        spliced.append(outline->content).append(form);
    }
    spliced.append(outline->tail);
    ReplacePage(page, [&](IPrintWriteStream& out) { WriteBytes(out, spliced); });
    return true;
}

}  // namespace

void CFormPrintFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const CFilterTicket ticket = Tickets().SetJobTicket(sequence);
    if (Tickets().FindFeatureScope(kOverlayPrintFeature, TicketScope::Job)) settings_ = ReadPrintSettings(ticket);
    if (settings_) {
        const HANDLE user = Properties().UserSecurityToken();
        mainForm_.emplace(settings_->fileName, user);
        otherForm_.reset();
        if (settings_->otherFileName) otherForm_.emplace(*settings_->otherFileName, user);
    }
    Send(sequence);
}

void CFormPrintFilter::OnFixedPage(IFixedPage& page) {
    ++pageCount_;
    if (settings_ && settings_->IsOverlayPage(pageCount_) && GetPageForm().IsValid()) Overlay(page, GetPageForm());
    Send(page);
}

// The page is read once, whichever way the form goes in.
void CFormPrintFilter::Overlay(IFixedPage& page, const CFormReader& form) {
    // A damaged form was found before, and leaves the pages as they came. A part of the form that cannot be written
    // ends the job, whatever the failure: the page would otherwise print without its form as if it had it.
    form.AddFormResources(page, Resources());
    const std::string markup = ReadAllBytes(*OpenPart(page).Get());
    if (settings_->removal == BackgroundRemoval::Off &&
        SpliceForm(page, markup, form.InlineCanvas(), settings_->placement))
        return;
    Size size;
    BackgroundRemover background(settings_->removal);
    MarkupHooks hooks;
    hooks.element = [&](MarkupElement& element) { background.Visit(element); };
    hooks.rootStart = [&](CMarkupWriter&, const MarkupElement& root) { size = FormPageSize(root); };
    if (settings_->placement == OverlayPlacement::Back) {
        hooks.contentStart = [&](CMarkupWriter& out) { form.WriteFormMarkup(out.StartElement(L"Canvas"), size); };
        hooks.contentEnd = [](CMarkupWriter& out) { out.EndElement(); };
    } else {
        hooks.contentEnd = [&](CMarkupWriter& out) { form.WriteFormMarkup(out, size); };
    }
    hooks.noContent = [&](CMarkupWriter& out) { form.WriteFormMarkup(out, size); };
    ReplacePage(page, [&](IPrintWriteStream& out) {
        WriteMarkupPart(out, [&](CMarkupWriter& writer) { CopyMarkup(markup, writer, hooks); });
    });
}

}  // namespace orbelis::xps
