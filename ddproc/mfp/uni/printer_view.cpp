// The picture of the machine with its units and the chosen trays lit, from layers that tools/pictures draws. The
// numbers are those of the bitmaps; 0 is none.
#include <cstdlib>
#include <optional>

#include "base/guard.h"
#include "base/owner.h"
#include "common/exports/device_exports.h"
#include "common/model/model_registry.h"
#include "common/records/printer_view_info.h"

namespace orbelis::device {
namespace {

constexpr int kNoDiskBadge = 601;
constexpr int kDiskBadge = 602;
constexpr int kBadgeMargin = 8;
constexpr int kVersionPicture = 801;
constexpr int kLogoPicture = 700, kLogoMask = 701;  // a brand's own: this family ships none, and so draws no logo

// The controls of the about pages that the logo is laid out against.
constexpr int kLogoAnchor = 1074;
constexpr int kMovedWithLogo = 1301, kMovedBelow = 1007;
constexpr int kPageWithMovedControl = 6;
constexpr int kLogoGap = 8;
constexpr DWORD kWhiteIsTransparent = 0;  // in place of a raster operation

using GdiObject = Owner<HGDIOBJ, DeleteObject>;
using MemoryDc = Owner<HDC, DeleteDC>;

GdiObject LoadPicture(int id) {
    return GdiObject(id ? LoadBitmapW(GetOwnModuleHandle(), MAKEINTRESOURCEW(id)) : nullptr);
}

std::optional<SIZE> PictureSize(int id) {
    const GdiObject bitmap = LoadPicture(id);
    BITMAP facts;
    if (!bitmap || !GetObjectW(bitmap.Get(), sizeof facts, &facts)) return std::nullopt;
    return SIZE{facts.bmWidth, facts.bmHeight};
}

void DrawBitmap(HDC dc, POINT center, int id, DWORD operation) {
    const GdiObject bitmap = LoadPicture(id);
    BITMAP facts;
    if (!bitmap || !GetObjectW(bitmap.Get(), sizeof facts, &facts)) return;
    const MemoryDc source(CreateCompatibleDC(dc));
    SelectObject(source.Get(), bitmap.Get());
    const int width = facts.bmWidth, height = facts.bmHeight, x = center.x - width / 2, y = center.y - height / 2;
    if (operation == kWhiteIsTransparent) {
        GdiTransparentBlt(dc, x, y, width, height, source.Get(), 0, 0, width, height, RGB(255, 255, 255));
    } else {
        BitBlt(dc, x, y, width, height, source.Get(), 0, 0, operation);
    }
}

/// A control's window rectangle in the client coordinates of its dialog.
std::optional<RECT> ControlArea(HWND dialog, int id) {
    RECT area;
    const HWND control = GetDlgItem(dialog, id);
    if (!control || !GetWindowRect(control, &area)) return std::nullopt;
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void DrawLogo(HDC dc, HWND dialog, int pageKind) {
    const GdiObject picture = LoadPicture(kLogoPicture), mask = LoadPicture(kLogoMask);
    BITMAP facts;
    if (!picture || !mask || !GetObjectW(picture.Get(), sizeof facts, &facts)) return;
    if (LOWORD(pageKind) == kPageWithMovedControl) {
        const auto moved = ControlArea(dialog, kMovedWithLogo), below = ControlArea(dialog, kMovedBelow);
        if (moved && below) {
            SetWindowPos(GetDlgItem(dialog, kMovedWithLogo), nullptr, moved->left,
                         below->top - (moved->bottom - moved->top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    const auto anchor = ControlArea(dialog, kLogoAnchor);
    if (!anchor) return;
    const POINT center{anchor->right - facts.bmWidth + facts.bmWidth / 2,
                       anchor->top - kLogoGap - facts.bmHeight + facts.bmHeight / 2};
    DrawBitmap(dc, center, kLogoMask, SRCPAINT);
    DrawBitmap(dc, center, kLogoPicture, SRCAND);
}

/// The picture of the first choice that holds.
int FirstOf(std::initializer_list<std::pair<bool, int>> choices) {
    for (const auto& [holds, id] : choices) {
        if (holds) return id;
    }
    return 0;
}

class PrinterView {
public:
    PrinterView(HDC dc, const RECT& area, const PrinterViewInfo& info) : dc_(dc), area_(area), info_(info) {}

    void Draw() const {
        FillRect(dc_, &area_, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        if (Has("OpMachine", 1) || Has("OpMachine", 2) || Has("OpMachine", 3)) {
            DrawCompactMachine();
        } else {
            DrawLargeMachine();
        }
        DrawDiskBadge();
        DrawMachineName();
    }

private:
    bool Is(std::string_view option, std::string_view keyword) const {
        const OptionRecord* value = CurrentDeviceOptionValue(*info_.devOption, *info_.options, option);
        return value && EqualsNoCase(value->szKeyword, keyword);
    }
    bool Has(const std::string& option, int unit) const { return Is(option, option + std::to_string(unit)); }
    bool HasFinisher(int unit) const { return Has("OpOutTrayUnit", unit); }
    bool FeedsFrom(std::string_view tray) const { return EqualsNoCase(TextOf(info_.inputTray), tray); }
    bool Folds() const {
        return info_.centerStaple || info_.fold4 || info_.fold5 || info_.fold18 || info_.fold19 || info_.fold20 ||
               info_.fold21;
    }

    void Layer(int id, DWORD operation = SRCAND) const {
        DrawBitmap(
            dc_,
            {area_.left + std::abs(area_.right - area_.left) / 2, area_.top + std::abs(area_.bottom - area_.top) / 2},
            id, operation);
    }

    void Light(std::initializer_list<std::pair<bool, int>> choices) const {
        const int image = FirstOf(choices);
        if (!image || !info_.withSettings) return;
        Layer(image + 1);
        Layer(image, SRCINVERT);
    }

    void DrawCompactMachine() const {
        const bool oneTray = Has("OpInTrayDBUnit", 4), twoTrays = Has("OpInTrayDBUnit", 5),
                   deepTray = Has("OpInTrayDBUnit", 6);
        Layer(102);
        Layer(FirstOf({{oneTray, 161}, {twoTrays, 162}, {deepTray, 163}, {true, 103}}));
        Layer(FirstOf({{HasFinisher(1), 250},
                       {HasFinisher(2), Is("OpSaddleKit", "SaddleKit1") ? 262 : 261},
                       {HasFinisher(5), 284}}),
              kWhiteIsTransparent);
        Light({{FeedsFrom("InTray1"), 211},
               {FeedsFrom("InTray2"), 213},
               {FeedsFrom("InTray3") && (oneTray || twoTrays), 215},
               {FeedsFrom("InTray3") && deepTray, 231},
               {FeedsFrom("InTray4") && twoTrays, 217},
               {FeedsFrom("InTrayManual"), 219}});
        if (HasFinisher(1)) Light({{info_.bin272, 300}});
        if (HasFinisher(2)) Light({{info_.bin272, 350}, {info_.bin274, 352}, {info_.bin276, 404}, {Folds(), 354}});
        if (HasFinisher(5)) Light({{info_.bin272, 550}, {info_.bin274, 552}});
    }

    void DrawLargeMachine() const {
        const bool largeTray = Has("OpInTrayUnit", 3), longTray = Has("OpInTrayUnit", 4);
        const bool saddle = Is("OpSaddleKit", "SaddleKit2"), inserter = Has("OpCoverSheetUnit", 1);
        Layer(104);
        Layer(105);
        Layer(FirstOf({{largeTray, 165}, {longTray, 166}}));
        if (HasFinisher(6)) Layer(Is("OpSaddleKit", "SaddleKit1") ? 266 : 265, kWhiteIsTransparent);
        if (HasFinisher(7))
            Layer(FirstOf({{saddle && inserter, 270}, {saddle, 268}, {inserter, 269}, {true, 267}}),
                  kWhiteIsTransparent);
        if (HasFinisher(8)) Layer(saddle ? 272 : 271);
        Light({{FeedsFrom("InTray1"), 221},
               {FeedsFrom("InTray2"), 223},
               {FeedsFrom("InTray3"), 225},
               {FeedsFrom("InTray4"), 227},
               {FeedsFrom("InTrayManual"), 229},
               {FeedsFrom("InTrayLCT") && largeTray, 233},
               {FeedsFrom("InTrayLCT") && longTray, 235}});
        LightLargeFinisher();
    }

    void LightLargeFinisher() const {
        const bool zFolds = Has("OpZFoldUnit", 4) && (info_.fold1 || info_.fold2);
        const int cover = FirstOf({{info_.inserterCover1, 237}, {info_.inserterCover2, 239}});
        if (HasFinisher(6)) Light({{info_.bin272, 408}, {info_.bin274, 410}, {Folds(), 412}, {true, cover}});
        if (HasFinisher(7))
            Light({{zFolds, 416}, {info_.bin272, 414}, {info_.bin274, 416}, {Folds(), 418}, {true, cover}});
        if (HasFinisher(8))
            Light({{zFolds, 416}, {info_.bin274, 414}, {info_.bin276, 416}, {info_.bin272, 420}, {Folds(), 418}});
    }

    // In the top right corner, inside the margin.
    void DrawDiskBadge() const {
        const int badge = Is("OpHDD", "EnaOpHDD") ? kDiskBadge : kNoDiskBadge;
        const auto size = PictureSize(badge);
        if (!size) return;
        DrawBitmap(dc_, {area_.right - size->cx / 2 - kBadgeMargin, area_.top + size->cy / 2 + kBadgeMargin}, badge,
                   SRCAND);
    }

    void DrawMachineName() const {
        const DeviceOptionEntry* machines = FindOption(*info_.options, "OpMachine");
        const OptionRecord* machine = CurrentDeviceOptionValue(*info_.devOption, *info_.options, "OpMachine");
        if (!machine || machines->pValues.size() < 2) return;
        LOGFONTW face{};
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof face, &face);
        face.lfHeight = -MulDiv(9, GetDeviceCaps(dc_, LOGPIXELSY), 72);
        face.lfWeight = FW_BOLD;
        const GdiObject font(CreateFontIndirectW(&face));
        const HGDIOBJ previous = SelectObject(dc_, font.Get());
        TextOutW(dc_, area_.left + 4, area_.top + 4, machine->szText.c_str(), machine->szText.size());
        SelectObject(dc_, previous);
    }

    HDC dc_;
    RECT area_;
    const PrinterViewInfo& info_;
};

/// Off the screen where that is possible, so that the layers do not flicker. The buffer holds the view alone, drawn
/// from its own corner, and goes back to the view's place: copied to the corner of the target instead, a view that
/// does not start there would land beside its frame, cut off, with a band of the unfilled buffer before it.
void DrawBuffered(HDC dc, const RECT& area, const PrinterViewInfo& info) {
    const int width = std::abs(area.right - area.left), height = std::abs(area.bottom - area.top);
    const GdiObject bitmap(CreateCompatibleBitmap(dc, width, height));
    const MemoryDc buffer(CreateCompatibleDC(dc));
    if (!bitmap || !buffer) return PrinterView(dc, area, info).Draw();
    SelectObject(buffer.Get(), bitmap.Get());
    PrinterView(buffer.Get(), {0, 0, width, height}, info).Draw();
    BitBlt(dc, area.left, area.top, width, height, buffer.Get(), 0, 0, SRCCOPY);
}

}  // namespace
}  // namespace orbelis::device

using namespace orbelis;

BOOL WINAPI DrawPrinterView(HDC dc, const RECT* area, const PrinterViewInfo* info) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        if (!area || !info || !info->options || !info->devOption) return FALSE;
        device::DrawBuffered(dc, *area, *info);
        return TRUE;
    });
}

BOOL WINAPI DrawLogoImage(HDC dc, HWND dialog, const RECT*, int pageKind) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        device::DrawLogo(dc, dialog, pageKind);
        return TRUE;
    });
}

BOOL WINAPI DrawLogoVersionTab(HDC dc, HWND, int x, int y) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        // Painting the picture over the target and then masking the result with it, (target | picture) & picture,
        // leaves the picture itself: one copy does the same in one pass.
        device::DrawBitmap(dc, {x, y}, device::kVersionPicture, SRCCOPY);
        return TRUE;
    });
}
