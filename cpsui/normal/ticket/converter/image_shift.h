// The lengths of the image shift. A ticket has each as one signed number of mils; the settings keep it in inches and in
// millimetres, and its direction apart.
#pragma once

#include "common/records/doc_dmode.h"

namespace orbelis::plugin {

/// `inches` is the field of one of the eight length features.
int GetImageShift(const DocDMode& settings, DocField inches);
void SetImageShift(DocDMode& settings, DocField inches, int mils);

}  // namespace orbelis::plugin
