// The events of a job, of which the plug-in acts on the start: of the document on the GDI path, of the job's ticket on
// the XPS path. The printer's model is bound.
#pragma once

#include <windows.h>

namespace orbelis::plugin {

struct DocumentEventCall {
    HANDLE printer;
    HDC dc;  ///< INVALID_HANDLE_VALUE on the XPS path
    int event;
    ULONG inputSize;
    void* input;
    ULONG outputSize;
    void* output;
};

/// `result` gets one of the DOCUMENTEVENT_ results. A job that the user or a check refuses is cancelled in the spooler,
/// and its event still succeeds.
HRESULT HandleDocumentEvent(const DocumentEventCall& call, INT& result);

}  // namespace orbelis::plugin
