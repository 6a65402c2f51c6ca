/*
 * Builds the core's option items for a document sheet and notes the updates that the plug-in
 * reports. The items hold bare pointers into the two deques, which only grow at the end and so
 * never move their earlier elements; the items stay usable as long as this object lives.
 */
#include "host/core/driver_ui.h"

#include "base/guard.h"

namespace orbelis::host {
namespace {

// The ids of the names of items that have no public id.
constexpr WORD kMetafileSpoolingItem = 419;
constexpr WORD kBookletItem = 459;
constexpr WORD kPagesPerSheetItem = 464;
constexpr WORD kPageOrderItem = 471;

}  // namespace

OPTITEM DriverUi::MakeItem(BYTE publicId, WORD nameId, std::initializer_list<const wchar_t*> choices, LONG selection) {
    // The address of the finished array is taken only after the loop, because a growing vector
    // moves its elements. The texts are not copied, so a choice must be a literal or a resource
    // id.
    auto& parameters = choices_.emplace_back();
    for (const wchar_t* choice : choices) {
        parameters.push_back({.cbSize = sizeof(OPTPARAM), .pData = const_cast<wchar_t*>(choice)});
    }
    OPTITEM item{.cbSize = sizeof item, .Level = 2, .pName = MAKEINTRESOURCEW(nameId), .DMPubID = publicId};
    item.Sel = selection;
    item.pOptType = &types_.emplace_back(OPTTYPE{.cbSize = sizeof(OPTTYPE),
                                                 .Type = TVOT_LISTBOX,
                                                 .Count = static_cast<WORD>(parameters.size()),
                                                 .pOptParam = parameters.data()});
    return item;
}

// List selections count from zero but these DEVMODE values from one, hence the - 1: DMDUP_VERTICAL
// is 2 and selects index 1, "Long Edge". Scale and copies carry the number itself, so 100 percent
// is a selection of 100. The other items start at their first choice, whatever the settings say.
std::vector<OPTITEM> DriverUi::MakeDocumentItems(const DEVMODEW& devMode) {
    return {
        MakeItem(DMPUB_ORIENTATION, IDS_CPSUI_ORIENTATION, {L"Portrait", L"Landscape"}, devMode.dmOrientation - 1),
        MakeItem(DMPUB_SCALE, IDS_CPSUI_SCALING, {L"%"}, devMode.dmScale),
        MakeItem(DMPUB_COPIES_COLLATE, IDS_CPSUI_NUM_OF_COPIES, {L"Copies"}, devMode.dmCopies),
        MakeItem(DMPUB_DEFSOURCE, IDS_CPSUI_SOURCE, {L"Automatic"}, 0),
        MakeItem(DMPUB_PRINTQUALITY, IDS_CPSUI_PRINTQUALITY, {L"Normal"}, 0),
        MakeItem(DMPUB_COLOR, IDS_CPSUI_COLOR_APPERANCE, {L"Monochrome", L"Color"}, devMode.dmColor - 1),
        MakeItem(DMPUB_DUPLEX, IDS_CPSUI_DUPLEX, {L"None", L"Long Edge", L"Short Edge"}, devMode.dmDuplex - 1),
        MakeItem(DMPUB_FORMNAME, IDS_CPSUI_FORMNAME, {L"A4", L"Letter", L"Custom"}, 0),
        MakeItem(DMPUB_ICMMETHOD, IDS_CPSUI_ICMMETHOD, {L"None", L"System", L"Driver", L"Device"}, 0),
        MakeItem(DMPUB_MEDIATYPE, IDS_CPSUI_MEDIA, {L"Plain"}, 0),
        MakeItem(DMPUB_OUTPUTBIN, IDS_CPSUI_OUTPUTBIN, {L"Automatic"}, 0),
        MakeItem(DMPUB_NUP, IDS_CPSUI_NUP, {MAKEINTRESOURCEW(IDS_CPSUI_NUP_NORMAL)}, 0),
        MakeItem(DMPUB_NONE, kMetafileSpoolingItem, {L"Enabled", L"Disabled"}, 0),
        MakeItem(DMPUB_NONE, kBookletItem, {L"No", L"Yes"}, 0),
        MakeItem(DMPUB_NONE, kPagesPerSheetItem, {L"1", L"2", L"4", L"6", L"9", L"16"}, 0),
        MakeItem(DMPUB_NONE, kPageOrderItem, {L"Front to Back", L"Back to Front"}, 0),
    };
}

// The item is copied, so a later change of its selection does not show here, though its pointers
// still lead to the shared data. The copy can run out of memory and the method is noexcept, hence
// the guard.
HRESULT DriverUi::DrvUpdateUISetting(void*, void* item, DWORD, DWORD) noexcept {
    return item ? GuardResult([&] { updates_.push_back(*static_cast<OPTITEM*>(item)); }) : E_POINTER;
}

}  // namespace orbelis::host
