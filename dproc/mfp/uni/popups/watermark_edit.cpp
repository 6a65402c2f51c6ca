#include "dproc/mfp/uni/popups/watermark_edit.h"

#include <commdlg.h>

#include <algorithm>
#include <array>

#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/capabilities/feature_settings.h"
#include "common/model/ui_variants.h"
#include "common/paper/paper_geometry.h"
#include "common/records/option_values.h"
#include "common/stores/watermark_store.h"
#include "dproc/mfp/uni/constraints/dialog_facts.h"
#include "dproc/mfp/uni/constraints/host_environment.h"
#include "dproc/mfp/uni/frame/font_faces.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/popup_runner.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/text_limits.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/frame/watermark_fit.h"
#include "dproc/mfp/uni/frame/watermark_preview.h"
#include "dproc/mfp/uni/settings/sheet_lists.h"
#include "generated/text_ids.h"
#include "platform/spooler.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/watermark_edit.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

// A host that tracks changes lets a name and a text take twice as many characters; the title holds 31 of them.
constexpr size_t kShortLimit = 30;
constexpr size_t kLongLimit = 60;
constexpr int32_t kCustomColourMark = static_cast<int32_t>(0xFF000000);
constexpr int kCustomColourOption = -1;

struct WatermarkEntry {
    int32_t isPublic;
    WatermarkRecord watermark;
};

// The entries of the list in the order shown. The current one is edited in the settings, and goes back into its
// entry after every change; the list's lines carry the entries' places, never their addresses.
struct WatermarkEditWork {
    std::array<WatermarkEntry, kMaxWatermarkOrder> entries;
    int32_t count;
    int32_t current;  // kNoLine while the list is empty
    int32_t currentPublic;
};

// What all watermark popups of a sheet share.
struct WatermarkSheetState {
    std::array<COLORREF, 16> customColours = [] {
        std::array<COLORREF, 16> white{};
        white.fill(RGB(255, 255, 255));
        return white;
    }();
    CFontList faces;
    std::vector<OptionRecord> faceOptions;
    std::unique_ptr<WatermarkPreview> preview;
};

// The model's fresh watermark, which names only its face, colour and switches: the rest is taken from the default
// settings' watermark, so that a new entry can be printed as it stands.
WatermarkRecord NewWatermark(Dialog& dialog) {
    WatermarkRecord watermark = dialog.Model().DefaultWatermark;
    const WatermarkRecord& usual = dialog.Model().DocDModeDefault.WmkInfo;
    if (watermark.nStyle == 0) watermark.nStyle = usual.nStyle;
    if (watermark.wSize == 0) watermark.wSize = usual.wSize;
    if (watermark.wFrame == 0) watermark.wFrame = usual.wFrame;
    return watermark;
}

size_t TextLimit(Dialog& dialog) {
    return IsChangeTrackingOn(dialog.Context()) ? kLongLimit : kShortLimit;
}

WatermarkEditWork& Work(Dialog& dialog) {
    return dialog.Working<WatermarkEditWork>();
}

std::span<WatermarkEntry> Entries(WatermarkEditWork& work) {
    return {work.entries.data(), static_cast<size_t>(work.count)};
}

bool HasEntry(Dialog& dialog) {
    return Work(dialog).current != kNoLine;
}

// The public watermarks of another machine's printer are kept only from the user's default settings: on any other
// sheet an administrator edits them no more than another user does.
bool IsAdmin(Dialog& dialog) {
    if (IsNotUserDefaultSheet(dialog.Context()) && GetHostEnvironment(dialog.Context()).connection) return false;
    return HasPrinterAdminAccess(PrinterNameOf(dialog.Printer()));
}

size_t CountOf(Dialog& dialog, bool isPublic) {
    return std::ranges::count_if(Entries(Work(dialog)),
                                 [&](const WatermarkEntry& entry) { return (entry.isPublic != 0) == isPublic; });
}

bool IsPublic(Dialog& dialog) {
    return HasEntry(dialog) && Work(dialog).currentPublic;
}

bool IsPredefined(Dialog& dialog) {
    return IsPublic(dialog) && dialog.Settings().WmkInfo.szKey[0] != '\0';
}

