// What the popups of the printer's options have in common: the settings that an administrator has fixed, and the
// spooling of metafiles, which rules out what a job would ask of the user.
#pragma once

#include <string_view>

#include "dproc/mfp/uni/frame/dialog.h"

namespace orbelis::ui {

// Whether the printer's list of fixed settings names this one. Read once for each window.
bool IsFixedSetting(Dialog& dialog, std::string_view name);

// Whether this page spools metafiles for the model: it has the page of its own library, and both the model and the
// options say so.
bool SpoolsMetafiles(Dialog& dialog);

// Check boxes store 1 for any value that they show as checked, also those that are hidden or disabled; so does a pair
// of radio buttons whose second stands for every value but 0.
void StoreAsChecked(Dialog& dialog, std::initializer_list<int16_t DevOption::*> words);

}  // namespace orbelis::ui
