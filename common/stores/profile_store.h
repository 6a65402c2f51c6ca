// The user's three lists of the colour profiles that are resident in a printer.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

#include "common/records/doc_dmode_groups.h"

namespace orbelis {

enum class ProfileKind { RgbSource, Simulation, Destination };

inline constexpr ProfileKind kProfileKinds[] = {ProfileKind::RgbSource, ProfileKind::Simulation,
                                                ProfileKind::Destination};
inline constexpr size_t kMaxResidentProfiles = 12;

/// A list that cannot be read is empty; a record that cannot be read is all zero.
std::vector<ResidentProfileRecord> ReadResidentProfiles(HANDLE printer, ProfileKind kind);
bool WriteResidentProfiles(HANDLE printer, ProfileKind kind, std::span<const ResidentProfileRecord> profiles);

}  // namespace orbelis
