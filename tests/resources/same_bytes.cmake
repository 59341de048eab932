# Runs the generator again, for the pictures and for the glyph table, and
# compares its output with the build's.
execute_process(COMMAND ${GENERATOR} ${FONT} ${AGAIN} ${ICON_AGAIN} RESULT_VARIABLE result)
string(REPLACE "|" ";" faces "${GLYPH_FACES}")
execute_process(COMMAND ${GENERATOR} --glyphs ${GLYPHS_AGAIN} ${faces} RESULT_VARIABLE glyphResult)
if(NOT result EQUAL 0 OR NOT glyphResult EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${result}, ${glyphResult}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT} ${AGAIN} RESULT_VARIABLE differ)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT_ICON} ${ICON_AGAIN} RESULT_VARIABLE iconDiffers)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT_GLYPHS} ${GLYPHS_AGAIN}
                RESULT_VARIABLE glyphsDiffer)
file(REMOVE ${AGAIN} ${ICON_AGAIN} ${GLYPHS_AGAIN})
if(NOT differ EQUAL 0 OR NOT iconDiffers EQUAL 0 OR NOT glyphsDiffer EQUAL 0)
    message(FATAL_ERROR "a second run of the generator gave other bytes than the build's")
endif()
