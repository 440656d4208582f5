# Warnings on our own code; third-party headers come in as system includes. They stop
# the build only where we choose the compiler (scripts and CI set SEPIC_WERROR), never
# in a user's build with another compiler or other flags.
function(sepic_own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(SEPIC_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(SEPIC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The plain-double layers give the same bits on every edition only if each product and
# sum is rounded on its own: no fused multiply-add (aarch64's compilers contract by
# default), whatever the target offers.
add_compile_options(-ffp-contract=off)
