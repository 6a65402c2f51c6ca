# zlib, minizip, freetype and gtest, as static libraries. ./dev installs or fetches their sources.

set(THIRD_PARTY_SOURCES "" CACHE PATH "Holds the folders freetype and minizip")
if(NOT EXISTS ${THIRD_PARTY_SOURCES}/freetype)
    message(FATAL_ERROR "The sources of FreeType and minizip are missing: configure through ./dev build.")
endif()

find_library(ZLIB_ARCHIVE libz.a REQUIRED)
add_library(zlib STATIC IMPORTED GLOBAL)
set_target_properties(zlib PROPERTIES IMPORTED_LOCATION ${ZLIB_ARCHIVE})

set(minizip_sources ioapi.c iowin32.c unzip.c zip.c)
list(TRANSFORM minizip_sources PREPEND ${THIRD_PARTY_SOURCES}/minizip/)
add_library(minizip STATIC ${minizip_sources})
target_include_directories(minizip SYSTEM PUBLIC ${THIRD_PARTY_SOURCES})  # <minizip/zip.h>
target_compile_options(minizip PRIVATE -w)
target_link_libraries(minizip PUBLIC zlib)

foreach(feature ZLIB BZIP2 PNG HARFBUZZ BROTLI)
    set(FT_DISABLE_${feature} ON CACHE INTERNAL "")
endforeach()
set(SKIP_INSTALL_ALL ON)
add_subdirectory(${THIRD_PARTY_SOURCES}/freetype third_party/freetype EXCLUDE_FROM_ALL SYSTEM)
target_compile_options(freetype PRIVATE $<$<COMPILE_LANGUAGE:C>:-w>)
# Its own copy of zlib would clash with the real one.
target_compile_definitions(freetype PRIVATE FT_CONFIG_OPTION_SYSTEM_ZLIB)
target_link_libraries(freetype PRIVATE zlib)

set(googletest /usr/src/googletest)
add_library(gtest STATIC ${googletest}/googletest/src/gtest-all.cc ${googletest}/googlemock/src/gmock-all.cc)
target_include_directories(gtest SYSTEM
    PUBLIC ${googletest}/googletest/include ${googletest}/googlemock/include
    PRIVATE ${googletest}/googletest ${googletest}/googlemock)
target_compile_options(gtest PRIVATE -O1)
