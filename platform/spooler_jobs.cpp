#include "platform/spooler.h"

namespace orbelis {

SpoolerRecords<JOB_INFO_1W> QueryJobs(HANDLE printer) {
    DWORD count = 0;
    auto jobs = QuerySized([&](BYTE* buffer, DWORD size, DWORD* needed) {
        return EnumJobsW(printer, 0, MAXDWORD, 1, buffer, size, needed, &count);
    });
    return SpoolerRecords<JOB_INFO_1W>(std::move(jobs), count);
}

SpoolerRecords<JOB_INFO_2W> QueryJob(HANDLE printer, DWORD jobId) {
    return SpoolerRecords<JOB_INFO_2W>(QuerySized(
        [&](BYTE* buffer, DWORD size, DWORD* needed) { return GetJobW(printer, jobId, 2, buffer, size, needed); }));
}

bool ControlJob(HANDLE printer, DWORD jobId, DWORD command) {
    return SetJobW(printer, jobId, 0, nullptr, command);
}

}  // namespace orbelis
