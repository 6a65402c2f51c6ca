// The nine SNMP functions through which the MIB requests talk to a device: those of the system's SNMP manager when it
// is there, else the library's own SNMPv1 client, with the same signatures and records. Bound once at process attach
// and read-only until detach, so they need no lock.
#pragma once

#include <windows.h>
#include <snmp.h>

namespace orbelis::snmp {

/// A session of either implementation; the manager API declares it so too.
using SnmpSessionHandle = void*;

struct SnmpFunctionTable {
    LPVOID(WINAPI* memAlloc)(UINT size);
    VOID(WINAPI* memFree)(LPVOID memory);
    VOID(WINAPI* oidFree)(AsnObjectIdentifier* oid);
    VOID(WINAPI* varBindFree)(SnmpVarBind* binding);
    VOID(WINAPI* varBindListFree)(SnmpVarBindList* list);
    SnmpSessionHandle(WINAPI* open)(LPSTR agent, LPSTR community, INT timeout, INT retries);
    BOOL(WINAPI* close)(SnmpSessionHandle session);
    SNMPAPI(WINAPI* request)
    (SnmpSessionHandle session, BYTE type, SnmpVarBindList* list, AsnInteger* errorStatus, AsnInteger* errorIndex);
    BOOL(WINAPI* strToOid)(LPSTR text, AsnObjectIdentifier* oid);
};

/// Fills the table; true at once when it is filled. False when the system's manager loads but lacks a name: SNMP is
/// then off for the life of the process.
bool BindSnmpManagerApi();
void UnbindSnmpManagerApi();

/// Whether all nine functions are there.
bool IsSnmpAvailable();
const SnmpFunctionTable& Snmp();

}  // namespace orbelis::snmp
