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
constexpr COLORREF kTransparentKey = RGB(255, 255, 255);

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

/// Draws the picture with its centre at the point, by the raster operation or, without one, with white transparent.
void DrawCentred(HDC dc, POINT center, int id, std::optional<DWORD> operation) {
    const GdiObject bitmap = LoadPicture(id);
    BITMAP facts;
    if (!bitmap || !GetObjectW(bitmap.Get(), sizeof facts, &facts)) return;
    const MemoryDc source(CreateCompatibleDC(dc));
    SelectObject(source.Get(), bitmap.Get());
    const int width = facts.bmWidth, height = facts.bmHeight, x = center.x - width / 2, y = center.y - height / 2;
    if (!operation) {
        GdiTransparentBlt(dc, x, y, width, height, source.Get(), 0, 0, width, height, kTransparentKey);
    } else {
        BitBlt(dc, x, y, width, height, source.Get(), 0, 0, *operation);
    }
}

void DrawBitmapAnd(HDC dc, POINT center, int id) {
    DrawCentred(dc, center, id, SRCAND);
}

void DrawBitmapInvert(HDC dc, POINT center, int id) {
    DrawCentred(dc, center, id, SRCINVERT);
}

void DrawBitmapTransparent(HDC dc, POINT center, int id) {
    DrawCentred(dc, center, id, std::nullopt);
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
    DrawCentred(dc, center, kLogoMask, SRCPAINT);
    DrawCentred(dc, center, kLogoPicture, SRCAND);
}

/// The picture of the first choice that holds.
int FirstOf(std::initializer_list<std::pair<bool, int>> choices) {
    for (const auto& [holds, id] : choices) {
        if (holds) return id;
    }
    return 0;
}

/// What the view shows of the installed options; each field is 0 when its option is absent or takes another value.
struct PrinterViewState {
    int machineClass = 0;  ///< 1 the compact machines, 2 the large ones
    int inTrayUnit = 0;
    int paperFeedUnit = 0;
    int outTrayUnit = 0;
    int coverSheet = 0;
    int zFold = 0;
    int fax = 0;
    int hardDisk = 0;
    int saddleKit = 0;
};

constexpr int kCompactMachine = 1, kLargeMachine = 2;
constexpr int kOneFeedTray = 3, kTwoFeedTrays = 4, kDeepFeedTray = 5;
constexpr int kLargeTray = 1, kLongLargeTray = 2;
constexpr int kInnerFinisher = 1, kSaddleFinisher = 2, kShortFinisher = 5;
constexpr int kLargeFinisher = 6, kBookletFinisher = 7, kFoldingFinisher = 8;
constexpr int kInserter = 2;
constexpr int kSaddleKit1 = 1, kSaddleKit2 = 2;

struct ViewValue {
    std::string_view keyword;
    int value;
};

/// An option that the view shows, the field that it sets and the value of each keyword it names.
struct ViewOption {
    std::string_view option;
    int PrinterViewState::*field;
    ViewValue values[6];
};

constexpr ViewOption kViewOptions[] = {
    {"OpMachine",
     &PrinterViewState::machineClass,
     {{"OpMachine1", kCompactMachine},
      {"OpMachine2", kCompactMachine},
      {"OpMachine3", kCompactMachine},
      {"OpMachine9", kLargeMachine},
      {"OpMachine10", kLargeMachine},
      {"OpMachine11", kLargeMachine}}},
    {"OpInTrayUnit", &PrinterViewState::inTrayUnit, {{"OpInTrayUnit3", kLargeTray}, {"OpInTrayUnit4", kLongLargeTray}}},
    {"OpInTrayDBUnit",
     &PrinterViewState::paperFeedUnit,
     {{"OpInTrayDBUnit4", kOneFeedTray}, {"OpInTrayDBUnit5", kTwoFeedTrays}, {"OpInTrayDBUnit6", kDeepFeedTray}}},
    {"OpOutTrayUnit",
     &PrinterViewState::outTrayUnit,
     {{"OpOutTrayUnit1", kInnerFinisher},
      {"OpOutTrayUnit2", kSaddleFinisher},
      {"OpOutTrayUnit5", kShortFinisher},
      {"OpOutTrayUnit6", kLargeFinisher},
      {"OpOutTrayUnit7", kBookletFinisher},
      {"OpOutTrayUnit8", kFoldingFinisher}}},
    {"OpCoverSheetUnit", &PrinterViewState::coverSheet, {{"OpCoverSheetUnit1", kInserter}}},
    {"OpZFoldUnit", &PrinterViewState::zFold, {{"OpZFoldUnit4", 1}}},
    {"OpFAXUnit", &PrinterViewState::fax, {{"EnaOpFAXKit", 1}}},
    {"OpHDD", &PrinterViewState::hardDisk, {{"EnaOpHDD", 1}}},
    {"OpSaddleKit", &PrinterViewState::saddleKit, {{"SaddleKit1", kSaddleKit1}, {"SaddleKit2", kSaddleKit2}}},
};

PrinterViewState ReadPrinterViewOptions(const PrinterViewInfo& info) {
    PrinterViewState state;
    for (const ViewOption& option : kViewOptions) {
        const OptionRecord* current = CurrentDeviceOptionValue(*info.devOption, *info.options, option.option);
        if (!current) continue;
        for (const ViewValue& value : option.values) {
            if (!value.keyword.empty() && EqualsNoCase(current->szKeyword, value.keyword))
                state.*option.field = value.value;
        }
    }
    return state;
}

class PrinterView {
public:
    PrinterView(HDC dc, const RECT& area, const PrinterViewInfo& info)
        : dc_(dc), area_(area), info_(info), state_(ReadPrinterViewOptions(info)) {}

