// A job on a printer of the model that does everything itself, made by the code under test and not by the built
// library.
#pragma once

#include <stdexcept>

#include "base/encoding.h"
#include "base/exception.h"
#include "common/commands/namespace_macros.h"
#include "common/model/model_registry.h"
#include "common/stores/dev_option_store.h"
#include "cps/umode/job/job.h"
#include "cps/umode/render_library.h"
#include "tests/support/model/sample_models.h"
#include "tests/support/printer/test_printer.h"

namespace orbelis::test {

using Changes = std::vector<std::pair<DocField, int>>;

class JobFixture : public testing::Test {
protected:
    /// With the model's defaults and these changes, which nothing that the user has stored overrides.
    render::Job& StartJob(const Changes& changes = {}, render::Occasion occasion = render::Occasion::DocumentEvent) {
        job_.reset();
        settings = model.DocDModeDefault;
        for (const auto& [field, value] : changes) field.Set(settings, value);
        const DEVOBJ device{.pdevOEM = &state, .hPrinter = printer.Handle(), .pOEMDM = &settings};
        return job_.emplace(&device, occasion);
    }

    /// Adds the option or its value to the model where it lacks them.
    void SetOption(const std::string& name, const std::string& value) {
        DeviceOptionList& options = *model.pDeviceOptions;
        if (!FindOption(options, name)) options.push_back({{name, static_cast<int>(options.size())}, {}});
        DeviceOptionEntry& option = *FindOption(options, name);
        if (!FindOption(option.pValues, value))
            option.pValues.push_back({value, static_cast<int>(option.pValues.size())});
        devOption.OptionCount = options.size();
        devOption.OptionIndex[option.nValue] = FindOption(option.pValues, value)->nValue;
        WriteDevOptionRecord(printer.Handle(), devOption);
    }

    const TestPrinter printer{host::kTarvosC650};
    const ScopedRegistry registry{render::kRenderLibrary};
    ModelContext& model = AttachOrExplain(printer.Handle());
    DevOption devOption = model.DevOptionDefault;
    DocDMode settings{};
    render::RenderJobState state{};
    const NamespacePrefixes prefixes{.keywords = L"psk:", .framework = L"psf:", .devmode = L"qvdm:"};

private:
    // The test framework would only say that something unknown was thrown.
    static ModelContext& AttachOrExplain(HANDLE printer) {
        try {
            return render::AttachModel(printer);
        } catch (const CXDException&) {
            throw std::runtime_error(ToUtf8(DescribeModelFailure(ModelNameOfPrinter(printer))));
        }
    }

    std::optional<render::Job> job_;
};

}  // namespace orbelis::test