bool IsEditable(Dialog& dialog) {
    return HasEntry(dialog) && (!IsPublic(dialog) || IsAdmin(dialog));
}

void SyncEntry(Dialog& dialog) {
    WatermarkEditWork& work = Work(dialog);
    if (work.current < 0 || work.current >= work.count) return;
    work.entries[work.current] = {work.currentPublic, dialog.Settings().WmkInfo};
}

void LoadEntry(Dialog& dialog) {
    WatermarkEditWork& work = Work(dialog);
    if (work.count == 0) {
        work.current = kNoLine;
        work.currentPublic = 0;
        return;
    }
    work.current = std::clamp(work.current, 0, work.count - 1);
    work.currentPublic = work.entries[work.current].isPublic;
    dialog.Settings().WmkInfo = work.entries[work.current].watermark;
    dialog.Settings().wWmkListPos = static_cast<uint16_t>(work.current);
}

WatermarkEditWork& LoadWork(Dialog& dialog) {
    struct Loaded {
        WatermarkEditWork work{};
        bool loaded = false;
    };
    Loaded& state = dialog.Local<Loaded>();
    if (std::exchange(state.loaded, true)) return state.work;
    const SheetLists& lists = LoadSheetLists(dialog.Context());
    WatermarkEditWork& work = state.work;
    for (const WatermarkOrderRecord& named : lists.watermarkOrder) {
        if (work.count == static_cast<int32_t>(work.entries.size())) break;
        WatermarkEntry& entry = work.entries[work.count++];
        entry.isPublic = named.bPublic != 0;
        if (const WatermarkRecord* found = FindWatermark(named, lists.publicWatermarks, lists.privateWatermarks)) {
            entry.watermark = *found;
        } else {
            CopyText(entry.watermark.szWmkTitle, TextOf(named.szName));
        }
    }
    work.current = work.count == 0 ? kNoLine : 0;
    return work;
}

// The settings' place in the list, and its watermark when that is another.
bool SelectCurrentWatermark(Dialog& dialog) {
    WatermarkEditWork& work = Work(dialog);
    DocDMode& settings = dialog.Settings();
    if (work.count == 0) {
        settings.WmkInfo = NewWatermark(dialog);
        return false;
    }
    const bool moved = settings.wWmkListPos >= work.count;
    if (moved) settings.wWmkListPos = 0;
    work.current = settings.wWmkListPos;
    const WatermarkEntry& entry = work.entries[work.current];
    if (entry.watermark.szWmkTitle[0] != L'\0') settings.WmkInfo = entry.watermark;
    work.currentPublic = entry.isPublic;
    if (Dialog* page = dialog.OpeningPage(); page && moved) page->MarkChanged();
    return false;
}

std::vector<ListLine> WatermarkLines(Dialog& dialog) {
    std::vector<ListLine> lines;
    int index = 0;
    for (const WatermarkEntry& entry : Entries(Work(dialog))) {
        lines.push_back({std::wstring(TextOf(entry.watermark.szWmkTitle)), index++});
    }
    return lines;
}

// A public watermark has the upper icon of the pair, a private one the lower.
void PaintWatermarkLine(Dialog& dialog, const DRAWITEMSTRUCT& item, const ListLine& line) {
    WatermarkEditWork& work = Work(dialog);
    const bool isPublic = line.key >= 0 && line.key < work.count && work.entries[line.key].isPublic;
    DrawKindIconText(item, bitmaps::kPresetKinds, isPublic, line.text);
}

bool Refuse(Dialog& dialog, int focusId) {
    SetDlgItemFocus(dialog.Window(), focusId);
    return false;
}

// Two watermarks of one kind may not share a name; a public and a private one may.
bool CheckName(Dialog& dialog) {
    WatermarkEditWork& work = Work(dialog);
    const std::wstring_view name = TextOf(dialog.Settings().WmkInfo.szWmkTitle);
    if (name.empty()) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable,
                           kMessageWatermarkNameMissing, MB_ICONWARNING);
        return Refuse(dialog, IDC_WM_NAME);
    }
    for (int32_t index = 0; index < work.count; ++index) {
        const WatermarkEntry& other = work.entries[index];
        if (index == work.current || (other.isPublic != 0) != (work.currentPublic != 0)) continue;
        if (TextOf(other.watermark.szWmkTitle) == name) {
            ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageNameTaken,
                               kMessageWatermarkNameTaken, MB_ICONWARNING, {std::wstring(name).c_str()});
            return Refuse(dialog, IDC_WM_NAME);
        }
    }
    return true;
}

