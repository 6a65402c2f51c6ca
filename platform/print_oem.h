// The binary interfaces between the PostScript driver core and its plug-ins, which the toolchain does not declare.
//
// Ids, slot orders and fields are fixed by the system: nothing here may be reordered, and no interface may get a
// virtual destructor. The records have natural alignment.
#pragma once

#include <windows.h>
#include <compstui.h>
#include <msxml2.h>
#include <unknwn.h>
#include <winddiui.h>
#include <winspool.h>

// IPrintOemCommon::GetInfo
inline constexpr DWORD OEMGI_GETSIGNATURE = 1;
inline constexpr DWORD OEMGI_GETINTERFACEVERSION = 2;
inline constexpr DWORD OEMGI_GETVERSION = 3;
inline constexpr DWORD OEMGI_GETPUBLISHERINFO = 4;
inline constexpr DWORD OEMGI_GETREQUESTEDHELPERINTERFACES = 5;

// IPrintOemCommon::DevMode
inline constexpr DWORD OEMDM_SIZE = 1;
inline constexpr DWORD OEMDM_DEFAULT = 2;
inline constexpr DWORD OEMDM_CONVERT = 3;
inline constexpr DWORD OEMDM_MERGE = 4;

// IPrintOemUI::CommonUIProp and IPrintOemDriverUI::DrvUpdateUISetting
inline constexpr DWORD OEMCUIP_DOCPROP = 1;
inline constexpr DWORD OEMCUIP_PRNPROP = 2;

// IPrintOemUI::QueryColorProfile: what is asked for, and what the answer is
inline constexpr ULONG QCP_DEVICEPROFILE = 0;
inline constexpr ULONG QCP_SOURCEPROFILE = 1;
inline constexpr FLONG QCP_PROFILEMEMORY = 1;
inline constexpr FLONG QCP_PROFILEDISK = 2;

// DOCUMENTPROPERTYHEADER::fMode beside the DM_IN_* and DM_OUT_* bits, and DEVICEPROPERTYHEADER::Flags
inline constexpr DWORD DM_ADVANCED = 0x10;
inline constexpr DWORD DM_NOPERMISSION = 0x20;
inline constexpr DWORD DM_USER_DEFAULT = 0x40;
inline constexpr WORD DPS_NOPERMISSION = 0x01;

// IPrintOemPrintTicketProvider
inline constexpr HRESULT S_NO_CONFLICT = 0x40001;
inline constexpr HRESULT S_CONFLICT_RESOLVED = 0x40002;
inline constexpr HRESULT E_VERSION_NOT_SUPPORTED = static_cast<HRESULT>(0x80040001);
enum OEMPTOPTS { OEMPT_DEFAULT = 0, OEMPT_NOSNAPSHOT = 1 };

struct OEM_DMEXTRAHEADER {
    DWORD dwSize;
    DWORD dwSignature;
    DWORD dwVersion;
};

struct OEMDMPARAM {
    DWORD cbSize;
    void* pdriverobj;
    HANDLE hPrinter;
    HANDLE hModule;
    DEVMODEW* pPublicDMIn;
    DEVMODEW* pPublicDMOut;
    void* pOEMDMIn;
    void* pOEMDMOut;
    DWORD cbBufSize;
};

struct OEMUIPROCS {
    BOOL(APIENTRY* DrvGetDriverSetting)
    (void* driverObject, PCSTR feature, void* output, DWORD size, DWORD* needed, DWORD* optionsReturned);
    BOOL(APIENTRY* DrvUpdateUISetting)(void* driverObject, void* item, DWORD previousSelection, DWORD mode);
};

struct OEMUIOBJ {
    DWORD cbSize;
    OEMUIPROCS* pOemUIProcs;
};

struct OEMCUIPPARAM;
using OEMCUIPCALLBACK = LONG(APIENTRY*)(CPSUICBPARAM*, OEMCUIPPARAM*);

struct OEMCUIPPARAM {
    DWORD cbSize;
    OEMUIOBJ* poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    DWORD dwFlags;
    OPTITEM* pDrvOptItems;
    DWORD cDrvOptItems;
    OPTITEM* pOEMOptItems;
    DWORD cOEMOptItems;
    void* pOEMUserData;
    OEMCUIPCALLBACK OEMCUIPCallback;
};

struct OEMUIPSPARAM {
    DWORD cbSize;
    OEMUIOBJ* poemuiobj;
    HANDLE hPrinter;
    PWSTR pPrinterName;
    HANDLE hModule;
    HANDLE hOEMHeap;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    void* pOEMUserData;
    DWORD dwFlags;
    void* pOemEntry;
};

struct DEVOBJ {
    DWORD dwSize;
    void* pdevOEM;
    HANDLE hEngine;
    HANDLE hPrinter;
    HANDLE hOEM;
    DEVMODEW* pPublicDM;
    void* pOEMDM;
    void* pDrvProcs;
};

struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    PWSTR pszPrinterName;
    DEVMODEW* pdmIn;
    DEVMODEW* pdmOut;
    DWORD cbOut;
    DWORD fMode;
};

struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    PWSTR pszPrinterName;
};

// What every level of the record of IPrintOemUI::UpgradePrinter begins with.
struct DRIVER_UPGRADE_INFO_1 {
    PWSTR pPrinterName;
    PWSTR pOldDriverDirectory;
};

struct DEVQUERYPRINT_INFO;

struct PRINT_FEATURE_OPTION {
    PCSTR pszFeature;
    PCSTR pszOption;
};

enum EPrintPropertyType {
    kPropertyTypeString = 1,
    kPropertyTypeInt32,
    kPropertyTypeInt64,
    kPropertyTypeByte,
    kPropertyTypeTime,
    kPropertyTypeDevMode,
    kPropertyTypeSD,
    kPropertyTypeNotificationReply,
    kPropertyTypeNotificationOptions,
    kPropertyTypeBuffer,
};

struct PrintPropertyValue {
    EPrintPropertyType ePropertyType;
    union {
        BYTE propertyByte;
        PWSTR propertyString;
        LONG propertyInt32;
        LONGLONG propertyInt64;
        struct {
            DWORD cbBuf;
            void* pBuf;
        } propertyBlob;
    } value;
};

struct PrintNamedProperty {
    PWSTR propertyName;
    PrintPropertyValue propertyValue;
};

// The input and output of the document events of an XPS job.
struct PrintPropertiesCollection {
    ULONG numberOfProperties;
    PrintNamedProperty* propertiesCollection;
};

struct IPrintOemCommon : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetInfo(DWORD mode, void* buffer, DWORD size, DWORD* needed) = 0;
    virtual HRESULT STDMETHODCALLTYPE DevMode(DWORD mode, OEMDMPARAM* param) = 0;
};

