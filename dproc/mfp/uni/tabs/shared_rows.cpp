/*
 * Builds the dialog rows for finishing, covers, inserters, copies, print quality, stamps and
 * patterns, which pages join into their descriptors. A row ties a control to a feature name and,
 * unless it only opens a popup, to a field of the settings, and carries its conditions and actions
 * as callbacks. The callbacks are handed their dialog when they run, so a builder needs none. They
 * work together through page.Settings(): an action writes a field there, and the condition of
 * another row reads it. The remaining exported functions are rules on the same settings, some hung
 * on rows here and all open to a page to call.
 */
#include "dproc/mfp/uni/tabs/shared_rows.h"

#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/constraints/fixed_hints.h"
#include "dproc/mfp/uni/constraints/resolution_classes.h"
#include "dproc/mfp/uni/frame/core_items.h"
#include "dproc/mfp/uni/frame/messages.h"
#include "dproc/mfp/uni/frame/option_marks.h"
#include "dproc/mfp/uni/frame/watermark_fit.h"
#include "dproc/mfp/uni/popups/carbon_copy.h"
#include "dproc/mfp/uni/popups/color_adjust.h"
#include "dproc/mfp/uni/popups/device_color_settings.h"
#include "dproc/mfp/uni/popups/fonts.h"
#include "dproc/mfp/uni/popups/icm.h"
#include "dproc/mfp/uni/popups/mono_image_adjust.h"
#include "generated/text_ids.h"
#include "resources/dialogs/quality.h"
#include "resources/dialogs/shared_controls.h"

