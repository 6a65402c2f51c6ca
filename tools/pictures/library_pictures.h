// The picture sets of the libraries, each filled from its own tables.
#pragma once

#include "tools/pictures/picture_set.h"

namespace orbelis::pictures {

/// VELDRW_D: the printer view.
void AddDevicePictures(PictureSet& set);

/// VELDRW_R: the pictures of the pages, popups and panes.
void AddImagePictures(PictureSet& set);

/// The part of VELDRW_R that the panes show: the page preview with its marks, the feature icons and the presets.
void AddPreviewPictures(PictureSet& set);
void AddFeatureIcons(PictureSet& set);

/// VELDRW_S: the icons of the custom tab.
void AddDialogIcons(PictureSet& set);

}  // namespace orbelis::pictures
