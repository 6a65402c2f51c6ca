// What the answers of the device-communication library mean in the driver's words: whether the model is ours, the
// option each feature takes, the media of each tray, the names of media types. Each table has a plain form and, for
// models whose data file sets "DDPROC_MIBMerge", a form filtered by the device's series.
//
// The device series is one word for the process: the last model identified in MIB-merge mode sets it, and nothing
// resets it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

#include "common/exports/device_queries.h"
#include "ddproc/mfp/uni/bdc/bdc_link.h"

namespace orbelis::bdc {

/// Whether the device is a model of ours; in MIB-merge mode also that the printer's hardware ID is of its series.
bool IsModelSupported(const BdcLink& link, HANDLE printer);

/// The option of each entry that the option rules name; the others are emptied.
void FillOptionValues(std::span<OptionQuery> entries, const BdcLink& link, bool memoryAsked);
/// "OpWLAN", "OpWLAN_Mode" and "OpWLAN_ErpRet" from the network list, then, given a printer, its MAC address into
/// the printer data.
void FillNetworkOptions(std::span<OptionQuery> entries, const BdcLink& link, HANDLE printer);
void FillMemoryResourceOption(std::span<OptionQuery> entries, const BdcLink& link);
void FillSimpleAuthOption(std::span<OptionQuery> entries, const BdcLink& link);
void FillTrayMedia(std::span<TrayMediaStatus> entries, const BdcLink& link);

/// The name of a media-type code; false, with the buffer as it was, for a code that has none.
bool MediaTypeName(uint32_t code, std::span<char> buffer);

}  // namespace orbelis::bdc
