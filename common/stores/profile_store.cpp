#include "common/stores/profile_store.h"

#include "base/format.h"
#include "base/text.h"
#include "common/stores/user_key.h"

namespace orbelis {
namespace {

struct ListNames {
    const wchar_t* subkey;
    const wchar_t* prefix;

    std::wstring Count() const { return Format(L"%sNum", prefix); }
    std::wstring Record(size_t index) const { return Format(L"%s%d", prefix, index); }
};

constexpr ListNames kLists[] = {
    {L"Printer Resident\\RGB Source Profiles", L"RGBSc"},
    {L"Printer Resident\\Simulation Profiles", L"ICCSm"},
    {L"Printer Resident\\Destination Profiles", L"DESTi"},
};

}  // namespace

std::vector<ResidentProfileRecord> ReadResidentProfiles(HANDLE printer, ProfileKind kind) {
    const ListNames& names = kLists[static_cast<size_t>(kind)];
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Read, names.subkey);
    std::vector<ResidentProfileRecord> profiles(
        std::min<size_t>(key.Read(names.Count()).AsDword().value_or(0), kMaxResidentProfiles));
    for (size_t i = 0; i < profiles.size(); ++i) {
        profiles[i] = key.Read(names.Record(i)).AsPadded<ResidentProfileRecord>().value_or(ResidentProfileRecord());
        Terminate(profiles[i].szProfileName, profiles[i].szDownloadName);
    }
    return profiles;
}

bool WriteResidentProfiles(HANDLE printer, ProfileKind kind, std::span<const ResidentProfileRecord> profiles) {
    const ListNames& names = kLists[static_cast<size_t>(kind)];
    const RegistryKey key = OpenPrinterUserKey(printer, KeyMode::Create, names.subkey);
    bool written = key.Write(names.Count(), StoredValue::Dword(profiles.size()));
    for (size_t i = 0; written && i < profiles.size(); ++i) {
        written = key.Write(names.Record(i), StoredValue::Binary(BytesOfRecord(profiles[i])));
    }
    return written;
}

}  // namespace orbelis
