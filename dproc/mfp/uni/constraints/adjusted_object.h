// Which settings of the colour adjustment are the ones being edited: those of all objects, or those of the kind of
// object that the settings name. The pages of the colour-adjustment popup and the constraint bindings ask the same.
#pragma once

#include <cstddef>
#include <optional>

#include "common/model/model_context.h"
#include "common/records/doc_dmode.h"

namespace orbelis::ui {

// Figures have settings of their own only on models of the second type; on the others they follow text or photos.
bool HasOwnFigureAdjustment(const ModelCapabilities& capabilities);

// On the colour models of the third type only the text object is edited, and what is set for text also holds for
// photos and figures, where the field has such a copy.
bool KeepsTextCopies(const ModelCapabilities& capabilities);

// The offset in DocDMode of the block (laid out as ObjectColorAdjustment) being edited; none for figures that have
// no settings of their own.
std::optional<size_t> AdjustedObjectOffset(const DocDMode& settings, const ModelCapabilities& capabilities);

// The block itself, or null.
ObjectColorAdjustment* AdjustedObject(DocDMode& settings, const ModelCapabilities& capabilities);

// The kind of object whose colour profiles are chosen: photo, figure, or else text. Every model keeps profiles of
// its own for figures.
int ProfileObject(const DocDMode& settings);

}  // namespace orbelis::ui
