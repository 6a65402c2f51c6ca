// The pictures beside the entries of the Layout page's lists. Each shows the sheet as the other settings make it lie.
#pragma once

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/item_painting.h"

namespace orbelis::ui {

ItemPicture CombinationPicture(Dialog& page, const OptionRecord& mode);
ItemPicture DuplexPicture(Dialog& page, const OptionRecord& mode);
ItemPicture BindingPicture(Dialog& page, const OptionRecord& position);

}  // namespace orbelis::ui