namespace orbelis::ui {
namespace {

using Capabilities = ModelCapabilities;

// The table of these two features depends on whether the driver or the device prints the cover.
OptionSource FeatureOptions(std::string_view feature) {
    // The lookup runs when the list is asked for, not when the row is built. The lambda keeps only
    // a view of the name, so the text must outlive the row, as the literals passed below do. The
    // feature must be in the model's options, since the result is dereferenced directly.
    return [feature](Dialog& dialog) { return OptionList(*dialog.Model().options.FindFeature(feature)); };
}

// Outside kind 0 pages, sheets can be interleaved only into a single copy or into collated ones.
// Three uncollated copies give false; one copy, or three collated, give true. On a kind 0 page the
// copies do not matter.
bool CanInterleave(Dialog& dialog) {
    return IsKind0Page(dialog.Context()) || dialog.Settings().nCopies <= 1 || dialog.Settings().bCollate;
}

// The stored switch can still be on while the rules have greyed its check box, so both are asked.
// The answer depends on the state of the window, so the check must be enabled or disabled before
// the rows that use this condition are. IsWindowEnabled gives FALSE for a null handle, which turns
// the dependent lists off as well.
bool HasBackCover(Dialog& page) {
    return page.Settings().bBackCover && IsWindowEnabled(page.Control(IDC_BACK_COVER));
}

// The same double test as HasBackCover, for a check and setting of the caller's choice. The IsOn
// condition is made once and kept in the lambda; the window is asked only when the setting is on.
Condition IsUsableAndOn(int checkId, Setting setting) {
    return [checkId, on = IsOn(setting)](Dialog& page) { return on(page) && IsWindowEnabled(page.Control(checkId)); };
}

// Where the driver interleaves the transparencies, the last pass of the rules decides.
bool MayInterleave(Dialog& page) {
    // Without bOHPPrint the first test settles it and the switch stays usable; the rules are asked
    // only for a model that has the flag.
    return !page.Capabilities().bOHPPrint || IsInterleavePermitted(page.Model());
}

// A booklet's covers are one sheet, which comes from one tray.
void FollowFrontTrayInBooklet(Dialog& page) {
    // The back tray is written even while the back cover is off, so it already matches when that
    // cover is switched on.
    DocDMode& settings = page.Settings();
    if (IsBookletDuplex(settings.nDuplex)) settings.nBackCoverTray = settings.nFrontCoverTray;
}

// Copies need a tray to come from: when the switch stands on after the rules and has none, the popup asks for one,
// and leaving it undoes the switch whole, with whatever the rules have made of it.
bool ChooseCopyTrays(Dialog& dialog) {
    // The popup's result is final: once it is confirmed, the trays are not tested a second time
    // here.
    const CarbonCopySettings& copies = dialog.Settings().CarbonCopyTBL;
    if (!copies.bCarbonCopy || HasCopyTray(copies) || dialog.OpenPopup(OpenCarbonCopyDlg, PopupPictures::Live))
        return true;
    // Reached only when the popup was left without confirming, so the message explains why the
    // switch goes off again.
    ShowMessageStrBox(dialog.Window(), kMessageDriverCaption, kMessageCopyTraysGone, MB_ICONWARNING);
    return false;
}

// Carbon copies that are off take the printer's own order and trays.
void TakeDefaultCopyTrays(Dialog& page) {
    // The whole record is replaced first and the switch cleared afterwards. In the other order,
    // defaults with carbon copies on would switch them on again.
    CarbonCopySettings& copies = page.Settings().CarbonCopyTBL;
    copies = page.Defaults().settings.CarbonCopyTBL;
    copies.bCarbonCopy = 0;
}

// Spreads the chosen list value over every place that holds the resolution: the driver's own
// settings, the public DEVMODE and the selected option. An entry of 1200 by 600, for example, sets
// nResoH and dmPrintQuality to 1200, and nResoV and dmYResolution to 600.
void StoreResolution(Dialog& dialog) {
    DocDMode& settings = dialog.Settings();
    const ResolutionEntry* resolution = FindOptionByValue(dialog.Capabilities().pResolutionList, settings.byResolution);
    // A value that the model does not list changes nothing, so the stored dots per inch and colour
    // depth still belong together.
    if (!resolution) return;
    settings.nResoH = resolution->nHorizontal;
    settings.nResoV = resolution->nVertical;
    settings.nBitsPixel = resolution->nColorDepth;
    // The public part carries the same resolution for the application: a positive dmPrintQuality
    // is the horizontal dots per inch, and dmYResolution the vertical. Without a public DEVMODE
    // this step is skipped, but the option below is still selected.
    if (DEVMODEW* devMode = GetPagePublicDevMode(dialog.Context())) {
        devMode->dmPrintQuality = resolution->nHorizontal;
        devMode->dmYResolution = resolution->nVertical;
    }
    // This takes the list value, not the dots per inch written to dmPrintQuality above.
    SetOptItemSelByPubId(dialog.Context(), DMPUB_PRINTQUALITY, settings.byResolution);
}

bool IsGrayscale(Dialog& page) {
    return page.Settings().nColorMode == kColorModeGrayscale;
}

// A model that compresses only in colour offers no compression for grayscale on the own block.
bool CompressesImages(Dialog& page) {
    // Three things must meet before compression is refused: a kind 0 page, a compression type of 1
    // or 2, and grayscale. Type 1 in grayscale on such a page gives false; the same model in
    // colour, or on another page, gives true.
    const int type = page.Capabilities().nImageCompression;
    return !IsKind0Page(page.Context()) || (type != 1 && type != 2) || !IsGrayscale(page);
}

// An overlay form prints only at a resolution of its own class, so a change of class lets go of the chosen forms.
// With a watermark on the plug-in's pages the fit decides instead.
void OnResolutionChosen(Dialog& page) {
    // The class must be read before Change, which may replace the resolution it is worked out
    // from. Read afterwards, it would equal the new class and the forms would never be released.
    const ResolutionClass before = GetSelectedResolutionClass(page.Capabilities(), page.Settings());
    if (!page.Change(IDC_RESOLUTION)) return;
    DocDMode& settings = page.Settings();
    // On these pages the watermark fit runs from the OnStored action of ResolutionRow.
    if (!IsKind0Page(page.Context()) && settings.bWmk) return;
    const int overlays = page.Capabilities().nOverlay_DlgType;
    // Other overlay types keep their forms whatever the resolution.
    if (overlays != kSoftOverlay && overlays != kSoftAndPrinter2Overlay) return;
    // A move between two resolutions of one class keeps the forms; only a different class clears
    // both form positions.
    if (GetSelectedResolutionClass(page.Capabilities(), settings) == before) return;
    settings.nFormListPos = kNoForm;
    settings.nFormListPos2p = kNoForm;
}

// A colour setting that the rules forbid has the warning sign before its text.
void PaintColorSettingLine(Dialog& page, const DRAWITEMSTRUCT& item, const ListLine& line) {
    // The option is looked up at each painting, so the sign follows its present mark. A key that
    // is no longer among the options is drawn as text without an icon.
    const OptionRecord* option = FindOptionByValue(page.Model().options["ColorSetting"], line.key);
    DrawSystemIconTextFixed(item, option ? MarkIconOf(*option) : kNoIcon, line.text);
}

// The option's value goes along as the key of the line, by which PaintColorSettingLine finds the
// option again.
std::vector<ListLine> ColorSettingLines(Dialog& page) {
    std::vector<ListLine> lines;
    for (const OptionRecord& option : page.Model().options["ColorSetting"]) {
        lines.push_back({option.szText, option.nValue});
    }
    return lines;
}

// The details of the colour setting that the system matches. The device's own colour settings are the device
// library's.
INT_PTR OpenColorDetail(HWND parent, const PageContext* context) {
    // The matching is read from the settings of the context at the moment of the click. A missing
    // record, or a matching with no details, gives 0 and opens nothing.
    const DocDMode* settings = GetSettingsRecord(context);
    if (!settings) return 0;
    if (settings->nColorMatch == kColorMatchCustom) return OpenDeviceColorSettingDlg(parent, context);
    return settings->nColorMatch == kColorMatchIcm ? OpenIcmDlg(parent, context) : 0;
}

// Where the variant key is set, the button's popup is not opened and the result is 0, as if there
// were nothing to show.
INT_PTR OpenImageAdjustment(HWND parent, const PageContext* context) {
    return IsUiVariantKey("_DLG_CLRADJ_DISABLE") ? 0 : OpenMonoImageAdjustDlg(parent, context);
}

// The same key governs this popup and the monochrome one, so a variant that sets it turns off
// both.
INT_PTR OpenColorAdjustment(HWND parent, const PageContext* context) {
    return IsUiVariantKey("_DLG_CLRADJ_DISABLE") ? 0 : OpenColorAdjustDlg(parent, context);
}

// Both conditions count: a slot that has not been reported gets no asterisk and may be listed
// without a name.
bool IsReportedSlot(const OptionRecord& option) {
    return option.bDeviceSlot && option.bReported;
}

// A list that mixes fixed options with slots of the device. A reported slot named "Draft" is shown
// as "*Draft", and a reported slot without a name is left out, as it would be a bare asterisk.
// Options that are not reported slots pass the filter whatever their text.
Combo DeviceListRow(int comboId, std::string_view feature, Setting setting, TableName table) {
    return Combo(comboId, feature, setting, ModelOptions(table))
        .Only([](Dialog&, const OptionRecord& option) { return !IsReportedSlot(option) || !option.szText.empty(); })
        .ItemText(
            [](Dialog&, const OptionRecord& option) { return (IsReportedSlot(option) ? L"*" : L"") + option.szText; });
}

// A tray with its label, which either goes with the list or stays usable while the list is not.
Rows TrayWithLabel(Combo tray, int labelId, TrayLabels labels) {
    // With Stay the label becomes a row of its own, so disabling the list does not reach it.
    // Braces are evaluated from left to right, so the feature and help topic are read before the
    // tray is moved; the caption has to stay first.
    if (labels == TrayLabels::Stay) return {Caption(labelId, tray.feature).Help(tray.helpTopic), std::move(tray)};
    return {std::move(tray).Label(labelId)};
}

// The pictures of the lists go by the option alone.
OfOption<ItemPicture> PictureOf(ItemPicture (*picture)(const OptionRecord&)) {
    return [picture](Dialog&, const OptionRecord& option) { return picture(option); };
}

}  // namespace

// The mode lists of staple and punch go by the stored switch alone, not by whether its check box
// is enabled. The caller supplies what follows a change of the staple switch; the other switches
// have no action here.
Rows FinishingRows(const Action& onStapleChanged) {
    return {
        Check(IDC_STAPLE, "Staple", DOC_FIELD(bStaple))
            .StopIcon(IDC_STAPLE_STOP)
            .OnChanged(onStapleChanged)
            .Help(12190),
        Combo(IDC_STAPLE_MODE, "Staple_op", DOC_FIELD(nStapleMode), CapabilityList(&Capabilities::pStapleList))
            .IconItems()
            .EnabledIf(IsOn(DOC_FIELD(bStaple)))
            .Help(12190),
        Check(IDC_PUNCH, "HolePunch", DOC_FIELD(bPunch)).StopIcon(IDC_PUNCH_STOP).Help(12200),
        Combo(IDC_PUNCH_MODE, "HolePunch_op", DOC_FIELD(nPunchNum), CapabilityList(&Capabilities::pHolePunchList))
            .IconItems()
            .EnabledIf(IsOn(DOC_FIELD(bPunch)))
            .Help(12200),
        Check(IDC_CENTER_STAPLE, "CenterStaple", DOC_FIELD(bCenterStapleFold))
            .StopIcon(IDC_CENTER_STAPLE_STOP)
            .Help(12210),
        Check(IDC_CENTER_ERASE, "CenterErase", DOC_FIELD(bCenterErase)).StopIcon(IDC_CENTER_ERASE_STOP).Help(12215),
        Combo(IDC_OUTPUT_TRAY, "OutputTray", DOC_FIELD(nOutBin), CapabilityList(&Capabilities::pOutputTrayList))
            .IconItems()
            .Label(IDC_OUTPUT_TRAY_LABEL)
            .StopIcon(IDC_OUTPUT_TRAY_STOP)
            .Help(12280),
        Combo(IDC_OUTPUT_ORDER, "OutputOrder", DOC_FIELD(nOutputMode), CapabilityList(&Capabilities::pOutputOrderList))
            .IconItems()
            .Label(IDC_OUTPUT_ORDER_LABEL)
            .StopIcon(IDC_OUTPUT_ORDER_STOP)
            .Help(12290),
    };
}

// The flags come from the settings as they stand at the call, so a later change of the finishing
// settings needs another call.
void MarkFinisherConflicts(Dialog& page) {
    UpdateFinisherOptionFlags(page.Capabilities(), page.Settings());
}

// In a booklet two actions keep the back tray equal to the front one: switching the front cover,
// and choosing its tray. Moving the front tray from 1 to 2 thus sets the back tray to 2. With both
// covers on, the back list also takes no input, so the user cannot part them. The back lists
// depend on the check box being enabled as well, the front lists only on the setting.
Rows CoverSheetRows(TrayLabels labels) {
    return Rows{
               Check(IDC_FRONT_COVER, "FrontCover", DOC_FIELD(bFrontCover))
                   .StopIcon(IDC_FRONT_COVER_STOP)
                   .OnChanged(GiveBookletBackCoverTheFrontTray)
                   .Help(3010),
               Combo(IDC_FRONT_COVER_MODE, "FrontCover_op", DOC_FIELD(nFrontCoverMode), FeatureOptions("FrontCover_op"))
                   .PictureItems(PictureOf(FrontCoverModePicture))
                   .EnabledIf(IsOn(DOC_FIELD(bFrontCover)))
                   .Help(3010),
           } +
           TrayWithLabel(Combo(IDC_FRONT_COVER_TRAY, "FCoverTray", DOC_FIELD(nFrontCoverTray),
                               CapabilityList(&Capabilities::pFCoverTrayList))
                             .IconItems()
                             .StopIcon(IDC_FRONT_COVER_TRAY_STOP)
                             .EnabledIf(IsOn(DOC_FIELD(bFrontCover)))
                             .OnChanged(FollowFrontTrayInBooklet)
                             .Help(3020),
                         IDC_FRONT_COVER_TRAY_LABEL, labels) +
           Rows{
               Check(IDC_BACK_COVER, "BackCover", DOC_FIELD(bBackCover)).StopIcon(IDC_BACK_COVER_STOP).Help(3030),
               Combo(IDC_BACK_COVER_MODE, "BackCover_op", DOC_FIELD(nBackCoverMode), FeatureOptions("BackCover_op"))
                   .PictureItems(PictureOf(BackCoverModePicture))
                   .EnabledIf(HasBackCover)
                   .Help(3030),
           } +
           TrayWithLabel(Combo(IDC_BACK_COVER_TRAY, "BCoverTray", DOC_FIELD(nBackCoverTray),
                               CapabilityList(&Capabilities::pBCoverTrayList))
                             .IconItems()
                             .StopIcon(IDC_BACK_COVER_TRAY_STOP)
                             .EnabledIf(HasBackCover)
                             // The label still names the back cover's tray, which a booklet takes from the front cover.
                             .InputEnabledIf(std::not_fn(SharesBookletCoverTray))
                             .Help(3040),
                         IDC_BACK_COVER_TRAY_LABEL, labels);
}

// MayInterleave governs the switch only; the mode and tray lists follow the stored bOHP.
Rows InterleaveRows(TrayLabels labels) {
    return Rows{
               Check(IDC_OHP, "OHP_Interleave", DOC_FIELD(bOHP))
                   .StopIcon(IDC_OHP_STOP)
                   .EnabledIf(MayInterleave)
                   .Help(3070),
               Combo(IDC_OHP_MODE, "OHP_Interleave_op", DOC_FIELD(nOHPMode),
                     CapabilityList(&Capabilities::pOHP_InterleaveList))
                   .PictureItems(PictureOf(OhpModePicture))
                   .EnabledIf(IsOn(DOC_FIELD(bOHP)))
                   .Help(3070),
           } +
           TrayWithLabel(
               Combo(IDC_OHP_TRAY, "OHPIntTray", DOC_FIELD(nOHPTray), CapabilityList(&Capabilities::pOHPIntTrayList))
                   .IconItems()
                   .StopIcon(IDC_OHP_TRAY_STOP)
                   .EnabledIf(IsOn(DOC_FIELD(bOHP)))
                   .Help(3080),
               IDC_OHP_TRAY_LABEL, labels);
}

// The two actions cover the two directions of the switch: ChooseCopyTrays sees to a tray when it
// is on, ResetUnusedCarbonCopy restores the defaults when it is off.
Rows CarbonCopyRows() {
    return {
        Check(IDC_CARBON_COPY, "CarbonCopy", DOC_FIELD(CarbonCopyTBL.bCarbonCopy))
            .StopIcon(IDC_CARBON_COPY_STOP)
            .ConfirmAfterCheck(ChooseCopyTrays)
            .OnChanged(ResetUnusedCarbonCopy)
            .Help(3420),
        PopupButton(IDC_CARBON_COPY_DETAILS, "CarbonCopyDetail", OpenCarbonCopyDlg)
            .ShowsLiveSettings()
            .EnabledIf(IsOn(DOC_FIELD(CarbonCopyTBL.bCarbonCopy)))
            .Help(3421),
    };
}

Rows CoverRows() {
    return CoverSheetRows(TrayLabels::FollowTheirLists) + InterleaveRows(TrayLabels::FollowTheirLists) +
           CarbonCopyRows();
}

// A tray list needs its check both on and enabled. With bPIFCover at 1 but the front check greyed
// by the rules, the front tray list is greyed too, though the setting remains. The caller decides
// what a change of either cover brings about.
Rows InserterRows(const Action& onFrontChanged, const Action& onBackChanged) {
    return {
        Check(IDC_INSERT_FRONT, "PIFrontCover", DOC_FIELD(CoverMFP.bPIFCover))
            .StopIcon(IDC_INSERT_FRONT_STOP)
            .OnChanged(onFrontChanged)
            .Help(3120),
        Combo(IDC_INSERT_FRONT_TRAY, "PIFrontCover_op", DOC_FIELD(CoverMFP.nPIFCoverTray),
              CapabilityList(&Capabilities::pPIFrontCoverList))
            .IconItems()
            .EnabledIf(IsUsableAndOn(IDC_INSERT_FRONT, DOC_FIELD(CoverMFP.bPIFCover)))
            .Help(3120),
        Check(IDC_INSERT_BACK, "PIBackCover", DOC_FIELD(CoverMFP.bPIBCover))
            .StopIcon(IDC_INSERT_BACK_STOP)
            .OnChanged(onBackChanged)
            .Help(3130),
        Combo(IDC_INSERT_BACK_TRAY, "PIBackCover_op", DOC_FIELD(CoverMFP.nPIBCoverTray),
              CapabilityList(&Capabilities::pPIBackCoverList))
            .IconItems()
            .EnabledIf(IsUsableAndOn(IDC_INSERT_BACK, DOC_FIELD(CoverMFP.bPIBCover)))
            .Help(3130),
    };
}

// Returns true only when it has really switched the interleave off. The order of the tests
// matters: the exchange clears bOHP, so it must come last, after the page is known to have the
// control and the copies to forbid interleaving. Three uncollated copies with bOHP at 1 give true
// and leave 0; a second call gives false.
bool DropOhpUnlessCollated(Dialog& page) {
    return page.Control(IDC_OHP_MODE) && !CanInterleave(page) && std::exchange(page.Settings().bOHP, 0) != 0;
}

// The model must make booklets and both covers, and the job must use all three. If one is missing,
// the back cover keeps a tray of its own and its list takes input.
bool SharesBookletCoverTray(Dialog& page) {
    const ModelCapabilities& model = page.Capabilities();
    const DocDMode& settings = page.Settings();
    return model.bBookletPrint && model.bFCoverPrint && model.bBCoverPrint && IsBookletDuplex(settings.nDuplex) &&
           settings.bFrontCover && settings.bBackCover;
}

// Unlike SharesBookletCoverTray, this does not ask for the back cover to be on, so its tray is
// already right when the user adds it.
void GiveBookletBackCoverTheFrontTray(Dialog& page) {
    const ModelCapabilities& model = page.Capabilities();
    DocDMode& settings = page.Settings();
    if (model.bBookletPrint && model.bFCoverPrint && model.bBCoverPrint && IsBookletDuplex(settings.nDuplex) &&
        settings.bFrontCover) {
        settings.nBackCoverTray = settings.nFrontCoverTray;
    }
}

// A page without the switch leaves the copy settings alone. On a page that has it, switching off
// discards the chosen trays, so switching on again starts from the defaults.
bool ResetUnusedCarbonCopy(Dialog& page) {
    if (page.Control(IDC_CARBON_COPY) && !page.Settings().CarbonCopyTBL.bCarbonCopy) TakeDefaultCopyTrays(page);
    return false;  // nothing that is printed has changed
}

// Where ChooseCopyTrays offers the popup, this only reports the loss and ends the copies. The
// switch is off afterwards, so a repeated call returns at the first test and shows no second
// message.
void EndCarbonCopyWithoutTrays(Dialog& page) {
    CarbonCopySettings& copies = page.Settings().CarbonCopyTBL;
    if (!copies.bCarbonCopy || HasCopyTray(copies)) return;
    ShowMessageStrBox(page.Window(), kMessageDriverCaption, kMessageCopyTraysGone, MB_ICONWARNING);
    TakeDefaultCopyTrays(page);
}

// With formsFollowClass the edit goes through OnResolutionChosen, which may release overlay forms;
// otherwise an empty action is set. The steps after storing are the same in both cases.
Combo ResolutionRow(bool formsFollowClass) {
    return Combo(IDC_RESOLUTION, "Resolution", DOC_FIELD(byResolution), CapabilityList(&Capabilities::pResolutionList))
        .IconItems()
        .Label(IDC_RESOLUTION_LABEL)
        .StopIcon(IDC_RESOLUTION_STOP)
        .OnEdit(formsFollowClass ? Action(OnResolutionChosen) : Action())
        .OnStored([](Dialog& page) {
            // The resolution is spread over the settings first, so that the watermark fit below
            // works on settings that already agree with the choice.
            StoreResolution(page);
            if (!IsKind0Page(page.Context())) FitPageWatermark(page, true);
        })
        .Help(6050);
}

// The list shows the mode, while the JPEG ratio and sampling rate belong to the same row and are
// changed by no row of their own here.
Combo CompressionRow() {
    return Combo(IDC_COMPRESSION, "ImageCompression", DOC_FIELD(nCompressMode), ModelOptions("ImageCompression"))
        .IconItems()
        .Also(DOC_FIELD(nJpegCompressRatio))
        .Also(DOC_FIELD(nJpegSamplingRate))
        .Label(IDC_COMPRESSION_LABEL)
        .StopIcon(IDC_COMPRESSION_STOP)
        .EnabledIf(CompressesImages)
        .Help(6080);
}

Combo PatternRow() {
    return Combo(IDC_PATTERN, "Pattern", DOC_FIELD(nColorPattern), ModelOptions("Pattern"))
        .IconItems()
        .Label(IDC_PATTERN_LABEL)
        .Help(6110);
}

// Printing with black applies only to grayscale here, and its mode list needs the switch on as
// well. In colour with bPrintBlack still at 1 both are greyed, but neither condition clears the
// setting.
Rows QualityRows() {
    return {
        ResolutionRow(true),
        Check(IDC_TONER_SAVE, "TonerSave", DOC_FIELD(bTonerSave)).StopIcon(IDC_TONER_SAVE_STOP).Help(6060),
        CompressionRow(),
        PatternRow(),
        Check(IDC_PRINT_BLACK, "PrintWithBlack", DOC_FIELD(bPrintBlack))
            .StopIcon(IDC_PRINT_BLACK_STOP)
            .EnabledIf(IsGrayscale)
            .Help(6081),
        Combo(IDC_PRINT_BLACK_MODE, "PrintWithBlack_op", DOC_FIELD(nPrintBlack), ModelOptions("PrintWithBlack_op"))
            .IconItems()
            .EnabledIf([](Dialog& page) { return IsGrayscale(page) && page.Settings().bPrintBlack; })
            .Help(6081),
    };
}

// The counterpart of QualityRows without the test for grayscale: the mode list follows bPrintBlack
// alone. The control ids are the same as there, so a page takes one set or the other.
Rows MonochromeBlackRows() {
    return {
        Check(IDC_TONER_SAVE, "TonerSave", DOC_FIELD(bTonerSave)).StopIcon(IDC_TONER_SAVE_STOP).Help(6082),
        Check(IDC_PRINT_BLACK, "PrintWithBlack", DOC_FIELD(bPrintBlack)).StopIcon(IDC_PRINT_BLACK_STOP).Help(6081),
        Combo(IDC_PRINT_BLACK_MODE, "PrintWithBlack_op", DOC_FIELD(nPrintBlack), ModelOptions("PrintWithBlack_op"))
            .IconItems()
            .EnabledIf(IsOn(DOC_FIELD(bPrintBlack)))
            .Help(6081),
    };
}

// The lines come from the model's options through ColorSettingLines. A stored matching that none
// of them has is kept rather than replaced by a listed one.
ListBox ColorSettingRow() {
    return ListBox(IDC_COLOR_SETTING, "ColorSetting", DOC_FIELD(nColorMatch), ColorSettingLines)
        .PaintedLines([](UINT proposed) { return proposed; }, PaintColorSettingLine)
        .WholeLines()
        .KeepsUnlisted()
        .Label(IDC_COLOR_SETTING_LABEL)
        .StopIcon(IDC_COLOR_SETTING_STOP)
        .Help(6030);
}

// No condition is set here; the page adds its own, as the monochrome page does with ShownIf and
// EnabledIf.
PopupButton ColorDetailRow() {
    return PopupButton(IDC_COLOR_DETAIL, "Color_Detail", OpenColorDetail).StopIcon(IDC_COLOR_DETAIL_STOP).Help(6040);
}

PopupButton ImageAdjustmentRow() {
    return PopupButton(IDC_IMAGE_ADJUST, "ColorAdjustment", OpenImageAdjustment).Help(6020);
}

PopupButton ColorAdjustmentRow() {
    return PopupButton(IDC_COLOR_ADJUST, "ColorAdjustment", OpenColorAdjustment).Help(6020);
}

PopupButton FontsRow() {
    return PopupButton(IDC_FONTS, "FontSetting", OpenFontsDlg).Help(6090);
}

// Fixed stamps and device slots are numbered separately, so a number alone does not identify the
// choice: nStampType says which of the two fields counts.
Combo StampRow() {
    return DeviceListRow(IDC_STAMP, "CP_FixedStamp_op", DOC_FIELD(nFixedStamp), "CPEStringOptions")
        .Also(DOC_FIELD(nRecordStamp))
        .Also(DOC_FIELD(nStampType))
        .Choice(
            [](Dialog& dialog, const OptionRecord& stamp) {
                // With nStampType at 1 and both numbers at 3, the slot with value 3 is the chosen
                // one and the fixed stamp with value 3 is not. A type other than 1 counts as
                // fixed.
                const DocDMode& settings = dialog.Settings();
                return stamp.bDeviceSlot == (settings.nStampType == 1) &&
                       stamp.nValue == (stamp.bDeviceSlot ? settings.nRecordStamp : settings.nFixedStamp);
            },
            [](Dialog& dialog, const OptionRecord& stamp) {
                DocDMode& settings = dialog.Settings();
                // Only the number of the chosen kind is written, and the other keeps its last
                // value. The numbers are stored in one byte, so option values must lie between 0
                // and 255.
                settings.nStampType = stamp.bDeviceSlot;
                (stamp.bDeviceSlot ? settings.nRecordStamp : settings.nFixedStamp) = static_cast<uint8_t>(stamp.nValue);
            });
}

// Only device slots take part in the choice: another option in the list is never shown as chosen,
// and picking it leaves nBackPattern as it was.
Combo BackPatternRow() {
    return DeviceListRow(IDC_BACK_PATTERN, "CPE_CP_Pattern", DOC_FIELD(nBackPattern), "CPEPatternOptions")
        .Choice(
            [](Dialog& dialog, const OptionRecord& pattern) {
                return pattern.bDeviceSlot && pattern.nValue == dialog.Settings().nBackPattern;
            },
            [](Dialog& dialog, const OptionRecord& pattern) {
                if (pattern.bDeviceSlot) dialog.Settings().nBackPattern = static_cast<uint8_t>(pattern.nValue);
            });
}

// A stamp that the device keeps is drawn with its asterisk, as the list holds its text.
Combo CopySecurityStampRow(int comboId) {
    // No Choice is given here, unlike in StampRow, so the row works with nFixedStamp and does not
    // touch nStampType or nRecordStamp.
    return DeviceListRow(comboId, "CSE_String_op", DOC_FIELD(nFixedStamp), "CSE_String_op")
        .PaintedItems(kIconItemHeight, [](Dialog&, const DRAWITEMSTRUCT& item, const OptionRecord& stamp) {
            DrawSystemIconText(item, MarkIconOf(stamp), ListEntryText(item.hwndItem, static_cast<int>(item.itemID)));
        });
}

// Every background pattern is one that the device keeps.
Combo CopySecurityPatternRow(int comboId) {
    return DeviceListRow(comboId, "CSE_CP_Pattern", DOC_FIELD(nBackPattern), "CSEPatternOptions")
        .Only([](Dialog&, const OptionRecord& pattern) {
            // A slot not yet reported stays listed even without a name; once reported, it needs
            // one. This test is stricter than that of DeviceListRow, so whatever passes here
            // passes there too.
            return pattern.bDeviceSlot && (!pattern.bReported || !pattern.szText.empty());
        });
}

Combo CopyProtectOpRow(int comboId) {
    return Combo(comboId, "CopyProtect_op", DOC_FIELD(nCSE_CopyProtectOp), ModelOptions("CopyProtect_op"))
        .PictureItems(PictureOf(CopyProtectPicture));
}

}  // namespace orbelis::ui
