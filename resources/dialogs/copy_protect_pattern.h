// The controls of the copy protection pattern popup: the stamp and the background pattern alone. The two lists are
// those of the other copy protection dialogs (shared_controls.h).
#pragma once

#include "resources/dialogs/shared_controls.h"

#define IDC_STAMP_LABEL 2367
#define IDC_BACK_PATTERN_LABEL 2154
