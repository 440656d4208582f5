# Warnings as errors on our own code only; third-party headers come in as system includes.
function(sepic_own_code target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

if(SEPIC_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
