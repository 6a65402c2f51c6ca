// The blocks through which the plug-in hands a property sheet's settings to the pages.
//
// The plug-in owns them: the document block lives in its object, the printer block on the driver
// core's heap (construct it there with placement new; neither needs destroying). Pages never
// touch a block; they use the accessors of page_context.h.
#pragma once

#include <windows.h>

#include <cstdint>
#include <type_traits>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/sheet_state.h"
#include "platform/print_oem.h"

namespace orbelis {

// Own: the scratch block on which a window without a page context runs.
enum class HostKind : uint8_t { Own, Document, Printer };

// What the device reported when the document sheet was built.
struct TrayInfoCache {
    uint32_t valid;
    uint32_t optionCount;
    uint32_t optionIndex[kMaxDeviceOptions];
    TrayPaper trays[kTrayCount];
};
static_assert(sizeof(TrayInfoCache) == 744);

// The printer sheet's account data.
struct PrinterUserSettings {
    char userName[81];
    wchar_t host[17];      // printer data "Host"
    char chargeNumber[5];  // printer data "ChargeNumber"; not terminated when full
};

class SheetObjects;

struct HostSettingsBlock {
    uint8_t marker = 0;  // 1 in the plug-in's blocks
    HostKind kind = HostKind::Own;

    SheetState state{};
    DocDMode popupSnapshot{};
    bool popupOpen = false;
    bool changeTracking = false;  // the host tracks what changes; a watermark's name and text then take 60 characters
    SheetObjects* pageObjects = nullptr;  // the pages' own; null while none is open
};

// A block with the areas that the pages of both sheets work in.
struct WorkAreaBlock : HostSettingsBlock {
    DocDMode defaultSettings{};
    DevOption defaultDevOption{};
    DocDMode cancelBackup{};
    TrayInfoCache trayInfo{};
};

struct DocumentBlock : WorkAreaBlock {
    DocumentBlock() {
        marker = 1;
        kind = HostKind::Document;
    }

    HANDLE sheetHandle = INVALID_HANDLE_VALUE;
    PFNCOMPROPSHEET sheetFunction = nullptr;
    OEMCUIPPARAM* commonUi = nullptr;
    IPrintOemDriverUI* driverUi = nullptr;
    OEMUIPSPARAM* sheetParams = nullptr;  // of whichever sheet was built last
    DevOption devOption{};
    // Read when the core's document sheet is built: printer data "HF_PsCompatible" and "HF_ImageMode" (0 when
    // absent), and the name of the settings group. No page looks at them.
    DWORD psCompatible = 0;
    DWORD imageMode = 0;
    wchar_t settingsGroupName[16]{};
};

struct PrinterBlock : HostSettingsBlock {
    // Starts with a copy of the document block's state.
    explicit PrinterBlock(DocumentBlock& documentBlock) : document(&documentBlock) {
        marker = 1;
        kind = HostKind::Printer;
        state = documentBlock.state;
    }

    DocumentBlock* document;
    HANDLE printer = nullptr;
    DevOption devOption{};
    DevOption devOptionAsRead{};
    PrinterUserSettings userSettings{};
    DocDMode settings{};
};
static_assert(std::is_trivially_destructible_v<DocumentBlock> && std::is_trivially_destructible_v<PrinterBlock>);

// What CPSUICBPARAM::UserData points to when a page calls the plug-in's common-UI callback.
struct CommonUiCallbackData {
    HANDLE sheetHandle;
    HANDLE pageHandle;  // always null
    OEMUIPSPARAM* sheetParams;
    PFNCOMPROPSHEET sheetFunction;
    DevOption* devOption;               // printer sheet only
    PrinterUserSettings* userSettings;  // printer sheet only
};

}  // namespace orbelis
