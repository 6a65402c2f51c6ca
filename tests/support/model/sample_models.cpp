#include "tests/support/model/sample_models.h"

#include <stdexcept>

#include "base/file.h"
#include "tests/support/files.h"

namespace orbelis::test {

std::wstring SampleModelFolder() {
    return std::wstring(DirectoryOf(DistPath(kDeviceDataFileName)));
}

ScopedRegistry::ScopedRegistry(const ModelLibrary& library, std::wstring_view folder) {
    InitModelRegistry(folder, library);
}

AttachedModel::AttachedModel(std::wstring_view modelName, const ModelLibrary& library, std::wstring_view folder)
    : registry_(library, folder) {
    if (!AttachModelByName(modelName)) throw std::runtime_error("The model cannot be attached");
    model_ = &CurrentModel();
}

}  // namespace orbelis::test
