#include "platform/spooler.h"

namespace orbelis {
namespace {

template <class Form>
std::optional<SpoolerRecords<Form>> ReadFormsAtLevel(HANDLE printer, DWORD level) {
    DWORD count = 0;
    auto forms = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumFormsW(printer, level, buffer, size, needed, &count);
    });
    if (!forms) return std::nullopt;
    return SpoolerRecords<Form>(std::move(forms), count);
}

template <class Form>
SpoolerRecords<Form> QueryFormsAtLevel(HANDLE printer, DWORD level) {
    auto forms = ReadFormsAtLevel<Form>(printer, level);
    return forms ? std::move(*forms) : SpoolerRecords<Form>();
}

class SpoolerFormEditor : public FormEditor {
public:
    std::vector<std::wstring> Names(HANDLE printer) override {
        std::vector<std::wstring> names;
        for (const FORM_INFO_1W& form : QueryForms(printer)) names.emplace_back(form.pName ? form.pName : L"");
        return names;
    }

    // A form that is there answers that the buffer is too small for it.
    bool Exists(HANDLE printer, const std::wstring& name) override {
        DWORD needed = 0;
        return GetFormW(printer, const_cast<wchar_t*>(name.c_str()), 1, nullptr, 0, &needed) ||
               GetLastError() == ERROR_INSUFFICIENT_BUFFER;
    }

    bool Delete(HANDLE printer, const std::wstring& name) override {
        return DeleteFormW(printer, const_cast<wchar_t*>(name.c_str()));
    }

    bool Add(HANDLE printer, const std::wstring& name, SIZEL size, RECTL imageableArea) override {
        FORM_INFO_1W form{0, const_cast<wchar_t*>(name.c_str()), size, imageableArea};
        return AddFormW(printer, 1, reinterpret_cast<BYTE*>(&form));
    }
};

}  // namespace

FormEditor& SpoolerForms() {
    static SpoolerFormEditor editor;
    return editor;
}

SpoolerRecords<FORM_INFO_1W> QueryForms(HANDLE printer) {
    return QueryFormsAtLevel<FORM_INFO_1W>(printer, 1);
}

std::optional<SpoolerRecords<FORM_INFO_1W>> ReadForms(HANDLE printer) {
    return ReadFormsAtLevel<FORM_INFO_1W>(printer, 1);
}

SpoolerRecords<FORM_INFO_2W> QueryKeywordForms(HANDLE printer) {
    return QueryFormsAtLevel<FORM_INFO_2W>(printer, 2);
}

}  // namespace orbelis
