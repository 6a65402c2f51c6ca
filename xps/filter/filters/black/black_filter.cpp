/*
 * Recolours markup to black as the job ticket asks. The sequence hook settles target_, which the
 * page hook reads for the pages that follow; without a target, or with All, a page is sent on as
 * it came. Otherwise the page and its dictionaries are rewritten before it is sent, with Recolor
 * applied to the chosen elements.
 */
#include "xps/filter/filters/black/black_filter.h"

#include "xps/filter/framework/markup/color_value.h"
#include "xps/filter/framework/markup/dictionary_rewrite.h"

namespace orbelis::xps {
namespace {

constexpr std::wstring_view kFeature = L"JobQVdmPrintWithBlackForFilter";
// These stand in the order of PrintWithBlackTarget's values; keep the two in step.
constexpr std::array<std::wstring_view, 3> kTargetOptions{L"Text", L"TextAndGraphics", L"All"};

std::optional<PrintWithBlackTarget> ReadSettings(const CFilterTicket& job) {
    if (!IsFunctionByDriver(job.GetDeviceFunction(L"QVdmPrintWithBlack")) || job.GetFeatureOption(kFeature) != L"ON") {
        return std::nullopt;
    }
    const auto target = job.GetSubFeatureOption(kFeature, L"JobQVdmPrintWithBlackTargetForFilter");
    return MatchOption<PrintWithBlackTarget>(target, kTargetOptions);
}

void Recolor(MarkupElement& element) {
    for (const std::wstring_view attribute : {L"Fill", L"Stroke", L"Color"}) {
        const auto value = element.Find(attribute);
        auto color = value ? CreateColorFromString(*value) : std::nullopt;
        // An attribute that yields no colour stays as it is, and so does white.
        if (color && !color->IsWhite() && color->SetBlack()) element.Set(attribute, color->Format());
    }
}

}  // namespace

void CBlackFilter::OnFixedDocumentSequence(IFixedDocumentSequence& sequence) {
    const CFilterTicket job = Tickets().SetJobTicket(sequence);
    // When the feature has no job scope, target_ keeps its value from the sequence before.
    if (Tickets().FindFeatureScope(kFeature, TicketScope::Job)) target_ = ReadSettings(job);
    Send(sequence);
}

void CBlackFilter::OnFixedPage(IFixedPage& page) {
    // "All" takes in the images, and so is left to the device.
    if (target_ && target_ != PrintWithBlackTarget::All) {
        // A page that is rewritten takes its ticket over the document's: one that cannot be read fails the job here.
        Tickets().SetPageTicket(page);
        RewritePageAndDictionaries(page, Resources(), [this](MarkupElement& element, std::wstring_view) {
            if (target_ == PrintWithBlackTarget::TextAndGraphics || element.Name() == L"Glyphs") Recolor(element);
        });
    }
    Send(page);
}

}  // namespace orbelis::xps
