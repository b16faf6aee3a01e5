# Script-driver runs of the navigation test scene: one test per
# tests/scripts/nav_*.txt, each in a folder of its own (its screenshots land there).
file(GLOB NAV_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/nav_*.txt)
foreach(script ${NAV_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  nocturne_script_test(script_${name} ${name}.txt --scene ${CMAKE_CURRENT_LIST_DIR}/fixtures/nav_floor.json)
endforeach()