    void Draw() const {
        FillRect(dc_, &area_, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawPrinterLayers();
        DrawDiskBadge();
        DrawMachineName();
    }

private:
    bool FeedsFrom(std::string_view tray) const { return EqualsNoCase(TextOf(info_.inputTray), tray); }
    bool Folds() const {
        return info_.centerStaple || info_.fold4 || info_.fold5 || info_.fold18 || info_.fold19 || info_.fold20 ||
               info_.fold21;
    }

    POINT Center() const {
        return {area_.left + std::abs(area_.right - area_.left) / 2,
                area_.top + std::abs(area_.bottom - area_.top) / 2};
    }

    /// A highlight pair: the mask behind the picture's id, then the picture.
    void Light(std::initializer_list<std::pair<bool, int>> choices) const {
        const int image = FirstOf(choices);
        if (!image || !info_.withSettings) return;
        DrawBitmapAnd(dc_, Center(), image + 1);
        DrawBitmapInvert(dc_, Center(), image);
    }

    void DrawPrinterLayers() const {
        if (state_.machineClass == kCompactMachine) {
            DrawCompactMachine();
        } else {
            DrawLargeMachine();
        }
    }

    void DrawCompactMachine() const {
        const int feed = state_.paperFeedUnit, finisher = state_.outTrayUnit;
        DrawBitmapAnd(dc_, Center(), 102);
        DrawBitmapAnd(dc_, Center(),
                      FirstOf({{feed == kOneFeedTray, 161},
                               {feed == kTwoFeedTrays, 162},
                               {feed == kDeepFeedTray, 163},
                               {true, 103}}));
        DrawBitmapTransparent(dc_, Center(),
                              FirstOf({{finisher == kInnerFinisher, 250},
                                       {finisher == kSaddleFinisher, state_.saddleKit == kSaddleKit1 ? 262 : 261},
                                       {finisher == kShortFinisher, 284}}));
        Light({{FeedsFrom("InTray1"), 211},
               {FeedsFrom("InTray2"), 213},
               {FeedsFrom("InTray3") && (feed == kOneFeedTray || feed == kTwoFeedTrays), 215},
               {FeedsFrom("InTray3") && feed == kDeepFeedTray, 231},
               {FeedsFrom("InTray4") && feed == kTwoFeedTrays, 217},
               {FeedsFrom("InTrayManual"), 219}});
        if (finisher == kInnerFinisher) Light({{info_.bin272, 300}});
        if (finisher == kSaddleFinisher)
            Light({{info_.bin272, 350}, {info_.bin274, 352}, {info_.bin276, 404}, {Folds(), 354}});
        if (finisher == kShortFinisher) Light({{info_.bin272, 550}, {info_.bin274, 552}});
    }

    void DrawLargeMachine() const {
        const int tray = state_.inTrayUnit, finisher = state_.outTrayUnit;
        const bool saddle = state_.saddleKit == kSaddleKit2, inserter = state_.coverSheet == kInserter;
        DrawBitmapAnd(dc_, Center(), 104);
        DrawBitmapAnd(dc_, Center(), 105);
        DrawBitmapAnd(dc_, Center(), FirstOf({{tray == kLargeTray, 165}, {tray == kLongLargeTray, 166}}));
        if (finisher == kLargeFinisher)
            DrawBitmapTransparent(dc_, Center(), state_.saddleKit == kSaddleKit1 ? 266 : 265);
        if (finisher == kBookletFinisher)
            DrawBitmapTransparent(dc_, Center(),
                                  FirstOf({{saddle && inserter, 270}, {saddle, 268}, {inserter, 269}, {true, 267}}));
        if (finisher == kFoldingFinisher) DrawBitmapAnd(dc_, Center(), saddle ? 272 : 271);
        Light({{FeedsFrom("InTray1"), 221},
               {FeedsFrom("InTray2"), 223},
               {FeedsFrom("InTray3"), 225},
               {FeedsFrom("InTray4"), 227},
               {FeedsFrom("InTrayManual"), 229},
               {FeedsFrom("InTrayLCT") && tray == kLargeTray, 233},
               {FeedsFrom("InTrayLCT") && tray == kLongLargeTray, 235}});
        LightLargeFinisher();
    }

    void LightLargeFinisher() const {
        const int finisher = state_.outTrayUnit;
        const bool zFolds = state_.zFold == 1 && (info_.fold1 || info_.fold2);
        const int cover = FirstOf({{info_.inserterCover1, 237}, {info_.inserterCover2, 239}});
        if (finisher == kLargeFinisher)
            Light({{info_.bin272, 408}, {info_.bin274, 410}, {Folds(), 412}, {true, cover}});
        if (finisher == kBookletFinisher)
            Light({{zFolds, 416}, {info_.bin272, 414}, {info_.bin274, 416}, {Folds(), 418}, {true, cover}});
        if (finisher == kFoldingFinisher)
            Light({{zFolds, 416}, {info_.bin274, 414}, {info_.bin276, 416}, {info_.bin272, 420}, {Folds(), 418}});
    }

    // In the top right corner, inside the margin.
    void DrawDiskBadge() const {
        const int badge = state_.hardDisk == 1 ? kDiskBadge : kNoDiskBadge;
        const auto size = PictureSize(badge);
        if (!size) return;
        DrawBitmapAnd(dc_, {area_.right - size->cx / 2 - kBadgeMargin, area_.top + size->cy / 2 + kBadgeMargin}, badge);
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
    PrinterViewState state_;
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
        device::DrawCentred(dc, {x, y}, device::kVersionPicture, SRCCOPY);
        return TRUE;
    });
}
