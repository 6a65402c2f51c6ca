// How the public fields that an application set are taken into the private settings: the steps that the plug-in's merge
// and the device library's have in common. None looks at dmFields.
#pragma once

#include <windows.h>

#include "common/model/capabilities/device_options.h"
#include "common/records/doc_dmode.h"

namespace orbelis {

void MergeCopies(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings);
void MergeOrientation(const DEVMODEW& input, DocDMode& settings);

/// The input's width and length, brought into the model's range for user sizes.
Size16 ClampUserPaperSize(const ModelCapabilities& capabilities, const DeviceOptionList& options,
                          const DEVMODEW& input);

/// Which of the model's entries with the same pair gives `byResolution`. The combined value always comes from the
/// first.
enum class SamePair { First, Last };

/// Nothing for a pair that the model does not have, or that the settings already hold. The plug-in's merge takes the
/// first entry of a pair and the device library's the last; they differ only on a model that lists one pair twice.
void MergeResolution(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings,
                     SamePair choice = SamePair::First);

/// The distinct pairs, in the order of the model's list.
std::vector<POINT> ListResolutions(const ModelCapabilities& capabilities);

/// Nothing unless the model lets the user choose.
void MergeColor(const ModelCapabilities& capabilities, HANDLE printer, const DEVMODEW& input, DocDMode& settings);

/// A booklet or adhesive binding that the device makes, whose edge is given by the orientation.
bool IsBoundByDevice(const ModelCapabilities& capabilities, const DocDMode& settings);

/// Moves a left, right or top binding to the long edge of the sheet.
void AdjustNupAutoBinding(DocDMode& settings, int orientation);

/// For settings that are bound by the device: one-sided printing ends a booklet.
void MergeBoundDuplex(const DEVMODEW& input, DocDMode& settings);

/// Sets nDuplex and the binding edge that gives the input's direction. Leaves a booklet alone.
void MergeDuplex(const ModelCapabilities& capabilities, const DEVMODEW& input, DocDMode& settings);

}  // namespace orbelis
