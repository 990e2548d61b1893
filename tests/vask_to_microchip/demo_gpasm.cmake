# The example program translates without errors and its Microchip source
# assembles with gpasm without errors.
#   cmake -DPROGRAM=... -DSOURCE=... -DWORK=... -P demo_gpasm.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(COPY "${SOURCE}" DESTINATION "${WORK}")
get_filename_component(name "${SOURCE}" NAME_WE)

execute_process(COMMAND "${PROGRAM}" "${name}.ASM" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE console)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "VASK_C5X ended with status ${status}:\n${console}")
endif()
if(NOT console MATCHES "Errors: 0\n")
  message(FATAL_ERROR "VASK_C5X reported errors:\n${console}")
endif()

find_program(GPASM gpasm REQUIRED)
execute_process(COMMAND "${GPASM}" -p 16c57 "${name}.OUT" WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR "${out}${err}" MATCHES "Error")
  message(FATAL_ERROR "gpasm failed (status ${status}):\n${out}${err}")
endif()
if(NOT EXISTS "${WORK}/${name}.HEX" AND NOT EXISTS "${WORK}/${name}.hex")
  message(FATAL_ERROR "gpasm wrote no hex file")
endif()
