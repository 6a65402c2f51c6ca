// The driver core's own option items, which the plug-in hides and the pages keep in step with their settings, so that
// the core writes the same choices into the job. Nothing happens on the own block, or for an item that the core lacks.
//
// A name is a text, or a resource id made with MAKEINTRESOURCEW.
#pragma once

#include <windows.h>

#include "common/sheet/page_context.h"

namespace orbelis::ui {

void SetOptItemSelByPubId(const PageContext* context, BYTE publicId, LONG selection);

// Selects the first choice when none has this name.
void SetOptItemSelByParamName(const PageContext* context, BYTE publicId, const wchar_t* choiceName);

void SetOptItemSelByName(const PageContext* context, const wchar_t* itemName, LONG selection);
void SetOptItemSelLast(const PageContext* context, BYTE publicId);

// Of the check box that extends the item.
void SetOptItemChecked(const PageContext* context, BYTE publicId, bool checked);

}  // namespace orbelis::ui
