#include "common/records/dev_option.h"

#include "common/records/option_values.h"

namespace orbelis {

static_assert(offsetof(DevOption, Trays[1].PaperSize) == 84);
static_assert(offsetof(DevOption, EncryptionKey) == 480);
static_assert(offsetof(DevOption, EncryptionKeyLen) == 556);
static_assert(offsetof(DevOption, Lumeview) == 558);
static_assert(offsetof(DevOption, AutoAcquisition) == 560);
static_assert(offsetof(DevOption, CustomAcquisition) == 562);
static_assert(offsetof(DevOption, IPAddress) == 564);
static_assert(offsetof(DevOption, OptionCount) == 692);
static_assert(offsetof(DevOption, EMFSpool) == 952);
static_assert(offsetof(DevOption, OutputMethodPreserve) == 978);
static_assert(offsetof(DevOption, MT_MngOpen) == 980);
static_assert(offsetof(DevOption, Overlay_Shared) == 984);
static_assert(offsetof(DevOption, OverlayFolderState) == 1508);
static_assert(offsetof(DevOption, ChkWakeUpDevice) == 1512);
static_assert(offsetof(DevOption, CustomMediaList[1].media) == 2028);

const DevOption& BuiltInDevOption() {
    static constexpr DevOption kDefault = [] {
        DevOption options{};
        for (TrayPaper& tray : options.Trays) {
            tray.PaperSize = kPaperA4;
            tray.PaperDir = kOrientationPortrait;
            tray.PaperType = kMediaTypePlain;
            tray.PaperWeight = kMediaWeightDefault;
            tray.PaperColor = kMediaColorDefault;
        }
        options.AutoAcquisition = 1;
        options.DisplayConstMsg = 1;
        options.OutputMethodPreserve = 1;
        options.MT_MngOpen = 1;
        options.MT_MngEdit = 1;
        options.MT_MngGuide = 1;
        return options;
    }();
    return kDefault;
}

}  // namespace orbelis
