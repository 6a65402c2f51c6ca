// The entry of the per-page list that is being written; after the last one, still that. Empty before the first.
#include <algorithm>

#include "base/format.h"
#include "common/commands/namespace_macros.h"
#include "common/paper/tray_media.h"
#include "cps/umode/job/job_paper.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

/// In ISPerPage::nStaple and nHolePunch: at the job's position, even if the job itself has that finishing off.
constexpr int kFinishAtJobPosition = 1;
constexpr int kMaxTabCount = 15;

/// How the job language describes a media type.
struct MediaRow {
    std::string_view keyword;
    std::string_view type = "PAPER";
    std::string_view weight = "NORMAL";
    std::string_view color = "NONE";
    std::string_view secondSide = "OFF";
};

constexpr MediaRow kMediaRows[] = {
    {"Plain", "PAPER", "NORMAL", "NONE", "OFF"},
    {"Special", "SPECIAL", "NORMAL", "NONE", "OFF"},
    {"Envelope", "ENVELOPE", "NORMAL", "NONE", "OFF"},
    {"Letterhead", "LETTERHEAD", "NORMAL", "NONE", "OFF"},
    {"OHP", "TRANSPARENCY", "NORMAL", "NONE", "OFF"},
    {"SingleSided", "SINGLESIDEDONLY", "NORMAL", "NONE", "OFF"},
    {"PlainPaper2nd", "PAPER", "NORMAL", "NONE", "ON"},
    {"Thin", "PAPER", "THIN", "NONE", "OFF"},
    {"Thin_2nd", "PAPER", "THIN", "NONE", "ON"},
    {"Thick1", "PAPER", "THICK", "NONE", "OFF"},
    {"Thick2", "PAPER", "THICK2", "NONE", "OFF"},
    {"Thick3", "PAPER", "THICK3", "NONE", "OFF"},
    {"Thick4", "PAPER", "THICK4", "NONE", "OFF"},
    {"Thick1_2nd", "PAPER", "THICK", "NONE", "ON"},
    {"Thick2_2nd", "PAPER", "THICK2", "NONE", "ON"},
    {"Thick3_2nd", "PAPER", "THICK3", "NONE", "ON"},
    {"Thick4_2nd", "PAPER", "THICK4", "NONE", "ON"},
    {"Color", "PAPER", "NORMAL", "OTHER", "OFF"},
    {"Thick1Plus", "PAPER", "THICKPLUS", "NONE", "OFF"},
    {"Thick1Plus_2nd", "PAPER", "THICKPLUS", "NONE", "ON"},
    {"User1_Plain", "CUSTOM", "NORMAL", "NONE", "OFF"},
    {"User2_Plain", "CUSTOM2", "NORMAL", "NONE", "OFF"},
    {"User3_Thick1", "CUSTOM3", "THICK", "NONE", "OFF"},
    {"User4_Thick1Plus", "CUSTOM4", "THICKPLUS", "NONE", "OFF"},
    {"User5_Thick2", "CUSTOM5", "THICK2", "NONE", "OFF"},
    {"User6_Thick3", "CUSTOM6", "THICK3", "NONE", "OFF"},
    {"User1_Plain_2nd", "CUSTOM", "NORMAL", "NONE", "ON"},
    {"User2_Plain_2nd", "CUSTOM2", "NORMAL", "NONE", "ON"},
    {"User3_Thick1_2nd", "CUSTOM3", "THICK", "NONE", "ON"},
    {"User4_Thick1Plus_2nd", "CUSTOM4", "THICKPLUS", "NONE", "ON"},
    {"User5_Thick2_2nd", "CUSTOM5", "THICK2", "NONE", "ON"},
    {"User6_Thick3_2nd", "CUSTOM6", "THICK3", "NONE", "ON"},
    {"TAB", "TAB", "NORMAL", "NONE", "OFF"},
    {"Recycled", "PAPER", "RECYCLED", "NONE", "OFF"},
    {"Recycled_2nd", "PAPER", "RECYCLED", "NONE", "ON"},
    {"Nosetting", "NOSET", "NOSET", "NOSET", "OFF"},
};

bool HasPage(const Job& job) {
    return job.perPage.current < job.perPage.settings.size();
}

const PageSetting& Page(const Job& job) {
    return job.perPage.settings[job.perPage.current];
}

int PageTray(const Job& job) {
    const int tray = Page(job).entry.nPaperSource;
    return tray == kTraySameAsBody ? job.settings.nDefaultSource : tray;
}

std::string PageTrayName(const Job& job) {
    return RemoveNamespaceMacros(WithLineBreaks(GetTrayName(job.capabilities, PageTray(job))));
}

