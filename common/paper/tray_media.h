// The paper that a job expects in each tray. The tray code kTraySameAsBody stands for the job's own tray.
#pragma once

#include "common/model/capabilities/model_capabilities.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

/// The index into PTInfoEach; kTrayCount for the automatic tray and for one that has no slot.
std::size_t FindCustomPaperSlot(const ModelCapabilities& capabilities, int tray, const DocDMode& settings);

/// Null for a tray that has no slot.
const PaperTypeInfo* FindTrayMedia(const ModelCapabilities& capabilities, int tray, const DocDMode& settings);

/// 0 for a tray that has no slot.
int GetTrayMediaType(const ModelCapabilities& capabilities, int tray, const DocDMode& settings);

}  // namespace orbelis