// Before the current entry is left: at OK, Add and a change of the selection.
bool LeaveEntry(Dialog& dialog) {
    if (!HasEntry(dialog)) return true;
    if (!CheckName(dialog)) return false;
    if (TextOf(dialog.Settings().WmkInfo.szWmkStr).empty()) {
        ShowMessageBoxById(dialog.Window(), kMessageInputErrorCaption, kMessageEntryUnusable,
                           kMessageWatermarkTextMissing, MB_ICONWARNING);
        return Refuse(dialog, IDC_WM_TEXT);
    }
    for (const int number : {IDC_WM_SIZE, IDC_WM_ANGLE, IDC_WM_X, IDC_WM_Y}) {
        if (IsWindowEnabled(dialog.Control(number)) && !dialog.FindRow(number)->Read(dialog, Reading::Final)) {
            return Refuse(dialog, number);
        }
    }
    SyncEntry(dialog);
    return true;
}

void ChangeSelection(Dialog& dialog) {
    if (!LeaveEntry(dialog)) return dialog.Show(IDC_WM_LIST);
    dialog.Change(IDC_WM_LIST);
}

void PublishCounts(Dialog& dialog) {
    WindowLocal<DialogFacts>(dialog.Window()).list = EditedList{
        .ownCount = CountOf(dialog, false),
        .sharedCount = CountOf(dialog, true),
        .selection = HasEntry(dialog) ? std::optional(EditedList::Selection{IsPublic(dialog), IsPredefined(dialog)})
                                      : std::nullopt};
}

bool MayAddPublic(Dialog& dialog) {
    return IsAdmin(dialog) && CountOf(dialog, true) < kMaxPublicWatermarks;
}

bool MayAdd(Dialog& dialog) {
    return MayAddPublic(dialog) || CountOf(dialog, false) < kMaxPrivateWatermarks;
}

void AddWatermark(Dialog& dialog) {
    if (!LeaveEntry(dialog) || !MayAdd(dialog)) return;
    WatermarkEditWork& work = Work(dialog);
    work.entries[work.count] = {MayAddPublic(dialog), NewWatermark(dialog)};
    work.current = work.count++;
    LoadEntry(dialog);
    PublishCounts(dialog);
    dialog.Recheck();
    SetDlgItemFocus(dialog.Window(), IDC_WM_NAME);
}

bool MayDelete(Dialog& dialog) {
    return HasEntry(dialog) && (!IsPublic(dialog) || (IsAdmin(dialog) && !IsPredefined(dialog)));
}

// Only a Yes deletes: a box that could not be shown answers something else.
void DeleteWatermark(Dialog& dialog) {
    WatermarkEditWork& work = Work(dialog);
    if (!HasEntry(dialog)) return;
    const std::wstring name(TextOf(dialog.Settings().WmkInfo.szWmkTitle));
    if (ShowMessageBoxById(dialog.Window(), kMessageConfirmCaption, kMessageDeleteQuestion, kMessageWatermarkTail,
                           MB_YESNO | MB_ICONQUESTION, {name.c_str()}) != IDYES) {
        return;
    }
    const auto entries = Entries(work);
    std::shift_left(entries.begin() + work.current, entries.end(), 1);
    work.entries[--work.count] = {};
    if (work.count == 0) {
        work.current = kNoLine;
        dialog.Settings().wWmkListPos = 0;
        dialog.Settings().WmkInfo = NewWatermark(dialog);
    }
    LoadEntry(dialog);
    PublishCounts(dialog);
    dialog.Recheck();
    SetDlgItemFocus(dialog.Window(), HasEntry(dialog) ? IDC_WM_LIST : IDC_WM_ADD);
}

