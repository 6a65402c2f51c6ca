// A printer's watermarks: the public ones of all users in its printer data, and each user's private ones and the order
// in which both are shown. A list with a record that cannot be read is empty. Texts that are read are terminated.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <vector>

#include "common/records/watermark_record.h"

namespace orbelis {

// How many a property sheet holds.
inline constexpr size_t kMaxPublicWatermarks = 30;
inline constexpr size_t kMaxPrivateWatermarks = 20;
inline constexpr size_t kMaxWatermarkOrder = kMaxPublicWatermarks + kMaxPrivateWatermarks;

using Watermarks = std::span<const WatermarkRecord>;
using WatermarkOrder = std::span<const WatermarkOrderRecord>;

std::vector<WatermarkRecord> ReadPrinterWatermarks(HANDLE printer);
/// Opens the printer for its administrator.
bool WritePrinterWatermarks(const std::wstring& printerName, Watermarks watermarks);
/// Makes the current model's watermarks the public list, unless the printer has at least as many.
bool WriteDefaultWatermarks(HANDLE printer);

std::vector<WatermarkRecord> ReadUserWatermarks(HANDLE printer);
bool WriteUserWatermarks(HANDLE printer, Watermarks watermarks);

/// The order as it is stored, up to the first entry that is missing.
std::vector<WatermarkOrderRecord> ReadStoredWatermarkOrder(HANDLE printer);
/// The stored order, completed as by CompleteWatermarkOrder.
std::vector<WatermarkOrderRecord> ReadWatermarkOrder(HANDLE printer, Watermarks publicOnes, Watermarks privateOnes);
bool WriteWatermarkOrder(HANDLE printer, WatermarkOrder order);

/// The entries of `order` that name a watermark, each watermark once, then one for each public and each private one
/// that none names; at most kMaxWatermarkOrder.
std::vector<WatermarkOrderRecord> CompleteWatermarkOrder(WatermarkOrder order, Watermarks publicOnes,
                                                         Watermarks privateOnes);

/// By key; by title when neither has a key.
bool IsSameItemName(const WatermarkOrderRecord& entry, const WatermarkRecord& watermark);
WatermarkOrderRecord InitNamedItem(const WatermarkRecord& watermark, bool isPublic);

/// The watermark that an entry of the order names, or null.
const WatermarkRecord* FindWatermark(const WatermarkOrderRecord& entry, Watermarks publicOnes, Watermarks privateOnes);

}  // namespace orbelis
