# Script-driver runs of the navigation test scene: one test per
# tests/scripts/nav_*.txt, each in a folder of its own (its screenshots land there).
add_executable(nav-script ${CMAKE_CURRENT_LIST_DIR}/nav_scripts/main.cpp)
target_link_libraries(nav-script PRIVATE nocturne_script_lib)

file(GLOB NAV_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/nav_*.txt)
foreach(script ${NAV_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/script-runs/script_${name})
  file(MAKE_DIRECTORY ${dir})
  add_test(NAME script_${name} COMMAND nav-script ${CMAKE_CURRENT_LIST_DIR}/fixtures/nav_floor.json ${script})
  set_tests_properties(script_${name} PROPERTIES WORKING_DIRECTORY ${dir}
                       ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()