void MoveWatermark(Dialog& dialog, int step) {
    WatermarkEditWork& work = Work(dialog);
    const int32_t target = work.current + step;
    if (!HasEntry(dialog) || target < 0 || target >= work.count) return;
    SyncEntry(dialog);
    std::swap(work.entries[work.current], work.entries[target]);
    work.current = target;
    dialog.Settings().wWmkListPos = static_cast<uint16_t>(target);
}

void OnPublicChanged(Dialog& dialog) {
    SyncEntry(dialog);
    PublishCounts(dialog);
}

bool MayShare(Dialog& dialog) {
    if (!HasEntry(dialog) || !IsAdmin(dialog)) return false;
    return IsPublic(dialog) ? CountOf(dialog, false) < kMaxPrivateWatermarks && !IsPredefined(dialog)
                            : CountOf(dialog, true) < kMaxPublicWatermarks;
}

WatermarkSheetState& SheetStateOf(Dialog& dialog) {
    return SheetLocal<WatermarkSheetState>(dialog.Context());
}

void AddFaceOption(WatermarkSheetState& state, std::wstring_view name) {
    state.faceOptions.push_back(
        {.nValue = static_cast<int>(state.faceOptions.size()), .szText = std::wstring(name), .wIconId = kNoIcon});
}

// The sheet's installed faces, found once.
OptionList FaceOptions(Dialog& dialog) {
    WatermarkSheetState& state = SheetStateOf(dialog);
    if (state.faceOptions.empty()) {
        AddScreenFaces(dialog.Window(), state.faces);
        for (const CFontList::Face& face : state.faces.Faces()) AddFaceOption(state, face.name);
    }
    // A face that the screen lists under another name, such as a substitute's, is offered as it is named.
    const std::wstring_view current = TextOf(dialog.Settings().WmkInfo.szFontName);
    if (!current.empty() &&
        std::ranges::none_of(state.faceOptions, [&](const OptionRecord& face) { return face.szText == current; })) {
        AddFaceOption(state, current);
    }
    return OptionList(state.faceOptions);
}

bool IsCurrentFace(Dialog& dialog, const OptionRecord& face) {
    return face.szText == TextOf(dialog.Settings().WmkInfo.szFontName);
}

void StoreFace(Dialog& dialog, const OptionRecord& face) {
    WatermarkRecord& watermark = dialog.Settings().WmkInfo;
    std::ranges::fill(watermark.szFontName, L'\0');
    CopyText(watermark.szFontName, face.szText);
}

bool IsCustomColour(int32_t colour) {
    return (colour & kCustomColourMark) != 0;
}

// A colour that no entry of the model names, as a grey from a monochrome model, is the custom entry's too.
bool IsCurrentColour(Dialog& dialog, const OptionRecord& colour) {
    const int32_t current = dialog.Settings().WmkInfo.crColor;
    if (colour.nValue != kCustomColourOption) return colour.nValue == current;
    return IsCustomColour(current) || !FindOptionByValue(dialog.Model().options["WM_Color"], current);
}

void StoreColour(Dialog& dialog, const OptionRecord& colour) {
    if (colour.nValue != kCustomColourOption) dialog.Settings().WmkInfo.crColor = colour.nValue;
}

// The custom entry asks for its colour first; a cancelled choice leaves the colour as it was.
void ChooseColour(Dialog& dialog) {
    const OptionRecord* chosen = GetSelectedOption(dialog.Window(), IDC_WM_COLOR);
    if (!chosen || chosen->nValue != kCustomColourOption) {
        dialog.Change(IDC_WM_COLOR);
        return;
    }
    WatermarkSheetState& state = SheetStateOf(dialog);
    CHOOSECOLORW request{.lStructSize = sizeof request,
                         .hwndOwner = dialog.Window(),
                         .rgbResult = static_cast<COLORREF>(dialog.Settings().WmkInfo.crColor & 0xFFFFFF),
                         .lpCustColors = state.customColours.data(),
                         .Flags = CC_RGBINIT};
    if (!ChooseColorW(&request)) return dialog.Show(IDC_WM_COLOR);
    dialog.Change(IDC_WM_COLOR, [&](Dialog& changed) {
        changed.Settings().WmkInfo.crColor = static_cast<int32_t>(request.rgbResult & 0xFFFFFF) | kCustomColourMark;
        return true;
    });
}

