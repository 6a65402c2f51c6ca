// Models for tests that link the driver core itself. Name "model_support" under USES.
//
//   const AttachedModel model(kDriverModel);
//   model->options["Nup_op"] ...
#pragma once

#include <string>
#include <string_view>

#include "common/model/model_registry.h"

namespace orbelis::test {

/// The sample model on which the driver does all that it can, and the one that leaves it to the device.
inline constexpr wchar_t kDriverModel[] = L"ORBELISTarvosC450";
inline constexpr wchar_t kDeviceModel[] = L"ORBELISTarvosC650";

/// The folder of the compiled sample models.
std::wstring SampleModelFolder();

/// The test program's model registry, for as long as this lives.
class ScopedRegistry {
public:
    explicit ScopedRegistry(const ModelLibrary& library = {}, std::wstring_view folder = SampleModelFolder());
    ScopedRegistry(const ScopedRegistry&) = delete;
    ScopedRegistry& operator=(const ScopedRegistry&) = delete;
    ~ScopedRegistry() { FreeModelRegistry(); }
};

/// A registry with one freshly built model, bound to the calling thread. Throws when it cannot be attached.
class AttachedModel {
public:
    explicit AttachedModel(std::wstring_view modelName = kDriverModel, const ModelLibrary& library = {},
                           std::wstring_view folder = SampleModelFolder());

    ModelContext& operator*() const { return *model_; }
    ModelContext* operator->() const { return model_; }

private:
    ScopedRegistry registry_;
    ModelContext* model_ = nullptr;
};

}  // namespace orbelis::test
