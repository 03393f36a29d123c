# The browser build's compiler and link settings (emscripten, through scripts/web).
set(HUSH_WEB_DIR ${PROJECT_SOURCE_DIR}/web)
# Debian's emscripten has libc++ 14: bit_cast, jthread and <coroutine> come from small stand-ins.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${HUSH_WEB_DIR}/compat/WebCompat.h>")
include_directories(SYSTEM ${HUSH_WEB_DIR}/compat/include)
# clang 14 warns that it found the coroutine names through our stand-in's declarations.
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-Wno-deprecated-experimental-coroutine>")

# SDL built outside emscripten's own ports calls these library functions of emscripten's that
# nothing else pulls in; the list goes through a file because build tools mangle a "$".
set(hush_web_funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
file(WRITE ${hush_web_funcs} "[\"\$autoResumeAudioContext\", \"\$dynCall\"]\n")

# Links TARGET as the page's script (TARGET.js and TARGET.wasm). The assets are packed apart
# (scripts/web), so that the big music package can follow the first one.
function(hush_web_executable target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sMAX_WEBGL_VERSION=2
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    -sENVIRONMENT=web
    -sEXPORTED_FUNCTIONS=_main,_hush_web_state,_hush_web_hidden,_hush_web_time
    -sEXPORTED_RUNTIME_METHODS=FS,ccall,addRunDependency,removeRunDependency
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${hush_web_funcs}
    "SHELL:--pre-js ${HUSH_WEB_DIR}/pre.js")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${HUSH_WEB_DIR}/pre.js)
  # The sound library's static target does not bring its Vorbis decoder's own libraries, which
  # go last on the line, in the order they call each other.
  find_library(HUSH_VORBISFILE vorbisfile REQUIRED)
  find_library(HUSH_VORBIS vorbis REQUIRED)
  find_library(HUSH_OGG ogg REQUIRED)
  target_link_libraries(${target} PRIVATE ${HUSH_VORBISFILE} ${HUSH_VORBIS} ${HUSH_OGG})
endfunction()

# The browser build's libraries are static (scripts/web-libs), and SDL's add-on libraries name
# their static targets apart; the game links them under the usual names.
macro(hush_web_library_names)
  foreach(lib SDL2 SDL2_image SDL2_ttf SDL2_mixer)
    if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
      add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()
