/*
 * Works out which pictures and tooltip lines stand for the current print settings, and paints them
 * as a grid of cells. PlanFeatureIcons asks one function per cell, in a fixed order, and each
 * returns its pictures from bottom to top together with its tips, or nullopt where the model has
 * no such feature. DrawFeatureIconStrip gathers the facts from the page, has the plan made, hands
 * the tips to the tooltip and draws the pictures through DrawBitmapFitted into a bitmap in memory,
 * which is copied to the screen at the end. The planning functions change nothing, but they also
 * read the UI variant keys, so the same facts can give other cells under another variant.
 */
#include "dproc/mfp/uni/view/feature_icons.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "common/dialogs/bitmaps.h"
#include "common/dialogs/controls.h"
#include "common/model/ui_variants.h"
#include "common/records/option_values.h"
#include "dproc/mfp/uni/frame/dialog.h"
#include "dproc/mfp/uni/frame/tooltips.h"
#include "dproc/mfp/uni/view/preview_facts.h"
#include "generated/text_ids.h"
#include "resources/dialog_ids.h"
#include "resources/pane_bitmap_ids.h"

namespace orbelis::ui {
namespace {

namespace i = bitmaps::icons;

using Cell = std::optional<FeatureCell>;

bool Is(std::string_view key) {
    return IsUiVariantKey(key);
}

// The overlay type decides which setting counts. The software type reads bCreateForm; the combined
// type ignores that flag and takes changes 1 and 4 as creating. The printer's own type never
// creates a form.
bool IsCreatingForm(const FeatureFacts& facts) {
    const int mode = facts.capabilities.nOverlay_DlgType, change = facts.settings.nOverlay_Switch_op;
    return (mode == kSoftOverlay && facts.settings.bCreateForm) ||
           (mode == kSoftAndPrinter2Overlay && (change == 1 || change == 4));
}

// The combined type takes changes 2 and 3 here, so it can't be creating and overlaying at once.
// The software type has two separate flags that may both be set, which is why callers ask
// IsCreatingForm first.
bool IsOverlaying(const FeatureFacts& facts) {
    const int mode = facts.capabilities.nOverlay_DlgType, change = facts.settings.nOverlay_Switch_op;
    return ((mode == kPrinterOverlay || mode == kSoftOverlay) && facts.settings.bOverlay) ||
           (mode == kSoftAndPrinter2Overlay && (change == 2 || change == 3));
}

Cell OutputMethodCell(const FeatureFacts& facts) {
    if (!facts.capabilities.bJobRetention) return std::nullopt;
    // Creating a form takes the place of the output method, so neither that method nor tandem
    // printing is shown with it.
    if (IsCreatingForm(facts)) return FeatureCell{{i::kCreateForm}, {kViewTipOutputCreateAnOverlayForm}};
    FeatureCell cell;
    const bool tandem = Is("_PRP_FINISHER_TYPE2") && facts.capabilities.bTandem && facts.settings.bTandem;
    // Goes in first, so that it lies beneath the picture of the output method.
    if (tandem) cell.pictures.push_back(i::kTandem);
    // Some methods come under a plain number as well as under a named constant, and both must lead
    // to the same cell. A value with no case is shown as plain printing.
    switch (facts.settings.nOutputMethod) {
        case 1:
        case kOutputSaveInBox: cell.pictures.push_back(i::kSaveInBox), cell.tips = {kViewTipOutputSaveInUserBox}; break;
        case 2:
        case kOutputSaveInBoxAndPrint:
            cell.pictures.push_back(i::kSaveInBoxAndPrint), cell.tips = {kViewTipOutputSaveInUserBoxAndPrint};
            break;
        case kOutputSecurePrint:
            // Two layers, the printing picture below and the lock of the method above it; insert
            // keeps a tandem picture that is already there.
            cell.pictures.insert(cell.pictures.end(), {i::kPrint, i::kSecure}), cell.tips = {kViewTipOutputSecurePrint};
            break;
        case 4:
        case kOutputProofAndPrint: cell.pictures.push_back(i::kProof), cell.tips = {kViewTipOutputProofPrint}; break;
        case kOutputWait:
            cell.pictures.insert(cell.pictures.end(), {i::kPrint, i::kHold}), cell.tips = {kViewTipOutputWaitToPrint};
            break;
        case kOutputTouchAndPrint:
            cell.pictures.push_back(i::kSignIn), cell.tips = {kViewTipOutputPrintAfterSignIn};
            break;
        default: cell.pictures.push_back(i::kPrint), cell.tips = {kViewTipOutputPrint}; break;
    }
    // Added only after the switch, because its cases assign the whole list of tips and would drop
    // a line added earlier.
    if (tandem) cell.tips.push_back(kViewTipTandemPrintingOn);
    return cell;
}

// Picture and tip of the on state come before those of the off state. The compiler can't notice a
// swapped pair, as both have the same type.
Cell Switch(bool shown, bool on, BitmapPair onPicture, BitmapPair offPicture, int onTip, int offTip) {
    if (!shown) return std::nullopt;
    return on ? FeatureCell{{onPicture}, {onTip}} : FeatureCell{{offPicture}, {offTip}};
}

// The finisher without folding: its tray, the centre staple and fold over it, and the trimming over that.
void AddFinisherPictures(const FeatureFacts& facts, FeatureCell& cell) {
    // Appends to the cell and leaves the tips to the caller. Trimming gets a picture only over an
    // active centre staple and fold; without that it is told by its tip alone.
    const ModelCapabilities& capabilities = facts.capabilities;
    cell.pictures.push_back(i::kFinisherOff);
    if (!capabilities.bCenterStaple || !facts.settings.bCenterStapleFold) return;
    cell.pictures.push_back(i::kCentreStapleFoldOn);
    if (capabilities.bTrim && facts.settings.bTrim) cell.pictures.push_back(i::kTrimOn);
}

// The variant chooses the form of the cell: type 1 knows only the centre staple and fold, type 2
// has folding and trimming too, and with neither key the cell stays empty. Under type 2 the tips
// come in a fixed order: folding, centre staple, trimming, each only if the model has it.
Cell FinisherCell(const FeatureFacts& facts) {
    const ModelCapabilities& capabilities = facts.capabilities;
    const DocDMode& settings = facts.settings;
    if (Is("_PRP_FINISHER_DISABLE") || !(capabilities.bFolding || capabilities.bCenterStaple)) return std::nullopt;
    const int centreTip = settings.bCenterStapleFold ? kViewTipCenterStapleAndFoldOn : kViewTipCenterStapleAndFoldOff;
    if (Is("_PRP_FINISHER_TYPE1")) {
        if (!capabilities.bCenterStaple) return std::nullopt;
        return FeatureCell{{settings.bCenterStapleFold ? i::kCentreStapleFoldOn : i::kCentreStapleFoldOff},
                           {centreTip}};
    }
    if (!Is("_PRP_FINISHER_TYPE2")) return std::nullopt;
    FeatureCell cell;
    if (!capabilities.bFolding) {
        AddFinisherPictures(facts, cell);
        if (capabilities.bCenterStaple) cell.tips.push_back(centreTip);
    } else {
        if (settings.bFolding) {
            struct Fold {
                std::array<int, 3> modes;  // 0 fills a row that has fewer
                BitmapPair picture;
                int tip;
            };
            // Several modes may share a picture and a tip: mode 19 is found in the row of 4 and
            // 18. A mode without a row, such as 3, gets the general folding picture and tip.
            static constexpr Fold kFolds[] = {
                {{1}, i::kFoldZ, kViewTipFoldingZFold},
                {{2}, i::kFoldZ, kViewTipFoldingZFoldLeftBind},
                {{4, 18, 19}, i::kFoldLetterOut, kViewTipFoldingLetterFoldOut},
                {{5, 20, 21}, i::kFoldTri, kViewTipFoldingTriFold},
                {{6}, i::kFoldMode6, kViewTipFoldingDoubleParallelFold},
                {{7}, i::kFoldMode7, kViewTipFoldingGateFold},
                {{8}, i::kFoldMode8, kViewTipFoldingDoubleGateFold},
                {{9}, i::kFoldMode9, kViewTipFoldingHalfFoldOut},
                {{10}, i::kFoldMode10, kViewTipFoldingHalfFoldSeveralSheets},
                {{11}, i::kFoldMode11, kViewTipFoldingZFoldSeveralSheets},
                {{12}, i::kFoldMode12, kViewTipFoldingTriFoldSeveralSheets},
                {{13}, i::kFoldMode13, kViewTipFoldingHalfFoldAndStaple},
                {{14}, i::kFoldMode14, kViewTipFoldingTriFoldAndStaple},
                {{15}, i::kFoldMode15, kViewTipFoldingSaddleStitch},
            };
            const int mode = settings.nFoldingMode;
            // Mode 0 has to be ruled out, because the unused places of a row are 0 as well: {1} is
            // stored as 1, 0, 0, so mode 0 would match the very first row.
            const auto fold = std::ranges::find_if(
                kFolds, [&](const Fold& f) { return mode != 0 && std::ranges::count(f.modes, mode) > 0; });
            if (fold == std::end(kFolds)) {
                cell = {{i::kFoldOther}, {kViewTipFoldingOn}};
            } else {
                cell = {{fold->picture}, {fold->tip}};
                // Only the picture of mode 15 has a trimmed layer; for the other modes trimming
                // appears in the tips alone.
                if (settings.nFoldingMode == 15 && capabilities.bTrim && settings.bTrim)
                    cell.pictures.push_back(i::kFoldMode15Trim);
            }
        } else {
            AddFinisherPictures(facts, cell);
            // Can assign the list without losing anything, since AddFinisherPictures adds pictures
            // only.
            cell.tips = {kViewTipFoldingOff};
        }
        if (capabilities.bCenterStaple) cell.tips.push_back(centreTip);
    }
    // Follows the switch itself, also when neither the fold nor the staple in the picture shows
    // any trimming.
    if (capabilities.bTrim) cell.tips.push_back(settings.bTrim ? kViewTipTrimOn : kViewTipTrimOff);
    return cell;
}

// Counts on five consecutive text numbers, starting with the one for no cover. For a front cover
// printed on one side the tip is kViewTipFrontCoverOff + 3. A mode that isn't listed adds no line.
void AddCoverTip(std::vector<int>& tips, bool on, int mode, int first) {
    // first: none; then modes 1 and 4, 5, 2 and 3.
    if (!on) return tips.push_back(first);
    switch (mode) {
        case kCoverBlank:
        case kCoverBlankByDevice: return tips.push_back(first + 1);
        case kCoverPrintByDevice: return tips.push_back(first + 2);
        case kCoverPrintOneSided: return tips.push_back(first + 3);
        case kCoverPrintTwoSided: return tips.push_back(first + 4);
        default: return;
    }
}

// Always returns a cell, as every model has at least the plain sheets to show. Its pictures form a
// stack from the back cover to the front one.
Cell CoverCell(const FeatureFacts& facts) {
    const ModelCapabilities& capabilities = facts.capabilities;
    const DocDMode& settings = facts.settings;
    // Under the other cover variant the page settings and the inserts count as off, whatever the
    // settings hold. Otherwise each needs both the capability and the switch, so a switch left on
    // for a model without the feature has no effect.
    const bool ownCovers = !Is("_PRP_COVER_TYPE1");
    const bool perPage = ownCovers && capabilities.bPerPageSetting && settings.CoverMFP.bUsePerPageSet;
    const bool inserts = ownCovers && capabilities.bPICover;
    const bool insertFront = inserts && settings.CoverMFP.bPIFCover,
               insertBack = inserts && settings.CoverMFP.bPIBCover;
    const bool front = settings.bFrontCover, back = settings.bBackCover;
    // A mode that is neither blank nor printed gives no cover picture, though the switch alone
    // still makes the sheets count as covered.
    const auto blank = [](int mode) { return mode == kCoverBlank || mode == kCoverBlankByDevice; };
    const auto printed = [](int mode) {
        return mode == kCoverPrintOneSided || mode == kCoverPrintTwoSided || mode == kCoverPrintByDevice;
    };

    FeatureCell cell;
    // The order of these steps is the order of drawing: inserted back cover, back cover, sheets,
    // front cover, inserted front cover. Moving one would hide it or let it cover its neighbour.
    if (insertBack) cell.pictures.push_back(i::kInsertedBack);
    if (back && blank(settings.nBackCoverMode)) cell.pictures.push_back(i::kBackBlank);
    if (back && printed(settings.nBackCoverMode)) cell.pictures.push_back(i::kBackPrinted);
    const bool covered = front || back || insertFront || insertBack;
    // Settings per page take precedence over covers for the sheets in the middle; the covers are
    // still drawn around them.
    cell.pictures.push_back(perPage ? i::kSheetsPerPage : covered ? i::kSheetsCovered : i::kSheetsPlain);
    if (front && blank(settings.nFrontCoverMode)) cell.pictures.push_back(i::kFrontBlank);
    if (front && printed(settings.nFrontCoverMode)) cell.pictures.push_back(i::kFrontPrinted);
    if (insertFront) cell.pictures.push_back(i::kInsertedFront);

    // Covers and inserts have a text of their own here, between on and off, for a job that uses
    // them without settings per page.
    if (ownCovers && capabilities.bPerPageSetting)
        cell.tips.push_back(perPage   ? kViewTipPerPageSettingsOn
                            : covered ? kViewTipPerPageSettingsCoversAndInserts
                                      : kViewTipPerPageSettingsOff);
    // The lines of both covers don't depend on a capability, while those of the inserts below
    // appear only where the model has them.
    AddCoverTip(cell.tips, front, settings.nFrontCoverMode, kViewTipFrontCoverOff);
    AddCoverTip(cell.tips, back, settings.nBackCoverMode, kViewTipBackCoverOff);
    if (inserts) {
        cell.tips.push_back(insertFront ? kViewTipInsertFrontCoverOn : kViewTipInsertFrontCoverOff);
        cell.tips.push_back(insertBack ? kViewTipInsertBackCoverOn : kViewTipInsertBackCoverOff);
    }
    return cell;
}

// Two features share this place, and the variant alone chooses between them. A model of the
// separator variant without separator pages gets an empty cell; it doesn't fall through to carbon
// copy.
Cell SeparatorOrCarbonCopyCell(const FeatureFacts& facts) {
    const DocDMode& settings = facts.settings;
    if (Is("_PRP_COVER_TYPE1")) {
        if (!facts.capabilities.bSeparatePagePrint) return std::nullopt;
        if (!settings.CoverPrinter.bSeparator) return FeatureCell{{i::kSeparatorOff}, {kViewTipSeparatorPageOff}};
        switch (settings.CoverPrinter.nSeparatorMode) {
            case 1: return FeatureCell{{i::kSeparatorMode1}, {kViewTipSeparatorPageBeforeTheJob}};
            case 2: return FeatureCell{{i::kSeparatorMode2}, {kViewTipSeparatorPageBeforeEachCopy}};
            case 3: return FeatureCell{{i::kSeparatorMode3}, {kViewTipSeparatorPageAfterEachCopy}};
            // Switched on with a mode outside 1 to 3: the cell still says that it is on, without
            // saying where the page goes.
            default: return FeatureCell{{i::kSeparatorOther}, {kViewTipSeparatorPageOn}};
        }
    }
    if (!facts.capabilities.bCarbonCopy) return std::nullopt;
    if (!settings.CarbonCopyTBL.bCarbonCopy) return FeatureCell{{i::kCarbonCopyOff}, {kViewTipCarbonCopyOff}};
    const int order = settings.CarbonCopyTBL.nCopyOrder;
    // An order without a text of its own gets an empty line.
    return FeatureCell{{i::kCarbonCopyOn},
                       {order == 0   ? kViewTipCarbonCopyOnOriginalFirst
                        : order == 1 ? kViewTipCarbonCopyOnCopiesFirst
                                     : 0}};
}

Cell OhpCell(const FeatureFacts& facts) {
    if (!facts.capabilities.bOHP_Interleave) return std::nullopt;
    if (!facts.settings.bOHP) return FeatureCell{{i::kOhpOff}, {kViewTipTransparencyInterleaveOff}};
    // Any mode but 2 counts as blank interleaving.
    return facts.settings.nOHPMode == 2 ? FeatureCell{{i::kOhpMode2}, {kViewTipTransparencyInterleavePrinted}}
                                        : FeatureCell{{i::kOhpInterleaved}, {kViewTipTransparencyInterleaveBlank}};
}

// Stands in the cell of the overlay for models that have none, and always gives a picture.
Cell WatermarkCell(const FeatureFacts& facts) {
    const DocDMode& settings = facts.settings;
    // A watermark that is switched on is still shown as off for a booklet sheet on a model with
    // booklet order, unless the host is of kind 0.
    const bool hidden =
        !settings.bWmk || (IsBookletSheet(settings) && !facts.kind0Host && HasBookletOrder(facts.capabilities));
    if (hidden) return FeatureCell{{i::kWatermarkOff}, {kViewTipWatermarkOff}};
    if (settings.WmkInfo.bBkGrnd) return FeatureCell{{i::kWatermarkBehind}, {kViewTipWatermarkInBackground}};
    return FeatureCell{{i::kWatermarkOn}, {kViewTipWatermark}};
}

// One cell tells two things, the form and the watermark. The combined overlay type has texts that
// name where the form is kept, the other types have general ones.
Cell OverlayCell(const FeatureFacts& facts) {
    const DocDMode& settings = facts.settings;
    const bool bothKinds = facts.capabilities.nOverlay_DlgType == kSoftAndPrinter2Overlay;
    const int change = settings.nOverlay_Switch_op;
    const bool creating = IsCreatingForm(facts), overlaying = IsOverlaying(facts);
    // On a host of kind 0 the watermark isn't mentioned here, even when it is on.
    if (!settings.bWmk || facts.kind0Host) {
        // Creating is asked before overlaying, so it wins when both flags of the software type are
        // set. For the combined type only changes 1 and 4 get this far, so the test for 4 is
        // enough to tell them apart.
        if (creating)
            return FeatureCell{{i::kFormCreate},
                               {bothKinds ? (change == 4 ? kViewTipOverlayCreateAFormForAllUsers
                                                         : kViewTipOverlayCreateAFormOnThisComputer)
                                          : kViewTipOverlayFormCreate}};
        if (overlaying)
            return FeatureCell{{i::kFormOverlay},
                               {bothKinds ? (change == 3 ? kViewTipOverlayPrintAFormOfTheDevice
                                                         : kViewTipOverlayPrintAFormOfThisComputer)
                                          : kViewTipOverlayFormPrint}};
        return FeatureCell{{i::kFormNone}, {bothKinds ? kViewTipOverlayOff : kViewTipOverlayFormOff}};
    }
    if (creating)
        return FeatureCell{{i::kFormCreateWatermark},
                           {bothKinds ? (change == 4 ? kViewTipOverlayCreateAFormForAllUsersAndWatermark
                                                     : kViewTipOverlayCreateAFormOnThisComputerAndWatermark)
                                      : kViewTipOverlayFormCreateAndWatermark}};
    // Only changes 2 and 3 of the combined type arrive here, and 3 is the form kept by the device.
    if (overlaying)
        return FeatureCell{{i::kFormOverlayWatermark},
                           {bothKinds ? (change == 3 ? kViewTipOverlayPrintAFormOfTheDeviceAndWatermark
                                                     : kViewTipOverlayPrintAFormOfThisComputerAndWatermark)
                                      : kViewTipOverlayFormPrintAndWatermark}};
    return FeatureCell{{i::kFormNoneWatermark},
                       {bothKinds ? kViewTipOverlayOffAndWatermark : kViewTipOverlayFormOffAndWatermark}};
}

Cell CopyProtectCell(const FeatureFacts& facts) {
    const int kind = facts.capabilities.nCopyProtect;
    // One variant shows every kind of copy protection, the others only the driver's own.
    const bool shown = Is("_PRP_SYNCMP_TYPE1") ? kind != 0 : kind == kCopyProtectByDriver;
    if (!shown) return std::nullopt;
    const DocDMode& settings = facts.settings;
    // Kinds without a list of operations have just on and off, with the composite method as a
    // second form of on.
    if (kind != 2 && kind != 3) {
        if (!settings.bCopyProtect) return FeatureCell{{i::kCopyProtectOff}, {kViewTipCopyProtectionOff}};
        // The driver's own copy protection is laid over the page as any other is; the line of an overlay form made
        // for all users would name the wrong feature.
        if (settings.bCompositeMethod)
            return FeatureCell{{i::kCopyProtectComposite}, {kViewTipCopyProtectionOnLaidOverThePage}};
        return FeatureCell{{i::kCopyProtectOn}, {kViewTipCopyProtectionOn}};
    }
    // Kinds 2 and 3 differ only in the picture of the off state; the tip is the same.
    if (!settings.bCopyProtect) {
        return FeatureCell{{kind == 2 ? i::kDeviceCopyProtectOff : i::kCopyProtectOff},
                           {kViewTipDeviceCopyProtectionOff}};
    }
    const int pattern = settings.nCSE_CopyProtectOp;
    // Keeps the index below within the four pictures. The result is a cell without pictures or
    // tips, which draws nothing.
    if (pattern < 1 || pattern > 4) return FeatureCell{{}, {}};
    // Operations count from 1 and pictures from 0: operation 3 takes picture 2 and the third text
    // after the one for off. The four texts must therefore follow that one directly, in the order
    // of the operations.
    return FeatureCell{{i::kDeviceCopyProtect[pattern - 1]}, {kViewTipDeviceCopyProtectionOff + pattern}};
}

Cell ColourCell(const FeatureFacts& facts) {
    if (Is("_PRP_QUALTY_MFP_M")) return std::nullopt;
    const int mode = facts.settings.nColorMode, match = facts.settings.nColorMatch;
    // Every other mode, 1 for instance, is shown as grayscale.
    const bool colour = mode == 0 || mode == 2 || mode == 3 || mode == 4;
    // A match outside 1 to 9 falls back to entry 0, the automatic one, and so can't index beyond
    // the table.
    const bool known = match >= 1 && match <= 9;
    // The flag serves as the first index, so row 0 of the pictures is grayscale and row 1 colour.
    // Mode 0 with match 4 gives picture [1][4] and the fourth text after the automatic colour one;
    // mode 1 with match 12 gives [0][0] and the automatic grayscale text.
    return FeatureCell{
        {i::kColorMatch[colour][known ? match : 0]},
        {(colour ? kViewTipColorSettingAutomatic : kViewTipGrayscaleSettingAutomatic) + (known ? match : 0)}};
}

// Gives an empty view when the option tables are absent or hold no value, so callers need no null
// test. The view points into the option record and mustn't be kept longer than that record.
std::string_view DeviceOption(const FeatureFacts& facts, std::string_view option) {
    if (!facts.devOption || !facts.deviceOptions) return {};
    const OptionRecord* value = CurrentDeviceOptionValue(*facts.devOption, *facts.deviceOptions, option);
    return value ? std::string_view(value->szKeyword) : std::string_view();
}

Cell UserAuthenticationCell(const FeatureFacts& facts) {
    if (!facts.capabilities.bUserAuthentication) return std::nullopt;
    const std::string_view value = DeviceOption(facts, "DevUserAuthentication");
    // Only the explicit keyword for disabled counts as off. An empty or unfamiliar value is shown
    // as on, with the text for authentication on the device.
    if (EqualsNoCase(value, "DevUserAuthentic_Dis"))
        return FeatureCell{{i::kUserAuthenticationOff}, {kViewTipUserAuthenticationOff}};
    constexpr std::pair<std::string_view, int> kTips[] = {
        {"DevUserAuthentic_GeneralSV", kViewTipUserAuthenticationOnAServer},
        {"DevUserAuthentic_EngineandGSV", kViewTipUserAuthenticationOnTheDeviceAndAServer},
        {"DevUserAuthentic_InterSV", kViewTipUserAuthenticationOnAnExternalServer},
        {"DevUserAuthentic_EngineandISV", kViewTipUserAuthenticationOnTheDeviceAndAnExternalServer}};
    int tip = kViewTipUserAuthenticationOnTheDevice;
    for (const auto& [keyword, number] : kTips) {
        if (EqualsNoCase(value, keyword)) tip = number;
    }
    return FeatureCell{{i::kUserAuthenticationOn}, {tip}};
}

Cell AccountTrackCell(const FeatureFacts& facts) {
    if (!facts.capabilities.bAccountTrack) return std::nullopt;
    // The reverse of user authentication: only the explicit keyword for enabled counts as on, and
    // an empty value is shown as off.
    const bool on = EqualsNoCase(DeviceOption(facts, "DevAccountTrack"), "DevAccountTrack_Ena");
    return on ? FeatureCell{{i::kAccountTrackOn}, {kViewTipAccountTrackOn}}
              : FeatureCell{{i::kAccountTrackOff}, {kViewTipAccountTrackOff}};
}

Cell StampCell(const FeatureFacts& facts) {
    if (!Is("_PRP_SYNCMP_TYPE1") || !facts.capabilities.bDateTimePage) return std::nullopt;
    const bool date = facts.settings.DateTimePageNo.bDateTime, page = facts.settings.DateTimePageNo.bPageNo;
    // Both together must be tested first, since either of the single tests below would also accept
    // that case.
    if (date && page) return FeatureCell{{i::kStampBoth}, {kViewTipDateAndPageNumberOn}};
    if (page) return FeatureCell{{i::kStampPageNumber}, {kViewTipPageNumberOn}};
    if (date) return FeatureCell{{i::kStampDate}, {kViewTipDateOn}};
    return FeatureCell{{i::kStampNone}, {kViewTipDateAndPageNumberOff}};
}

// A new item in HeaderFooterSide has to be added here, or a header that prints nothing else would
// be shown as absent.
bool PrintsAny(const HeaderFooterSide& side) {
    return side.userName || side.dateTime || side.serialNumber || side.jobNumber;
}

// Until the device has told its settings the cell follows bHeadFooter alone. Once it has, a header or a footer is
// printed when the job asks for it, or when the device's setting that the job names prints any item in it.
Cell HeaderFooterCell(const FeatureFacts& facts) {
    if (!Is("_PRP_SYNCMP_TYPE1") || !facts.capabilities.bHeaderFooter) return std::nullopt;
    const DocDMode& settings = facts.settings;
    const DeviceHeaderFooters* device = facts.headerFooters;
    // The pointer is null for a page without sheet state, which is treated like a device that
    // hasn't answered yet.
    if (!device || !device->fetched) {
        return settings.bHeadFooter ? FeatureCell{{i::kHeaderAndFooter}, {kViewTipHeaderAndFooterOn}}
                                    : FeatureCell{{i::kHeaderFooterNone}, {kViewTipHeaderAndFooterOff}};
    }
    // A device without settings prints no header or footer; the line of the date and page number would name the wrong
    // feature.
    if (device->none) return FeatureCell{{i::kHeaderFooterNone}, {kViewTipHeaderAndFooterOff}};
    if (!settings.bHeadFooter) return FeatureCell{{i::kHeaderFooterNone}, {kViewTipHeaderAndFooterOff}};
    // The job counts the device's settings from 1. Being unsigned, a negative number would become
    // a huge one and fail the upper bound.
    const size_t number = settings.nHFE_DevSetting;
    // With three details, number 3 takes details[2], while 0 and 4 choose none and leave only the
    // job's own two flags to decide.
    const HeaderFooterDetail* chosen =
        number >= 1 && number <= device->details.size() ? &device->details[number - 1] : nullptr;
    const bool header = settings.bHFE_PrintHeader || (chosen && PrintsAny(chosen->header));
    const bool footer = settings.bHFE_PrintFooter || (chosen && PrintsAny(chosen->footer));
    if (header && footer) return FeatureCell{{i::kHeaderAndFooter}, {kViewTipHeaderAndFooterOn}};
    if (header) return FeatureCell{{i::kHeaderOnly}, {kViewTipHeaderOn}};
    if (footer) return FeatureCell{{i::kFooterOnly}, {kViewTipFooterOn}};
    // The switch is on, but neither the job nor the chosen setting prints anything, so the cell
    // looks as if it were off.
    return FeatureCell{{i::kHeaderFooterNone}, {kViewTipHeaderAndFooterOff}};
}

}  // namespace

// The place in this list is the place in the grid, filled row by row, so an entry put in the
// middle shifts all that follow. An entry too many doesn't compile, while one too few leaves the
// last cell empty. The plain numbers passed to Switch are tips, the one for on first.
std::array<std::optional<FeatureCell>, kFeatureColumns * kFeatureRows> PlanFeatureIcons(const FeatureFacts& facts) {
    const ModelCapabilities& capabilities = facts.capabilities;
    const DocDMode& settings = facts.settings;
    return {
        OutputMethodCell(facts),
        Switch(capabilities.bImageShift, settings.bImgShift, i::kImageShiftOn, i::kImageShiftOff, 21, 20),
        Switch(capabilities.bChapter, settings.bChapterMode, i::kChapterOn, i::kChapterOff, 31, 30),
        Switch(Is("_PRP_FINISHER_TYPE2") && capabilities.bDivideOutput, settings.bPageLoop, i::kPageLoopOn,
               i::kPageLoopOff, 41, 40),
        FinisherCell(facts),
        CoverCell(facts),
        SeparatorOrCarbonCopyCell(facts),
        OhpCell(facts),
        capabilities.bOverlay ? OverlayCell(facts) : WatermarkCell(facts),
        CopyProtectCell(facts),
        ColourCell(facts),
        UserAuthenticationCell(facts),
        AccountTrackCell(facts),
        StampCell(facts),
        HeaderFooterCell(facts),
    };
}

// A picture that fits is drawn in its own size at the top left of the cell; a larger one is shrunk
// in proportion and centred. If the image or its mask can't be loaded, nothing is drawn.
void DrawBitmapFitted(HDC dc, const RECT& cell, BitmapPair pair) {
    const UniqueBitmap image = LoadPicture(pair.image);
    const UniqueBitmap mask = LoadPicture(pair.mask);
    if (!image || !mask) return;
    const SIZE size = GetBitmapSize(image.Get());
    const int width = Width(cell), height = Height(cell);
    // Rules out empty pictures and cells, and with them a division by zero in the scaling.
    if (size.cx <= 0 || size.cy <= 0 || width <= 0 || height <= 0) return;
    RECT place{cell.left, cell.top, cell.left + size.cx, cell.top + size.cy};
    if (size.cx > width || size.cy > height) {
        // The smaller of the two ratios, so that the whole picture fits.
        const bool byHeight = static_cast<long long>(height) * size.cx <= static_cast<long long>(width) * size.cy;
        // A picture of 64 by 48 in a cell of 32 by 32 goes by width, as 32 * 64 = 2048 exceeds 32
        // * 48 = 1536. It is drawn 32 wide and 48 * 32 / 64 = 24 high, with (32 - 24) / 2 = 4
        // pixels left free above.
        const int drawnWidth = byHeight ? MulDiv(size.cx, height, size.cy) : width;
        const int drawnHeight = byHeight ? height : MulDiv(size.cy, width, size.cx);
        place.left = cell.left + (width - drawnWidth) / 2;
        place.top = cell.top + (height - drawnHeight) / 2;
        place.right = place.left + drawnWidth;
        place.bottom = place.top + drawnHeight;
    }
    const UniqueDC memory(CreateCompatibleDC(dc));
    // GDI turns the 0 bits of a monochrome bitmap into the text colour and the 1 bits into the
    // background colour. With black and white the mask keeps its meaning, whatever colours the DC
    // had before.
    const COLORREF text = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF background = SetBkColor(dc, RGB(255, 255, 255));
    // Drops surplus lines without blending them. Averaged pixels at the edges would no longer
    // match between mask and image and would leave a coloured fringe.
    const int mode = SetStretchBltMode(dc, COLORONCOLOR);
    // The mask must come first: AND blackens the shape and keeps what lies around it, then XOR
    // puts the image into the black. This is also what lets several pictures of a cell lie over
    // each other.
    for (const auto& [bitmap, operation] : {std::pair{mask.Get(), SRCAND}, std::pair{image.Get(), SRCINVERT}}) {
        const auto selected = SelectInto(memory.Get(), bitmap);
        StretchBlt(dc, place.left, place.top, Width(place), Height(place), memory.Get(), 0, 0, size.cx, size.cy,
                   operation);
    }
    // The DC belongs to the caller and is used again for the next picture, so its modes and
    // colours are put back.
    SetStretchBltMode(dc, mode);
    SetTextColor(dc, text);
    SetBkColor(dc, background);
}

void DrawFeatureIconStrip(HDC dc, const RECT& item, Dialog& page) {
    // Which settings are drawn depends on whether a popup is open. With none to draw, the function
    // leaves both the strip and its tooltips as they are.
    const DocDMode* settings = GetSettingsToDraw(page.Context(), IsPopupOpen(page.Context()));
    if (!settings) return;
    // The values are given by position, so their order has to follow the fields of FeatureFacts.
    // The last one is null without sheet state, and the header and footer cell then goes by the
    // switch alone.
    const FeatureFacts facts{
        *settings,
        page.Capabilities(),
        &page.DeviceOptions(),
        page.Model().pDeviceOptions.get(),
        IsKind0Page(page.Context()),
        GetSheetState(page.Context()) ? &SheetLocal<DeviceHeaderFooters>(page.Context()) : nullptr};
    const auto cells = PlanFeatureIcons(facts);

    const RECT canvas{0, 0, Width(item), Height(item)};
    const UniqueDC memory(CreateCompatibleDC(dc));
    // Made to match dc and not the memory DC, which starts out with a monochrome bitmap and would
    // give a monochrome copy.
    const UniqueBitmap bitmap(CreateCompatibleBitmap(dc, canvas.right, canvas.bottom));
    const auto selected = SelectInto(memory.Get(), bitmap.Get());
    // A new bitmap has undefined content, and the pictures cover only parts of it.
    FillRect(memory.Get(), &canvas, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    // Leaves a margin of 3 pixels on each side. The division rounds down: with 5 columns, a width
    // of 109 would give (109 - 6) / 5 = 20 per cell, and the 3 pixels left over would stay white
    // at the right.
    const int width = (Width(item) - 6) / kFeatureColumns, height = (Height(item) - 6) / kFeatureRows;
    const HWND tooltip = GetDialogTooltip(page.Window());
    for (size_t index = 0; index < cells.size(); ++index) {
        const int column = static_cast<int>(index) % kFeatureColumns, row = static_cast<int>(index) / kFeatureColumns;
        const RECT cell{3 + column * width, 3 + row * height, 3 + (column + 1) * width, 3 + (row + 1) * height};
        const std::vector<int> tips = cells[index] ? cells[index]->tips : std::vector<int>{};
        // Done for empty cells as well, before they are skipped, so that the tooltip is given an
        // empty list for them. The factor of 100 keeps the tool numbers apart from those of the
        // next control id as long as the grid has no more than 100 cells.
        if (tooltip) AddViewTipsTooltip(page.Window(), tooltip, IDC_FEATURE_ICONS * 100 + index, cell, tips);
        if (!cells[index]) continue;
        for (const BitmapPair& picture : cells[index]->pictures) DrawBitmapFitted(memory.Get(), cell, picture);
    }
    // Drawn after the pictures, so that none of them can cover the frame.
    DrawSunkenFrame(memory.Get(), canvas);
    // The only output to the screen, in one step, so the strip doesn't flicker while its layers
    // are built. The canvas starts at 0, 0, and only here is the position of the item added.
    BitBlt(dc, item.left, item.top, canvas.right, canvas.bottom, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace orbelis::ui