void PaintPreview(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    std::unique_ptr<WatermarkPreview>& preview = SheetStateOf(dialog).preview;
    if (!preview) preview = AllocWatermarkPreview();
    const DocDMode& settings = dialog.Settings();
    const PaperGeometry paper = GetPaperGeometry(dialog.Capabilities(), settings, settings.nPaperSize, PaperRole::Input)
                                    .value_or(PaperGeometry{});
    SetWatermarkPreviewPaper(*preview, settings.nOrientation == kOrientationLandscape, paper.width, paper.length);
    LoadWatermarkPreview(*preview, settings.WmkInfo);
    PaintWatermarkPreview(*preview, item.hDC, item.rcItem, settings);
}

// The model's own watermark of that key for a predefined one, else the model's default.
void OnDefaults(Dialog& dialog) {
    WatermarkRecord& watermark = dialog.Settings().WmkInfo;
    const auto& presets = dialog.Model().WatermarkPresets;
    const auto preset = std::ranges::find_if(presets, [&](const WatermarkRecord& candidate) {
        return IsPredefined(dialog) && EqualsNoCase(TextOf(candidate.szKey), TextOf(watermark.szKey));
    });
    watermark = preset != presets.end() ? *preset : NewWatermark(dialog);
    SyncEntry(dialog);
}

bool OnOpening(Dialog& dialog) {
    WatermarkSheetState& state = SheetStateOf(dialog);
    const COLORREF colour = dialog.Settings().WmkInfo.crColor & 0xFFFFFF;
    if (std::ranges::find(state.customColours, colour) == state.customColours.end()) state.customColours[0] = colour;
    SelectCurrentWatermark(dialog);
    PublishCounts(dialog);
    return false;
}

// Where the printer's resolution leaves no room for the watermark at its size, the size is to be chosen again: on
// the pages that print through the driver core, when the model has the message for it.
bool FitsAtPrinterResolution(Dialog& dialog) {
    const HostKind host = GetPageKind(dialog.Context());
    if (!HasEntry(dialog) || !HasMessageStr(kMessageWatermarkTooLarge) || host == HostKind::Own) return true;
    const DocDMode& settings = dialog.Settings();
    std::vector<uint16_t> sizes;
    const std::optional<WatermarkNotice> notice =
        FitWatermarkSizes(settings.WmkInfo, WatermarkPaperOf(settings), dialog.Capabilities().pResolutionList, sizes);
    if (!notice) return true;
    ShowMessageBoxById(dialog.Window(), kMessageDriverCaption, kMessageWatermarkTooLarge, 0, MB_ICONWARNING,
                       {notice->first, notice->second});
    return Refuse(dialog, IDC_WM_SIZE);
}

// The sheet's lists are made anew from the entries, unless there are none.
bool StoreWatermarks(Dialog& dialog) {
    if (HasEntry(dialog) && !CheckEditByRule(dialog.Window(), IDC_WM_TEXT, {.maxLength = TextLimit(dialog)}))
        return false;
    if (!FitsAtPrinterResolution(dialog) || !LeaveEntry(dialog)) return false;

    WatermarkEditWork& work = Work(dialog);
    if (work.count == 0) return true;
    SheetLists& lists = LoadSheetLists(dialog.Context());
    lists.publicWatermarks.clear();
    lists.privateWatermarks.clear();
    lists.watermarkOrder.clear();
    for (const WatermarkEntry& entry : Entries(work)) {
        (entry.isPublic ? lists.publicWatermarks : lists.privateWatermarks).push_back(entry.watermark);
        lists.watermarkOrder.push_back(InitNamedItem(entry.watermark, entry.isPublic != 0));
    }
    dialog.Settings().wWmkListPos = static_cast<uint16_t>(work.current);
    return true;
}

ValueRange SizeRange() {
    return {7, 600};
}

ValueRange AngleRange() {
    return {-180, 180};
}

ValueRange PositionRange() {
    return {-100, 100};
}

bool HasColours(Dialog&) {
    return IsColorWatermarkModel();
}

