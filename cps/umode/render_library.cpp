#include "cps/umode/render_library.h"

#include <mutex>

#include "base/exception.h"
#include "common/exports/device_exports.h"
#include "common/exports/sibling.h"
#include "common/model/model_registry.h"

namespace orbelis::render {
namespace {

std::mutex attaching;

/// The printer on whose behalf a model may be built, while `attaching` is held. The device library is asked about that
/// printer: a printer opened by the model's name, which is a hardware ID, exists nowhere, and with it the user's
/// locale would never choose the default paper.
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
