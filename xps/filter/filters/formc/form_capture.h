// Turns a page into the contents of a form: its resources under new names, and its markup as a resource dictionary
// whose one brush draws the page. Failures, such as a reference to a part that the page lacks, throw CXDException.
#pragma once

#include <vector>

#include "xps/filter/framework/form/form_format.h"
#include "xps/filter/framework/form/white_background.h"

namespace orbelis::xps {

/// A part that the page names twice is written twice, but only its first copy is listed, and named by the markup.
struct CapturedPart : FormPart {
    bool listed = true;
};

struct CapturedForm {
    FormPart page;
    std::vector<CapturedPart> resources;  // the dictionaries last
};

CapturedForm CapturePage(IFixedPage& page, BackgroundRemoval removal);

}  // namespace orbelis::xps
