// Date, page number, numbering, header and footer, and copy protection.
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

// nStampType
constexpr int kFixedStamp = 0;
constexpr int kRegisteredStamp = 1;

/// With copy security, nFixedStamp counts the registered stamps on from here.
constexpr int kLastFixedStamp = 100;

constexpr std::size_t kPatternItemCount = 8;

Choice DateFormat(DocField format) {
    return By(format, {{1, "DATE2"}, {2, "DATE3"}, {3, "DATE4"}, {4, "DATE5"}}, "DATE1");
}

Choice TimeFormat(DocField format) {
    return By(format, {{1, "TIME1"}, {2, "TIME2"}}, "OFF");
}

Choice FilledWith(const char* filler, Choice items) {
    return [=](Job& job, const WordSink& sink) {
        std::size_t count = 0;
        items.Pick(job, [&](std::string_view item) {
            sink(item);
            ++count;
        });
        for (; count < kPatternItemCount; ++count) sink(filler);
    };
}

Choice PatternItems(DocField withTime, Choice further = {}) {
    const DocField type = DOC_FIELD(nStampType);
    const auto typeByNumber = [](const Job& job) {
        return job.settings.nFixedStamp > kLastFixedStamp ? kRegisteredStamp : kFixedStamp;
    };
    const Choice stamp = {If(HasCopySecurity, Assign(type, typeByNumber)),
                          If(Is(type, kRegisteredStamp), "ARBITRARY", If(DOC_FIELD(bCopyProtect), "FIXED", "OFF"))};
    return FilledWith("OFF", {If(DOC_FIELD(bStamp), stamp), If(DOC_FIELD(bTimeDate), {"DATE", If(withTime, "TIME")}),
                              If(DOC_FIELD(bSerialNo), "SERIALNUMBER"), further});
}

int StampIndex(const Job& job) {
    const DocDMode& settings = job.settings;
    if (!settings.bCopyProtect || !settings.bStamp) return 0;
    if (HasCopySecurity(job))
        return settings.nFixedStamp - (settings.nFixedStamp > kLastFixedStamp ? kLastFixedStamp : 0);
    return settings.nStampType == kRegisteredStamp ? settings.nRecordStamp : settings.nFixedStamp;
}

/// The hidden pattern and the visible stamp each keep a setting of their own.
Number OfPatternOrStamp(DocField ofPattern, DocField ofStamp = {}) {
    return [=](const Job& job) { return (job.settings.bCompositeMethod ? ofPattern : ofStamp).Get(job.settings); };
}

}  // namespace

Placeholders StampPlaceholders() {
    const DocField dateTime = DOC_FIELD(DateTimePageNo.bDateTime);
    const DocField protectedDate = DOC_FIELD(bTimeDate);
    const Condition repeatsStamp =
        All({HasCopySecurity, Is(DOC_FIELD(nCSE_CopyProtectOp), kCopySecurityRepeatedStamp)});
    const Choice contrast =
        By(OfPatternOrStamp(DOC_FIELD(nCPE_CP_Contrast)),
           {{1, "CONTRASTP1"}, {2, "CONTRASTP2"}, {-1, "CONTRASTM1"}, {-2, "CONTRASTM2"}}, "CONTRASTN");
    return {
        {"DateStampType", "TYPE1"},
        {"DPE_DateTimeDate", If(dateTime, DateFormat(DOC_FIELD(DPE_DateTime.wDateFormat)))},
        {"DPE_DateTimeTime",
         If(dateTime, If(DOC_FIELD(DPE_DateTime.bTimeFormat), TimeFormat(DOC_FIELD(DPE_DateTime.wTimeFormat)), "OFF"))},
        {"PageStampStartPage", Decimal(DOC_FIELD(nPageStampStartPage))},
        {"PageStampStartNumber", Decimal(DOC_FIELD(nPageStampStartNum))},
        {"DPE_PageNumStartPage", Decimal(DOC_FIELD(DateTimePageNo.nPN_StartPage))},
        {"DPE_PageNumStartNum", Decimal(DOC_FIELD(DateTimePageNo.nPN_StartNum))},
        {"DPE_PN_ChapterNum", Decimal(DOC_FIELD(DateTimePageNo.nPN_ChapterNum))},
        {"NumberingDensity", Decimal(DOC_FIELD(nNumberingDensity))},
        {"NumberingColor", By(DOC_FIELD(nNumberingColor), {{1, "RED"}, {2, "BLUE"}}, "BLACK")},
        {"NumberingStartNumber", Decimal(DOC_FIELD(nNumberingStartNum))},
        {"HFE_SelectDevSetting", Decimal(DOC_FIELD(nHFE_DevSetting))},
        {"HFE_HeadStartNum", Decimal(DOC_FIELD(dwHFE_StartNumber))},
        {"HFE_FootStartNum", Decimal(DOC_FIELD(dwHFE_StartNumber))},

        {"CP_Pattern", PatternItems(DOC_FIELD(nTimeFormat)), ValueForm::List},
        {"CP_Pattern2",
         PatternItems(DOC_FIELD(CP_DateTime.bTimeFormat),
                      {If(DOC_FIELD(bDistributionNumber), "NUMBERING"), If(DOC_FIELD(bJobNumber), "JOBID")}),
         ValueForm::List},
        {"CP_PatIdx", FilledWith("0", Decimal(StampIndex)), ValueForm::List},
        {"CP_Date", If(protectedDate, DateFormat(DOC_FIELD(nDateFormat)))},
        {"CP_Date2", If(protectedDate, DateFormat(DOC_FIELD(CP_DateTime.wDateFormat)))},
        {"CP_Time", If(protectedDate, TimeFormat(DOC_FIELD(nTimeFormat)))},
        {"CP_Time2", If(protectedDate,
                        If(DOC_FIELD(CP_DateTime.bTimeFormat), TimeFormat(DOC_FIELD(CP_DateTime.wTimeFormat)), "OFF"))},
        {"CP_PatSize", By(DOC_FIELD(nPatternSize), {{1, "NORMAL"}, {3, "LARGE"}}, "SMALL")},
        {"CP_Angle", By(DOC_FIELD(nAngle), {{0, "45"}, {2, "315"}}, "0")},
        {"CP_Effect", If(repeatsStamp, "EFFECT1", By(DOC_FIELD(nPattern), {{1, "EFFECT2"}}, "EFFECT1"))},
        {"CP_Composition", By(OfPatternOrStamp(DOC_FIELD(nCPE_CP_Placement), DOC_FIELD(nCPE_SS_Placement)),
                              {{1, "COMPOSITION2"}}, "COMPOSITION1")},
        {"CP_Color", By(OfPatternOrStamp(DOC_FIELD(nCPE_CP_Color), DOC_FIELD(nCPE_SS_Color)),
                        {{kStampColorMagenta, "MAGENTA"}, {kStampColorCyan, "CYAN"}}, "BLACK")},
        {"CP_Density", By(OfPatternOrStamp(DOC_FIELD(nCPE_CP_Density), DOC_FIELD(nCPE_SS_Density)),
                          {{1, "DENSITYD1"}, {2, "DENSITYD2"}, {-1, "DENSITYL1"}}, "DENSITYN")},
        {"CP_Contrast", If(repeatsStamp, "CONTRASTN", contrast)},
        {"StartNumber", Decimal(DOC_FIELD(dwStartNumber))},
        {"CSE_Password", [](const Job& job) { return PasswordText(job, job.settings.CopyPassword); }},
    };
}

}  // namespace orbelis::render
