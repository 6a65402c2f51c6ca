// The exports that take the elements of an earlier conversion out of a document, so that the next one does not double
// them. They answer S_FALSE when there were none.
#include "base/guard.h"
#include "common/device_data/device_data_model.h"
#include "common/exports/render_exports.h"
#include "common/model/model_context.h"
#include "cps/umode/document/command_elements.h"
#include "cps/umode/render_library.h"

namespace orbelis::render {
namespace {

// Made once for each model: its command file and its device data stay as they were loaded for as long as the model is
// kept, so every walk over them would give the same list.
struct ElementsOfModel {
    ModelContext& model = CurrentModel();
    const NamedElements elements =
        ListCommandElements(LoadCommandFile(model).startCommands, DeviceDataOf(model).GetEditLineCount());
};

HRESULT RemoveCommandElements(IXMLDOMDocument2* document, HANDLE printer) {
    const NamedElements& elements = AttachModel(printer).State<ElementsOfModel>().elements;
    DocumentText text(document);
    if (!text.RemoveNamedElements(elements)) return S_FALSE;
    text.Store();
    return S_OK;
}

}  // namespace

extern "C" HRESULT WINAPI DeletePrintTicket(IXMLDOMDocument2* ticket, HANDLE printer) {
    return GuardResult([&] { return RemoveCommandElements(ticket, printer); });
}

extern "C" HRESULT WINAPI DeleteCapabilities(IXMLDOMDocument2* capabilities, HANDLE printer) {
    return DeletePrintTicket(capabilities, printer);
}

}  // namespace orbelis::render