/// The first row wins whose keyword agrees as far as both go, so "Thick1" also stands for "Thick1_2nd".
const MediaRow* FindMediaRow(const Job& job) {
    const int code = GetTrayMediaType(job.capabilities, PageTray(job), job.settings);
    for (const MediaTypeEntry& type : job.capabilities.pMediaTypeList) {
        if (type.nValue != code) continue;
        for (const MediaRow& row : kMediaRows) {
            if (type.szKeyword.starts_with(row.keyword) || row.keyword.starts_with(type.szKeyword)) return &row;
        }
    }
    return nullptr;
}

void PickBuiltInMedia(Job& job, const WordSink& sink) {
    const MediaRow* found = FindMediaRow(job);
    const MediaRow row = found ? *found : MediaRow{};
    sink(found && Page(job).entry.fgUseTabPaper ? "TAB" : row.type);
    sink(row.weight);
    sink(row.color);
}

std::string_view SecondSide(const Job& job) {
    const MediaRow* row = FindMediaRow(job);
    return row ? row->secondSide : "OFF";
}

const PaperTypeInfo* PageMedia(const Job& job) {
    const int tray = PageTray(job);
    if (tray == kTrayInserter1 || tray == kTrayInserter2) return nullptr;
    return FindTrayMedia(job.capabilities, tray, job.settings);
}

bool IsPrePunched(const Job& job) {
    const PaperTypeInfo* media = PageMedia(job);
    return media && media->nPaperPrePunched;
}

std::string Tabs(const Job& job) {
    const int count = job.perPage.tabCount;
    if (!Page(job).entry.fgUseTabPaper || count < 1 || count > kMaxTabCount) return "NONE";
    return count == 1 ? "TAB" : Format("TAB%d", count);
}

/// `slanted` is the word for the corner staple that only newer devices know.
Choice Staple(Choice slanted) {
    const DocField position = DOC_FIELD(nStapleMode);
    const Choice ofJob = StaplePosition(position, By(position, {{9, slanted}}, "OFF"));
    return By([](const Job& job) { return Page(job).entry.nStaple; },
              {{kFinishAsBody, If(DOC_FIELD(bCenterStapleFold), "CENTER", If(DOC_FIELD(bStaple), ofJob, "OFF"))},
               {kFinishAtJobPosition, ofJob},
               {261, "LEFT1POINT"},
               {262, "RIGHT1POINT"},
               {{263, 264, 265}, "ANY2POINT"},
               {266, "CENTER"},
               {267, slanted}},
              "OFF");
}

Choice Punch() {
    // The model's own hole-punch codes name the count alone, and punch as many holes as the job's punch does.
    const Choice ofJob = HoleCount(DOC_FIELD(nPunchNum));
    return If(&FeatureSettings::bPPS_HolePunch,
              By([](const Job& job) { return Page(job).entry.nHolePunch; },
                 {{kFinishAsBody, If(DOC_FIELD(bPunch), ofJob, "OFF")}, {kFinishAtJobPosition, ofJob}}, "OFF"),
              "OFF");
}

/// Thirteen fields, of which `media` gives four; the last is the list of pages.
Choice PageParameters(Choice media, Choice staple) {
    const Number printType = [](const Job& job) { return Page(job).printType; };
    const Condition twoSided = Any({Is(printType, kPageTwoSided),
                                    All({Is(printType, kPageAsBody), Not(Is(DOC_FIELD(nDuplex), kDuplexOneSided))})});
    return If(HasPage, {
                           By(printType, {{{kPageOneSided, kPageTwoSided, kPageAsBody}, "PRINT"}}, "BLANK"),
                           BindingSide(JobBindingPosition, "LEFT", "RIGHT", "TOP", "LEFT"),
                           OnOff(twoSided),
                           PageTrayName,
                           media,
                           Tabs,
                           staple,
                           Punch(),
                           If([](const Job& job) { return Page(job).entry.fgStapleEnd == 1; }, "END", "CONT"),
                           [](const Job& job) { return Page(job).pages; },
                       });
}

}  // namespace

Placeholders PerPagePlaceholders() {
    const Number sheets = [](const Job& job) { return Page(job).entry.nInsertPageNum; };
    return {
        {"PPSParam", PageParameters({MediaNames(PageMedia), OnOff(IsPrePunched)}, Staple("OFF")), ValueForm::List},
        {"PPSParam2", PageParameters({PickBuiltInMedia, "OFF"}, Staple("LEFT1POINTZERO")), ValueForm::List},
        {"PPSMediaPrePrinted", If(HasPage, SecondSide)},
        {"PPSInsertPages", If(All({HasPage, IsAbove(sheets, 1)}), Decimal(sheets))},
    };
}

}  // namespace orbelis::render
