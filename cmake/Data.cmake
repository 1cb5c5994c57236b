# Puts content/ and the fonts where the programs look for them: beside them in a build tree, under share/ when installed.

set(Fonts
    /usr/share/fonts/opentype/inter/Inter-Regular.otf
    /usr/share/fonts/opentype/inter/Inter-Medium.otf
    /usr/share/fonts/opentype/inter/Inter-SemiBold.otf
    /usr/share/fonts/opentype/inter/Inter-Bold.otf
    /usr/share/fonts/opentype/jura/Jura-Medium.otf
    /usr/share/fonts/opentype/jura/Jura-SemiBold.otf
    /usr/share/fonts/opentype/jura/Jura-Bold.otf
    /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)

file(COPY ${Fonts} DESTINATION ${CMAKE_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}/content SYMBOLIC)
install(DIRECTORY content ${CMAKE_BINARY_DIR}/fonts DESTINATION share/veltrane)
