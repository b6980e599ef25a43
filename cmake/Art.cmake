# Pictures: the SVG drawings under assets/art are rendered to PNG at build time, the sprite
# sheets assembled from the patch catalogue, and all of it compiled into the program as Qt
# resources (":/art/bitmaps/<n>.png", ":/art/<window>/<control>.png").
set(ROZU_ART_DIR ${CMAKE_SOURCE_DIR}/assets/art)
set(ROZU_ART_OUT ${CMAKE_BINARY_DIR}/art)

# The renderer links Qt only, never the game.
add_executable(rozu_artrender ${CMAKE_SOURCE_DIR}/tools/artrender/ArtRender.cpp)
target_link_libraries(rozu_artrender PRIVATE Qt6::Svg Qt6::Gui)

# The placeholder generator reads the game's tables; a developer runs it after they change:
#   rozu_artgen <source>/assets/art
add_executable(rozu_artgen ${CMAKE_SOURCE_DIR}/tools/artgen/ArtGen.cpp
  ${CMAKE_SOURCE_DIR}/src/scenes/SceneTable.cpp ${CMAKE_SOURCE_DIR}/src/scenes/PatchCatalogue.cpp
  ${CMAKE_SOURCE_DIR}/src/panel/HotspotTable.cpp)
target_include_directories(rozu_artgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(rozu_artgen PRIVATE Qt6::Core)

file(GLOB_RECURSE ROZU_ART_SOURCES CONFIGURE_DEPENDS ${ROZU_ART_DIR}/*.svg)
add_custom_command(OUTPUT ${ROZU_ART_OUT}/art.qrc
  COMMAND $<TARGET_FILE:rozu_artrender> ${ROZU_ART_DIR}/manifest.txt ${ROZU_ART_DIR} ${ROZU_ART_OUT}
  DEPENDS rozu_artrender ${ROZU_ART_DIR}/manifest.txt ${ROZU_ART_SOURCES}
  COMMENT "Rendering the pictures")
add_custom_command(OUTPUT ${ROZU_ART_OUT}/qrc_art.cpp
  COMMAND Qt6::rcc --name art --output ${ROZU_ART_OUT}/qrc_art.cpp ${ROZU_ART_OUT}/art.qrc
  DEPENDS ${ROZU_ART_OUT}/art.qrc
  COMMENT "Compiling the pictures into resources")

# An object library: its objects go straight into every program that links the game, so
# the resources register themselves without a Q_INIT_RESOURCE (an archive would drop them).
add_library(rozu_art_objects OBJECT ${ROZU_ART_OUT}/qrc_art.cpp)
set_target_properties(rozu_art_objects PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
target_link_libraries(rozu_art_objects PRIVATE Qt6::Core)
add_library(rozu_art INTERFACE)
target_sources(rozu_art INTERFACE $<TARGET_OBJECTS:rozu_art_objects>)
target_link_libraries(rozu_art INTERFACE Qt6::Core)
# The art's tests read the drawings and the manifest beside the rendered pictures.
target_link_libraries(rozu_art INTERFACE Qt6::Svg)
target_compile_definitions(rozu_art INTERFACE ROZU_ART_DIR="${ROZU_ART_DIR}")
target_include_directories(rozu_art INTERFACE ${CMAKE_SOURCE_DIR}/tools/artrender)
