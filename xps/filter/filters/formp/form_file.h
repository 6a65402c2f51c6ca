// Reads the file of a form, under the user's account and no other. Whatever is wrong with it throws CXDException.
#pragma once

#include <windows.h>

#include "xps/filter/framework/form/form_format.h"

namespace orbelis::xps {

struct FormContents {
    FormFileHeader header;
    std::vector<FormPart> parts;  // inflated; the first is the captured page
};

FormContents ReadFormFile(const std::wstring& path, HANDLE userToken);

/// Only the header, for a first look.
FormFileHeader ReadFormHeader(const std::wstring& path, HANDLE userToken);

}  // namespace orbelis::xps
