#include "ddproc/mfp/uni/snmp/snmp_functions.h"

#include "ddproc/mfp/uni/snmp/snmp_client.h"
#include "platform/module.h"
#include "platform/os_version.h"

namespace orbelis::snmp {
namespace {

SnmpFunctionTable table;
int boundCount = 0;
HMODULE managerLibrary = nullptr;
HMODULE utilityLibrary = nullptr;

constexpr SnmpFunctionTable kOwnClient{
    .memAlloc = SnmpClientMemAlloc,
    .memFree = SnmpClientMemFree,
    .oidFree = SnmpClientOidFree,
    .varBindFree = SnmpClientVarBindFree,
    .varBindListFree = SnmpClientVarBindListFree,
    .open = SnmpClientOpen,
    .close = SnmpClientClose,
    .request = SnmpClientRequest,
    .strToOid = SnmpClientStrToOid,
};

template <class Function>
bool Find(HMODULE module, const char* name, Function*& function) {
    function = FindExport<Function>(module, name);
    return function != nullptr;
}

/// The system's manager, name by name in the order of the table; false at the first that is missing.
bool BindManager(SnmpFunctionTable& functions) {
    if (!(Find(utilityLibrary, "SnmpUtilMemAlloc", functions.memAlloc) &&
          Find(utilityLibrary, "SnmpUtilMemFree", functions.memFree) &&
          Find(utilityLibrary, "SnmpUtilOidFree", functions.oidFree) &&
          Find(utilityLibrary, "SnmpUtilVarBindFree", functions.varBindFree) &&
          Find(utilityLibrary, "SnmpUtilVarBindListFree", functions.varBindListFree) &&
          Find(managerLibrary, "SnmpMgrOpen", functions.open) &&
          Find(managerLibrary, "SnmpMgrClose", functions.close) &&
          Find(managerLibrary, "SnmpMgrRequest", functions.request)))
        return false;
    constexpr DWORD kFirstWithOwnStrToOid = 5;
    if (QueryOsVersion().major < kFirstWithOwnStrToOid) {
        functions.strToOid = SnmpClientStrToOid;
        return true;
    }
    return Find(managerLibrary, "SnmpMgrStrToOid", functions.strToOid);
}

}  // namespace

bool BindSnmpManagerApi() {
    if (boundCount != 0) return true;
    if (QueryOsVersion().platform == VER_PLATFORM_WIN32_NT) {
        managerLibrary = LoadSystemLibrary(L"MGMTAPI.DLL").Detach();
        utilityLibrary = LoadSystemLibrary(L"SNMPAPI.DLL").Detach();
    }
    if (managerLibrary && utilityLibrary) {
        SnmpFunctionTable manager{};
        if (!BindManager(manager)) {
            // A manager without all its names is no manager, and the own client does not stand in for it.
            UnbindSnmpManagerApi();
            return false;
        }
        table = manager;
    } else {
        table = kOwnClient;
    }
    ++boundCount;
    return true;
}

void UnbindSnmpManagerApi() {
    for (HMODULE* library : {&managerLibrary, &utilityLibrary}) {
        if (*library) FreeLibrary(*library);
        *library = nullptr;
    }
    table = {};
    boundCount = 0;
}

bool IsSnmpAvailable() {
    return table.memAlloc && table.memFree && table.oidFree && table.varBindFree && table.varBindListFree &&
           table.open && table.close && table.request && table.strToOid;
}

const SnmpFunctionTable& Snmp() {
    return table;
}

}  // namespace orbelis::snmp
