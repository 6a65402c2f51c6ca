// The records about the user of a job, which the rendering library reads from the user's key. Without `settings`, each
// writer only notes that this job has none.
#pragma once

#include "cpsui/normal/plugin/plugin_model.h"
#include "platform/registry.h"

namespace orbelis::plugin {

void StoreJobUser(const RegistryKey& key, const BoundPrinter& printer, const DocDMode* settings);
void StoreSecurePrint(const RegistryKey& key, const DocDMode* settings);

/// Takes what the last sign-on left in the user's store into settings that ask for single sign-on.
void ReadSingleSignOnValues(HANDLE printer, DocDMode& settings);

}  // namespace orbelis::plugin
