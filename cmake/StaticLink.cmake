# sepic_link_cxx_runtime_statically(target): links the C++ runtime (libstdc++,
# libgcc) into a program that is started often and briefly, the console. Loading
# libstdc++.so costs each run thousands of symbol lookups and relocations in the
# dynamic linker and the pages they touch: more than the whole computation. The C
# library stays shared: a statically linked glibc can't load the user's locale from
# the system's locale archive, and the report's decimal separator comes from there.
# The Qt window keeps the shared runtime Qt itself uses; sanitizer and fuzz builds
# keep it too, since their runtimes expect it.
include(CheckLinkerFlag)
check_linker_flag(CXX "-static-libstdc++;-static-libgcc" SEPIC_HAVE_STATIC_CXX_RUNTIME)
check_linker_flag(CXX "-Wl,--gc-sections" SEPIC_HAVE_GC_SECTIONS)
check_linker_flag(CXX "-Wl,--as-needed" SEPIC_HAVE_AS_NEEDED)

# The runtime's number conversions name the maths library's two rounding-mode
# functions, so the console would map libm.so on every run for code it never calls:
# about ten page faults, a tenth of its start-up. Where glibc's static maths library
# is at hand, those two small functions come from it and libm.so is not loaded.
if(NOT WIN32 AND SEPIC_HAVE_AS_NEEDED)
  find_library(SEPIC_STATIC_LIBM NAMES libm.a)
  if(SEPIC_STATIC_LIBM)
    set(SEPIC_ROUNDING_MODE_FROM_STATIC_LIBM "LINKER:--undefined=fegetround,--undefined=fesetround"
                                             "${SEPIC_STATIC_LIBM}")
    check_linker_flag(CXX "${SEPIC_ROUNDING_MODE_FROM_STATIC_LIBM}" SEPIC_HAVE_STATIC_ROUNDING_MODE)
  endif()
endif()

function(sepic_link_cxx_runtime_statically target)
  if(SEPIC_SANITIZE OR SEPIC_FUZZ OR NOT SEPIC_HAVE_STATIC_CXX_RUNTIME)
    return()
  endif()
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  # Leaves out the parts of the runtime that nothing calls: fewer pages to map.
  if(SEPIC_HAVE_GC_SECTIONS)
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
  # The compiler names the maths library on every link; the console calls nothing else in it.
  if(SEPIC_HAVE_AS_NEEDED)
    target_link_options(${target} PRIVATE -Wl,--as-needed)
  endif()
  if(SEPIC_HAVE_STATIC_ROUNDING_MODE)
    target_link_options(${target} PRIVATE ${SEPIC_ROUNDING_MODE_FROM_STATIC_LIBM})
  endif()
endfunction()
