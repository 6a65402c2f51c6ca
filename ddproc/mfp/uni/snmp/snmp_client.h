// The library's own SNMPv1 client, for systems without an SNMP manager. It speaks to one agent at UDP port 161 per
// session, sends Get requests whose bindings carry NULL values and reads the first binding of the response.
//
// It waits for a response by polling the socket, 10,000 times after each of at most five sends, so its waits are
// bounded by a number of calls and not by a clock; the time-out and retries given to open are kept but unused. What
// waits on the socket before a request is dropped, so that only an answer sent after it, with its request id, counts.
// The community given to open is not copied and must outlive the session.
#pragma once

#include <windows.h>
#include <snmp.h>

#include "common/exports/device_queries.h"
#include "ddproc/mfp/uni/snmp/snmp_functions.h"

namespace orbelis::snmp {

/// The last error after five sends without a response.
inline constexpr DWORD kNoResponse = kSnmpNoResponse;

LPVOID WINAPI SnmpClientMemAlloc(UINT size);
VOID WINAPI SnmpClientMemFree(LPVOID memory);
VOID WINAPI SnmpClientOidFree(AsnObjectIdentifier* oid);
VOID WINAPI SnmpClientVarBindFree(SnmpVarBind* binding);
VOID WINAPI SnmpClientVarBindListFree(SnmpVarBindList* list);
SnmpSessionHandle WINAPI SnmpClientOpen(LPSTR agent, LPSTR community, INT timeout, INT retries);
BOOL WINAPI SnmpClientClose(SnmpSessionHandle session);
SNMPAPI WINAPI SnmpClientRequest(SnmpSessionHandle session, BYTE type, SnmpVarBindList* list, AsnInteger* errorStatus,
                                 AsnInteger* errorIndex);
/// Absolute dotted text, with or without a leading dot.
BOOL WINAPI SnmpClientStrToOid(LPSTR text, AsnObjectIdentifier* oid);

}  // namespace orbelis::snmp
