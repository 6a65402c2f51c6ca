// Rows of check boxes, radio buttons and push buttons. The feature's name is also the text key.
#pragma once

#include <string_view>
#include <vector>

#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

class Check : public RowOf<Check> {
public:
    Check(int checkId, std::string_view featureName, Setting setting);

    // Checked while the setting is 0, and 1 when it is not checked.
    Check&& Inverted() && { return Set(inverted_, true); }

    // Shows unchecked while the condition does not hold, whatever the setting is.
    Check&& CheckedOnlyIf(Condition condition) && { return Set(checkedOnlyIf_, std::move(condition)); }

    void Show(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    bool inverted_ = false;
    Condition checkedOnlyIf_;
};

struct Radio {
    int id;
    int value;
    std::string_view option;  // its keyword
    std::optional<int> helpTopic = {};
    std::string_view textKey = {};      // where that is not the keyword
    Condition enabledIf = {};           // of this button alone, beside the row's own
    std::optional<int> alsoShows = {};  // a stored value that checks this button too, and that OK keeps
    bool showsOthers = false;  // every stored value that no button stands for checks this one; OK stores its own
};

// With a stored value that no button stands for, none is checked and the value is kept, unless a button showsOthers.
class Radios : public RowOf<Radios> {
public:
    Radios(std::string_view featureName, Setting setting, std::vector<Radio> buttons);

    void Show(Dialog& dialog) const override;
    bool Read(Dialog& dialog, Reading) const override;
    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    std::vector<Radio> buttons_;
};

// Runs the action and then updates the dialog, and shows its hint page if it has one.
class Button : public RowOf<Button> {
public:
    Button(int buttonId, std::string_view featureName, Action action);

    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    Action action_;
};

// Opens a popup. OK counts as a change and runs the row's OnChanged.
class PopupButton : public RowOf<PopupButton> {
public:
    PopupButton(int buttonId, std::string_view featureName, Launcher launcher);

    // The pictures of the page follow the popup's changes while it is open.
    PopupButton&& ShowsLiveSettings() && {
        pictures_ = PopupPictures::Live;
        return Moved();
    }

    bool OnCommand(Dialog& dialog, int controlId, int notification) const override;

private:
    Launcher launcher_;
    PopupPictures pictures_ = PopupPictures::AsOpened;
};

}  // namespace orbelis::ui
