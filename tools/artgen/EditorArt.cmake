# kvt_add_editor_art(<target> <name>)
# Draws the editor's bitmaps with kvt-artgen at build time and compiles them into <target>
# through kvt_add_bitmap_resources, which gives it the header "<name>.h" for
# VSTGUI::setBitmapResources(<name>, <name>Count).
# Include this file from any folder that calls the function before tools/ is added.
include_guard(GLOBAL)
set(KVT_ARTGEN_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "")

# Every number kvt-artgen draws; test_artgen holds the program to this list.
function(kvt_editor_art_numbers out)
  set(${out}
    2002 2202 2203 2205 2206 2207 2208 2017 2012 2011
    2003 2004 4300 2018 2016 4200 4201 19979
    2100 2101 2102 2103 2104 2105 2015 2010 2009
    19990 19899 994 989 19999 19998 19997 998 999 4000
    2013 2014 3000
    PARENT_SCOPE)
endfunction()

function(kvt_add_editor_art target name)
  kvt_editor_art_numbers(numbers)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_png)
  set(outputs "")
  set(pairs "")
  foreach(number ${numbers})
    list(APPEND outputs ${dir}/${number}.png)
    list(APPEND pairs ${number} ${dir}/${number}.png)
  endforeach()
  # Fontconfig keeps its configuration for the life of the process; a sanitized build must
  # not fail on it.
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env "LSAN_OPTIONS=suppressions=${KVT_ARTGEN_DIR}/lsan.supp"
            $<TARGET_FILE:kvt-artgen> ${dir}
    DEPENDS kvt-artgen
    COMMENT "Drawing the editor's bitmaps for ${target}"
    VERBATIM)
  # Listing the images as sources ties the drawing step to the target.
  target_sources(${target} PRIVATE ${outputs})
  kvt_add_bitmap_resources(${target} ${name} ${pairs})
endfunction()
