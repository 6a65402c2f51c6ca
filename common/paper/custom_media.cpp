#include "common/paper/custom_media.h"

namespace orbelis {

const CustomMedia* FindCustomMedia(const DevOption& devOption, int mediaType, int firstValue) {
    const size_t slot = static_cast<unsigned>(mediaType) - firstValue;
    return slot < kCustomMediaCount ? &devOption.CustomMediaList[slot] : nullptr;
}

}  // namespace orbelis
