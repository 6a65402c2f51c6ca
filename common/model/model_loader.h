// Fills a model context from the data files; the registry calls it at a model's first attach.
#pragma once

#include <string>
#include <string_view>

namespace orbelis {

struct ModelContext;

/// All libraries get the capability record, the default settings, the device options, the vendor
/// name and the cipher settings.
enum class LibraryKind {
    Rendering,      ///< nothing more
    Plugin,         ///< also the media-type lists and MessageStr
    Device,         ///< as the plug-in, and the texts and profile lists of the device dialogs
    UserInterface,  ///< everything
};

/// What a library adds to the common build. The hooks are optional and run under the registry's
/// lock, with the model bound to the thread.
struct ModelLibrary {
    LibraryKind kind = LibraryKind::UserInterface;

    /// Runs once the model's data is loaded. If it throws, the attach fails.
    void (*build)(ModelContext&) = nullptr;

    /// Runs before a context that was given to `build` is destroyed. Exceptions are discarded.
    void (*release)(ModelContext&) = nullptr;

    /// The keyword of the default paper, asked when the capability record exists. Without it the UI
    /// library and the plug-in go by the user's country, the others by the data file's default.
    std::string (*defaultPaper)(const ModelContext&) = nullptr;
};

/// Reads the model named in the context from the files in `directory`. False when the device data
/// file, or a section that the library cannot do without, is missing; `loadFailure` then says which.
bool LoadModelData(ModelContext& model, std::wstring_view directory, const ModelLibrary& library);

}  // namespace orbelis
