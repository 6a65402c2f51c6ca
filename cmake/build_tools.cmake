# The programs of tools/ run during the build, so they are a project of their own for this machine's compiler.
# A custom command runs ${TOOLS_DIR}/NAME and lists that same file under DEPENDS.

set(TOOLS_DIR ${PROJECT_BINARY_DIR}/tools)

file(GLOB tool_lists CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/tools ${PROJECT_SOURCE_DIR}/tools/*/CMakeLists.txt)
list(TRANSFORM tool_lists REPLACE "(.*)/CMakeLists.txt" "${TOOLS_DIR}/\\1" OUTPUT_VARIABLE tools)

# The inner build always has its say: it alone knows which shared headers a tool reads.
add_custom_target(build_tools
    COMMAND ${CMAKE_COMMAND} --build ${TOOLS_DIR}/build -- --quiet
    BYPRODUCTS ${tools})

execute_process(
    COMMAND ${CMAKE_COMMAND} -G Ninja --no-warn-unused-cli -S ${PROJECT_SOURCE_DIR}/tools -B ${TOOLS_DIR}/build
        -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${TOOLS_DIR} "-DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
