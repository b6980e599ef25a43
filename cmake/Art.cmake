# Pictures: the SVG drawings under assets/art are rendered to PNG at build time, the sprite
# sheets assembled from the patch catalogue, and all of it compiled into the program as Qt
# resources (":/art/bitmaps/<n>.png", ":/art/<window>/<control>.png").
#
# The renderer redraws only what changed and leaves the other PNGs untouched; each PNG is
# compiled into a resource object of its own, so one changed drawing costs one render, one
# small compile and the links.
set(ROZU_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ROZU_ART_OUT ${CMAKE_BINARY_DIR}/art)

pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)

# The renderer links Qt and librsvg only, never the game.
add_executable(rozu_artrender ${CMAKE_SOURCE_DIR}/tools/artrender/ArtRender.cpp)
target_link_libraries(rozu_artrender PRIVATE Qt6::Gui PkgConfig::RSVG)

# The manifest writer reads the game's tables; a developer runs it after they change:
#   rozu_artgen <source>/assets/art
# It writes the manifest, and a placeholder SVG only for a picture that has no drawing yet.
add_executable(rozu_artgen ${CMAKE_SOURCE_DIR}/tools/artgen/ArtGen.cpp
  ${CMAKE_SOURCE_DIR}/src/scenes/SceneTable.cpp ${CMAKE_SOURCE_DIR}/src/scenes/PatchCatalogue.cpp
  ${CMAKE_SOURCE_DIR}/src/panel/HotspotTable.cpp)
target_include_directories(rozu_artgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rozu_artgen PRIVATE Qt6::Core)

# Every picture and sheet the manifest names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROZU_ART_DIR}/manifest.txt)
file(STRINGS ${ROZU_ART_DIR}/manifest.txt ROZU_ART_LINES REGEX "^(picture|sheet) ")
set(ROZU_ART_PNGS)
set(ROZU_ART_CPPS)
foreach(line IN LISTS ROZU_ART_LINES)
  string(REGEX REPLACE "^[a-z]+ +([^ ]+) .*$" "\\1" resource "${line}")
  string(MAKE_C_IDENTIFIER "art_${resource}" name)
  set(png ${ROZU_ART_OUT}/${resource}.png)
  set(qrc ${ROZU_ART_OUT}/qrc/${name}.qrc)
  set(cpp ${ROZU_ART_OUT}/qrc/${name}.cpp)
  file(CONFIGURE OUTPUT ${qrc} CONTENT
    "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/art\"><file alias=\"${resource}.png\">${png}</file></qresource></RCC>\n")
  add_custom_command(OUTPUT ${cpp}
    COMMAND Qt6::rcc --name ${name} --output ${cpp} ${qrc}
    DEPENDS ${png} ${qrc}
    VERBATIM)
  list(APPEND ROZU_ART_PNGS ${png})
  list(APPEND ROZU_ART_CPPS ${cpp})
endforeach()

# The drawings, the palette and the shared patterns all feed every picture.
file(GLOB_RECURSE ROZU_ART_SOURCES CONFIGURE_DEPENDS ${ROZU_ART_DIR}/*.svg ${ROZU_ART_DIR}/*.txt)
add_custom_command(OUTPUT ${ROZU_ART_OUT}/rendered.stamp
  BYPRODUCTS ${ROZU_ART_PNGS}
  # A sanitized build's renderer would report the font libraries' caches as leaks.
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
          $<TARGET_FILE:rozu_artrender> ${ROZU_ART_DIR}/manifest.txt ${ROZU_ART_DIR} ${ROZU_ART_OUT}
  COMMAND ${CMAKE_COMMAND} -E touch ${ROZU_ART_OUT}/rendered.stamp
  DEPENDS rozu_artrender ${ROZU_ART_SOURCES}
  COMMENT "Rendering the pictures"
  VERBATIM)
add_custom_target(rozu_art_pictures DEPENDS ${ROZU_ART_OUT}/rendered.stamp)

# An object library: its objects go straight into every program that links the game, so
# the resources register themselves without a Q_INIT_RESOURCE (an archive would drop them).
add_library(rozu_art_objects OBJECT ${ROZU_ART_CPPS})
add_dependencies(rozu_art_objects rozu_art_pictures)
set_target_properties(rozu_art_objects PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
target_link_libraries(rozu_art_objects PRIVATE Qt6::Core)
add_library(rozu_art INTERFACE)
target_sources(rozu_art INTERFACE $<TARGET_OBJECTS:rozu_art_objects>)
target_link_libraries(rozu_art INTERFACE Qt6::Core)
# The art's tests read the drawings and the manifest beside the rendered pictures.
target_link_libraries(rozu_art INTERFACE PkgConfig::RSVG)
target_compile_definitions(rozu_art INTERFACE ROZU_ART_DIR="${ROZU_ART_DIR}")
target_include_directories(rozu_art INTERFACE ${CMAKE_SOURCE_DIR}/tools/artrender)
