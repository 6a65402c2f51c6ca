// Brightness, contrast and the colour profiles.
#include "cps/umode/job/color_profiles.h"
#include "cps/umode/values/placeholders.h"

namespace orbelis::render {
namespace {

constexpr int kFirstDownloadedSimulation = 128;

Choice Level(DocField level) {
    const Condition isPrinterLine = Any({UiVariant("_PRP_QUALTY_PRN_C"), UiVariant("_PRP_QUALTY_PRN_M")});
    return {If(All({isPrinterLine, IsAbove(level, 0)}), "+"), Decimal(level)};
}

Choice Adjustment(DocField monochrome, DocField color) {
    return If(UiVariant("_PRP_QUALTY_MFP_M"), Level(monochrome), Level(color));
}

Placeholder Profile(std::string_view name, Choice value) {
    return {name, If(Not(UiVariant("_PRP_COVER_TYPE3")), value), ValueForm::Utf8};
}

Choice Source(DocField code, DocField downloaded) {
    return If(IsAbove(code, kFirstDownloadedRgbProfile - 1), WideText(downloaded),
              [code](const Job& job) { return FindRgbProfile(&RgbProfile::code, code.Get(job.settings)).command; });
}

Choice Destination(DocField code, DocField downloaded) {
    return If(code, WideText(downloaded), "Automatic");
}

Choice Simulation() {
    const DocField code = DOC_FIELD(nSimProfileMode);
    return If(IsAbove(code, kFirstDownloadedSimulation - 1), WideText(DOC_FIELD(SimProfile.szDownloadName)),
              By(code, {{1, "SWOP"}, {2, "Euroscale"}, {3, "CommercialPress"}, {4, "TOYO"}, {5, "DIC"}}, "None"));
}

#define NAME_OF(profile) DOC_FIELD(profile.szDownloadName)

}  // namespace

Placeholders ColorPlaceholders() {
    return {
        {"ColAdj_Brightness", Adjustment(DOC_FIELD(nMonoBrightness), DOC_FIELD(ColorAdjustMFP.MatchAll.nBrightness))},
        {"ColAdj_Contrast", Adjustment(DOC_FIELD(nMonoContrast), DOC_FIELD(ColorAdjustMFP.MatchAll.nContrast))},
        Profile("ColAdj_SourceProfile_Text", Source(DOC_FIELD(nCharRGBColor), NAME_OF(CharRGBSc))),
        Profile("ColAdj_SourceProfile_Img", Source(DOC_FIELD(nImageRGBColor), NAME_OF(ImageRGBSc))),
        Profile("ColAdj_SourceProfile_Graph", Source(DOC_FIELD(nGraphicsRGBColor), NAME_OF(GraphRGBSc))),
        Profile("ColAdj_DestinationProf_Text", Destination(DOC_FIELD(nCharDestColor), NAME_OF(CharDestSc))),
        Profile("ColAdj_DestinationProf_Img", Destination(DOC_FIELD(nImageDestColor), NAME_OF(ImageDestSc))),
        Profile("ColAdj_DestinationProf_Graph", Destination(DOC_FIELD(nGraphDestColor), NAME_OF(GraphDestSc))),
        Profile("ColAdj_SimulationProf", Simulation()),
    };
}

}  // namespace orbelis::render
