/*
 * Describes four child pages of the colour adjustment: matching, balance, other settings and
 * figures. The first three edit a working copy of the settings block that belongs to the object
 * chosen in the popup. LoadWork fills the copy when a page opens and whenever the popup activates
 * it; a row changes the copy, and StoreMember then writes that one member back into the settings.
 * If the object has no block, the rows that edit the copy are disabled. The page of figures writes
 * to the settings directly.
 */
#include "dproc/mfp/uni/popups/color_adjust_pages.h"

#include <cstring>

#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/adjusted_object.h"
#include "dproc/mfp/uni/frame/child_pages.h"
#include "dproc/mfp/uni/frame/rows.h"
#include "dproc/mfp/uni/frame/value_ranges.h"
#include "dproc/mfp/uni/popups/color_adjust_preview.h"
#include "dproc/mfp/uni/popups/stamp_choices.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/dialogs/color_adjust.h"

namespace orbelis::ui {
namespace {

using Member = FieldRef<ObjectColorAdjustment>;

constexpr ValueRange kBalanceRange{-9, 9};

using bitmaps::kBrightnessSample, bitmaps::kContrastSample, bitmaps::kSaturationSample;

// The copy of the settings that the page edits, and whether the settings have such a block for the object.
struct AdjustmentWork {
    // May be left over from an earlier object while addressed is 0, so readers test addressed
    // first.
    ObjectColorAdjustment values;
    uint8_t addressed;
};

AdjustmentWork& LocateWork(Dialog& page) {
    return page.Local<AdjustmentWork>();
}

// Runs again at each activation, because the mode or the object may have changed since. Without a
// block the old values stay in the copy and only the flag is cleared.
void LoadWork(Dialog& page) {
    AdjustmentWork& work = page.Working<AdjustmentWork>();
    const ObjectColorAdjustment* block = AdjustedObject(page.Settings(), page.Capabilities());
    work.addressed = block != nullptr;
    if (block) work.values = *block;
}

// Defaults give the block of the same object.
void DefaultWork(Dialog& page, AdjustmentWork& work) {
    // A copy of the defaults that is given the present mode and object, by which the block is
    // picked. With photos being edited and defaults that adjust all objects together, the block
    // would otherwise be the common one instead of that for photos.
    DocDMode defaults = page.Defaults().settings;
    defaults.ColorAdjustMFP.nMatchSettings = page.Settings().ColorAdjustMFP.nMatchSettings;
    defaults.ColorAdjustMFP.nMatchType = page.Settings().ColorAdjustMFP.nMatchType;
    const ObjectColorAdjustment* block = AdjustedObject(defaults, page.Capabilities());
    work.addressed = block != nullptr;
    // Copied by value, because the block lies in the local defaults, which end with this function.
    if (block) work.values = *block;
}

bool IsAddressed(Dialog& page) {
    return page.Working<AdjustmentWork>().addressed;
}

bool EditsText(const DocDMode& settings) {
    return AdjustsEachObject(settings) && settings.ColorAdjustMFP.nMatchType == kObjectText;
}

void CopyMember(const ObjectColorAdjustment& from, ObjectColorAdjustment& to, Member member) {
    // Moves only the bytes of one field, so its neighbours in the target block keep their values.
    // The offset must count from ObjectColorAdjustment, as MEMBER gives it, and not from
    // AdjustmentWork.
    std::memcpy(reinterpret_cast<uint8_t*>(&to) + member.offset,
                reinterpret_cast<const uint8_t*>(&from) + member.offset, member.size);
}

// Puts the member of the copy into the settings, and where `copied` into those of photos and figures too.
Action StoreMember(Member member, bool copied) {
    return [member, copied](Dialog& page) {
        const AdjustmentWork& work = page.Working<AdjustmentWork>();
        DocDMode& settings = page.Settings();
        // Looked up at each store instead of being kept from LoadWork, so the write goes to the
        // block that the settings name now.
        ObjectColorAdjustment* block = AdjustedObject(settings, page.Capabilities());
        if (!work.addressed || !block) return;
        CopyMember(work.values, *block, member);
        // The copies are made for text in the mode for each object, on models for which
        // KeepsTextCopies holds. A new matching type for text then lands in three blocks: that of
        // text, EachPhoto and EachEtcType2. The other members of those two stay as they were.
        if (!copied || !KeepsTextCopies(page.Capabilities()) || !EditsText(settings)) return;
        CopyMember(work.values, settings.ColorAdjustMFP.EachPhoto, member);
        CopyMember(work.values, settings.ColorAdjustMFP.EachEtcType2, member);
    };
}

// The popup shows this page again: its copy follows the settings.
void Refresh(Dialog& page) {
    // The load comes first; Update would otherwise show the values of the object that was edited
    // before.
    LoadWork(page);
    page.Update();
}

// A list of the block being edited shows no entry where the object has no such block. Without an entry, for that or
// for a stored value that none of its entries has, it stores nothing, and the page may still be left.
KeptWithoutSelection ObjectList(Combo list) {
    // Taken before the list is moved from. The list must have at least one setting, and the first
    // is the one that both callbacks use.
    const Setting setting = list.settings.front();
    return KeptWithoutSelection(std::move(list).Choice(
        [setting](Dialog& page, const OptionRecord& option) {
            // The flag is tested first, because Holds alone could select an entry from values left
            // over in the copy.
            return IsAddressed(page) && setting.Holds(page.Records(), option.nValue);
        },
        [setting](Dialog& page, const OptionRecord& option) { setting.Set(page.Records(), option.nValue); }));
}

// A row names its field twice: WORK locates it in the working copy for the control, MEMBER in the
// bare block for StoreMember. Both must name the same field, or a row would edit one value and
// store another.
#define WORK(member) RECORD_FIELD(AdjustmentWork, values.member)
#define MEMBER(member) RECORD_FIELD(ObjectColorAdjustment, member)

// The frame that the pages share: the working copy with its defaults, the reload on activation and
// the opening steps. The callers keep the result in a static, so lambdas in the rows must capture
// by value and not refer to locals.
DialogDescriptor PageOf(int id, std::string_view texts, Rows rows, Action onOpen = {}) {
    return {
        .kind = DialogKind::ChildPage,
        .id = id,
        .texts = texts,
        .rows = std::move(rows),
        .records = {Working(LocateWork, DefaultWork)},
        .opening = {.hint = false},
        .pageAnswers = {.onActivated = Refresh},
        .extendedCombos = false,
        .onOpen =
            [onOpen](Dialog& page) {
                UseTabTexture(page.Window());
                // Done before onOpen, which can then count on a filled copy.
                LoadWork(page);
                if (onOpen) onOpen(page);
            },
    };
}

// Colour matching

bool HidesSaturation(Dialog& page) {
    // The same case in which the popup fixes the mode and object and hides their controls.
    return IsColorQualityVariant() && page.Capabilities().bColorAdjust && page.Capabilities().nColorAdjustType == 3;
}

// On the plug-in's pages only the matching type is offered.
bool ShowsLevels(Dialog& page) {
    return IsKind0Page(page.Context());
}

bool ShowsMatchType(Dialog& page) {
    // Where the levels are absent the type is always offered; where they are present it goes away
    // on a mono model.
    return !ShowsLevels(page) || !IsMonoColorAdjustment(page.Capabilities());
}

ValueRange SaturationRange() {
    // Handed over as a function, so that IsLevelValid reads the range at the time of the check and
    // not when the table of edits is written.
    return CurrentModel().ranges.saturation;
}

// A number that the user has left in an edit must be a whole one within its range.
struct LevelEdit {
    int edit;
    RangeSource range;
    int message;
};

bool IsLevelValid(Dialog& page, const LevelEdit& level) {
    // A hidden or disabled edit passes, since the user could not correct it there.
    if (!IsWindowVisible(page.Control(level.edit)) || !IsWindowEnabled(page.Control(level.edit))) return true;
    BOOL parsed = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(page.Window(), level.edit, &parsed, TRUE));
    const ValueRange range = level.range();
    // Both ends of the range are accepted. GetDlgItemInt gives 0 for an empty or unreadable edit,
    // and 0 may lie within the range, so parsed has to be tested as well.
    if (parsed && value >= range.min && value <= range.max) return true;
    ShowRangeMessage(page.Window(), level.message, range);
    // The focus is set after the message, so the user returns to the edit at fault.
    SetDlgItemFocus(page.Window(), level.edit);
    return false;
}

// Before the matching type changes, what is typed beside it must be acceptable.
bool LevelsAreValid(Dialog& page) {
    for (const LevelEdit& level : {LevelEdit{IDC_MATCH_BRIGHTNESS, GetBrightnessRange, kMessageBrightnessRange},
                                   LevelEdit{IDC_MATCH_CONTRAST, GetContrastRange, kMessageContrastRange},
                                   LevelEdit{IDC_MATCH_SATURATION, SaturationRange, kMessageSaturationRange}}) {
        // Stops at the first bad edit, so the user gets one message at a time.
        if (!IsLevelValid(page, level)) return false;
    }
    return true;
}

struct LevelGroup {
    LevelControls controls;
    int stop;
};

Slider LevelRow(const LevelGroup& group, std::string_view feature, Setting setting, Member member, bool copied,
                RangeSource range, int message, int helpTopic) {
    // The slider writes to the working copy through setting; OnStored then carries the value on to
    // the settings. Without that second step the change would be lost at the next LoadWork.
    return LevelSlider(group.controls, feature, setting, std::move(range), message)
        .StopIcon(group.stop)
        .OnStored(StoreMember(member, copied))
        .EnabledIf(IsAddressed)
        .ShownIf(ShowsLevels)
        .Help(helpTopic);
}

// Each sample shows its own setting of the object, the other two at 0.
Picture SampleRow(int id, BitmapPair sample, int8_t ColorMatchSettings::*level) {
    // The pointer to member decides both which level is read and which argument it becomes: for
    // contrast at 12 the preview gets 0, 12, 0. Both captures are by value, as the row outlives
    // this call.
    return Picture(id,
                   [sample, level](Dialog& page, const DRAWITEMSTRUCT& item) {
                       // Erased before the flag is tested, so that no older sample stays visible
                       // when there is nothing to draw.
                       EraseStatic(item);
                       const AdjustmentWork& work = page.Working<AdjustmentWork>();
                       if (!work.addressed) return;
                       const int value = work.values.Match.*level;
                       const bool brightness = level == &ColorMatchSettings::nBrightness;
                       const bool contrast = level == &ColorMatchSettings::nContrast;
                       DrawColorAdjustPreview(sample.image, sample.mask, brightness ? value : 0, contrast ? value : 0,
                                              !brightness && !contrast ? value : 0, item);
                   })
        .ShownIf(ShowsLevels);
}

constexpr LevelGroup kBrightness{
    {IDC_MATCH_BRIGHTNESS_LABEL, IDC_MATCH_BRIGHTNESS_TRACKBAR, IDC_MATCH_BRIGHTNESS_MIN, IDC_MATCH_BRIGHTNESS_MAX,
     IDC_MATCH_BRIGHTNESS, IDC_MATCH_BRIGHTNESS_SPINNER, IDC_MATCH_BRIGHTNESS_LINE},
    IDC_MATCH_BRIGHTNESS_STOP};
constexpr LevelGroup kContrast{
    {IDC_MATCH_CONTRAST_LABEL, IDC_MATCH_CONTRAST_TRACKBAR, IDC_MATCH_CONTRAST_MIN, IDC_MATCH_CONTRAST_MAX,
     IDC_MATCH_CONTRAST, IDC_MATCH_CONTRAST_SPINNER, IDC_MATCH_CONTRAST_LINE},
    IDC_MATCH_CONTRAST_STOP};
constexpr LevelGroup kSaturation{
    {IDC_MATCH_SATURATION_LABEL, IDC_MATCH_SATURATION_TRACKBAR, IDC_MATCH_SATURATION_MIN, IDC_MATCH_SATURATION_MAX,
     IDC_MATCH_SATURATION, IDC_MATCH_SATURATION_SPINNER, IDC_MATCH_SATURATION_LINE},
    IDC_MATCH_SATURATION_STOP};

// For text, the matching type, brightness and contrast are passed on to photos and figures where
// the model keeps copies; saturation is stored for the edited object alone.
Rows MatchingRows() {
    return {
        ObjectList(
            Combo(IDC_MATCH_TYPE, "ColAdj_ColorMatchType", WORK(Match.nType), ModelOptions("ColAdj_ColorMatchType"))
                .IconItems()
                .Label(IDC_MATCH_TYPE_LABEL)
                .StopIcon(IDC_MATCH_TYPE_STOP)
                .Confirm(LevelsAreValid)
                .OnStored(StoreMember(MEMBER(Match.nType), true))
                .EnabledIf(IsAddressed)
                .ShownIf(ShowsMatchType)
                .Help(6180)),
        LevelRow(kBrightness, "ColAdj_Brightness", WORK(Match.nBrightness), MEMBER(Match.nBrightness), true,
                 GetBrightnessRange, kMessageBrightnessRange, 6190),
        LevelRow(kContrast, "ColAdj_Contrast", WORK(Match.nContrast), MEMBER(Match.nContrast), true, GetContrastRange,
                 kMessageContrastRange, 6310),
        LevelRow(kSaturation, "ColAdj_Saturation", WORK(Match.nSaturation), MEMBER(Match.nSaturation), false,
                 SaturationRange, kMessageSaturationRange, 6320)
            .ShownIf([](Dialog& page) {
                // Includes ShowsLevels itself, so it is complete without the condition that
                // LevelRow sets.
                return ShowsLevels(page) && !HidesSaturation(page) && !IsMonoColorAdjustment(page.Capabilities());
            }),
        SampleRow(IDC_MATCH_BRIGHTNESS_SAMPLE, kBrightnessSample, &ColorMatchSettings::nBrightness),
        SampleRow(IDC_MATCH_CONTRAST_SAMPLE, kContrastSample, &ColorMatchSettings::nContrast),
        SampleRow(IDC_MATCH_SATURATION_SAMPLE, kSaturationSample, &ColorMatchSettings::nSaturation)
            .ShownIf([](Dialog& page) {
                // The same condition as for the saturation slider, so that the sample does not
                // appear without it; the two have to change together.
                return ShowsLevels(page) && !HidesSaturation(page) && !IsMonoColorAdjustment(page.Capabilities());
            }),
    };
}

// Colour balance

struct BalanceGroup {
    LevelControls controls;
    // The control that shows the colour, and the id of the bitmap drawn in it.
    int picture, chip;
};

constexpr BalanceGroup kCyan{
    {IDC_CYAN_LABEL, IDC_CYAN_TRACKBAR, IDC_CYAN_MIN, IDC_CYAN_MAX, IDC_CYAN, IDC_CYAN_SPINNER, IDC_CYAN_LINE},
    IDC_CYAN_PICTURE,
    bitmaps::kBalanceCyan};
constexpr BalanceGroup kMagenta{{IDC_MAGENTA_LABEL, IDC_MAGENTA_TRACKBAR, IDC_MAGENTA_MIN, IDC_MAGENTA_MAX, IDC_MAGENTA,
                                 IDC_MAGENTA_SPINNER, IDC_MAGENTA_LINE},
                                IDC_MAGENTA_PICTURE,
                                bitmaps::kBalanceMagenta};
constexpr BalanceGroup kYellow{{IDC_YELLOW_LABEL, IDC_YELLOW_TRACKBAR, IDC_YELLOW_MIN, IDC_YELLOW_MAX, IDC_YELLOW,
                                IDC_YELLOW_SPINNER, IDC_YELLOW_LINE},
                               IDC_YELLOW_PICTURE,
                               bitmaps::kBalanceYellow};
constexpr BalanceGroup kBlack{
    {IDC_BLACK_LABEL, IDC_BLACK_TRACKBAR, IDC_BLACK_MIN, IDC_BLACK_MAX, IDC_BLACK, IDC_BLACK_SPINNER, IDC_BLACK_LINE},
    IDC_BLACK_PICTURE,
    bitmaps::kBalanceBlack};

Slider BalanceRow(const BalanceGroup& group, std::string_view feature, Setting setting, Member member, int message,
                  int helpTopic) {
    // StoreMember gets false, so a balance set for text stays with text: magenta at -9, the lowest
    // value allowed, changes one block and leaves photos and figures alone.
    return LevelSlider(
               group.controls, feature, setting, [] { return kBalanceRange; }, message)
        .OnStored(StoreMember(member, false))
        .EnabledIf(IsAddressed)
        .Help(helpTopic);
}

Picture ChipRow(const BalanceGroup& group, int helpTopic) {
    // Takes the help topic of its slider, so that the picture and the controls lead to the same
    // help, such as 6220 for cyan.
    return Picture(group.picture, BitmapPair{group.chip, 0}, Placement::TopCentre).Help(helpTopic);
}

// Whenever its page is shown the balance can be set, with its colour pictures beside it: a page shown with all of
// its controls disabled would leave the user nothing to do there.
Rows BalanceRows() {
    return {
        BalanceRow(kCyan, "ColAdj_Cyan", WORK(Balance.nCyan), MEMBER(Balance.nCyan), kMessageCyanRange, 6220)
            .StopIcon(IDC_BALANCE_STOP),
        BalanceRow(kMagenta, "ColAdj_Magenta", WORK(Balance.nMagenta), MEMBER(Balance.nMagenta), kMessageMagentaRange,
                   6230),
        BalanceRow(kYellow, "ColAdj_Yellow", WORK(Balance.nYellow), MEMBER(Balance.nYellow), kMessageYellowRange, 6240),
        BalanceRow(kBlack, "ColAdj_Black", WORK(Balance.nBlack), MEMBER(Balance.nBlack), kMessageBlackRange, 6250),
        ChipRow(kCyan, 6220),
        ChipRow(kMagenta, 6230),
        ChipRow(kYellow, 6240),
        ChipRow(kBlack, 6250),
    };
}

// The other settings

bool HasSecondScreen(Dialog& page) {
    // The same case as in HidesSaturation: where the list for the second screen appears, the
    // saturation on the matching page is gone.
    return IsColorQualityVariant() && page.Capabilities().bColorAdjust && page.Capabilities().nColorAdjustType == 3;
}

bool ShowsPureBlack(Dialog& page) {
    return !IsMonoColorAdjustment(page.Capabilities());
}

bool ShowsSmoothing(Dialog& page) {
    // Smoothing and the second screen are not shown together.
    if (HasSecondScreen(page)) return false;
    const DocDMode& settings = page.Settings();
    const int object = settings.ColorAdjustMFP.nMatchType;
    // One of three things is enough: the model has the flag, one adjustment serves all objects, or
    // the object is neither text nor photo and the model has no figure adjustment of its own. With
    // photos chosen in the mode for each object and the flag unset, the list is hidden.
    return page.Capabilities().bColAdj_Smoothing || !AdjustsEachObject(settings) ||
           (!HasOwnFigureAdjustment(page.Capabilities()) && object != kObjectText && object != kObjectPhoto);
}

// Text keeps its own smoothing.
bool MaySmooth(Dialog& page) {
    // On models with bColAdj_Smoothing the list can thus be visible for text and yet disabled.
    return IsAddressed(page) && !EditsText(page.Settings());
}

Rows OtherRows() {
    // Pure black is the one setting here that text passes on to photos and figures. The second
    // screen can be changed for text alone, which is also the object that the popup sets where
    // that list is shown.
    return {
        ObjectList(Combo(IDC_PURE_BLACK, "ColAdj_PureBlack", WORK(Others.nPureBlack), ModelOptions("ColAdj_PureBlack"))
                       .IconItems()
                       .Label(IDC_PURE_BLACK_LABEL)
                       .StopIcon(IDC_PURE_BLACK_STOP)
                       .OnStored(StoreMember(MEMBER(Others.nPureBlack), true))
                       .EnabledIf(IsAddressed)
                       .ShownIf(ShowsPureBlack)
                       .Help(6260)),
        ObjectList(Combo(IDC_SCREEN, "ColAdj_Screen", WORK(Others.nScreen), ModelOptions("ColAdj_Screen"))
                       .IconItems()
                       .Label(IDC_SCREEN_LABEL)
                       .OnStored(StoreMember(MEMBER(Others.nScreen), false))
                       .EnabledIf(IsAddressed)
                       .Help(6270)),
        ObjectList(Combo(IDC_SECOND_SCREEN, "ColAdj_Screen2", WORK(Others.nScreen2), ModelOptions("ColAdj_Screen2"))
                       .IconItems()
                       .Label(IDC_SECOND_SCREEN_LABEL)
                       .OnStored(StoreMember(MEMBER(Others.nScreen2), false))
                       .EnabledIf([](Dialog& page) { return IsAddressed(page) && EditsText(page.Settings()); })
                       .ShownIf(HasSecondScreen)
                       .Help(6721)),
        ObjectList(
            Combo(IDC_OBJECT_SMOOTHING, "ColAdj_Smoothing", WORK(Others.nSmoothing), ModelOptions("ColAdj_Smoothing"))
                .IconItems()
                .Label(IDC_OBJECT_SMOOTHING_LABEL)
                .StopIcon(IDC_OBJECT_SMOOTHING_STOP)
                .OnStored(StoreMember(MEMBER(Others.nSmoothing), false))
                .EnabledIf(MaySmooth)
                .ShownIf(ShowsSmoothing)
                .Help(6280)),
    };
}

// What figures follow, on models where they have no settings of their own

bool EditsFigures(Dialog& page) {
    const DocDMode& settings = page.Settings();
    // A stored value above kObjectFigure counts as figures here as well.
    return AdjustsEachObject(settings) && settings.ColorAdjustMFP.nMatchType >= kObjectFigure;
}

Rows FigureRows() {
    // These lists write straight into EachEtc of the settings, so they need neither the working
    // copy nor StoreMember. DefaultsIf ties their defaults to figures being the edited object, so
    // that Defaults for text or photos is not meant for them.
    return {
        KeptWithoutSelection(Combo(IDC_FIGURE_MATCH, "ColAdj_MatchBalance",
                                   DOC_FIELD(ColorAdjustMFP.EachEtc.nMatchBalance), ModelOptions("ColAdj_MatchBalance"))
                                 .IconItems()
                                 .Label(IDC_FIGURE_MATCH_LABEL)
                                 .DefaultsIf(EditsFigures)
                                 .Help(6290)),
        KeptWithoutSelection(Combo(IDC_FIGURE_SCREEN, "ColAdj_ScreenSmooth",
                                   DOC_FIELD(ColorAdjustMFP.EachEtc.nScreenSmooth), ModelOptions("ColAdj_ScreenSmooth"))
                                 .IconItems()
                                 .Label(IDC_FIGURE_SCREEN_LABEL)
                                 .DefaultsIf(EditsFigures)
                                 .Help(6300)),
    };
}

#undef WORK
#undef MEMBER

}  // namespace

