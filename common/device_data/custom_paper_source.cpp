/*
 * Lists the papers defined for one printer and measures one of them, whole or folded.
 * usesSpoolerForms_ sends both the listing and the lookup to the same store, so a code from the
 * list has a meaning only for an object of the same kind. Nothing is kept between calls: each
 * reads the spooler or the printer data anew.
 */
#include "common/device_data/custom_paper_source.h"

#include "common/model/model_context.h"
#include "common/paper/server_forms.h"
#include "common/stores/custom_paper_store.h"
#include "common/stores/dev_option_store.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

// Gives 0.01 mm, the unit that MeasurePaper takes, with what is below 0.1 mm dropped: 215980
// micrometres give 2159 and then 21590. Negative sizes count as 0.
int CutToTenthMm(int microns) {
    return std::max(microns, 0) / kMicronsPerTenthMm * 10;
}

}  // namespace

std::vector<UserPaperEntry> CCustomPaperSource::ListUserPapers() const {
    return usesSpoolerForms_ ? ListForms() : ListStoredPapers();
}

std::optional<PaperMetrics> CCustomPaperSource::GetPaperSize(int code, PaperList fold, int dpi) const {
    const auto whole = FindSize(code);
    if (!whole) return std::nullopt;
    SIZE size = *whole;
    if (fold == PaperList::Half) size = {whole->cy / 2, whole->cx};
    if (fold == PaperList::Quarter) {
        size = usesSpoolerForms_ ? SIZE{whole->cx / 2, whole->cy / 2} : SIZE{whole->cy / 2, whole->cx / 2};
    }
    return MeasurePaper(CutToTenthMm(size.cx), CutToTenthMm(size.cy), dpi);
}

std::vector<UserPaperEntry> CCustomPaperSource::ListForms() const {
    const auto options = ReadDevOptionRecord(printer_);
    const bool allForms = options && options->UseServerForm != 0;
    std::vector<UserPaperEntry> papers;
    int number = 0;
    for (const FORM_INFO_1W& form : QueryForms(printer_)) {
        // Counted before the filters below, so that the number is the form's place in the whole
        // spooler list, which is how FindSize looks it up.
        if (++number == kPaperFormFlag) break;  // later forms have no code
        if (!allForms && form.Flags != FORM_USER) continue;
        if (!IsTicketUserPaperForm(*CurrentModel().pCapabilities, form)) continue;
        papers.push_back({number | kPaperFormFlag, form.pName, form.Size.cx, form.Size.cy});
    }
    return papers;
}

std::vector<UserPaperEntry> CCustomPaperSource::ListStoredPapers() const {
    const CustomPaperData stored = ReadCustomPaperData(printer_).value_or(CustomPaperData{});
    std::vector<UserPaperEntry> papers;
    for (const CustomPaper& paper : stored.Used()) {
        papers.push_back({paper.paper, std::wstring(TextOf(paper.name)), paper.width, paper.length});
    }
    return papers;
}

std::optional<SIZE> CCustomPaperSource::FindSize(int code) const {
    if (usesSpoolerForms_) {
        const auto forms = QueryForms(printer_);
        // A code whose number is 0 gives -1, which as size_t is larger than the list can be, and
        // so finds nothing.
        const size_t index = (code & ~kPaperFormFlag) - 1;
        if (index >= forms.size()) return std::nullopt;
        return forms[index].Size;
    }
    const auto papers = ListStoredPapers();
    const UserPaperEntry* paper = FindBy(papers, &UserPaperEntry::code, code);
    if (!paper) return std::nullopt;
    return SIZE{paper->width, paper->length};
}

}  // namespace orbelis
