// Texts that show what a setting comes to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/model/model_context.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// The first page's number as it will be stamped.
std::wstring FormatPageNumberText(const DocDMode& settings);

// The label at a trackbar's end. Without a format of the model, `isSigned` says that the value brings its own sign.
std::wstring FormatValueText(const std::wstring& format, int value, bool isSigned);

// The date, and after a blank the time when it is printed, as the data file's samples show them. The file writes
// each sample between an opening and a closing character, which are left out; a sample too short to have both is
// taken as it stands.
std::wstring FormatDateTimeSample(std::wstring_view dateSample, std::wstring_view timeSample, bool withTime);

// The same for a stored format; none when its date or its time format is not one of the model's.
std::optional<std::wstring> FormatDateTimeSample(const ModelContext& model, const DateTimeFormat& format);

// A start number as it is printed: eight digits with leading zeros, or the number alone when `plain`.
std::wstring FormatStartNumber(int32_t number, bool plain);

}  // namespace orbelis::ui
