# The kinds of target. Each takes its sources from the folder of the CMakeLists.txt that names it, sub-folders
# included, or from SOURCES (patterns such as "fakes/*.cpp", which also reach into sub-folders). A folder that has a
# CMakeLists.txt of its own is left out of the default. So the folder listing is the list of sources.
#
#   add_module(NAME [USES library...])
#       A static library. It leaves out entry.cpp.
#   add_dll(NAME DESCRIPTION text [MODULE module] [USES library...] [UNSHIPPED])
#       NAME.dll from the whole of a module, entry.cpp, exports.def, the folder's *.rc and a version resource. It goes
#       to build/dist/ and joins the target "dist"; an UNSHIPPED one goes to build/bin/.
#   add_filter(LETTER DESCRIPTION text [USES library...])
#       The XPS filter VELDRX_<LETTER>.dll, and its module <folder>_filter. The exports are the framework's.
#   add_program(NAME [USES library...] [NEEDS target...])
#       build/bin/NAME.exe, with a wmain. NEEDS names what it loads when it runs.
#   add_tests(NAME [USES library...] [NEEDS target...] [TIMEOUT seconds] [LOCKS resource...])
#       The GoogleTest program NAME_test. Programs that name the same lock ("desktop", for those that need the keyboard
#       focus) never run at the same time. What its own sources define replaces the same source file of a library.

add_custom_target(dist)
add_custom_target(driver)  # what a printer is installed from: the VELDRW_ files and the stand-in driver core

# Adds every folder under the given ones that has a CMakeLists.txt.
function(add_folders)
    list(TRANSFORM ARGN APPEND /CMakeLists.txt OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${patterns})
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "" OUTPUT_VARIABLE PROJECT_FOLDERS)
    foreach(folder IN LISTS PROJECT_FOLDERS)
        add_subdirectory(${folder})
    endforeach()
endfunction()

function(find_sources out default_pattern)
    if(ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${default_pattern})
        foreach(folder IN LISTS PROJECT_FOLDERS)
            string(FIND ${folder} ${CMAKE_CURRENT_SOURCE_DIR}/ position)
            if(position EQUAL 0)
                foreach(source IN LISTS sources)
                    cmake_path(IS_PREFIX folder ${source} foreign)
                    if(foreign)
                        list(REMOVE_ITEM sources ${source})
                    endif()
                endforeach()
            endif()
        endforeach()
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Two precompiled headers serve the whole tree. Test code is not optimised, which halves the time to compile it.
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
set(standard_headers <windows.h> <objbase.h> <oleauto.h> <wrl/client.h> <algorithm> <array> <atomic> <functional> <map>
    <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>)

add_library(test_options INTERFACE)
target_link_libraries(test_options INTERFACE project_options gtest)
target_compile_options(test_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-O0>)

add_library(product_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(product_headers PRIVATE project_options)
target_precompile_headers(product_headers PRIVATE ${standard_headers})

add_library(test_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(test_headers PRIVATE test_options)
target_precompile_headers(test_headers PRIVATE ${standard_headers} <filesystem> <gmock/gmock.h> <gtest/gtest.h>)

function(compile_as_product target)
    target_link_libraries(${target} PRIVATE project_options)
    target_precompile_headers(${target} REUSE_FROM product_headers)
endfunction()

function(add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    find_sources(sources *.cpp ${arg_SOURCES})
    list(FILTER sources EXCLUDE REGEX "/entry\\.cpp$")
    add_library(${name} STATIC ${sources})
    compile_as_product(${name})
    target_link_libraries(${name} PUBLIC ${arg_USES})
endfunction()

function(add_dll name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "UNSHIPPED" "DESCRIPTION;MODULE" "USES")
    file(GLOB sources CONFIGURE_DEPENDS entry.cpp exports.def)
    find_sources(resources *.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${name}_version.rc)
    add_library(${name} MODULE ${sources} ${resources} ${CMAKE_CURRENT_BINARY_DIR}/${name}_version.rc
        ${PROJECT_BINARY_DIR}/empty.cpp)
    compile_as_product(${name})
    # The .def file names the exports without their stdcall decoration, and by such a name no archive member is found.
    if(arg_MODULE)
        target_link_libraries(${name} PRIVATE $<LINK_LIBRARY:WHOLE_ARCHIVE,${arg_MODULE}>)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_link_options(${name} PRIVATE LINKER:--enable-stdcall-fixup,--kill-at,--exclude-all-symbols,--strip-debug)
    set_target_properties(${name} PROPERTIES PREFIX "" DEFINE_SYMBOL "" LIBRARY_OUTPUT_DIRECTORY ${BIN_DIR})
    if(NOT arg_UNSHIPPED)
        set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${DIST_DIR})
        add_dependencies(dist ${name})
        if(name MATCHES "^VELDRW_")
            add_dependencies(driver ${name})
        endif()
    endif()
endfunction()

function(add_filter letter)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION" "USES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    add_module(${folder}_filter USES xps_framework ${arg_USES})
    add_dll(VELDRX_${letter} DESCRIPTION ${arg_DESCRIPTION} MODULE ${folder}_filter)
    target_link_libraries(VELDRX_${letter} PRIVATE filter_heap)
    target_sources(VELDRX_${letter} PRIVATE ${PROJECT_SOURCE_DIR}/xps/filter/framework/pipeline/com_server.def)
endfunction()

function(add_windows_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;NEEDS")
    find_sources(sources "*.cpp;*.rc" ${arg_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_link_options(${name} PRIVATE -municode LINKER:--strip-debug)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${BIN_DIR})
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
endfunction()

function(add_program name)
    add_windows_executable(${name} ${ARGN})
    compile_as_product(${name})
endfunction()

function(compile_as_test target)
    target_link_libraries(${target} PRIVATE test_options)
    target_precompile_headers(${target} REUSE_FROM test_headers)
endfunction()

function(add_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "SOURCES;USES;NEEDS;LOCKS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 240)
    endif()
    set(target ${name}_test)
    add_windows_executable(${target} SOURCES ${arg_SOURCES} USES ${arg_USES} test_main test_support NEEDS ${arg_NEEDS})
    compile_as_test(${target})
    add_test(NAME ${target} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-test $<TARGET_FILE:${target}> --gtest_brief=1)
    set_tests_properties(${target} PROPERTIES TIMEOUT ${arg_TIMEOUT} RESOURCE_LOCK "${arg_LOCKS}")
endfunction()
