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
    "cards        : engine util"
    "presentation : engine util cards"
    "scoring      : engine util cards persistence presentation"
    "screens      : engine util persistence scoring bridge"
    "bridge       : engine"
    "match        : engine util cards persistence presentation scoring screens bridge"
    "content      : engine bridge cards match persistence presentation scoring screens"
    "platform/sdl : engine"
    "tools        : engine util cards content match persistence presentation scoring"
    "app          : engine bridge content persistence platform/sdl"
)

# The folders that are still built as one library, gostop_game, because the includes
# below run against the table and close circles among them. A folder leaves this list
# (and gets its own library) once no line below starts or ends in it.
set(GOSTOP_COMBINED_LAYERS cards presentation scoring match)

# Each include that goes against the table, as "file -> header", and why it is there.
set(GOSTOP_LAYER_CROSSINGS
    # The deal reads and sets the controller's flags and statics.
    "cards/CardInit.cpp -> match/GameManager.h"
    # The deal plays its own sounds.
    "cards/CardInit.cpp -> presentation/SoundSwitch.h"
    # These sources hold routines of GameManager: banners, the captured-card flights and
    # the score count and settlement.
    "presentation/Banners.cpp -> match/GameManager.h"
    "presentation/GainCardDraw.cpp -> match/GameManager.h"
    "scoring/MoneySettlement.cpp -> match/GameManager.h"
    "scoring/ScoreCount.cpp -> match/GameManager.h"
    # The result popup reads the hand's outcome from the controller's statics.
    "scoring/DrawScore.cpp -> match/GameManager.h"
)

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
