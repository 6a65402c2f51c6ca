/*
 * Builds the rows for the input and output paper lists, and keeps the sizes and margins in the
 * document settings in step with the chosen paper codes. A pick in either list goes to
 * OnPaperChosen, which changes the setting or opens the custom size popup, then stores the
 * geometry, fits the zoom and rechecks the page. The input size comes first throughout, because
 * the output size can be taken from it.
 */
#include "dproc/mfp/uni/tabs/paper_rows.h"

#include "common/dialogs/controls.h"
#include "common/paper/output_paper.h"
#include "common/paper/paper_geometry.h"
#include "dproc/mfp/uni/constraints/sheet_papers.h"
#include "dproc/mfp/uni/popups/custom_size.h"
#include "dproc/mfp/uni/tabs/core_choices.h"
#include "dproc/mfp/uni/tabs/document_page.h"
#include "resources/dialogs/basic.h"
#include "resources/tab_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// What sets one paper list apart from the other; the handlers are shared and get everything that
// differs from here.
struct PaperChoice {
    PaperRole role;
    int comboId;
    Setting code;
    PaperSizeList SheetPaperLists::*list;
};

PaperSizeList& ListOf(Dialog& page, PaperSizeList SheetPaperLists::*list) {
    return SheetLocal<SheetPaperLists>(page.Context()).*list;
}

// Only the sheet's lists know the sizes of user papers and forms.
std::optional<Size16> ListedSize(Dialog& page, PaperSizeList SheetPaperLists::*list, int code) {
    const PaperSizeItem* item = IsCustomPaperCode(code) ? FindOptionByValue(ListOf(page, list), code) : nullptr;
    return item ? std::optional(MakeSize16(item->nWidth, item->nLength)) : std::nullopt;
}

// A listed size goes in before the geometry is looked up, since the lookup is handed these same
// settings. If it finds no paper, that size stays and the margins keep their old values.
void StoreInputGeometry(Dialog& page) {
    DocDMode& settings = page.Settings();
    if (const auto size = ListedSize(page, &SheetPaperLists::papers, settings.nPaperSize)) {
        settings.sizPaper = settings.sizServerPaper = *size;
    }
    const auto paper = GetPaperGeometry(page.Capabilities(), settings, settings.nPaperSize, PaperRole::Input);
    if (!paper) return;
    const auto [left, top, right, bottom] = paper->margins;
    settings.sizPaper = MakeSize16(paper->width, paper->length);
    settings.rcMargin = {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
                         static_cast<int16_t>(bottom)};
}

// Reads sizPaper, so StoreInputGeometry must have run before. It is also the fallback when no
// output size is found.
Size16 OutputSize(Dialog& page) {
    const DocDMode& settings = page.Settings();
    if (IsOutPaperSameAsOriginal(settings.nOutPaperSize)) return settings.sizPaper;
    const int code = GetOutputPaperSize(page.Capabilities(), settings);
    if (const auto size = ListedSize(page, &SheetPaperLists::outPapers, code)) {
        // Twice the paper lies side by side along its short edge: a listed 210 by 297 gives 297 by
        // 420.
        return settings.nOutPaperSize == kOutPaperTwice ? MakeSize16(size->cy, 2 * size->cx) : *size;
    }
    const auto size = GetOutputPaperDims(page.Capabilities(), settings);
    return size ? MakeSize16(size->cx, size->cy) : settings.sizPaper;
}

void OnPaperStored(Dialog& page) {
    StorePaperGeometry(page);
    FitZoom(page);
}

// A list that Enter closes reports its choice twice.
bool IsEchoOfEnter(Dialog& page) {
    struct EnterToggle {
        bool on = false;
    };
    bool& on = page.Local<EnterToggle>().on;
    if (!IsKeyDown(VK_RETURN)) return on = false;
    // While Enter is down the answers alternate: the first report gives false and sets the flag,
    // the second gives true and clears it. A report without Enter resets it.
    return std::exchange(on, !on);
}

void ChooseCustomSize(Dialog& page, const PaperChoice& choice, bool isMarked) {
    if (IsEchoOfEnter(page)) return page.Show(choice.comboId);
    const bool chosen = page.Change(choice.comboId, [&](Dialog&) {
        choice.code.Set(page.Records(), kPaperUser);
        // Nobody should type a size that cannot be used whatever it is.
        if (isMarked && page.Check(choice.comboId) == CheckResult::Forbidden) return false;
        // The popup is opened without the role, so this flag must be set first.
        page.Sheet().editsOutPaper = choice.role == PaperRole::Output;
        return page.OpenPopup(OpenCustomSizeDlg);
    });
    if (chosen) FitCustomSizeInches(page, choice.role);
}

void OnPaperChosen(Dialog& page, const PaperChoice& choice) {
    const OptionRecord* paper = GetSelectedOption(page.Window(), choice.comboId);
    if (!paper) return;
    // Tested before the comparison with the stored code, so that picking the custom entry again
    // still opens its popup. Other input papers already stored skip the change; output papers
    // never do.
    if (paper->nValue == kPaperUser) {
        ChooseCustomSize(page, choice, paper->bMarked);
    } else if (choice.role == PaperRole::Output || !choice.code.Holds(page.Records(), paper->nValue)) {
        page.Change(choice.comboId);
    }
    // A rule may have changed the size, and a refused pass leaves its marks.
    OnPaperStored(page);
    page.Recheck();
}

// The handlers copy the choice, because PaperRows passes a temporary that is gone when they run.
Combo PaperRow(const PaperChoice& choice, std::string_view feature) {
    return Combo(choice.comboId, feature, choice.code,
                 [choice](Dialog& page) { return OptionList(ListOf(page, choice.list)); })
        .IconItems()
        .IfAbsent([choice](Dialog& page) {
            RecordCopy defaults = page.Defaults();
            choice.code.Set(page.Records(), choice.code.Get(defaults.View()));
        })
        .OnEdit([choice](Dialog& page) { OnPaperChosen(page, choice); })
        .OnStored(OnPaperStored)
        .OnChanged(FitFinishingToBinding);
}

}  // namespace

Rows PaperRows() {
    return {
        PaperRow({PaperRole::Input, IDC_PAPER, DOC_FIELD(nPaperSize), &SheetPaperLists::papers}, "PaperSize")
            .Label(IDC_PAPER_LABEL)
            .Help(1040),
        Picture(IDC_PAPER_ARROW, bitmaps::kPaperArrow, Placement::TopCentre).Help(1050),
        PaperRow({PaperRole::Output, IDC_OUT_PAPER, DOC_FIELD(nOutPaperSize), &SheetPaperLists::outPapers},
                 "OutPaperSize")
            .Label(IDC_OUT_PAPER_LABEL)
            .Help(1050),
        Unshown(DOC_FIELD(byUnitInUserDefPaper)),
        Unshown(DOC_FIELD(byUnitOutUserDefPaper)),
    };
}

// PublishPaper comes last, once both sizes are stored.
void StorePaperGeometry(Dialog& page) {
    StoreInputGeometry(page);
    page.Settings().sizOutPaper = OutputSize(page);
    PublishPaper(page);
}

}  // namespace orbelis::ui
