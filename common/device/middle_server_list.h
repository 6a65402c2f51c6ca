// The middle server's control information as the device hands it out through OAPIGetMiddleServerSetting: a server
// name, up to a hundred items of 9,032 bytes, each with the area of its kind, and a tail text. Texts are UTF-8,
// zero-terminated within their fields.
#pragma once

#include "base/bytes.h"
#include "common/device/control_info.h"

namespace orbelis {

/// The items that the list holds room for.
inline constexpr size_t kMaxMiddleServerListItems = 100;

/// The first ten items of the list, and its count as the device gave it. A list shorter than the record reads as
/// far as it goes; what lies beyond is empty.
MiddleServerSettings ReadMiddleServerSettingList(ByteView list);

/// The device's side: the record of kMiddleServerSettingSize bytes for `settings`, each text cut to its field.
Bytes WriteMiddleServerSettingList(const MiddleServerSettings& settings);

}  // namespace orbelis
