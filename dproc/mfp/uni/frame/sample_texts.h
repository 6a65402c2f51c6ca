// Texts that show what a setting comes to.
#pragma once

#include <string>

#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// The first page's number as it will be stamped.
std::wstring FormatPageNumberText(const DocDMode& settings);

// The label at a trackbar's end. Without a format of the model, `isSigned` says that the value brings its own sign.
std::wstring FormatValueText(const std::wstring& format, int value, bool isSigned);

}  // namespace orbelis::ui
