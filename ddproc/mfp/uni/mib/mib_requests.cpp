// The MIB_* exports: whether a device is a model of ours, and its options, consumables, overlays and profiles, each
// asked value by value over one SNMP session per call.
#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/guard.h"
#include "base/text.h"
#include "common/exports/device_queries.h"
#include "common/model/model_registry.h"
#include "ddproc/mfp/uni/mib/mib_session.h"
#include "ddproc/mfp/uni/mib/mib_tables.h"

using namespace orbelis;
using namespace orbelis::mib;

namespace {

// Ends the overlay and profile walks even if a device never answers with the empty text that
// normally stops them.
constexpr int kMaxWalkIndex = 32'767;
// Room for 127 characters and the terminator; GetText cuts longer answers to fit.
constexpr std::size_t kWalkText = 128;

/// The digits of a dotted object identifier, a leading dot skipped; nothing when it is not one.
std::optional<std::vector<UINT>> DottedIds(std::string_view text) {
    // The leading dot is optional, so ".1.3.6" and "1.3.6" both give {1, 3, 6}. An empty text
    // gives an empty list, which is not the same as nothing.
    if (text.starts_with('.')) text.remove_prefix(1);
    std::vector<UINT> ids;
    while (!text.empty()) {
        const std::size_t dot = text.find('.');
        // Without a further dot `dot` is npos, and substr then takes the whole rest as the last
        // number.
        const std::optional<int> id = ParseInt(text.substr(0, dot));
        if (!id || *id < 0) return std::nullopt;
        ids.push_back(static_cast<UINT>(*id));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return ids;
}

// Compares one answer with what a table row expects. Except for kExists, the answer must be free
// of errors and of the fitting type before its value counts.
bool Matches(const MibAnswer& answer, int32_t compareType, std::string_view expected) {
    switch (compareType) {
        // The value and its type play no part: a tray counts as present as soon as the device
        // answers for its OID without an error status.
        case kExists: return answer.errorStatus == 0;
        case kNumber:
            return answer.IsClean() && answer.IsNumber() && answer.number == std::atol(std::string(expected).c_str());
        case kText: return answer.IsClean() && answer.IsText() && answer.Text() == expected;
        case kObjectId:
            // An expected text that is no identifier gives an empty optional, which equals no list
            // of ids, so it matches nothing.
            return answer.IsClean() && answer.type == ASN_OBJECTIDENTIFIER && DottedIds(expected) == answer.ids;
        default: return false;
    }
}

/// The frame that every request shares: SNMP there, an address, a session.
std::optional<MibSession> OpenRequest(const char* address, const char* community, bool entriesGiven = true) {
    // The checks run in this order: without SNMP the last error is not set to
    // ERROR_INVALID_PARAMETER, even when the address is null. No session is opened before the
    // arguments have passed.
    AttachModelContext();
    if (!snmp::IsSnmpAvailable()) return std::nullopt;
    if (!address || !entriesGiven) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    return MibSession::Open(address, community);
}

/// The option keyword that the device's answers choose in the row, or empty.
std::string_view ChooseOption(const MibSession& session, const MibOptionRow& row) {
    // Candidates are tried from the top and the first match wins, so their order in the table is
    // part of the rule. One request is sent for each candidate tried.
    for (const MibOptionCandidate& candidate : std::span(row.candidates, row.count)) {
        // A candidate without an OID is the row's default and is taken without asking. In the
        // OpHDD row, "DisOpHDD" is reached only after the disk type did not match.
        if (!candidate.oid[0]) return TextOf(candidate.option);
        if (!candidate.instance[0]) return {};
        const std::optional<MibAnswer> answer = session.Get(JoinOid(TextOf(candidate.oid), TextOf(candidate.instance)));
        // A failed request gives the empty keyword and not the default; otherwise a device that
        // stays silent would be reported as one without the option.
        if (!answer) return {};
        if (Matches(*answer, candidate.compareType, TextOf(candidate.expected))) return TextOf(candidate.option);
    }
    return {};
}

/// Kind, level and colour of one consumable; all 0 when the device leaves it open.
MibSupplyStatus EvaluateSupply(const MibSession& session, const MibSupplyRow& row) {
    MibSupplyStatus status{};
    // These kinds are answered from the table alone, with no request to the device.
    if (row.kind == kNoLevelFirst || row.kind == kNoLevel) {
        status.kind = row.kind;
        return status;
    }
    // A row of a kind that has no reading here is still asked like a level, and fails after its answers.
    const std::optional<MibNumber> capacity =
        session.GetNumber(JoinOid(TextOf(kSupplyTable.capacityOid), TextOf(row.instance)));
    if (!capacity || !capacity->valid) return status;
    const std::optional<MibNumber> level =
        session.GetNumber(JoinOid(TextOf(kSupplyTable.levelOid), TextOf(row.instance)));
    if (!level || !level->valid) return status;

    if (row.kind == kPercentage) {
        // Without a positive capacity no share can be computed, so any positive level counts as
        // 100 and all others as 0.
        int percent = level->value > 0 ? 100 : 0;
        if (capacity->value > 0) {
            // A level of 500 with a capacity of 2000 gives 25. MulDiv works with a 64-bit product
            // and returns -1 on overflow, which the range check below then turns away.
            percent = MulDiv(level->value, 100, capacity->value);
            // A level of 2500 with a capacity of 2000 would be 125: the status stays all 0 and is
            // not clamped to 100. A negative level with a positive capacity ends the same way once
            // it rounds below 0.
            if (percent < 0 || percent > 100) return status;
        }
        return {.kind = kPercentage, .level = percent, .barColor = row.barColor};
    }
    if (row.kind != kState) return status;
    constexpr int kEmpty = 1, kNearEmpty = 2, kNearFull = 3, kFull = 4, kReady = 5, kUnknown = 0;
    const int value = level->value;
    // An inverted row reads the same numbers from the other end: 0 is kFull instead of kEmpty, and
    // 1 is kNearFull instead of kNearEmpty. Values of 2 and more, and -3, are kReady for both. The
    // other negative values stay kUnknown, though the kind is still reported as kState.
    int state = kUnknown;
    if (value == 0)
        state = row.inverted ? kFull : kEmpty;
    else if (value == 1)
        state = row.inverted ? kNearFull : kNearEmpty;
    else if (value == -3 || value >= 2)
        state = kReady;
    return {.kind = kState, .level = state};
}

// Index 7 appends ".7" to the column's OID; JoinOid keeps the result within its length limit.
std::string IndexedOid(std::string_view base, int index) {
    return JoinOid(base, "." + std::to_string(index));
}

/// Whether the value at the filter's OID and index is one that the filter accepts; nothing when a request failed.
std::optional<bool> PassesFilter(const MibSession& session, const MibValueFilter& filter, int index) {
    // The value is fetched once for each accepted number, and a match does not end the loop. A
    // filter of three numbers therefore costs three requests, and a failure in any of them makes
    // the whole result nothing.
    bool passes = false;
    for (const int32_t accepted : std::span(filter.values, filter.count)) {
        const std::optional<MibNumber> value = session.GetNumber(IndexedOid(TextOf(filter.oid), index));
        if (!value) return std::nullopt;
        if (value->valid && value->value == accepted) passes = true;
    }
    return passes;
}

// The entries lie directly behind the header in the same allocation, so freeing the block frees
// both.
template <class Entry>
Entry* Entries(void* block, std::size_t headerSize) {
    return reinterpret_cast<Entry*>(static_cast<BYTE*>(block) + headerSize);
}

// Has three outcomes: nothing when the request failed, an empty name when the value is no number
// or not in the list, and otherwise the name. `code` is written only in the last case, so the
// caller sets its starting value.
std::optional<std::string_view> LookUpCode(const MibSession& session, std::string_view oid, int index,
                                           std::span<const MibLocationCode> codes, int32_t* code = nullptr) {
    const std::optional<MibNumber> value = session.GetNumber(IndexedOid(oid, index));
    if (!value) return std::nullopt;
    for (const MibLocationCode& entry : codes) {
        if (value->valid && entry.code == value->value) {
            if (code) *code = entry.code;
            return TextOf(entry.name);
        }
    }
    return std::string_view{};
}

}  // namespace

extern "C" {

// The tables are the same for every model of the family: they are answered even when the caller's model cannot be
// attached, which the caller learns at its next call that needs the model.
const MibModelCheckTable* WINAPI MIB_ModelCheckInfo() {
    Guard([] { AttachModelContext(); });
    return &kModelCheckTable;
}

const MibOptionTable* WINAPI MIB_OptionReqInfo() {
    Guard([] { AttachModelContext(); });
    return &kOptionTable;
}

const MibSupplyTable* WINAPI MIB_MrkSupReqInfo() {
    Guard([] { AttachModelContext(); });
    return &kSupplyTable;
}

const MibSupplyRow* WINAPI GET_MrkSupItemList() {
    Guard([] { AttachModelContext(); });
    // The rows come without their count here; the row of kind kSupplyListEnd marks where they
    // stop.
    return kSupplyTable.rows;
}

const MibOverlayTable* WINAPI MIB_OvlReqInfo() {
    Guard([] { AttachModelContext(); });
    return &kOverlayTable;
}

const MibProfileTable* WINAPI MIB_CMProfReqInfo() {
    Guard([] { AttachModelContext(); });
    return &kProfileTable;
}

// Answers without contacting the device; neither argument is looked at.
BOOL WINAPI MIB_IsAccessOK(const char*, const char*) {
    Guard([] { AttachModelContext(); });
    return TRUE;
}

BOOL WINAPI MIB_IsModelOK(const char* address, const char* community) {
    return Guard(FALSE, [&] {
        AttachModelContext();
        if (!snmp::IsSnmpAvailable()) return FALSE;
        if (!address) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        // OpenRequest is not used here because this test stands between the argument checks and
        // the session: with the check switched off in the table, every address is accepted without
        // any traffic.
        if (!kModelCheckTable.enabled) return TRUE;
        const std::optional<MibSession> session = MibSession::Open(address, community);
        if (!session) return FALSE;
        for (const MibModelCheckEntry& entry : std::span(kModelCheckTable.entries, kModelCheckTable.count)) {
            const std::optional<MibAnswer> answer = session->Get(TextOf(entry.oid));
            if (!answer) return FALSE;
            // One matching entry is enough; the model is refused only after all entries have
            // failed to match, or at the first failed request.
            if (Matches(*answer, entry.compareType, TextOf(entry.expected))) return TRUE;
        }
        return FALSE;
    });
}

BOOL WINAPI MIB_OptionRequest(const char* address, DWORD count, OptionQuery* entries, const char* community) {
    return Guard(FALSE, [&] {
        const std::optional<MibSession> session = OpenRequest(address, community, entries != nullptr);
        if (!session) return FALSE;
        for (OptionQuery& entry : std::span(entries, count)) {
            // Cleared before the lookup, so a feature that no row knows comes back with an empty
            // option.
            std::memset(entry.option, 0, sizeof entry.option);
            // The text comes from the caller and may fill its array; lstrcmpiA below needs the
            // terminator.
            Terminate(entry.feature);
            for (const MibOptionRow& row : std::span(kOptionTable.rows, kOptionTable.count)) {
                if (lstrcmpiA(row.feature, entry.feature) != 0) continue;
                CopyText(entry.option, ChooseOption(*session, row));
                break;
            }
        }
        // The call succeeds once the session is open. A request that fails for a single entry
        // shows only as that entry's empty option.
        return TRUE;
    });
}

BOOL WINAPI MIB_MrkSupRequest(const char* address, DWORD count, MibSupplyStatus* entries, const char* community) {
    return Guard(FALSE, [&] {
        const std::optional<MibSession> session = OpenRequest(address, community, entries != nullptr);
        if (!session) return FALSE;
        for (MibSupplyStatus& entry : std::span(entries, count)) {
            // The name is the entry's input and the other fields are its output. They start at 0,
            // so an unknown name and an unreadable level look alike to the caller.
            entry.kind = entry.level = 0;
            entry.barColor = 0;
            Terminate(entry.name);
            for (const MibSupplyRow& row : std::span(kSupplyTable.rows, kSupplyTable.count)) {
                if (lstrcmpiA(row.name, entry.name) != 0) continue;
                const MibSupplyStatus status = EvaluateSupply(*session, row);
                entry.kind = status.kind;
                entry.level = status.level;
                entry.barColor = status.barColor;
                break;
            }
        }
        return TRUE;
    });
}

MibOverlayList* WINAPI MIB_OverlayRequest(const char* address, int kind, const char* community) {
    return Guard<MibOverlayList*>(nullptr, [&]() -> MibOverlayList* {
        const std::optional<MibSession> session = OpenRequest(address, community);
        if (!session) return nullptr;
        // The kind is used as an index into the filters, so it must be checked before the next
        // line. By then the session is already open, and its destructor keeps the last error set
        // here.
        if (kind != 0 && kind != 1) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        const MibValueFilter& filter = kOverlayTable.filters[kind];
        std::vector<MibOverlayEntry> collected;
        // Rows are numbered from 1 without gaps as far as this walk is concerned: the first empty
        // name ends it, and later rows are not seen.
        for (int index = 1; index <= kMaxWalkIndex; ++index) {
            char name[kWalkText];
            // A failed request gives up the whole call, so the caller gets either the complete
            // list or null, not a part of it.
            if (!session->GetText(IndexedOid(TextOf(kOverlayTable.nameOid), index), name)) return nullptr;
            if (!name[0]) break;
            const std::optional<bool> selected = PassesFilter(*session, filter, index);
            if (!selected) return nullptr;
            // Tested before the text is fetched, which saves a request for each overlay of the
            // other kind.
            if (!*selected) continue;
            char text[kWalkText];
            if (!session->GetText(IndexedOid(TextOf(kOverlayTable.textOid), index), text)) return nullptr;
            MibOverlayEntry& entry = collected.emplace_back();
            CopyText(entry.text, TextOf(text));
            CopyText(entry.name, TextOf(name));
            CopyText(entry.label, TextOf(kOverlayTable.label));
        }
        // Header and entries share one block that the caller hands back to MIB_FreeOverlayInfo.
        // With no matching overlay the block is still allocated and has a count of 0; null is left
        // for failures.
        auto* list = static_cast<MibOverlayList*>(
            LocalAlloc(LPTR, sizeof(MibOverlayList) + collected.size() * sizeof(MibOverlayEntry)));
        if (!list) return nullptr;
        list->count = static_cast<uint32_t>(collected.size());
        list->entries = Entries<MibOverlayEntry>(list, sizeof(MibOverlayList));
        std::ranges::copy(collected, list->entries);
        return list;
    });
}

MibProfileLists* WINAPI MIB_ProfileRequest(const char* address, const char* community) {
    return Guard<MibProfileLists*>(nullptr, [&]() -> MibProfileLists* {
        const std::optional<MibSession> session = OpenRequest(address, community);
        if (!session) return nullptr;
        // Read once before the walk; it decides whether each row costs the extra request for its
        // class.
        const bool withDeviceLinks = CurrentModel().pCapabilities->bUseDeviceLinkProfile;
        const MibProfileTable& table = kProfileTable;
        std::vector<MibProfileEntry> lists[3];
        for (int index = 1; index <= kMaxWalkIndex; ++index) {
            char column4[kWalkText];
            if (!session->GetText(IndexedOid(TextOf(table.column4Oid), index), column4)) return nullptr;
            if (!column4[0]) break;
            // Notes for each of the three lists whether the profile belongs to it. A profile may
            // be in more than one.
            bool member[3] = {};
            for (int list = 0; list < 3; ++list) {
                const std::optional<bool> passes = PassesFilter(*session, table.filters[list], index);
                if (!passes) return nullptr;
                member[list] = *passes;
            }
            // A profile that is in no list is passed over before its other columns are asked for.
            if (!member[0] && !member[1] && !member[2]) continue;
            char column3[kWalkText];
            if (!session->GetText(IndexedOid(TextOf(table.column3Oid), index), column3)) return nullptr;
            const std::optional<std::string_view> location =
                LookUpCode(*session, TextOf(table.locationOid), index, std::span(table.locations, table.locationCount));
            if (!location) return nullptr;
            int32_t colorSpace = 0;
            const std::optional<std::string_view> space =
                LookUpCode(*session, TextOf(table.colorSpaceOid), index,
                           std::span(table.colorSpaces, table.colorSpaceCount), &colorSpace);
            if (!space) return nullptr;
            // Models that use device link profiles take every class, so only the others ask for
            // it. A class that is not a clean number does not exclude the profile.
            if (!withDeviceLinks) {
                constexpr int32_t kDeviceLinkClass = 4;
                const std::optional<MibNumber> profileClass =
                    session->GetNumber(IndexedOid(TextOf(table.classOid), index));
                if (!profileClass) return nullptr;
                if (profileClass->valid && profileClass->value == kDeviceLinkClass) continue;
            }
            // A location or colour space that the table does not name drops this profile only; the
            // walk goes on.
            if (location->empty() || space->empty()) continue;
            MibProfileEntry entry{};
            CopyText(entry.column3, TextOf(column3));
            CopyText(entry.column4, TextOf(column4));
            CopyText(entry.location, *location);
            entry.colorSpace = colorSpace;
            // The entry is copied into each list it belongs to, so the total below can exceed the
            // number of profiles on the device.
            for (int list = 0; list < 3; ++list)
                if (member[list]) lists[list].push_back(entry);
        }
        const std::size_t total = lists[0].size() + lists[1].size() + lists[2].size();
        auto* block =
            static_cast<MibProfileLists*>(LocalAlloc(LPTR, sizeof(MibProfileLists) + total * sizeof(MibProfileEntry)));
        if (!block) return nullptr;
        MibProfileEntry* next = Entries<MibProfileEntry>(block, sizeof(MibProfileLists));
        // Records where a list starts and moves `next` behind it, so the calls fill the block from
        // front to back. With sizes 2, 3 and 1 the lists start at entries 0, 2 and 5 of six.
        const auto place = [&](const std::vector<MibProfileEntry>& list, uint32_t& count, MibProfileEntry*& pointer) {
            count = static_cast<uint32_t>(list.size());
            pointer = next;
            next = std::ranges::copy(list, next).out;
        };
        place(lists[0], block->count0, block->list0);
        place(lists[1], block->count1, block->list1);
        place(lists[2], block->count2, block->list2);
        return block;
    });
}

// Also exported as MIB_FreeProfileInfo.
void WINAPI MIB_FreeOverlayInfo(MibOverlayList* list) {
    Guard([&] {
        AttachModelContext();
        // One LocalFree matches the single LocalAlloc of the overlay and profile requests; null is
        // accepted.
        if (list) LocalFree(list);
    });
}
}
