// The controls of the window shown while a query of the printer blocks the dialog that asked it.
#pragma once

// The place of the animation, which is made over it at run time.
#define IDC_WAIT_ANIMATION_AREA 3166
#define IDC_WAIT_MESSAGE 3167
