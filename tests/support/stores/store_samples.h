// Things to put into the stores, and a way to look for secrets in them. Name "store_support" under USES.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/records/watermark_record.h"
#include "platform/registry.h"

namespace orbelis::test {

WatermarkRecord SampleWatermark(std::wstring_view title, std::string_view key = {});

/// Such as "+Draft -Mine": the public ones with a plus.
std::wstring DescribeOrder(std::span<const WatermarkOrderRecord> order);

/// Writes the beginning of a form file, and answers its path.
std::wstring WriteFormFile(const std::wstring& path, char version = 1, size_t size = 96);

/// In UTF-8 or in UTF-16.
bool HoldsText(std::string_view bytes, std::wstring_view text);

/// Calls `visit(key, value name)` for every value of a key of the current user and of all keys below it.
void ForEachUserValue(const std::wstring& path,
                      const std::function<void(const RegistryKey&, const std::wstring&)>& visit);

/// The bytes of all those values, with their names.
std::string DumpUserValues(const std::wstring& path);

}  // namespace orbelis::test
