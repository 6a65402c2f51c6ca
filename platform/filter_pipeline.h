// The interfaces through which the XPS print-filter pipeline and its filters talk. The toolchain does not declare them.
// Ids, slot order and argument types are binary facts of the platform: nothing here may be reordered.
// A ticket, thumbnail or page resource that is not there is answered with HRESULT_FROM_WIN32(ERROR_NOT_FOUND).
#pragma once

#include <windows.h>
#include <oaidl.h>

// The fixed int base keeps both enums at four bytes, which is what GetPartCompression and
// GetFontProperties write through their pointers.
enum EXpsCompressionOptions : int {
    Compression_NotCompressed = 0,
    Compression_Normal = 1,
    Compression_Small = 2,
    Compression_Fast = 3
};

enum EXpsFontOptions : int { Font_Normal = 0, Font_Obfusticate = 1 };

struct IImgErrorInfo;

// `origin` is one of STREAM_SEEK_SET, STREAM_SEEK_CUR and STREAM_SEEK_END. A read at the end succeeds with 0 bytes.
struct IPrintReadStream : IUnknown {
    // IUnknown fills slots 0 to 2, so Seek is slot 3 and ReadBytes slot 4; swapped, they would
    // still compile, and callers would reach the wrong one.
    virtual HRESULT STDMETHODCALLTYPE Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) = 0;
    virtual HRESULT STDMETHODCALLTYPE ReadBytes(void* buffer, ULONG requested, ULONG* read, BOOL* endOfFile) = 0;
};
// Binds the id to the type for __uuidof and IID_PPV_ARGS. A mistyped digit compiles as well and
// shows up at run time, as a QueryInterface that finds no such interface.
__CRT_UUID_DECL(IPrintReadStream, 0x4D47A67C, 0x66CC, 0x4430, 0x85, 0x0E, 0xDA, 0xF4, 0x66, 0xFE, 0x5B, 0xC4)

// What was written becomes the part's content at Close.
struct IPrintWriteStream : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE WriteBytes(const void* buffer, ULONG size, ULONG* written) = 0;
    // Returns nothing, so a caller cannot learn here whether the content was stored; WriteBytes is
    // the call that reports errors.
    virtual void STDMETHODCALLTYPE Close() = 0;
};
__CRT_UUID_DECL(IPrintWriteStream, 0x65BB7F1B, 0x371E, 0x4571, 0x8A, 0xC7, 0x91, 0x2F, 0x51, 0x0C, 0x1A, 0x38)

struct IPrintReadStreamFactory : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetStream(IPrintReadStream** stream) = 0;
};
__CRT_UUID_DECL(IPrintReadStreamFactory, 0xACB971E3, 0xDF8D, 0x4FC2, 0xBE, 0xE6, 0x06, 0x09, 0xD1, 0x5F, 0x3C, 0xF9)

