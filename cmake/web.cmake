# The browser build (cmake --preset web): Emscripten's compiler, which must see no host headers,
# and the assets drawn by a host build of the generator, then turned into what browsers decode.

# Only the JSON library's own folder, so nothing else under /usr/include leaks into the build.
set(POPPO_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web_include)
file(MAKE_DIRECTORY ${POPPO_WEB_INCLUDE})
file(CREATE_LINK /usr/include/nlohmann ${POPPO_WEB_INCLUDE}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES
                                                              ${POPPO_WEB_INCLUDE})

# clang 14's library has only the experimental coroutine header; symmetric transfer between
# routines needs WebAssembly tail calls. Only those: clang 14 also turns ordinary calls into tail
# calls that hand the callee arguments living in the caller's freed stack frame (a saved key
# came out as "heartCount\0fi"), so ordinary calls stay calls.
target_compile_options(poppo_options INTERFACE -Wno-deprecated-experimental-coroutine -mtail-call
                                               -fno-optimize-sibling-calls)
target_link_options(poppo_options INTERFACE -mtail-call)

set(POPPO_ASSET_FONT "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
    CACHE FILEPATH "Rounded Japanese font for the texts (Debian fonts-motoya-l-maruberi)")
find_program(POPPO_LAME lame REQUIRED)
find_program(POPPO_NODE node REQUIRED)
# tools/webp_sheets.mjs runs Debian's webp encoder and decoder.
find_program(POPPO_CWEBP cwebp REQUIRED)
find_program(POPPO_DWEBP dwebp REQUIRED)

# Builds the generator for this machine, runs it, and turns its pictures into WebP (every phone's
# and tablet's browser reads it; two fifths of the PNG's size) and its sounds into MP3 (every
# browser decodes it; a tenth of the WAV's size).
# A machine that has just built the desktop release can hand its generator over
# (-DPOPPO_HOST_ASSETGEN=build/release/tools/assetgen/assetgen): the same sources make the same
# pictures, and CI is spared a second optimised build of it.
set(POPPO_HOST_ASSETGEN "" CACHE FILEPATH "A generator built for this machine from these sources")
# The browser's sheets hold three quarters of the generator's pixels each way: a phone's drawing
# buffer has 720 to 860 rows, and the pictures then take 56% of the memory, the decoding
# and the download (tests/web/memory_ride.mjs, tests/web/frame_table.mjs).
set(POPPO_WEB_SHEET_SCALE 0.75 CACHE STRING "The browser's picture sheets' scale, 0 to 1")

function(poppo_web_assets)
    if(POPPO_HOST_ASSETGEN)
        set(assetgen ${POPPO_HOST_ASSETGEN})
    else()
        include(ExternalProject)
        set(host ${CMAKE_BINARY_DIR}/host)
        set(assetgen ${host}/tools/assetgen/assetgen)
        ExternalProject_Add(poppo_host_assetgen
            SOURCE_DIR ${CMAKE_SOURCE_DIR}
            BINARY_DIR ${host}
            CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DPOPPO_BUILD_TESTS=OFF -DPOPPO_BUILD_BENCH=OFF
            BUILD_COMMAND ${CMAKE_COMMAND} --build ${host} --target assetgen --parallel 6
            INSTALL_COMMAND ""
            BUILD_ALWAYS ON
            BUILD_BYPRODUCTS ${assetgen})
    endif()
    set(raw ${CMAKE_BINARY_DIR}/assets-generated)
    set(out ${CMAKE_BINARY_DIR}/assets)
    add_custom_command(
        OUTPUT ${out}/manifest.json
        COMMAND ${assetgen} --out ${raw} --font ${POPPO_ASSET_FONT}
        COMMAND ${CMAKE_COMMAND} -DIN=${raw} -DOUT=${out} -DLAME=${POPPO_LAME} -DNODE=${POPPO_NODE}
                -DSHEETS=${CMAKE_SOURCE_DIR}/tools/webp_sheets.mjs
                -DREPORT=${CMAKE_BINARY_DIR}/webp-sheets.txt -DSCALE=${POPPO_WEB_SHEET_SCALE} -P
                ${CMAKE_SOURCE_DIR}/cmake/web_assets.cmake
        DEPENDS ${assetgen} ${CMAKE_SOURCE_DIR}/cmake/web_assets.cmake
                ${CMAKE_SOURCE_DIR}/tools/webp_sheets.mjs
        COMMENT "Generating sprites, texts and sounds for the browser"
        VERBATIM)
    add_custom_target(poppo_assets ALL DEPENDS ${out}/manifest.json)
endfunction()
