#include "dproc/mfp/uni/popups/overlay_shared_folder.h"

#include <string_view>

#include "dproc/mfp/uni/frame/folders.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/overlay_shared_folder.h"

namespace orbelis::ui {
namespace {

// The edit's rule allows this many characters unless the model says otherwise.
constexpr size_t kFolderCharacters = 259;

// "\\server\share": two backslashes and at least something after them.
bool IsNetworkPath(std::wstring_view path) {
    return path.size() > 2 && path.starts_with(L"\\\\");
}

// Only a folder that every user can read and write will do; the probe keeps its outcome in the device options.
bool AcceptFolder(Dialog& dialog) {
    DevOption& options = dialog.DeviceOptions();
    int problem = kMessageNotANetworkFolder;
    if (IsNetworkPath(DEV_OPTION_FIELD(OverlaySharedFolder).WideText(options))) {
        CheckOverlayShareFolder(dialog.Window(), dialog.Printer(), options);
        if (IsOverlayShareFolderWritable(options)) return true;
        problem = IsOverlayShareFolderAccessible(options) ? kMessageFolderNotWritable : kMessageFolderNotReadable;
    }
    ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, problem, 0, MB_ICONWARNING);
    return false;
}

}  // namespace

const DialogDescriptor& OverlaySharedFolderPopup() {
    static const DialogDescriptor popup{
        .kind = DialogKind::DevicePopup,
        .id = IDD_OVERLAY_SHARED_FOLDER,
        .texts = "Dlg_Overlay_SharedFolder",
        .helpTopic = 8092,
        .diagnosticName = L"Overlay shared folder Dialog",
        .rows =
            {
                TextEdit(IDC_SHARED_FOLDER, "OverlaySharedFolder", DEV_OPTION_FIELD(OverlaySharedFolder))
                    .Label(IDC_SHARED_FOLDER_LABEL, "OSF_Folder_Edit")
                    .Limit(kFolderCharacters)
                    .Help(8093),
                FolderChoice(IDC_SHARED_FOLDER_BROWSE, "OSF_Folder_Button", DEV_OPTION_FIELD(OverlaySharedFolder),
                             "OSFF_Folder_Select")
                    .BrowserTexts("Dlg_Overlay_SharedFolderEdit")
                    .BrowserCaption("Dlg_Overlay_SharedFolderEdit")
                    .Help(8094),
            },
        .extendedCombos = false,
        .onAccept = AcceptFolder,
    };
    return popup;
}

INT_PTR CALLBACK OverlaySharedFolderDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(OverlaySharedFolderPopup, window, message, wParam, lParam);
}

INT_PTR OpenOverlaySharedFolderDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_OVERLAY_SHARED_FOLDER, OverlaySharedFolderDlgProc, context);
}

}  // namespace orbelis::ui
