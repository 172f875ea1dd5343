# Flags shared by every target of the project. Seeded generation must be exact to the bit,
# so floating point is never contracted or relaxed.
add_library(vantrel_flags INTERFACE)
target_compile_options(vantrel_flags INTERFACE
    -Wall -Wextra -Wpedantic -Werror
    -Wno-missing-field-initializers
    -ffp-contract=off -fno-fast-math
    $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>
)
if(VANTREL_SANITIZE)
    target_compile_options(vantrel_flags INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
        # clang 14 cannot emit the function-type check for coroutines built with coverage.
        -fno-sanitize=function)
    target_link_options(vantrel_flags INTERFACE -fsanitize=address,undefined)
endif()
if(VANTREL_THREAD_SANITIZE)
    target_compile_options(vantrel_flags INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(vantrel_flags INTERFACE -fsanitize=thread)
endif()
if(VANTREL_FUZZ)
    target_compile_options(vantrel_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The lower libraries (platform, engine, framework, net) also warn on every implicit conversion
# that may change a value: a narrowing there is either checked or spelled out. Clang counts
# mixing signed and unsigned of one width as such a conversion too; g++ does not in C++, and
# both compilers check the same thing here.
function(vantrel_strict_conversions)
    foreach(target ${ARGN})
        get_target_property(kind ${target} TYPE)
        if(NOT kind STREQUAL "INTERFACE_LIBRARY")
            target_compile_options(${target} PRIVATE -Wconversion $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>)
        endif()
    endforeach()
endfunction()
