# The web page's program (gostop.js, gostop.wasm and gostop.data, the packed files): the
# assets the game reads, the two Nanum faces at /fonts, and the script that keeps the
# data folder in the browser's storage (with the page's notices, its pause and its guard
# of one tab at a time). scripts/web-build puts them into a site folder.
set(GOSTOP_WEB_FONT_DIR /usr/share/fonts/truetype/nanum CACHE PATH "where the Nanum fonts are")
set(web_stage ${CMAKE_BINARY_DIR}/web-files)
file(REMOVE_RECURSE ${web_stage})
# The same files as the installed game: the scripts that drew the art stay behind.
file(COPY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${web_stage}/assets
    PATTERN "gen" EXCLUDE
    PATTERN "__pycache__" EXCLUDE
    PATTERN "*.py" EXCLUDE
    PATTERN "*.c" EXCLUDE
    PATTERN "*.md" EXCLUDE)
foreach(face NanumSquareRoundR.ttf NanumSquareRoundB.ttf)
    if(NOT EXISTS ${GOSTOP_WEB_FONT_DIR}/${face})
        message(FATAL_ERROR "${GOSTOP_WEB_FONT_DIR}/${face} is missing; install fonts-nanum")
    endif()
    file(COPY ${GOSTOP_WEB_FONT_DIR}/${face} DESTINATION ${web_stage}/fonts)
endforeach()

set(web_storage ${CMAKE_SOURCE_DIR}/packaging/web/storage.js)
set(web_audio ${CMAKE_SOURCE_DIR}/packaging/web/audio.js)
set(web_page_scripts
    ${CMAKE_SOURCE_DIR}/packaging/web/page-notice.js
    ${CMAKE_SOURCE_DIR}/packaging/web/page-pause.js
    ${CMAKE_SOURCE_DIR}/packaging/web/one-tab.js
    ${CMAKE_SOURCE_DIR}/packaging/web/phone.js)
list(TRANSFORM web_page_scripts PREPEND "SHELL:--pre-js " OUTPUT_VARIABLE web_page_options)
target_link_options(gostop PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1
    "SHELL:--preload-file ${web_stage}/assets@/assets"
    "SHELL:--preload-file ${web_stage}/fonts@/fonts"
    ${web_page_options}
    "SHELL:--pre-js ${web_storage}"
    "SHELL:--pre-js ${web_audio}")
set_target_properties(gostop PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_page_scripts};${web_storage};${web_audio}")

# The page's icons (the web manifest's, the favicon, the home-screen one): the desktop
# icon's PNG sizes, drawn from its SVG by the game's own renderer built for node, as the
# desktop build draws its own.
set(GOSTOP_APP_ID io.github.gostop.GoStop)
set(web_icon_svg ${CMAKE_SOURCE_DIR}/packaging/icons/${GOSTOP_APP_ID}.svg)
set(web_icon_sizes 32 180 192 512)
set(web_icon_dir ${CMAKE_BINARY_DIR}/web-icons)
add_executable(gostop-web-icon ${CMAKE_SOURCE_DIR}/packaging/RenderIcon.cpp)
gostop_include_root(gostop-web-icon platform/sdl ${GOSTOP_USES_platform/sdl})
target_link_libraries(gostop-web-icon PRIVATE gostop_sdl)
target_link_options(gostop-web-icon PRIVATE -sENVIRONMENT=node -sNODERAWFS=1
    -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
set_target_properties(gostop-web-icon PROPERTIES SUFFIX ".js")
set(web_icon_pngs)
foreach(size IN LISTS web_icon_sizes)
    list(APPEND web_icon_pngs ${web_icon_dir}/${size}x${size}/apps/${GOSTOP_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${web_icon_pngs}
    COMMAND node $<TARGET_FILE:gostop-web-icon> ${web_icon_svg} ${web_icon_dir} ${GOSTOP_APP_ID}
            ${web_icon_sizes}
    DEPENDS gostop-web-icon ${web_icon_svg}
    COMMENT "Drawing the page's icons")
add_custom_target(gostop_web_icons DEPENDS ${web_icon_pngs})
