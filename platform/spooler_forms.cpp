#include "platform/spooler.h"

namespace orbelis {
namespace {

template <class Form>
SpoolerRecords<Form> QueryFormsAtLevel(HANDLE printer, DWORD level) {
    DWORD count = 0;
    auto forms = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumFormsW(printer, level, buffer, size, needed, &count);
    });
    return SpoolerRecords<Form>(std::move(forms), count);
}

}  // namespace

SpoolerRecords<FORM_INFO_1W> QueryForms(HANDLE printer) {
    return QueryFormsAtLevel<FORM_INFO_1W>(printer, 1);
}

SpoolerRecords<FORM_INFO_2W> QueryKeywordForms(HANDLE printer) {
    return QueryFormsAtLevel<FORM_INFO_2W>(printer, 2);
}

}  // namespace orbelis