// The system headers turn the name of slot 10 into DeviceCapabilitiesW, on both sides of a call alike.
struct IPrintOemUI : IPrintOemCommon {
    virtual HRESULT STDMETHODCALLTYPE PublishDriverInterface(IUnknown* helper) = 0;
    virtual HRESULT STDMETHODCALLTYPE CommonUIProp(DWORD mode, OEMCUIPPARAM* param) = 0;
    virtual HRESULT STDMETHODCALLTYPE DocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DevQueryPrintEx(OEMUIOBJ* uiObject, DEVQUERYPRINT_INFO* info, DEVMODEW* devMode,
                                                      void* privatePart) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeviceCapabilities(OEMUIOBJ* uiObject, HANDLE printer, PWSTR deviceName,
                                                         WORD capability, void* output, DEVMODEW* devMode,
                                                         void* privatePart, DWORD coreAnswer, DWORD* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpgradePrinter(DWORD level, BYTE* upgradeInfo) = 0;
    virtual HRESULT STDMETHODCALLTYPE PrinterEvent(PWSTR printerName, INT event, DWORD flags, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE DriverEvent(DWORD event, DWORD level, BYTE* driverInfo, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryColorProfile(HANDLE printer, OEMUIOBJ* uiObject, DEVMODEW* devMode,
                                                        void* privatePart, ULONG queryMode, void* profile, ULONG* size,
                                                        FLONG* flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE FontInstallerDlgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual HRESULT STDMETHODCALLTYPE UpdateExternalFonts(HANDLE printer, HANDLE heap, PWSTR cartridges) = 0;
};

struct IPrintOemUI2 : IPrintOemUI {
    using BaseInterface = IPrintOemUI;

    virtual HRESULT STDMETHODCALLTYPE QueryJobAttributes(HANDLE printer, DEVMODEW* devMode, DWORD level,
                                                         BYTE* attributes) = 0;
    virtual HRESULT STDMETHODCALLTYPE HideStandardUI(DWORD mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE DocumentEvent(HANDLE printer, HDC dc, INT event, ULONG inputSize, void* input,
                                                    ULONG outputSize, void* output, INT* result) = 0;
};

struct IPrintOemUIMXDC : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE AdjustImageableArea(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode,
                                                          DWORD privateSize, const void* privatePart, RECTL* area) = 0;
    virtual HRESULT STDMETHODCALLTYPE AdjustImageCompression(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode,
                                                             DWORD privateSize, const void* privatePart,
                                                             LONG* compression) = 0;
    virtual HRESULT STDMETHODCALLTYPE AdjustDPI(HANDLE printer, DWORD devModeSize, const DEVMODEW* devMode,
                                                DWORD privateSize, const void* privatePart, LONG* dpi) = 0;
};

struct IPrintOemPrintTicketProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSupportedVersions(HANDLE printer, INT** versions, INT* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE BindPrinter(HANDLE printer, INT version, OEMPTOPTS* options, INT* namespaceCount,
                                                  BSTR** namespaces) = 0;
    virtual HRESULT STDMETHODCALLTYPE PublishPrintTicketHelperInterface(IUnknown* helper) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryDeviceDefaultNamespace(BSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG devModeSize,
                                                                  DEVMODEW* devMode, ULONG privateSize,
                                                                  void* privatePart) = 0;
    virtual HRESULT STDMETHODCALLTYPE ConvertDevModeToPrintTicket(ULONG devModeSize, DEVMODEW* devMode,
                                                                  ULONG privateSize, void* privatePart,
                                                                  IXMLDOMDocument2* ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompletePrintCapabilities(IXMLDOMDocument2* ticket,
                                                                IXMLDOMDocument2* capabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE ExpandIntentOptions(IXMLDOMDocument2* ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE ValidatePrintTicket(IXMLDOMDocument2* ticket) = 0;
};

struct IPrintOemDriverUI : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE DrvGetDriverSetting(void* uiObject, PCSTR feature, void* output, DWORD size,
                                                          DWORD* needed, DWORD* optionsReturned) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrvUpgradeRegistrySetting(HANDLE printer, PCSTR feature, PCSTR option) = 0;
    virtual HRESULT STDMETHODCALLTYPE DrvUpdateUISetting(void* uiObject, void* item, DWORD previousSelection,
                                                         DWORD mode) = 0;
};

struct IPrintCoreHelper : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetOption(const DEVMODEW* devMode, DWORD size, PCSTR feature, PCSTR* option) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetOptions(DEVMODEW* devMode, DWORD size, BOOL resolveConflicts,
                                                 const PRINT_FEATURE_OPTION* options, DWORD count, DWORD* written,
                                                 DWORD* result) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumConstrainedOptions(const DEVMODEW* devMode, DWORD size, PCSTR feature,
                                                             PCSTR** options, DWORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE WhyConstrained(const DEVMODEW* devMode, DWORD size, PCSTR feature, PCSTR option,
                                                     const PRINT_FEATURE_OPTION** reasons, DWORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumFeatures(PCSTR** features, DWORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE EnumOptions(PCSTR feature, PCSTR** options, DWORD* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFontSubstitution(PCWSTR trueTypeFont, PCWSTR* deviceFont) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFontSubstitution(PCWSTR trueTypeFont, PCWSTR deviceFont) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateInstanceOfMSXMLObject(REFCLSID classId, IUnknown* outer, DWORD context,
                                                                  REFIID interfaceId, void** object) = 0;
};

// clang-format off
__CRT_UUID_DECL(IPrintOemCommon, 0x7f42285e, 0x91d5, 0x11d1, 0x88, 0x20, 0x00, 0xc0, 0x4f, 0xb9, 0x61, 0xec)
__CRT_UUID_DECL(IPrintOemUI, 0xc6a7a9d0, 0x774c, 0x11d1, 0x94, 0x7f, 0x00, 0xa0, 0xc9, 0x06, 0x40, 0xb8)
__CRT_UUID_DECL(IPrintOemUI2, 0x292515f9, 0xb54b, 0x489b, 0x92, 0x75, 0xba, 0xb5, 0x68, 0x21, 0x39, 0x5e)
__CRT_UUID_DECL(IPrintOemUIMXDC, 0x7349d725, 0xe2c1, 0x4dca, 0xaf, 0xb5, 0xc1, 0x3e, 0x91, 0xbc, 0x93, 0x06)
__CRT_UUID_DECL(IPrintOemPrintTicketProvider, 0xbcf5e011, 0xf60a, 0x49ff, 0xab, 0x2f, 0xe0, 0x6f, 0x4a, 0xbd, 0xf2, 0x81)
__CRT_UUID_DECL(IPrintOemDriverUI, 0x92b05d50, 0x78bc, 0x11d1, 0x94, 0x80, 0x00, 0xa0, 0xc9, 0x06, 0x40, 0xb8)
__CRT_UUID_DECL(IPrintCoreHelper, 0xa89ec53e, 0x3905, 0x49c6, 0x9c, 0x1a, 0xc0, 0xa8, 0x81, 0x17, 0xfd, 0xb6)
// clang-format on

// The class id under which the driver core asks a UI plug-in for its class factory.
inline constexpr CLSID CLSID_OEMUI{0xabce80d7, 0x9f46, 0x11d1, {0x88, 0x2a, 0x00, 0xc0, 0x4f, 0xb9, 0x61, 0xec}};
// ... and the ticket provider's, and that of the adjuster of the XPS document converter.
inline constexpr CLSID CLSID_OEMPTPROVIDER{
    0x91723892, 0x45d2, 0x48e2, {0x9e, 0xc9, 0x56, 0x23, 0x79, 0xda, 0xf9, 0x92}};
inline constexpr CLSID CLSID_OEMUIMXDC{0x4e144300, 0x5b43, 0x4288, {0x93, 0x2a, 0x5e, 0x4d, 0xd6, 0xd8, 0x2b, 0xed}};
