// All that tickets need of a model and that never changes: model.State<TicketModel>(), which must be the thread's.
#pragma once

#include "common/model/model_context.h"
#include "cpsui/normal/ticket/feature_handler.h"

namespace orbelis::plugin {

struct TicketModel {
    TicketModel() : catalog(DeviceDataOf(CurrentModel())) {
        for (const auto group : FeatureGroups()) handlers.emplace_back(catalog, group);
    }

    FeatureCatalog catalog;
    std::vector<CFeatureHandler> handlers;  ///< in the order in which they run
};

}  // namespace orbelis::plugin
