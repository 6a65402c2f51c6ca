# How everything is compiled and linked. There is one configuration: we test what we ship.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Paths are hashed relative to the checkout, so that checkouts share their cache.
set(CCACHE env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)
set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
foreach(language C CXX)
    set(CMAKE_${language}_USE_RESPONSE_FILE_FOR_INCLUDES OFF)
endforeach()

# Windows keeps the stack aligned to 4 bytes only, and SSE code must know.
add_compile_options("$<$<COMPILE_LANGUAGE:C,CXX>:-O2;-msse2;-mfpmath=sse;-mincoming-stack-boundary=2>")
add_compile_definitions(_WIN32_WINNT=0x0600 WINVER=0x0600)
add_link_options(-static LINKER:--gc-sections,--no-insert-timestamp)

# For our own code, as opposed to that of third parties.
add_library(project_options INTERFACE)
target_include_directories(project_options INTERFACE ${PROJECT_SOURCE_DIR})
# The standard library's assertions stay on in what ships: they cost little, and the tests load those very files.
target_compile_definitions(project_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _GLIBCXX_ASSERTIONS)
# Tables leave out the members that keep their defaults. The other four warnings misfire inside std::string in GCC 12.
target_compile_options(project_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Werror;-Wno-missing-field-initializers;-Wno-array-bounds;-Wno-stringop-overread;-Wno-stringop-overflow;-Wno-restrict;-fpch-preprocess>")
