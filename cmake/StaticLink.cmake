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

function(sepic_link_cxx_runtime_statically target)
  if(SEPIC_SANITIZE OR SEPIC_FUZZ OR NOT SEPIC_HAVE_STATIC_CXX_RUNTIME)
    return()
  endif()
  target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  # Leaves out the parts of the runtime that nothing calls: fewer pages to map.
  if(SEPIC_HAVE_GC_SECTIONS)
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
endfunction()
