/*
 * Passes a ticket or a capabilities document to the sibling rendering library, first to its
 * removal export and then to its writing one, each looked up by itself so that one can run without
 * the other.
 */
#include "cpsui/normal/ticket/render_bridge.h"

#include "common/exports/render_exports.h"
#include "common/exports/sibling.h"

namespace orbelis::plugin {

void HandOffPrintTicket(HANDLE printer, DEVMODEW& devMode, DocDMode& settings, IXMLDOMDocument2& ticket) {
    ThrowIfFailed(ticket.put_preserveWhiteSpace(VARIANT_TRUE));
    if (const auto remove = SIBLING_EXPORT(Sibling::Render, DeletePrintTicket)) remove(&ticket, printer);
    if (const auto write = SIBLING_EXPORT(Sibling::Render, OutputPJL_StartCommand)) {
        // Lives on the stack, so `job` and its pointers are good only until `write` returns.
        BlankRenderJobState state;
        DEVOBJ job{.pdevOEM = &state, .hPrinter = printer, .pPublicDM = &devMode, .pOEMDM = &settings};
        write(&job, 0, &ticket);
    }
}

void HandOffCapabilities(HANDLE printer, IXMLDOMDocument2& capabilities) {
    if (const auto remove = SIBLING_EXPORT(Sibling::Render, DeleteCapabilities)) remove(&capabilities, printer);
    if (const auto write = SIBLING_EXPORT(Sibling::Render, OutputPC_StartCommand)) write(&capabilities, printer);
}

}  // namespace orbelis::plugin
