# The web page's program (gostop.js, gostop.wasm and gostop.data, the packed files): the
# assets the game reads, the two Nanum faces at /fonts, and the script that keeps the
# data folder in the browser's storage. scripts/web-build puts them into a site folder.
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
set(web_phone ${CMAKE_SOURCE_DIR}/packaging/web/phone.js)
target_link_options(gostop PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=134217728
    -sFORCE_FILESYSTEM=1
    "SHELL:--preload-file ${web_stage}/assets@/assets"
    "SHELL:--preload-file ${web_stage}/fonts@/fonts"
    "SHELL:--pre-js ${web_storage}"
    "SHELL:--pre-js ${web_audio}"
    "SHELL:--pre-js ${web_phone}")
set_target_properties(gostop PROPERTIES SUFFIX ".js" LINK_DEPENDS "${web_storage};${web_audio};${web_phone}")
