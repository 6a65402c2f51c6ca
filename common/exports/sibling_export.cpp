#include "common/exports/sibling.h"

namespace orbelis {

void* FindSiblingExport(Sibling library, const char* name) {
    return FindExport<void>(LoadSibling(library), name);
}

}  // namespace orbelis
