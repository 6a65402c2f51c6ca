// The controls of the booklet style popup: the binding of the booklet and its border.
#pragma once

#define IDC_BOOKLET_BINDING_LABEL 1586
#define IDC_BOOKLET_BINDING 1590
#define IDC_BOOKLET_BORDER 1406
