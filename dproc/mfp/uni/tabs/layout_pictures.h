// The pictures beside the entries of the Layout page's lists. Each shows the sheet as the other settings make it lie.
#pragma once

#include "common/dialogs/item_painting.h"
#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

ItemPicture CombinationPicture(Dialog& page, const OptionRecord& mode);
ItemPicture DuplexPicture(Dialog& page, const OptionRecord& mode);
ItemPicture BindingPicture(Dialog& page, const OptionRecord& position);

}  // namespace orbelis::ui
