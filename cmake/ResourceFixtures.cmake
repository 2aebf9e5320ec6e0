# Test files made from resource scripts at build time, so that no binary
# fixture is kept in the repository.
include(WindowsResource)
find_program(CORVELLE_LD_X86_64 x86_64-w64-mingw32-ld REQUIRED)
find_program(CORVELLE_LD_I686 i686-w64-mingw32-ld REQUIRED)
# GNU objcopy, whatever the compiler: llvm-objcopy writes no big-endian ELF.
find_program(CORVELLE_GNU_OBJCOPY objcopy REQUIRED)

# corvelle_resource_dlls(<target> <folder> <scripts...>)
# Each script becomes a resource-only DLL twice: PE32+ (x86_64) and PE32
# (i686), named <script>-<machine>.dll in the folder; <target> makes them all.
# Intermediate files go elsewhere, so that the folder holds only the DLLs.
function(corvelle_resource_dlls target folder)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.work)
  file(MAKE_DIRECTORY ${folder} ${work})
  set(dlls)
  foreach(script ${ARGN})
    get_filename_component(name ${script} NAME_WE)
    foreach(machine x86_64 i686)
      set(object ${work}/${name}-${machine}.o)
      set(dll ${folder}/${name}-${machine}.dll)
      corvelle_windows_resource(${script} ${object} coff ${machine})
      if(machine STREQUAL "i686")
        set(ld ${CORVELLE_LD_I686})
      else()
        set(ld ${CORVELLE_LD_X86_64})
      endif()
      add_custom_command(OUTPUT ${dll} COMMAND ${ld} --dll -e 0 -o ${dll} ${object}
                         DEPENDS ${object} VERBATIM)
      list(APPEND dlls ${dll})
    endforeach()
  endforeach()
  add_custom_target(${target} DEPENDS ${dlls})
endfunction()

# corvelle_version_elfs(<target> <folder> <scripts...>)
# Each script's bare VS_VERSIONINFO block in the version section of small ELF
# files, one per class and byte order: <script>-<format>.o in the folder. Each
# script must hold a version resource.
function(corvelle_version_elfs target folder)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}.work)
  file(MAKE_DIRECTORY ${folder} ${work})
  set(elfs)
  foreach(script ${ARGN})
    get_filename_component(name ${script} NAME_WE)
    set(res ${work}/${name}.res)
    set(block ${work}/${name}.version)
    corvelle_windows_resource(${script} ${res} res x86_64)
    add_custom_command(OUTPUT ${block} COMMAND $<TARGET_FILE:extract-version> ${res} ${block}
                       DEPENDS ${res} extract-version VERBATIM)
    foreach(format elf64-x86-64 elf32-i386 elf64-big elf32-big)
      set(elf ${folder}/${name}-${format}.o)
      add_custom_command(
        OUTPUT ${elf}
        COMMAND ${CORVELLE_GNU_OBJCOPY} -I binary -O ${format} --rename-section .data=.rsrc_version
                ${block} ${elf}
        DEPENDS ${block} VERBATIM)
      list(APPEND elfs ${elf})
    endforeach()
  endforeach()
  add_custom_target(${target} DEPENDS ${elfs})
endfunction()
