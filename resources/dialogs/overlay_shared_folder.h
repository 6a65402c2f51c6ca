// The controls of the overlay shared folder popup: the network folder from which every user prints the same forms.
#pragma once

#define IDC_SHARED_FOLDER_LABEL 3290
#define IDC_SHARED_FOLDER 3291
#define IDC_SHARED_FOLDER_BROWSE 3292
