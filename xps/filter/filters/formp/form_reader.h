// One form of a job. The first page that needs it has it read and checked, once and wholly, so that a bad form never
// spoils a page. Its markup is held inflated; images, fonts and profiles are copied from the file into each job's part.
#pragma once

#include "xps/filter/filters/formp/form_file.h"
#include "xps/filter/framework/markup/geometry.h"
#include "xps/filter/framework/pipeline/resource_cache.h"

namespace orbelis::xps {

class CFormReader {
public:
    /// Looks at the file's header at once; the rest waits for the first page that needs the form.
    CFormReader(std::wstring path, HANDLE userToken);

    /// False for a form that is missing or damaged. The other operations need it to be true.
    bool IsValid();

    /// Each part is written once in a job.
    void AddFormResources(IFixedPage& page, CResourceCache& cache) const;
    /// A Canvas that draws the form on a page of that size.
    void WriteFormMarkup(CMarkupWriter& out, Size page) const;
    /// The same as UTF-8, when it does not depend on the page; else empty.
    std::string_view InlineCanvas() const { return inlineCanvas_; }

private:
    void Load();
    Size GetFormSize(Size page) const;
    template <class Part>
    void Attach(const FormPart& source, IFixedPage& page, CResourceCache& cache) const;

    std::wstring path_;
    HANDLE userToken_;
    std::optional<bool> valid_;
    FormFileHeader header_;
    std::wstring pageEntry_;
    std::vector<FormPart> resources_;
    UniqueHandle file_;         // open while the form is in use
    std::string inlineCanvas_;  // empty for a form that is drawn through its brush
};

}  // namespace orbelis::xps
