# The secrets that are compiled into the PostScript-path libraries, all of them. Give your own with -DNAME=VALUE.
#
# Whoever has the DLLs has these values: they obscure stored passwords, no more. They must match what the device
# expects, and changing one makes every text that was enciphered under it unreadable.
#
# A key table is a list of rows KEY_ID:MODEL_ID:KEY, the key in lower-case hexadecimal. A model chooses a row with
# "EncKeyID" and "ModelID" in the section "UI_Encryption" of its data file; the rows of one key id stand together; the
# last row, and only it, has the key id -1, and it serves all unknown ids.

set(ORBELIS_DES_KEYS
    "1:0:c78e7de16fc4f224"
    "1:1:936113265a9da052"
    "2:0:bdc40eeca4d9337f"
    "-1:0:2b4bfa90c4795da4"
    CACHE STRING "DES key table: 8 bytes a row")
set(ORBELIS_AES_KEYS
    "1:0:5b79996c5b8996e3c224593d0af943f4a496c769"
    "1:1:31e85738bb5fe4074cbff68fa901a7643c8c2801"
    "2:0:9609c8e3ab9ade43a9d05f42873b762641282de9"
    "-1:0:d979fbae28f3dafc18a960831ab9457a4d5a841c"
    CACHE STRING "AES key table: 20 bytes of key material a row")
set(ORBELIS_DEFAULT_KEY_MATERIAL "70418852963307741185"
    CACHE STRING "AES key material for key id 0 on a printer without its own: 20 characters")
set(ORBELIS_DEFAULT_SNMP_COMMUNITY "public"
    CACHE STRING "SNMP read community of a printer that has none stored")

foreach(cipher DES AES)
  list(TRANSFORM ORBELIS_${cipher}_KEYS REPLACE "^(.+):(.+):(.+)$" "{\\1, \\2, \"\\3\"}" OUTPUT_VARIABLE rows)
  list(JOIN rows ", " ${cipher}_ROWS)
endforeach()

file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/generated/secret_settings.h" @ONLY CONTENT [[
#pragma once
#define ORBELIS_DES_KEYS @DES_ROWS@
#define ORBELIS_AES_KEYS @AES_ROWS@
#define ORBELIS_DEFAULT_KEY_MATERIAL "@ORBELIS_DEFAULT_KEY_MATERIAL@"
#define ORBELIS_DEFAULT_SNMP_COMMUNITY "@ORBELIS_DEFAULT_SNMP_COMMUNITY@"
]])
