# corvelle_fuzz_target(<name> SOURCES <files...> LIBRARIES <libraries...>
#                      [SEED_FILES <files...>] [SEED_TARGET <target>])
#
# A fuzz target is a source defining LLVMFuzzerTestOneInput. Its inputs live
# in tests/fuzz/corpus/<name> (committed seeds), tests/fuzz/crashes/<name>
# (inputs that once found a fault) and <build>/tests/fuzz/seeds/<name> (seeds
# made at build time: the SEED_FILES copied there, and whatever SEED_TARGET
# writes there; corvelle_fuzz_seed_folder names it).
#
# With CORVELLE_FUZZ it builds fuzz_<name> for libFuzzer (tools/fuzz runs it).
# Otherwise it builds fuzz_replay_<name> with a plain main (compiled with
# CORVELLE_REPLAY defined), and the test of the same name replays all three
# folders. A libFuzzer dictionary for a target is tests/fuzz/<name>.dict.
function(corvelle_fuzz_seed_folder variable name)
  set(${variable} ${CMAKE_CURRENT_BINARY_DIR}/seeds/${name} PARENT_SCOPE)
endfunction()

function(corvelle_fuzz_target name)
  cmake_parse_arguments(ARG "" "SEED_TARGET" "SOURCES;LIBRARIES;SEED_FILES" ${ARGN})
  corvelle_fuzz_seed_folder(seeds ${name})
  file(MAKE_DIRECTORY ${seeds})
  foreach(file ${ARG_SEED_FILES})
    get_filename_component(file_name ${file} NAME)
    configure_file(${file} ${seeds}/${file_name} COPYONLY)
  endforeach()

  if(CORVELLE_FUZZ)
    set(executable fuzz_${name})
    add_executable(${executable} ${ARG_SOURCES})
    target_link_options(${executable} PRIVATE -fsanitize=fuzzer)
  else()
    set(executable fuzz_replay_${name})
    add_executable(${executable} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplayMain.cpp)
    target_compile_definitions(${executable} PRIVATE CORVELLE_REPLAY)
    set(inputs ${PROJECT_SOURCE_DIR}/tests/fuzz)
    add_test(NAME ${executable}
             COMMAND ${executable} ${inputs}/corpus/${name} ${inputs}/crashes/${name} ${seeds})
  endif()
  target_link_libraries(${executable} PRIVATE ${ARG_LIBRARIES})
  if(ARG_SEED_TARGET)
    add_dependencies(${executable} ${ARG_SEED_TARGET})
  endif()
endfunction()
