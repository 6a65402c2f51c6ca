// FolderChoice: a button that lets the user choose a folder in the shell's folder browser, and stores its path, with
// short names made long, in a text field that an edit of another row shows. A cancelled browse changes nothing; a
// chosen folder is a change like any other, which the constraints may refuse.
#pragma once

#include <string_view>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

class FolderChoice : public RowOf<FolderChoice> {
public:
    // `titleKey` names the text above the browser's tree in the dialog's own texts.
    FolderChoice(int buttonId, std::string_view featureName, Setting path, std::string_view titleKey);

    // The browser's caption, where it should not be the system's.
    FolderChoice&& BrowserCaption(std::string_view key) && { return Set(captionKey_, key); }

    // The browser's texts come from this table of the data file, not from the dialog's own.
    FolderChoice&& BrowserTexts(std::string_view table) && { return Set(textsTable_, table); }

    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    std::wstring BrowserText(Dialog& dialog, std::string_view key) const;

    std::string_view titleKey_;
    std::string_view textsTable_;
    std::string_view captionKey_;
};

}  // namespace orbelis::ui
