# Rasterises every SVG under assets/art/ to a PNG of the same name in the build tree
# (${CMAKE_BINARY_DIR}/assets/art/<name>.png). A new SVG dropped in the folder is picked up on the
# next build. Skeleton regions are pixel rectangles of these PNGs, so they are rendered at the
# SVG's own size, never scaled.
find_program(HUSH_RSVG_CONVERT rsvg-convert REQUIRED)
file(GLOB hush_art_svgs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/art/*.svg)
list(SORT hush_art_svgs)
set(HUSH_ART_DIR ${CMAKE_BINARY_DIR}/assets/art CACHE INTERNAL "Where the rasterised art goes")
set(hush_art_pngs)
foreach(svg ${hush_art_svgs})
  get_filename_component(stem ${svg} NAME_WE)
  set(png ${HUSH_ART_DIR}/${stem}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HUSH_ART_DIR}
    COMMAND ${HUSH_RSVG_CONVERT} --format=png --output=${png} ${svg}
    DEPENDS ${svg}
    COMMENT "Rasterising art ${stem}.svg"
    VERBATIM)
  list(APPEND hush_art_pngs ${png})
endforeach()
add_custom_target(hush_art ALL DEPENDS ${hush_art_pngs})
