// Turns a page into the contents of a form: its resources under new names, and its markup as a resource dictionary
// whose one brush draws the page. Failures, such as a reference to a part that the page lacks, throw CXDException.
#pragma once

#include <vector>

#include "xps/filter/framework/form/form_format.h"
#include "xps/filter/framework/form/white_background.h"

namespace orbelis::xps {

struct CapturedForm {
    FormPart page;
    std::vector<FormPart> resources;  // the dictionaries last
};

CapturedForm CapturePage(IFixedPage& page, BackgroundRemoval removal);

}  // namespace orbelis::xps
