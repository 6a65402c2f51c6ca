// Copies of dialog templates for systems that do not replace a template's font by their own GUI font: a file dialog's
// added pane given by handle must look like the rest of the dialog.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>

namespace orbelis::ui {

// Answers the size of the copy, which is twice that of the resource, or 0 when the module has no such template. A
// buffer of that size or more receives the copy, in which a template that names a font names the GUI font instead; a
// smaller one is not touched.
size_t LoadDialogTemplate(HMODULE module, int templateId, std::span<std::byte> buffer);

}  // namespace orbelis::ui
