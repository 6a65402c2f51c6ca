#include "ddproc/mfp/uni/tray_media_preset.h"

#include <cstring>

#include "base/text.h"

namespace orbelis {

void PresetTrayMedia(TrayMediaStatus& entry) {
    std::memset(reinterpret_cast<BYTE*>(&entry) + sizeof entry.tray, 0, sizeof entry - sizeof entry.tray);
    Terminate(entry.tray);
    CopyText(entry.size, "MediaTypeList_Size_Unknown");
    CopyText(entry.orientation, "MediaTypeList_Orient_Unknown");
    CopyText(entry.mediaType, "MediaTypeList_Type_Unknown");
    CopyText(entry.weight, "MediaTypeList_Weight_Unknown");
    CopyText(entry.color, "MediaTypeList_Color_Unknown");
    CopyText(entry.hole, "MediaTypeList_Hole_Unknown");
}

}  // namespace orbelis
