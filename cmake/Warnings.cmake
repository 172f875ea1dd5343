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
