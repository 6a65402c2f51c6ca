// Reads the file of a form, under the user's account and no other. Whatever is wrong with it throws CXDException.
#pragma once

#include <windows.h>

#include "base/owner.h"
#include "platform/filter_pipeline.h"
#include "xps/filter/framework/form/form_format.h"

namespace orbelis::xps {

struct FormContents {
    FormFileHeader header;
    /// The first is the captured page. Markup is inflated; the bytes of images, fonts and colour profiles, which may
    /// be of any size, stay in the file until CopyFormEntry copies them.
    std::vector<FormPart> parts;
    /// Kept open, so that nobody changes the form while a job prints it.
    UniqueHandle file;
};

/// Every entry is read through once, so that a damaged one is found at once.
FormContents ReadFormFile(const std::wstring& path, HANDLE userToken);

/// Copies one entry of the form's archive into the stream, piece by piece, under the user's account.
void CopyFormEntry(const std::wstring& path, HANDLE userToken, std::wstring_view entryName, IPrintWriteStream& stream);

/// Only the header, for a first look.
FormFileHeader ReadFormHeader(const std::wstring& path, HANDLE userToken);

}  // namespace orbelis::xps
