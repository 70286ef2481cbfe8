# The layers of the game: every folder of src/ and the folders whose headers it may
# include. This table is the one place the direction of the arrows is written down.
# The build reads it to give each folder its own library and include root (a header of
# a folder left out of a row cannot be found there, so such an include fails to build),
# and the test "layers" reads it to check every include of src/ and that the rows form
# no circle. A new folder needs a row here; a new file in a folder needs nothing.
#
#   folder          the folders it may use
set(GOSTOP_LAYER_TABLE
    "engine       :"
    "util         : engine"
    "persistence  : engine"
    "bridge       : engine"
    "cards        : engine util"
    "scoring      : engine util cards"
    "match        : engine util cards scoring"
    "presentation : engine util cards scoring match"
    "screens      : engine util persistence bridge"
    "table        : engine util cards match scoring presentation persistence screens bridge"
    "content      : engine util bridge cards match scoring persistence presentation screens table"
    "platform/sdl : engine"
    "tools        : engine util cards content match persistence presentation scoring table screens bridge"
    "app          : engine bridge content persistence platform/sdl"
)

# Folders built together as one library, gostop_game, while includes among them close a
# circle; none do.
set(GOSTOP_COMBINED_LAYERS)

# Each include that goes against the table, as "file -> header", and why it is there.
set(GOSTOP_LAYER_CROSSINGS)

# Reads the table into GOSTOP_LAYERS (the folders, in table order) and GOSTOP_USES_<folder>
# (the folders it may use), in the caller's scope.
macro(gostop_read_layer_table)
    set(GOSTOP_LAYERS)
    foreach(row IN LISTS GOSTOP_LAYER_TABLE)
        string(REGEX MATCH "^ *([^ :]+) *:(.*)$" matched "${row}")
        if(NOT matched)
            message(FATAL_ERROR "cmake/Layers.cmake: the row '${row}' is not 'folder : folders'")
        endif()
        set(gostop_layer_folder "${CMAKE_MATCH_1}")
        string(STRIP "${CMAKE_MATCH_2}" gostop_layer_uses)
        string(REGEX REPLACE " +" ";" gostop_layer_uses "${gostop_layer_uses}")
        list(APPEND GOSTOP_LAYERS ${gostop_layer_folder})
        set(GOSTOP_USES_${gostop_layer_folder} "${gostop_layer_uses}")
    endforeach()
endmacro()

# The folder of a path below src/ ("match/GameManager.h" is in match; the desktop
# backend's folder is platform/sdl).
function(gostop_folder_of path out)
    string(REGEX MATCH "^(platform/[^/]+|[^/]+)/" matched "${path}")
    if(matched)
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()
