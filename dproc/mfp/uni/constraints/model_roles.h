// What the built-in checks and the built-in stop-icon texts ask of a model, and which capability answers it.
#pragma once

#include "common/model/capabilities/model_capabilities.h"

namespace orbelis::ui {

struct ModelRoles {
    // Work that the driver does on the host, from a spooled job
    bool hosting;  ///< the administrator may have jobs rendered on the print server
    bool driverBooklet;
    bool bookletCovers;
    bool posters;
    bool driverInterleave;
    bool driverSeparator;
    bool driverCopyProtect;
    bool printWithBlack;
    bool printPreview;

    // Paper and finishing
    bool edgeLengthBinding;  ///< the binding edges are named by their length, so staple positions do not follow them
    bool traySettings;
    bool largePaper;
    bool customMedia;
    bool perPageStaple;

    // Overlays and stamps
    bool hostOverlays;
    bool overlaySwitch;  ///< one list chooses between the host's forms and the device's
    bool twoForms;
    bool overlaySharing;
    bool overlayDownloads;
    bool copyProtect;
    bool copySecurity;  ///< the device's, with copy guard and password copy
    bool dateAndPageStamps;
    bool headerFooter;

    // Colour
    bool colorSelectable;
    bool twoColors;
    bool imageCompression;
    bool autoTrapping;
    bool blackOverPrint;
    bool roundOffColor;
    bool profileDownloads;

    // Authentication and job handling
    bool userAuthentication;
    bool authServers;
    bool verifiesUsers;
    bool fixedCredentials;
    bool choosesAuthenticator;
    bool emailNotify;
    bool securePrintBySetting;
    bool securePrintByOption;
    bool userSettingPopup;
    bool driverUserPassword;
};

ModelRoles RolesOf(const ModelCapabilities& model);

}  // namespace orbelis::ui
