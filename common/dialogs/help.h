// Opens the help file beside the library: the old WinHelp file where the system can still show it, else the compiled
// one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace orbelis::ui {

struct HelpFile {
    std::wstring path;
    bool compiled;
};

// A control or dialog without help.
inline constexpr int kNoHelp = -1;

// The help of the Defaults button, where a dialog gives it none of its own.
inline constexpr int kDefaultsHelpTopic = 9510;

// As WinHelp reads it.
struct HelpPair {
    int controlId;
    int topic;
};

using HelpTable = std::vector<HelpPair>;

HelpFile GetHelpFilePath();

void ShowHelp(HWND dialog, int topic);

// `command` is HELP_WM_HELP or HELP_CONTEXTMENU. The compiled file has no help for single controls.
void ShowControlHelp(HWND control, UINT command, HelpTable table);

}  // namespace orbelis::ui
