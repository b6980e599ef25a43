# Pictures: every bitmap and stored picture is compiled into the program as a Qt resource.
# Until the art pipeline renders them, the game draws its own stand-ins.
add_library(rozu_art STATIC ${CMAKE_SOURCE_DIR}/assets/art/art.qrc)
target_link_libraries(rozu_art PUBLIC Qt6::Core)
