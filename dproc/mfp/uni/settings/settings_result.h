// What the SPRINST_ exports answer.
#pragma once

#include "common/datafile/data_file.h"

namespace orbelis::ui {

enum class SettingsResult {
    Success = 0,
    CannotOpenPrinter = 1,
    CannotReadDevMode = 2,
    CannotWriteSettings = 3,  // the DEVMODE or a per-user store
    CannotReadDevOption = 4,
    CannotWriteDevOption = 5,
    OutOfMemory = 6,
    CannotReadFile = 7,
    CannotWriteFile = 8,
    CannotWriteDefaults = 9,
    OtherModel = 10,
    OtherLanguage = 11,
    OtherVersion = 13,
    /// The export was written whole but for the two secrets of the device, which a model without a cipher would
    /// give away under the key that every copy of the driver holds.
    SecretsLeftOut = 14,
    CannotWriteFixedSettings = 15,
};

/// The first step that fails decides the result: it is thrown, and the export catches it.
inline void Require(bool succeeded, SettingsResult otherwise) {
    if (!succeeded) throw otherwise;
}

/// Takes the texts that are still missing from a model's data file. They are the process's, since whoever asks for one
/// names no printer.
void LoadErrorMessages(const DataFileReader& file);

/// Forgets them all, when a model goes: the model that is loaded next gives its own.
void FreeErrorMessages();

/// The general text for a code that has none of its own, and an empty one without that. Valid as long as the library.
const char* GetErrorMessage(int code);

}  // namespace orbelis::ui