bool HasGreys(Dialog&) {
    return !IsColorWatermarkModel();
}

// A name typed past the limit of the host is not kept; the title holds no more than 31 characters in any case.
void StoreName(Dialog& dialog) {
    wchar_t(&title)[std::size(WatermarkRecord{}.szWmkTitle)] = dialog.Settings().WmkInfo.szWmkTitle;
    const size_t limit = std::min(TextLimit(dialog), std::size(title) - 1);
    if (TextOf(title).size() > limit) std::fill(std::begin(title) + limit, std::end(title), L'\0');
    SyncEntry(dialog);
}

// A grey from white, at the left, to black, at the right: the colour of a monochrome model's watermark.
class GreyLevel : public RowOf<GreyLevel> {
public:
    GreyLevel() : RowOf(IDC_WM_GREY, ControlType::None, "WM_TextDensity") {
        settings.push_back(DOC_FIELD(WmkInfo.crColor));
    }

    void Open(Dialog& dialog) const override {
        constexpr int kStep = 32;
        SetTrackbarRange(dialog.Window(), id, 0, kBlack);
        SetTrackbarPageSize(dialog.Window(), id, kStep);
        SendDlgItemMessageW(dialog.Window(), id, TBM_SETTICFREQ, kStep, 0);
    }

    void Show(Dialog& dialog) const override { SetTrackbarPos(dialog.Window(), id, kBlack - (Value(dialog) & 0xFF)); }

    bool Read(Dialog& dialog, Reading) const override {
        const int grey = kBlack - std::clamp(GetTrackbarPos(dialog.Window(), id), 0, kBlack);
        SetValue(dialog, static_cast<int>(RGB(grey, grey, grey)));
        return true;
    }

    bool OnScroll(Dialog& dialog, int controlId, int code) const override {
        if (controlId != id) return false;
        if (code != TB_ENDTRACK) Edited(dialog, id);
        return true;
    }

private:
    static constexpr int kBlack = 255;
};

