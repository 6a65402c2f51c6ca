#include "common/paper/tray_media.h"

#include "common/records/option_values.h"

namespace orbelis {

std::size_t FindCustomPaperSlot(const ModelCapabilities& capabilities, int tray, const DocDMode& settings) {
    if (tray == kTraySameAsBody) tray = settings.nDefaultSource;
    if (tray == capabilities.inputTrays.AutoBin()) return kTrayCount;
    std::size_t slot = 0;
    while (slot < kTrayCount && settings.PTInfoEach[slot].nValue != tray) ++slot;
    return slot;
}

const PaperTypeInfo* FindTrayMedia(const ModelCapabilities& capabilities, int tray, const DocDMode& settings) {
    if (tray == kTraySameAsBody) tray = settings.nDefaultSource;
    if (tray == capabilities.inputTrays.AutoBin()) return &settings.PTInfoAuto;
    const std::size_t slot = FindCustomPaperSlot(capabilities, tray, settings);
    return slot < kTrayCount ? &settings.PTInfoEach[slot] : nullptr;
}

int GetTrayMediaType(const ModelCapabilities& capabilities, int tray, const DocDMode& settings) {
    const PaperTypeInfo* media = FindTrayMedia(capabilities, tray, settings);
    if (media == &settings.PTInfoAuto && !capabilities.bMediaTypeDetail) return settings.nMediaType;
    return media ? media->nPaperType2 : 0;
}

}  // namespace orbelis
