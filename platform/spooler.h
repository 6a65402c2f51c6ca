// The spooler's printers, drivers, printer data, forms and jobs. Printer handles are borrowed. A failure gives an empty
// answer or false and leaves its cause in the thread's last error.
//
// Printers, printer data, forms and jobs each have a source file of their own, so that a test can link its own version
// of one group and keep the others.
#pragma once

#include <windows.h>
#include <winspool.h>

#include <span>
#include <string>
#include <vector>

#include "base/owner.h"
#include "platform/stored_value.h"

namespace orbelis {

using UniquePrinter = Owner<HANDLE, ClosePrinter>;

/// Records of the spooler, together with the texts that they point to.
template <class Record>
class SpoolerRecords {
public:
    SpoolerRecords() = default;
    explicit SpoolerRecords(std::optional<Bytes> buffer, DWORD count = 1)
        : count_(buffer ? count : 0), buffer_(std::move(buffer).value_or(Bytes())) {}
    SpoolerRecords(SpoolerRecords&&) = default;
    SpoolerRecords& operator=(SpoolerRecords&&) = default;

    explicit operator bool() const { return count_ > 0; }
    std::size_t size() const { return count_; }
    const Record* begin() const { return reinterpret_cast<const Record*>(buffer_.data()); }
    const Record* end() const { return begin() + count_; }
    const Record& operator[](std::size_t index) const { return std::span(begin(), count_)[index]; }
    const Record* operator->() const { return begin(); }
    Record* operator->() { return reinterpret_cast<Record*>(buffer_.data()); }

private:
    DWORD count_ = 0;
    Bytes buffer_;
};

/// Without `access`, the printer's default rights.
UniquePrinter OpenPrinterByName(const std::wstring& name, ACCESS_MASK access = 0);

SpoolerRecords<PRINTER_INFO_2W> QueryPrinter(HANDLE printer);
SpoolerRecords<DRIVER_INFO_6W> QueryDriver(HANDLE printer);
std::wstring PrinterNameOf(HANDLE printer);
std::wstring DriverNameOf(HANDLE printer);

/// Whether the printer is another machine's: this one has no registry key for it.
bool IsPrinterConnection(HANDLE printer);

bool HasPrinterAdminAccess(const std::wstring& name);

/// The DEVMODE that the calling user's next job would get, with its private part.
Bytes QueryDocumentDevMode(HANDLE printer, const std::wstring& name);

enum class DefaultDevModeOwner { User, Everyone };
bool WriteDefaultDevMode(HANDLE printer, DefaultDevModeOwner owner, DEVMODEW& devMode);

inline bool IsPrinterRawOnly(HANDLE printer) {
    const auto facts = QueryPrinter(printer);
    return facts && (facts->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY);
}

/// Where version-3 drivers, and so our libraries and data files, are installed.
std::wstring DriverFilesDirectory();

StoredValue ReadPrinterData(HANDLE printer, const std::wstring& name);
StoredValue ReadPrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name);
bool WritePrinterData(HANDLE printer, const std::wstring& name, const StoredValue& value);
bool WritePrinterData(HANDLE printer, const std::wstring& key, const std::wstring& name, const StoredValue& value);
bool ErasePrinterData(HANDLE printer, const std::wstring& name);

/// Empty when the forms cannot be read.
SpoolerRecords<FORM_INFO_1W> QueryForms(HANDLE printer);

/// Nothing when the forms cannot be read, which an empty list does not tell.
std::optional<SpoolerRecords<FORM_INFO_1W>> ReadForms(HANDLE printer);

/// The same list with each form's keyword.
SpoolerRecords<FORM_INFO_2W> QueryKeywordForms(HANDLE printer);

/// What changes a printer's forms database. Wine's AddFormW does nothing, so a test hands a recorder of its own to
/// the code that edits forms; SpoolerForms() is the database itself.
class FormEditor {
public:
    virtual ~FormEditor() = default;

    /// The names of the forms of the printer (level 1).
    virtual std::vector<std::wstring> Names(HANDLE printer) = 0;
    virtual bool Exists(HANDLE printer, const std::wstring& name) = 0;
    virtual bool Delete(HANDLE printer, const std::wstring& name) = 0;
    /// A user form (flags 0).
    virtual bool Add(HANDLE printer, const std::wstring& name, SIZEL size, RECTL imageableArea) = 0;
};

FormEditor& SpoolerForms();

SpoolerRecords<JOB_INFO_1W> QueryJobs(HANDLE printer);
SpoolerRecords<JOB_INFO_2W> QueryJob(HANDLE printer, DWORD jobId);

/// `command` is one of the JOB_CONTROL_ codes.
bool ControlJob(HANDLE printer, DWORD jobId, DWORD command);

}  // namespace orbelis
