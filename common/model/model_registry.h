// The models that a library has built, and which of them each thread works on.
//
// The library's entry point creates and frees the registry. Every export then first attaches its
// printer's model, which builds the model on first use and makes it the thread's CurrentModel()
// until the next attach. One recursive lock serialises attaches and builds.
//
// A model is named by its key, the printer's hardware ID, compared exactly. Each library has a
// registry of its own; they tell each other the current key through the CopyDriverName export.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/datafile/model_name.h"
#include "common/model/model_context.h"
#include "common/model/model_loader.h"

namespace orbelis {

inline constexpr size_t kMaxModelNameLength = kModelNameCapacity - 1;

/// Call at process attach. Data files and resource libraries are looked for beside `module`.
void InitModelRegistry(HMODULE module, const ModelLibrary& library);

/// The same for a program that is not installed with those files.
void InitModelRegistry(std::wstring_view directory, const ModelLibrary& library);

/// Call at process detach, unless the process is ending: releases every model.
void FreeModelRegistry();

HMODULE GetOwnModuleHandle();

/// The path of a data file or sibling library.
std::wstring DriverFilePath(std::wstring_view fileName);

/// True when the model is built and bound. When its build fails, the thread is left without a model
/// and the next attach tries again. When there is no key, they do as AttachModelContext does, but
/// answer false.
bool AttachModelByName(std::wstring_view modelName);
bool AttachModelByPrinterHandle(HANDLE printer);
bool AttachModelByPrinterName(const wchar_t* printerName);

/// The printer's key: its hardware ID, from its printer data first.
std::wstring ModelNameOfPrinter(HANDLE printer);

/// Why the model of that key is not attached: the data file and what is wrong with it, for a message. The reason of
/// the last failed build is kept until a build succeeds.
std::wstring DescribeModelFailure(std::wstring_view modelName);

/// Leaves that text with the thread's error information for the caller, and answers E_FAIL.
HRESULT ReportModelFailure(std::wstring_view modelName) noexcept;

/// For a call that is told of no printer. The UI and the device library attach the model that a
/// loaded sibling has bound on this thread; otherwise the binding stays. False only when that
/// model's build fails.
bool AttachModelContext();

/// The current model of the first loaded sibling that has one on this thread, or empty.
std::wstring GetModelNameFromLoadedDriver();

/// The body of every library's CopyDriverName export: writes min(count, 64) characters, the current
/// model's name padded with zeros, and returns `out`.
wchar_t* CopyCurrentModelName(wchar_t* out, int count);

}  // namespace orbelis
