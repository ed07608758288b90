# The programs look for assets/ and fonts/ beside themselves, so they run from any working directory.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/fonts)
foreach(font BebasNeue-Bold Inter-Medium Inter-Bold)
    find_file(FONT_${font} ${font}.otf REQUIRED
              PATHS ${CMAKE_SYSTEM_PREFIX_PATH}
              PATH_SUFFIXES share/fonts/opentype/bebas-neue share/fonts/opentype/inter)
    file(CREATE_LINK ${FONT_${font}} ${PROJECT_BINARY_DIR}/fonts/${font}.otf SYMBOLIC)
endforeach()