// Every GetStream gives a fresh stream at position 0.
struct IPartBase : IUnknown {
    // The caller owns the string and frees it with SysFreeString, as with the other BSTR results
    // here.
    virtual HRESULT STDMETHODCALLTYPE GetUri(BSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetStream(IPrintReadStream** stream) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPartCompression(EXpsCompressionOptions* compression) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPartCompression(EXpsCompressionOptions compression) = 0;
};
__CRT_UUID_DECL(IPartBase, 0x36D51E28, 0x369E, 0x43BA, 0xA6, 0x66, 0x95, 0x40, 0xC6, 0x2C, 0x3F, 0x58)

struct IPartImage : IPartBase {
    // IPartBase takes slots 3 to 6, so this is slot 7. A method added to the base would shift the
    // slots of all parts derived from it.
    virtual HRESULT STDMETHODCALLTYPE GetImageProperties(BSTR* contentType) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetImageContent(const wchar_t* contentType) = 0;
};
__CRT_UUID_DECL(IPartImage, 0x725F2E3C, 0x401A, 0x4705, 0x9D, 0xE0, 0xFE, 0x6F, 0x13, 0x53, 0xB8, 0x7F)

// The stream of a font holds the plain font; the option says how it is stored in a package.
struct IPartFont : IPartBase {
    virtual HRESULT STDMETHODCALLTYPE GetFontProperties(BSTR* contentType, EXpsFontOptions* options) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFontContent(const wchar_t* contentType) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetFontOptions(EXpsFontOptions options) = 0;
};
__CRT_UUID_DECL(IPartFont, 0xE07FE0AB, 0x1124, 0x43D0, 0xA8, 0x65, 0xE8, 0xFF, 0xB6, 0xA3, 0xEA, 0x82)

struct IPartThumbnail : IPartBase {
    virtual HRESULT STDMETHODCALLTYPE GetThumbnailProperties(BSTR* contentType) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetThumbnailContent(const wchar_t* contentType) = 0;
};
__CRT_UUID_DECL(IPartThumbnail, 0x027ED1C9, 0xBA39, 0x4CC5, 0xAA, 0x55, 0x7E, 0xC3, 0xA0, 0xDE, 0x17, 0x1A)

struct IPartPrintTicket : IPartBase {};
// Tickets, colour profiles and resource dictionaries add no methods to the base, so their ids
// alone tell them apart: ask with QueryInterface, since a wrong cast would go unnoticed.
__CRT_UUID_DECL(IPartPrintTicket, 0x4A0F50F6, 0xF9A2, 0x41F0, 0x99, 0xE7, 0x5A, 0xE9, 0x55, 0xBE, 0x8E, 0x9E)

struct IPartColorProfile : IPartBase {};
__CRT_UUID_DECL(IPartColorProfile, 0x63CCA95B, 0x7D18, 0x4762, 0xB1, 0x5E, 0x98, 0x65, 0x86, 0x93, 0xD2, 0x4A)

struct IPartResourceDictionary : IPartBase {};
__CRT_UUID_DECL(IPartResourceDictionary, 0x16CFCE6D, 0xE744, 0x4FB3, 0xB4, 0x74, 0xF1, 0xD5, 0x4F, 0x02, 0x4A, 0x01)

struct IXpsPartIterator : IUnknown {
    // A walk is Reset, then Current and Next for as long as IsDone is FALSE. Each successful
    // Current hands over a string to free and a reference to release.
    virtual void STDMETHODCALLTYPE Reset() = 0;
    virtual HRESULT STDMETHODCALLTYPE Current(BSTR* uri, IUnknown** part) = 0;
    virtual BOOL STDMETHODCALLTYPE IsDone() = 0;
    virtual void STDMETHODCALLTYPE Next() = 0;
};
__CRT_UUID_DECL(IXpsPartIterator, 0x0021D3CD, 0xAF6F, 0x42AB, 0x99, 0x99, 0x14, 0xBC, 0x82, 0xA6, 0x2D, 0x2E)

// The package as a whole. Like the sequence and the fixed document, it does not derive from IPartBase.
struct IXpsDocument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetThumbnail(IPartThumbnail** thumbnail) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetThumbnail(IPartThumbnail* thumbnail) = 0;
};
__CRT_UUID_DECL(IXpsDocument, 0xE8D907DB, 0x62A9, 0x4A95, 0xAB, 0xE7, 0xE0, 0x17, 0x63, 0xDD, 0x30, 0xF8)

