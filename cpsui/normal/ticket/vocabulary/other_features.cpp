// What belongs to no other group.
#include "cpsui/normal/ticket/vocabulary/feature_rows.h"

namespace orbelis::plugin {
namespace {

constexpr FeatureRow kFeatures[] = {
    Switch("JobQVdmOverlayRemoveWBGonPPT", DOC_FIELD(bPPTRmvWhiteBkg), "OverlayForPPT"),
    Switch("JobQVdmPrintPreview", DOC_FIELD(bPrintPreview), "PrintPreview"),
    Switch("JobQVdmRectOutMode", DOC_FIELD(bRectOutMode), "RectOutMode"),
    Switch("JobQVdmEmailNotify", DOC_FIELD(bEmailNotify), "EmailNotify"),
    Text("JobQVdmEmailAddress", DOC_FIELD(szEmailAddress), "EmailNotificationSetting", {0, 128}, "Characters", "0")
        .Under("JobQVdmEmailNotify"),
};

}  // namespace

std::span<const FeatureRow> OtherFeatures() {
    return kFeatures;
}

}  // namespace orbelis::plugin
