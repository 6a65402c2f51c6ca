// Rows that only show something: fixed texts, computed texts and pictures.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/dialogs/bitmaps.h"
#include "dproc/mfp/uni/frame/row.h"

namespace orbelis::ui {

// A static or group box that belongs to no one setting.
class Caption : public RowOf<Caption> {
public:
    Caption(int staticId, std::string_view textKey);
};

// A static whose text follows the settings.
class Readout : public RowOf<Readout> {
public:
    Readout(int staticId, std::function<std::wstring(Dialog&)> text);

    void Show(Dialog& dialog) const override;
    std::string Appearance(Dialog& dialog) const override;

private:
    std::function<std::wstring(Dialog&)> text_;
};

// An owner-drawn static, repainted after every change.
class Picture : public RowOf<Picture> {
public:
    using Painter = std::function<void(Dialog&, const DRAWITEMSTRUCT&)>;
    using Chooser = std::function<BitmapPair(const DocDMode&)>;

    Picture(int staticId, Painter painter);

    // The chosen bitmap in its own size, on the dialog's background.
    Picture(int staticId, Chooser chooser, Placement placement = Placement::TopLeft);
    Picture(int staticId, BitmapPair bitmap, Placement placement = Placement::TopLeft);

    bool OnDraw(Dialog& dialog, const DRAWITEMSTRUCT& item) const override;
    bool IsOwnerDrawn() const override { return true; }

private:
    Painter painter_;
};

// A field without a control, so that Defaults resets it.
class Unshown : public RowOf<Unshown> {
public:
    explicit Unshown(Setting setting);
};

}  // namespace orbelis::ui
