# cmake -DIN=generated -DOUT=web-assets -DLAME=lame -DNODE=node -DSHEETS=webp_sheets.mjs
#       -DREPORT=webp-sheets.txt -DSCALE=0.75 -P web_assets.cmake
# Turns the picture sheets into WebP at SCALE (tools/webp_sheets.mjs picks each one's encoding,
# says why in REPORT and writes the manifest with each sheet's scale), encodes every WAV as a
# mono MP3 beside where it was, and points the manifest at both.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${NODE} ${SHEETS} ${IN} ${OUT} ${REPORT} --scale ${SCALE}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot make the WebP sheets")
endif()
file(GLOB_RECURSE sounds RELATIVE ${IN} ${IN}/*.wav)
foreach(wav IN LISTS sounds)
    cmake_path(REPLACE_EXTENSION wav LAST_ONLY ".mp3" OUTPUT_VARIABLE mp3)
    get_filename_component(folder ${OUT}/${mp3} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    # 40 kb/s mono keeps what a phone or tablet speaker plays (up to about 11 kHz) and holds the
    # offline copy under 6 MB; 48 kb/s cost a fifth more for highs those speakers barely give.
    execute_process(COMMAND ${LAME} --quiet -m m --abr 40 ${IN}/${wav} ${OUT}/${mp3}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot encode ${wav}")
    endif()
endforeach()
file(READ ${OUT}/manifest.json manifest)
string(REPLACE ".wav\"" ".mp3\"" manifest "${manifest}")
string(REPLACE ".png\"" ".webp\"" manifest "${manifest}")
file(WRITE ${OUT}/manifest.json "${manifest}")
