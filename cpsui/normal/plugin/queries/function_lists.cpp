#include "cpsui/normal/plugin/queries/function_lists.h"

#include "base/guard.h"
#include "common/model/model_registry.h"
#include "common/stores/job_values.h"
#include "common/stores/user_key.h"
#include "cpsui/normal/plugin/queries/list_writer.h"

namespace orbelis::plugin {
namespace {

struct FunctionList {
    int id;
    uint32_t entrySize;
    void (*write)(const BoundPrinter&, ListWriter&);
};

constexpr FunctionList kLists[] = {
    {kWatermarkList, sizeof(WatermarkEntry), ListWatermarks},
    {kFormList, sizeof(FormEntry), ListForms},
    {kInterSheetPageList, sizeof(InterSheetPageEntry), ListInterSheetPages},
    {kTabPaperList, sizeof(TabPaperEntry), ListTabPapers},
    {kUserPaperList, sizeof(UserPaperListEntry), ListUserPapers},
    {kTrayPaperList, sizeof(TrayPaperEntry), ListTrayPapers},
    {kPaperList, sizeof(NamedEntry), ListPapers},
    {kOutPaperList, sizeof(NamedEntry), ListOutPapers},
    {kMediaTypeList, sizeof(NamedEntry), ListMediaTypes},
    {kCustomMediaList, sizeof(CustomMediaEntry), ListCustomMedia},
    {kHalfPaperList, sizeof(HalfPaperEntry), ListHalfPapers},
};

struct OptionState {
    int id;
    std::string_view option;
};

constexpr OptionState kOptionStates[] = {
    {515, "OpDuplex"},        {516, "OpInTrayUnit"},     {517, "OpOutTrayUnit"},   {518, "OpMailBinKit"},
    {519, "OpPunchKit"},      {520, "OpSaddleKit"},      {521, "OpMultiFoldUnit"}, {522, "OpStacker"},
    {523, "OpStaplerUnit"},   {524, "OpCoverSheetUnit"}, {525, "OpTrimmerUnit"},   {526, "OpZFoldUnit"},
    {527, "OpPerfectBinder"}, {528, "OpGBCStreemPunch"}, {534, "OpOutTray1"},
};

template <class Row, std::size_t N>
const Row* FindRow(const Row (&rows)[N], int id) {
    const Row* row = std::ranges::find(rows, id, &Row::id);
    return row == std::end(rows) ? nullptr : row;
}

BoundPrinter Bind(HANDLE printer) {
    if (printer == INVALID_HANDLE_VALUE) printer = nullptr;
    if (printer) {
        AttachModelByPrinterHandle(printer);
    } else {
        AttachModelByName(GetModelNameFromLoadedDriver());
    }
    return BoundPrinter(printer);
}

uint32_t Write(const FunctionList& list, const BoundPrinter& printer, void* entries) {
    ListWriter writer(entries);
    list.write(printer, writer);
    return writer.Count();
}

FunctionStatus AnswerList(const BoundPrinter& printer, const FunctionList& list, ListAnswer& answer) {
    answer = {sizeof answer, Write(list, printer, answer.entries), list.entrySize, answer.entries};
    return answer.entries || answer.count == 0 ? kStatusOk : kStatusNoBuffer;
}

FunctionStatus AnswerOptionState(const BoundPrinter& printer, std::string_view option, OptionStateAnswer& answer) {
    WriteOptionIdList(OpenPrinterUserKey(printer.handle, KeyMode::Create), printer.devOption);
    const auto index = GetDeviceOptionValueIndex(printer.devOption, printer.options, option);
    if (!index) return kStatusNoSuchOption;
    answer = {sizeof answer, static_cast<uint32_t>(*index)};
    return kStatusOk;
}

}  // namespace

extern "C" int WINAPI GetListCount(HANDLE handle, int functionId) {
    return Guard(0, [&] {
        const BoundPrinter printer = Bind(handle);
        const FunctionList* list = FindRow(kLists, functionId);
        return list ? Write(*list, printer, nullptr) : 0;
    });
}

extern "C" int WINAPI GetFuncStatus(HANDLE handle, void* answer, int functionId) {
    return Guard(kStatusOutOfMemory, [&] {
        const BoundPrinter printer = Bind(handle);
        if (!answer) return kStatusNoBuffer;
        if (const FunctionList* list = FindRow(kLists, functionId)) {
            return AnswerList(printer, *list, *static_cast<ListAnswer*>(answer));
        }
        const OptionState* state = FindRow(kOptionStates, functionId);
        return state ? AnswerOptionState(printer, state->option, *static_cast<OptionStateAnswer*>(answer)) : kStatusOk;
    });
}

}  // namespace orbelis::plugin
