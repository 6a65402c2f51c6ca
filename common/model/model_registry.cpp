#include "common/model/model_registry.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "base/com.h"
#include "base/file.h"
#include "base/format.h"
#include "base/guard.h"
#include "common/model/resource_libraries.h"
#include "platform/module.h"
#include "platform/spooler.h"

namespace orbelis {
namespace {

constexpr const wchar_t* kSiblings[] = {L"VELDRW_C.dll", L"VELDRW_G.dll", L"VELDRW_W.DLL"};
constexpr wchar_t kDeviceLibrarySibling[] = L"VELDRW_E.DLL";

class ModelRegistry {
public:
    ModelRegistry(std::wstring_view directory, const ModelLibrary& library)
        : directory_(directory), library_(library) {}

    // Each model stays bound while it is destroyed, for the sake of what the library keeps in it.
    ~ModelRegistry() {
        for (; !models_.empty(); models_.erase(models_.begin())) {
            BindModel(models_.front().get());
            RunReleaseHook(*models_.front());
        }
    }

    const std::wstring& Directory() const { return directory_; }
    LibraryKind Kind() const { return library_.kind; }

    bool Attach(std::wstring_view modelName) {
        const std::lock_guard lock(mutex_);
        for (const auto& model : models_) {
            if (model->wszModelName == modelName) {
                BindModel(model.get());
                return model->bBuilt;
            }
        }
        std::wstring failure = L"the model could not be built";
        if (Guard(false, [&] { return Build(modelName, failure); })) {
            failures_.erase(std::wstring(modelName));
            return true;
        }
        failures_.insert_or_assign(std::wstring(modelName), std::move(failure));
        BindModel(nullptr);
        return false;
    }

    std::wstring Failure(std::wstring_view modelName) {
        const std::lock_guard lock(mutex_);
        const auto found = failures_.find(std::wstring(modelName));
        return found == failures_.end() ? std::wstring() : found->second;
    }

private:
    // The model is listed while it is built, so that a hook which attaches it does not start a second build.
    bool Build(std::wstring_view modelName, std::wstring& failure) {
        ModelContext& model = *models_.emplace_back(std::make_unique<ModelContext>());
        ScopeExit discard([&] { std::erase_if(models_, [&](const auto& listed) { return listed.get() == &model; }); });
        model.wszModelName = modelName;
        BindModel(&model);
        InitFeatureTable(model);
        // A model whose data does not load never reaches the library's build hook, so its release hook has nothing
        // to undo: what the load made is owned by the context and goes with it. Such a model is not kept, and the
        // next attach tries to build it again.
        if (!LoadModelData(model, directory_, library_)) {
            if (!model.loadFailure.empty()) failure = model.loadFailure;
            return false;
        }

        ScopeExit release([&] { RunReleaseHook(model); });
        if (library_.build) library_.build(model);
        release.Dismiss();
        discard.Dismiss();
        model.bBuilt = true;
        return true;
    }

    void RunReleaseHook(ModelContext& model) const {
        // The model goes whatever its library's hook makes of it; nobody is left to tell.
        if (library_.release) Guard([&] { library_.release(model); });
    }

    const std::wstring directory_;
    const ModelLibrary library_;
    std::recursive_mutex mutex_;
    std::vector<std::unique_ptr<ModelContext>> models_;
    std::map<std::wstring, std::wstring, std::less<>> failures_;
};

// No owner, since nothing may be cleaned up when the process ends: other libraries may be gone by then.
ModelRegistry* registry = nullptr;

bool IsLibrary(LibraryKind kind) {
    return registry && registry->Kind() == kind;
}

}  // namespace

// A hardware ID in the printer data counts even when it is empty.
std::wstring ModelNameOfPrinter(HANDLE printer) {
    const auto stored = ReadPrinterData(printer, L"PnPData", L"HardwareID").AsText();
    if (stored && stored->size() <= kMaxModelNameLength) return *stored;
    return GetPrinterHardwareId(printer);
}

HRESULT ReportModelFailure(std::wstring_view modelName) noexcept {
    Guard([&] { SetErrorText(DescribeModelFailure(modelName)); });
    return E_FAIL;
}

std::wstring DescribeModelFailure(std::wstring_view modelName) {
    if (modelName.empty()) return L"the printer names no model";
    const std::wstring failure = registry ? registry->Failure(modelName.substr(0, kMaxModelNameLength)) : L"";
    return failure.empty() ? Format(L"the model %s is not built", modelName) : failure;
}

void InitModelRegistry(HMODULE module, const ModelLibrary& library) {
    InitModelRegistry(DirectoryOf(ModulePath(module)), library);
}

void InitModelRegistry(std::wstring_view directory, const ModelLibrary& library) {
    FreeModelRegistry();
    registry = new ModelRegistry(directory, library);
}

void FreeModelRegistry() {
    delete registry;
    registry = nullptr;
    BindModel(nullptr);
    FreeResourceLibraries();
}

HMODULE GetOwnModuleHandle() {
    return ThisModule();
}

std::wstring DriverFilePath(std::wstring_view fileName) {
    return registry ? JoinPath(registry->Directory(), fileName) : PathBesideThisModule(fileName);
}

bool AttachModelByName(std::wstring_view modelName) {
    if (modelName.empty()) {
        AttachModelContext();
        return false;
    }
    return registry && registry->Attach(modelName.substr(0, kMaxModelNameLength));
}

bool AttachModelByPrinterHandle(HANDLE printer) {
    return AttachModelByName(ModelNameOfPrinter(printer));
}

bool AttachModelByPrinterName(const wchar_t* printerName) {
    UniquePrinter printer;
    if (printerName) {
        printer = OpenPrinterByName(printerName, PRINTER_ALL_ACCESS);
        if (!printer) printer = OpenPrinterByName(printerName);
    }
    return printer ? AttachModelByPrinterHandle(printer.Get()) : AttachModelByName({});
}

bool AttachModelContext() {
    if (!IsLibrary(LibraryKind::UserInterface) && !IsLibrary(LibraryKind::Device)) return true;
    const std::wstring modelName = GetModelNameFromLoadedDriver();
    return modelName.empty() || AttachModelByName(modelName);
}

std::wstring GetModelNameFromLoadedDriver() {
    for (const wchar_t* sibling : kSiblings) {
        if (std::wstring name = GetDriverNameOfLoadedModule(sibling); !name.empty()) return name;
    }
    return IsLibrary(LibraryKind::Device) ? GetDriverNameOfLoadedModule(kDeviceLibrarySibling) : std::wstring();
}

wchar_t* CopyCurrentModelName(wchar_t* out, int count) {
    if (out && count > 0) {
        const std::span room(out, std::min<size_t>(count, kModelNameCapacity));
        std::ranges::fill(room, L'\0');
        CurrentModel().wszModelName.copy(room.data(), room.size());
    }
    return out;
}

}  // namespace orbelis
