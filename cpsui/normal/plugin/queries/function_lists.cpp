#include "cpsui/normal/plugin/queries/function_lists.h"

#include <map>
#include <mutex>
#include <optional>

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
    bool needsModel = false;  ///< read through the ticket side's sources, which the model's device data makes
};

constexpr FunctionList kLists[] = {
    {kWatermarkList, sizeof(WatermarkEntry), ListWatermarks, true},
    {kFormList, sizeof(FormEntry), ListForms, true},
    {kInterSheetPageList, sizeof(InterSheetPageEntry), ListInterSheetPages, true},
    {kTabPaperList, sizeof(TabPaperEntry), ListTabPapers, true},
    {kUserPaperList, sizeof(UserPaperListEntry), ListUserPapers, true},
    {kTrayPaperList, sizeof(TrayPaperEntry), ListTrayPapers, true},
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

struct Bound {
    bool attached;
    BoundPrinter printer;
};

Bound Bind(HANDLE printer) {
    if (printer == INVALID_HANDLE_VALUE) printer = nullptr;
    const bool attached =
        printer ? AttachModelByPrinterHandle(printer) : AttachModelByName(GetModelNameFromLoadedDriver());
    return {attached, BoundPrinter(printer)};
}

// The caller sizes the entries of GetFuncStatus by the count that GetListCount last told it, for the same printer
// handle and list. The user's lists may grow in between.
class ToldCounts {
public:
    void Tell(HANDLE printer, int id, uint32_t count) {
        const std::lock_guard lock(mutex_);
        told_.insert_or_assign({printer, id}, count);
    }

    std::optional<uint32_t> Told(HANDLE printer, int id) {
        const std::lock_guard lock(mutex_);
        const auto found = told_.find({printer, id});
        return found == told_.end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::mutex mutex_;
    std::map<std::pair<HANDLE, int>, uint32_t> told_;
};

ToldCounts toldCounts;

uint32_t Count(const FunctionList& list, const BoundPrinter& printer) {
    ListWriter writer(nullptr);
    list.write(printer, writer);
    return writer.Count();
}

// Never more entries than the caller was told of. A list that has grown since is answered with as many as it has room
// for, and -9: the caller's buffer is too small for the list as it is now, and GetListCount tells the new count.
FunctionStatus AnswerList(HANDLE handle, const BoundPrinter& printer, const FunctionList& list, ListAnswer& answer) {
    const auto told = toldCounts.Told(handle, list.id);
    ListWriter writer(answer.entries, told.value_or(UINT32_MAX));
    list.write(printer, writer);
    const uint32_t written = answer.entries ? writer.Written() : writer.Count();
    answer = {sizeof answer, written, list.entrySize, answer.entries};
    if (told && writer.Count() > *told) return kStatusNoBuffer;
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
        const BoundPrinter printer = Bind(handle).printer;
        const FunctionList* list = FindRow(kLists, functionId);
        if (!list) return 0;
        const uint32_t count = Count(*list, printer);
        toldCounts.Tell(handle, functionId, count);
        return static_cast<int>(count);
    });
}

extern "C" int WINAPI GetFuncStatus(HANDLE handle, void* answer, int functionId) {
    return Guard(kStatusOutOfMemory, [&] {
        const auto [attached, printer] = Bind(handle);
        if (!answer) return kStatusNoBuffer;
        if (const FunctionList* list = FindRow(kLists, functionId)) {
            // Without the model there is no device data for these: an empty list would pass for the user's.
            if (list->needsModel && !attached) return kStatusOutOfMemory;
            return AnswerList(handle, printer, *list, *static_cast<ListAnswer*>(answer));
        }
        const OptionState* state = FindRow(kOptionStates, functionId);
        return state ? AnswerOptionState(printer, state->option, *static_cast<OptionStateAnswer*>(answer)) : kStatusOk;
    });
}

}  // namespace orbelis::plugin
