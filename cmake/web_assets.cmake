# cmake -DIN=generated -DOUT=web-assets -DLAME=lame -P web_assets.cmake
# Copies the pictures and the manifest, encodes every WAV as a mono MP3 beside where it was and
# points the manifest at the MP3s.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB_RECURSE pictures RELATIVE ${IN} ${IN}/*.png)
foreach(picture IN LISTS pictures)
    configure_file(${IN}/${picture} ${OUT}/${picture} COPYONLY)
endforeach()
file(GLOB_RECURSE sounds RELATIVE ${IN} ${IN}/*.wav)
foreach(wav IN LISTS sounds)
    string(REGEX REPLACE "\\.wav$" ".mp3" mp3 ${wav})
    get_filename_component(folder ${OUT}/${mp3} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    execute_process(COMMAND ${LAME} --quiet -m m --abr 48 ${IN}/${wav} ${OUT}/${mp3}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot encode ${wav}")
    endif()
endforeach()
file(READ ${IN}/manifest.json manifest)
string(REPLACE ".wav\"" ".mp3\"" manifest "${manifest}")
file(WRITE ${OUT}/manifest.json "${manifest}")