void PaintGreySample(Dialog& dialog, const DRAWITEMSTRUCT& item) {
    const int grey = dialog.Settings().WmkInfo.crColor & 0xFF;
    const UniqueBrush fill(CreateSolidBrush(RGB(grey, grey, grey)));
    FillRect(item.hDC, &item.rcItem, fill.Get());
    FrameRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// The limits of the name and the text, and the tips of the position's information icons.
void OnOpen(Dialog& dialog) {
    const HWND window = dialog.Window();
    SendDlgItemMessageW(window, IDC_WM_NAME, EM_LIMITTEXT, TextLimit(dialog), 0);
    ApplyTextLimit(window, IDC_WM_TEXT, TextLimit(dialog));
    const MessageStrTable& tips = dialog.Model().texts.ToolChipStr;
    for (const auto& [iconId, tip] :
         {std::pair{IDC_WM_Y_INFO, kTipWatermarkVertical}, std::pair{IDC_WM_X_INFO, kTipWatermarkHorizontal}}) {
        if (tips[tip].empty()) continue;
        SetTooltipTool(GetDialogTooltip(window), window, static_cast<UINT_PTR>(iconId),
                       GetDlgItemClientRect(window, iconId), tips[tip]);
    }
}

Rows ListRows() {
    return {
        ListBox(IDC_WM_LIST, "WM_Current", RECORD_FIELD(WatermarkEditWork, current), WatermarkLines)
            .Diagnosed(L"Watermark List")
            .WholeLines()
            .PaintedLines(kIconItemHeight, PaintWatermarkLine)
            .Label(IDC_WM_LIST_GROUP)
            .OnStored(LoadEntry)
            .OnChanged(PublishCounts)
            .OnEdit(ChangeSelection)
            .EnabledIf(HasEntry)
            .Help(5250),
        Button(IDC_WM_UP, "WM_Up", [](Dialog& dialog) { MoveWatermark(dialog, -1); })
            .EnabledIf([](Dialog& dialog) { return HasEntry(dialog) && Work(dialog).current > 0; })
            .Help(5250),
        Button(IDC_WM_DOWN, "WM_Down", [](Dialog& dialog) { MoveWatermark(dialog, 1); })
            .EnabledIf([](Dialog& dialog) { return HasEntry(dialog) && Work(dialog).current + 1 < Work(dialog).count; })
            .Help(5250),
        Button(IDC_WM_ADD, "WM_Add", AddWatermark).StopIcon(IDC_WM_ADD_STOP).EnabledIf(MayAdd).Help(5260),
        Button(IDC_WM_DELETE, "WM_Delete", DeleteWatermark)
            .StopIcon(IDC_WM_DELETE_STOP)
            .EnabledIf(MayDelete)
            .Help(5270),
        Check(IDC_WM_PUBLIC, "WM_Sharing", RECORD_FIELD(WatermarkEditWork, currentPublic))
            .StopIcon(IDC_WM_PUBLIC_STOP)
            .OnStored(OnPublicChanged)
            .EnabledIf(MayShare)
            .Help(5240),
    };
}

Rows LookRows() {
    return {
        TextEdit(IDC_WM_NAME, "WM_Name", DOC_FIELD(WmkInfo.szWmkTitle))
            .Limit(kLongLimit)
            .Label(IDC_WM_NAME_LABEL)
            .StopIcon(IDC_WM_NAME_STOP)
            .OnStored(StoreName)
            .EnabledIf(IsEditable)
            .Help(5110),
        TextEdit(IDC_WM_TEXT, "WM_String", DOC_FIELD(WmkInfo.szWmkStr))
            .Limit(kLongLimit)
            .Label(IDC_WM_TEXT_LABEL)
            .StopIcon(IDC_WM_TEXT_STOP)
            .EnabledIf(IsEditable)
            .Help(5120),
        Combo(IDC_WM_FONT, "WM_Font", DOC_FIELD(WmkInfo.szFontName), FaceOptions)
            .Choice(IsCurrentFace, StoreFace)
            .Label(IDC_WM_FONT_LABEL)
            .EnabledIf(IsEditable)
            .Help(5130),
        Combo(IDC_WM_STYLE, "WM_Style", DOC_FIELD(WmkInfo.nStyle), ModelOptions("WM_Style"))
            .IconItems()
            .Label(IDC_WM_STYLE_LABEL)
            .EnabledIf(IsEditable)
            .Help(5150),
        Number(IDC_WM_SIZE, "WM_Size", DOC_FIELD(WmkInfo.wSize), SizeRange)
            .Spinner(IDC_WM_SIZE_SPINNER)
            .RangeLabel(IDC_WM_SIZE_RANGE)
            .RangeMessage(kMessageWatermarkSizeRange)
            .Label(IDC_WM_SIZE_LABEL)
            .EnabledIf(IsEditable)
            .Help(5140),
        Combo(IDC_WM_COLOR, "WM_Color", DOC_FIELD(WmkInfo.crColor), ModelOptions("WM_Color"))
            .Choice(IsCurrentColour, StoreColour)
            .IconItems()
            .Label(IDC_WM_COLOR_LABEL)
            .OnEdit(ChooseColour)
            .ShownIf(HasColours)
            .EnabledIf(IsEditable)
            .Help(5170),
        GreyLevel()
            .Label(IDC_WM_GREY_LABEL)
            .With(IDC_WM_GREY_LIGHT, "WM_DensityLight")
            .With(IDC_WM_GREY_DARK, "WM_DensityThick")
            .ShownIf(HasGreys)
            .EnabledIf(IsEditable)
            .Help(5280),
        Picture(IDC_WM_GREY_SAMPLE, PaintGreySample).ShownIf(HasGreys).Help(5280),
        Number(IDC_WM_ANGLE, "WM_Angle", DOC_FIELD(WmkInfo.nAngle), AngleRange)
            .Spinner(IDC_WM_ANGLE_SPINNER)
            .RangeLabel(IDC_WM_ANGLE_RANGE)
            .RangeMessage(kMessageWatermarkAngleRange)
            .Label(IDC_WM_ANGLE_LABEL)
            .EnabledIf(IsEditable)
            .Help(5160),
        Combo(IDC_WM_FRAME, "WM_Box", DOC_FIELD(WmkInfo.wFrame), ModelOptions("WM_Box"))
            .IconItems()
            .Label(IDC_WM_FRAME_LABEL)
            .EnabledIf(IsEditable)
            .Help(5180),
        Check(IDC_WM_TRANSPARENT, "WM_Transparent", DOC_FIELD(WmkInfo.bBkGrnd)).EnabledIf(IsEditable).Help(5030),
        Check(IDC_WM_FIRST_PAGE, "WM_FirstPage", DOC_FIELD(WmkInfo.bFstPg)).EnabledIf(IsEditable).Help(5040),
        Check(IDC_WM_REPEAT, "WM_Repeat", DOC_FIELD(WmkInfo.bMultiStamp)).EnabledIf(IsEditable).Help(5050),
    };
}

Rows PositionRows() {
    // The trackbars and their scales share the help of the information icons beside them.
    constexpr int kTrackbarHelp = 5190;
    constexpr int kTrackbarPage = 10;
    return {
        Caption(IDC_WM_POSITION_GROUP, "WM_Position").Help(5200),
        Slider(IDC_WM_X, "WM_Pos_X", DOC_FIELD(WmkInfo.ptWmkPos.x), PositionRange)
            .Spinner(IDC_WM_X_SPINNER)
            .Trackbar(IDC_WM_X_TRACKBAR, IDC_WM_X_LOWEST, IDC_WM_X_HIGHEST, kTrackbarHelp)
            .PageSize(kTrackbarPage)
            .RangeMessage(kMessageWatermarkPositionRange)
            .Label(IDC_WM_X_LABEL)
            .With(IDC_WM_X_UNIT, "WM_Percent")
            .EnabledIf(IsEditable)
            .Help(5210),
        Slider(IDC_WM_Y, "WM_Pos_Y", DOC_FIELD(WmkInfo.ptWmkPos.y), PositionRange)
            .Spinner(IDC_WM_Y_SPINNER)
            .Trackbar(IDC_WM_Y_TRACKBAR, IDC_WM_Y_HIGHEST, IDC_WM_Y_LOWEST, kTrackbarHelp)
            .PageSize(kTrackbarPage)
            .Inverted()
            .RangeMessage(kMessageWatermarkPositionRange)
            .Label(IDC_WM_Y_LABEL)
            .With(IDC_WM_Y_UNIT, "WM_Percent")
            .EnabledIf(IsEditable)
            .Help(5220),
        Button(IDC_WM_CENTER, "WM_Pos_Center",
               [](Dialog& dialog) {
                   dialog.Settings().WmkInfo.ptWmkPos = {0, 0};
               })
            .EnabledIf(IsEditable)
            .Help(5230),
        Picture(IDC_WM_PREVIEW, PaintPreview),
        Picture(IDC_WM_Y_INFO, bitmaps::kInputMissing, Placement::Centre).Help(5190),
        Picture(IDC_WM_X_INFO, bitmaps::kInformation, Placement::Centre).Help(5190),
    };
}

}  // namespace

const DialogDescriptor& WatermarkEditPopup() {
    static const DialogDescriptor popup{
        .id = IDD_WATERMARK_EDIT,
        .texts = "Dlg_Watermark",
        .helpTopic = 5000,
        .diagnosticName = L"Edit Watermark Tab",
        .rows = ListRows() + LookRows() + PositionRows(),
        .records = {Working(LoadWork)},
        .opening = {.fits = {OnOpening}, .checkAfterFits = true},
        .onOpen = OnOpen,
        .onUpdate = SyncEntry,
        .onDefaults = OnDefaults,
        .onAccept = StoreWatermarks,
    };
    return popup;
}

bool IsColorWatermarkModel() {
    if (IsMonoVariant()) return false;
    return !IsUiVariantKey("_PRP_QUALTY_MFP_C") || CurrentModel().pCapabilities->nWatermarkColor != kTypeMono;
}

INT_PTR CALLBACK WatermarkDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(WatermarkEditPopup, window, message, wParam, lParam);
}

INT_PTR OpenWatermarkDlg(HWND parent, const PageContext* context) {
    return RunPopup(parent, IDD_WATERMARK_EDIT, WatermarkDlgProc, context);
}

}  // namespace orbelis::ui
