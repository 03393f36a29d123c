# Synthesises every sound effect and music loop from the recipes under audio/ into the build
# tree (one WAV per clip, named as the audio table lists them) plus a report of their figures.
file(GLOB audio_recipes CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/audio/sfx/*.json
  ${CMAKE_CURRENT_SOURCE_DIR}/audio/music/*.json)
list(SORT audio_recipes)
set(HUSH_AUDIO_DIR ${PROJECT_BINARY_DIR}/assets/audio CACHE INTERNAL "Folder of the synthesised clips")
set(audio_report ${HUSH_AUDIO_DIR}/report.txt)
add_custom_command(OUTPUT ${audio_report}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HUSH_AUDIO_DIR}
  COMMAND hush_sfx --out ${HUSH_AUDIO_DIR} --report ${audio_report} ${audio_recipes}
  DEPENDS hush_sfx ${audio_recipes}
  COMMENT "Synthesising sound effects and music"
  VERBATIM)
add_custom_target(audio_assets ALL DEPENDS ${audio_report})

# The game-services tests check the shipped audio table against these clips, so the clips
# must be built before those tests. The test target is declared after this folder, hence the
# deferred call at the end of the top-level configure.
function(hush_audio_assets_before_tests)
  if(TARGET test_game_services)
    add_dependencies(test_game_services audio_assets)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL hush_audio_assets_before_tests)
