#include "common/model/ui_variants.h"

#include "common/model/ui_variant_table.h"

namespace orbelis {

bool IsUiVariantKey(std::string_view key) {
    return IsOnInThisBuild(key);
}

}  // namespace orbelis
