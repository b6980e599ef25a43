# The four pieces are written in ABC and compiled to MIDI next to the program.
find_program(ABC2MIDI abc2midi REQUIRED)
set(ROZU_MUSIC_FILES)
foreach(piece ZA95001 JZ95002 JZ95003 ZI95004)
  set(src ${CMAKE_SOURCE_DIR}/assets/music/${piece}.abc)
  set(out ${CMAKE_BINARY_DIR}/app/${piece}.MID)
  if(EXISTS ${src})
    add_custom_command(OUTPUT ${out}
      COMMAND ${ABC2MIDI} ${src} -o ${out} -silent
      DEPENDS ${src}
      COMMENT "Composing ${piece}.MID")
    list(APPEND ROZU_MUSIC_FILES ${out})
  endif()
endforeach()
add_custom_target(rozu_music ALL DEPENDS ${ROZU_MUSIC_FILES})