struct IFixedDocumentSequence : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetUri(BSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPrintTicket(IPartPrintTicket** ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPrintTicket(IPartPrintTicket* ticket) = 0;
};
__CRT_UUID_DECL(IFixedDocumentSequence, 0x8028D181, 0x2C32, 0x4249, 0x84, 0x93, 0x1B, 0xFB, 0x22, 0x04, 0x55, 0x74)

struct IFixedDocument : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetUri(BSTR* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPrintTicket(IPartPrintTicket** ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPrintTicket(IPartPrintTicket* ticket) = 0;
};
__CRT_UUID_DECL(IFixedDocument, 0xF222CA9F, 0x9968, 0x4DB9, 0x81, 0xBD, 0xAB, 0xAE, 0xBF, 0x15, 0xF9, 0x3F)

struct IFixedPage : IPartBase {
    // Slot 7, after the four of IPartBase; in IFixedDocument the method of this name is slot 4. A
    // pointer to one must therefore not be used as the other.
    virtual HRESULT STDMETHODCALLTYPE GetPrintTicket(IPartPrintTicket** ticket) = 0;
    // The part comes back as IUnknown because a page's resources differ in kind; the caller
    // queries for IPartImage, IPartFont and so on.
    virtual HRESULT STDMETHODCALLTYPE GetPagePart(const wchar_t* uri, IUnknown** part) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetWriteStream(IPrintWriteStream** stream) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPrintTicket(IPartPrintTicket* ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPagePart(IUnknown* part) = 0;
    virtual HRESULT STDMETHODCALLTYPE DeleteResource(const wchar_t* uri) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetXpsPartIterator(IXpsPartIterator** iterator) = 0;
};
__CRT_UUID_DECL(IFixedPage, 0x3D9F6448, 0x7E95, 0x4CB5, 0x94, 0xFB, 0x01, 0x80, 0xC2, 0x88, 0x3A, 0x57)

// Gives the package, the sequence, then each document followed by its pages; after the last, S_OK and no part.
struct IXpsDocumentProvider : IUnknown {
    // A loop has to stop on the null pointer, as the HRESULT is a success at the end too.
    virtual HRESULT STDMETHODCALLTYPE GetXpsPart(IUnknown** part) = 0;
};
__CRT_UUID_DECL(IXpsDocumentProvider, 0xB8CF8530, 0x5562, 0x47C4, 0xAB, 0x67, 0xB1, 0xF6, 0x9E, 0xCF, 0x96, 0x1E)

struct IXpsDocumentConsumer : IUnknown {
    // Takes a part just as GetXpsPart gave it, so a filter can pass on what it does not change
    // without finding out its type.
    virtual HRESULT STDMETHODCALLTYPE SendXpsUnknown(IUnknown* part) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendXpsDocument(IXpsDocument* document) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendFixedDocumentSequence(IFixedDocumentSequence* sequence) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendFixedDocument(IFixedDocument* document) = 0;
    virtual HRESULT STDMETHODCALLTYPE SendFixedPage(IFixedPage* page) = 0;
    virtual HRESULT STDMETHODCALLTYPE CloseSender() = 0;
    // `iid` picks the kind of part and must match the type behind `part`, which the compiler
    // cannot check through void**. The content goes into `stream` and is complete only after
    // Close, so close it before sending or attaching the part.
    virtual HRESULT STDMETHODCALLTYPE GetNewEmptyPart(const wchar_t* uri, REFIID iid, void** part,
                                                      IPrintWriteStream** stream) = 0;
};
__CRT_UUID_DECL(IXpsDocumentConsumer, 0x4368D8A2, 0x4181, 0x4A9F, 0xB2, 0x95, 0x3D, 0x9A, 0x38, 0xBB, 0x9B, 0xA0)

struct IInterFilterCommunicator : IUnknown {
    // No id is passed, so nothing checks the type: the caller must pass a pointer to the interface
    // that the pipeline's configuration gives this filter for input.
    virtual HRESULT STDMETHODCALLTYPE RequestReader(void** reader) = 0;
    virtual HRESULT STDMETHODCALLTYPE RequestWriter(void** writer) = 0;
};
__CRT_UUID_DECL(IInterFilterCommunicator, 0x4DAF1E69, 0x81FD, 0x462D, 0x94, 0x0F, 0x8C, 0xD3, 0xDD, 0xF5, 0x6F, 0xCA)

struct IPrintPipelineManagerControl : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE RequestShutdown(HRESULT reason, IImgErrorInfo* details) = 0;
    virtual HRESULT STDMETHODCALLTYPE FilterFinished() = 0;
};
__CRT_UUID_DECL(IPrintPipelineManagerControl, 0xAA3E4910, 0x5889, 0x4681, 0x91, 0xEF, 0x82, 0x3A, 0xD4, 0xED, 0x4E,
                0x44)

struct IPrintPipelinePropertyBag : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE AddProperty(const wchar_t* name, const VARIANT* value) = 0;
    // The caller initialises `value` beforehand and releases what it receives with VariantClear.
    virtual HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, VARIANT* value) = 0;
    // A BOOL among HRESULTs: FALSE is 0, the same as S_OK, so SUCCEEDED would take a failed
    // deletion for a success.
    virtual BOOL STDMETHODCALLTYPE DeleteProperty(const wchar_t* name) = 0;
};
__CRT_UUID_DECL(IPrintPipelinePropertyBag, 0x8B8C99DC, 0x7892, 0x4A95, 0x8A, 0x04, 0x57, 0x42, 0x2E, 0x9F, 0xBB, 0x47)

struct IPrintPipelineFilter : IUnknown {
    // The pointers are borrowed for the call; a filter that needs them in StartOperation adds its
    // own references.
    virtual HRESULT STDMETHODCALLTYPE InitializeFilter(IInterFilterCommunicator* communicator,
                                                       IPrintPipelinePropertyBag* properties,
                                                       IPrintPipelineManagerControl* control) = 0;
    // Slot 4, ahead of StartOperation in slot 5: the order of the table is not the order of the
    // calls.
    virtual HRESULT STDMETHODCALLTYPE ShutdownOperation() = 0;
    virtual HRESULT STDMETHODCALLTYPE StartOperation() = 0;
};
__CRT_UUID_DECL(IPrintPipelineFilter, 0xCDB62FC0, 0x8BED, 0x434E, 0x86, 0xFB, 0xA2, 0xCA, 0xE5, 0x5F, 0x19, 0xEA)
