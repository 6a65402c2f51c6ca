// Builds the option tables for which the device data file says what the model offers and in which
// order. Values stay the built-in ones, no table grows beyond its built-in size, and a missing
// section leaves its table as built in.
#pragma once

#include "common/datafile/data_file.h"
#include "common/model/model_context.h"

namespace orbelis {

/// The colour-profile tables, which the UI and the device library both need.
void LoadProfileLists(const DataFileReader& file, FeatureTable& options);

/// The output profiles of text, images and graphics.
void LoadDestinationLists(const DataFileReader& file, FeatureTable& options);

/// Every such table of the UI library, those above included.
void LoadTypedLists(const DataFileReader& file, const ModelCapabilities& capabilities, FeatureTable& options);

}  // namespace orbelis
