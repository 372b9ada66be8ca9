# Reads assets/manifest.txt, one row per picture and sound, included by
# assets/CMakeLists.txt. Sets kvr_stored_files and kvr_asset_files (the
# stored and the run-time files the generator writes) and, for the other
# folders, KVR_ASSET_FILE_<Name> (an asset's built file), and writes the
# header "assets/manifest.h" (every asset's file, place, format and size, and
# a named constant for each) into ${kvr_media_include} and the generator's
# table of what draws each one into ${kvr_assetgen_include}. Expects
# kvr_stored_dir, kvr_media_include, kvr_assetgen_include and KVR_ASSET_DIR.

set(kvr_manifest ${CMAKE_CURRENT_LIST_DIR}/manifest.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kvr_manifest})
file(STRINGS ${kvr_manifest} kvr_manifest_rows REGEX "^[^#]")
set(kvr_stored_files "")
set(kvr_asset_files "")
set(kvr_asset_ids "")
set(kvr_index 0)
set(KVR_MANIFEST_ENTRIES "")
set(KVR_MANIFEST_NAMES "")
set(KVR_MANIFEST_PICTURES "")
set(KVR_MANIFEST_SOUNDS "")

# A format's file extension and its name in AssetFormat.
set(extension_of_jpeg jpg)
set(extension_of_grey-jpeg jpg)
set(extension_of_png png)
set(extension_of_wav wav)
set(format_of_jpeg Jpeg)
set(format_of_grey-jpeg GreyJpeg)
set(format_of_png Png)
set(format_of_wav Wav)

foreach(row IN LISTS kvr_manifest_rows)
    if(NOT row MATCHES "^([^ ]+) +(stored|run-time) +(jpeg|grey-jpeg|png|wav) +([0-9]+x[0-9]+|-) +(.+)$")
        message(FATAL_ERROR "${kvr_manifest}: cannot read the row \"${row}\"")
    endif()
    set(asset_file ${CMAKE_MATCH_1})
    set(asset_place ${CMAKE_MATCH_2})
    set(asset_format ${CMAKE_MATCH_3})
    set(asset_size ${CMAKE_MATCH_4})
    string(STRIP "${CMAKE_MATCH_5}" asset_drawing)

    # The format goes with the file's extension, and a picture has a size, a
    # sound none.
    if(NOT asset_file MATCHES "^([A-Za-z][A-Za-z0-9_]*)\\.${extension_of_${asset_format}}$")
        message(FATAL_ERROR "${kvr_manifest}: ${asset_file} is no .${extension_of_${asset_format}} file for ${asset_format}")
    endif()
    set(asset_stem ${CMAKE_MATCH_1})
    if(asset_format STREQUAL "wav")
        if(NOT asset_size STREQUAL "-")
            message(FATAL_ERROR "${kvr_manifest}: ${asset_file} is a sound and has no size")
        endif()
        set(asset_size 0x0)
    elseif(asset_size STREQUAL "-")
        message(FATAL_ERROR "${kvr_manifest}: ${asset_file} is a picture and needs its size")
    endif()

    # The constant's name: the file name without its extension, in CamelCase.
    string(REPLACE "_" ";" words ${asset_stem})
    set(asset_id "")
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 first)
        string(SUBSTRING ${word} 1 -1 rest)
        string(TOUPPER ${first} first)
        string(APPEND asset_id ${first}${rest})
    endforeach()
    if(asset_id IN_LIST kvr_asset_ids)
        message(FATAL_ERROR "${kvr_manifest}: ${asset_file} is a second asset named ${asset_id}")
    endif()
    list(APPEND kvr_asset_ids ${asset_id})

    if(asset_place STREQUAL "stored")
        set(asset_path ":/stored/${asset_file}")
        set(asset_place Stored)
        set(asset_built ${kvr_stored_dir}/${asset_file})
        list(APPEND kvr_stored_files ${asset_built})
    else()
        set(asset_path ${asset_file})
        set(asset_place RunTime)
        set(asset_built ${KVR_ASSET_DIR}/${asset_file})
        list(APPEND kvr_asset_files ${asset_built})
    endif()
    # The built file, for the install rules of other folders (the desktop icon).
    set(KVR_ASSET_FILE_${asset_id} ${asset_built} PARENT_SCOPE)

    string(REPLACE "x" ", " asset_dimensions ${asset_size})
    string(APPEND KVR_MANIFEST_ENTRIES "    {\"${asset_file}\", \"${asset_path}\", AssetPlace::${asset_place}, "
                                       "AssetFormat::${format_of_${asset_format}}, ${asset_dimensions}},\n")
    string(APPEND KVR_MANIFEST_NAMES "inline constexpr const char* ${asset_id} = kAssets[${kvr_index}].path;\n")
    if(asset_format STREQUAL "wav")
        string(APPEND KVR_MANIFEST_SOUNDS "    {kvr::kAssets[${kvr_index}], [] { return ${asset_drawing}; }},\n")
    else()
        string(APPEND KVR_MANIFEST_PICTURES
               "    {kvr::kAssets[${kvr_index}], []([[maybe_unused]] QSize size) { return ${asset_drawing}; }},\n")
    endif()
    math(EXPR kvr_index "${kvr_index} + 1")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/manifest.h.in ${kvr_media_include}/assets/manifest.h @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/generator/drawings.h.in ${kvr_assetgen_include}/assets/generator/drawings.h @ONLY)