bool AdjustsEachObject(const DocDMode& settings) {
    // The mode alone decides. While this is false, nMatchType may still hold an object, which is
    // then not the one being edited.
    return settings.ColorAdjustMFP.nMatchSettings == kAdjustEachObject;
}

bool IsColorQualityVariant() {
    // Either key will do, whereas the mono test below accepts the first one alone.
    return IsUiVariantKey("_PRP_QUALTY_MFP_C") || IsUiVariantKey("_PRP_QUALTY_PRN_C");
}

bool IsMonoColorAdjustment(const ModelCapabilities& capabilities) {
    // The flag of the model is not enough: without this key the adjustment counts as colour even
    // when the flag is set.
    return IsUiVariantKey("_PRP_QUALTY_MFP_C") && capabilities.bColorAdjustMono;
}

const DialogDescriptor& ColorMatchingPage() {
    // Built at the first call and kept for the life of the process. Windows of this page share it,
    // so the values being edited live in the AdjustmentWork of the window and not here.
    static const DialogDescriptor page = PageOf(IDD_COLOR_MATCHING_PAGE, "ColAdj_ColMatching", MatchingRows());
    return page;
}

const DialogDescriptor& ColorBalancePage() {
    static const DialogDescriptor page = PageOf(IDD_COLOR_BALANCE_PAGE, "ColAdj_ColBalance", BalanceRows());
    return page;
}

const DialogDescriptor& ColorOtherPage() {
    static const DialogDescriptor page = PageOf(IDD_COLOR_OTHER_PAGE, "ColAdj_ColOther", OtherRows());
    return page;
}

const DialogDescriptor& ColorFigurePage() {
    static const DialogDescriptor page = PageOf(IDD_COLOR_FIGURE_PAGE, "Dummy", FigureRows());
    return page;
}

INT_PTR CALLBACK ColAdjMatchingPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ColorMatchingPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK ColAdjBalancePageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ColorBalancePage, window, message, wParam, lParam);
}

INT_PTR CALLBACK ColAdjOtherPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RunDialogMessage(ColorOtherPage, window, message, wParam, lParam);
}

INT_PTR CALLBACK ColAdjEachPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Serves the page of figures both as a tab and alone in the frame of the popup.
    return RunDialogMessage(ColorFigurePage, window, message, wParam, lParam);
}

}  // namespace orbelis::ui
