#include "cps/umode/render_library.h"

#include <mutex>

#include "base/exception.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"

namespace orbelis::render {
namespace {

std::mutex attaching;

/// The printer on whose behalf a model may be built, while `attaching` is held.
HANDLE attachingPrinter = nullptr;

std::string AskDefaultPaper(const ModelContext& model) {
    char keyword[qpd::kNameSize]{};
    const auto ask = SIBLING_EXPORT(Sibling::Device, Prc_GetDefaultInPaperKey);
    if (!ask || !ask(keyword, sizeof keyword, &*model.dataFile, attachingPrinter)) return {};
    return std::string(TextOf(keyword));
}

}  // namespace

const ModelLibrary kRenderLibrary{.kind = LibraryKind::Rendering, .defaultPaper = AskDefaultPaper};

ModelContext& AttachModel(HANDLE printer) {
    const std::lock_guard lock(attaching);
    attachingPrinter = printer;
    if (!AttachModelByPrinterHandle(printer)) throw CXDException(E_FAIL);
    return CurrentModel();
}

}  // namespace orbelis::render
