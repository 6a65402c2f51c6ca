// The popup in which the user enters what the middle server asks for: the items of its control information, and
// whether to print as the public user. Its template is made when it opens, since the items are known only then.
//
// It runs for a page of the printing preferences, on the sheet's interim record, or at the start of a job through the
// export Popup_MiddleServerAuthenticDlg, on the record stored as "InterimUITmp". OK stores the entries, enciphered,
// in the interim record and writes it as "InterimUITmp".
#pragma once

#include <windows.h>

#include "common/records/dev_option.h"
#include "common/records/doc_dmode.h"
#include "common/sheet/page_context.h"
#include "dproc/mfp/uni/frame/dialog_descriptor.h"

namespace orbelis::ui {

// Its template is made for each run; the catalogue opens it in a form of each kind of item.
const DialogDescriptor& MiddleServerPopup();

// IDOK or IDCANCEL; IDCANCEL also when nothing was shown. `page` is null at the start of a job.
INT_PTR RunMiddleServerAuthentic(const PageContext* page, HWND parent, DocDMode& settings, DevOption& devOption,
                                 HANDLE printer, void* oapiCom);

}  // namespace orbelis::ui
