// What the device library's dialogs ask of the UI library, answered from a test's script: a constraint check of the
// control that the test names is refused, and every check is counted by its control. Popups open as they are.
#include <windows.h>

#include <map>

#include "common/exports/ui_dialog_exports.h"

namespace {

constexpr int kRefused = 100;

int refused = -1;
std::map<int, int> checks;

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE, DWORD, void*) {
    return TRUE;
}

int WINAPI DoConstraints(int, HWND, HWND, int changedControl, int, int) {
    ++checks[changedControl];
    return changedControl == refused ? kRefused : 0;
}

BOOL WINAPI DispHintControl(HWND, const orbelis::PageContext*, int) {
    return TRUE;
}

INT_PTR WINAPI MyDialogBox(HINSTANCE module, HWND parent, int templateId, DLGPROC procedure, LPARAM parameter) {
    return DialogBoxParamW(module, MAKEINTRESOURCEW(templateId), parent, procedure, parameter);
}

// -1 refuses nothing.
void WINAPI StandIn_Refuse(int controlId) {
    refused = controlId;
}

int WINAPI StandIn_CheckCount(int controlId) {
    return checks[controlId];
}
}
