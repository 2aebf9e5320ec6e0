# Resource scripts compiled by the mingw resource compiler. Only binutils are
# installed, not the mingw C compiler that windres calls by default, so the
# host's cpp preprocesses the scripts.
find_program(CORVELLE_WINDRES_X86_64 x86_64-w64-mingw32-windres REQUIRED)
find_program(CORVELLE_WINDRES_I686 i686-w64-mingw32-windres REQUIRED)

# corvelle_windows_resource(<rc file> <output> <res|coff> <x86_64|i686>)
function(corvelle_windows_resource rc output format machine)
  if(machine STREQUAL "i686")
    set(windres ${CORVELLE_WINDRES_I686})
  else()
    set(windres ${CORVELLE_WINDRES_X86_64})
  endif()
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${windres} --preprocessor=cpp -O ${format} -i ${rc} -o ${output}
    DEPENDS ${rc}
    COMMENT "Compiling resource script ${rc}"
    VERBATIM)
endfunction()
