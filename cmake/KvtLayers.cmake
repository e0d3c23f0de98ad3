# The layers of the plug-in, bottom to top, and the check that keeps each on those below.
#
#   platform    stand-ins for the services the plug-in relies on, without a GUI
#   gui         the GUI stand-ins: the toolkit on cairo and xcb, the SDK's editor view on it,
#               the text-entry window, the SDK timer on the toolkit's run loop
#   processing  the scanner engine and the audio processor
#   controller  parameters, presets, preset files, the MIDI map, the list of open editors
#   editor      the plug-in's controls and its editor window
#   host        the VST 2.4 binding and the shared object a host loads
#   tools       the project's programs
#
# A target belongs to the layer of the folder it is made in (the longest folder below that
# holds it). tests/ and bench/ mirror the code: tests/controller/midi and bench/processing
# belong to the layers of controller/midi and processing/. Targets made elsewhere (the
# helpers in tests/support that serve every layer) and imported libraries belong to no
# layer, unless they carry the property KVT_LAYER: cairo and xcb are gui.
#
# kvt_check_layers(), called once every target exists, stops the configuration when a
# target of a layer
#   - links a target of a layer it does not use, directly or through other libraries, or
#     links cairo or xcb without using gui;
#   - takes an include directory or a source from a layer it does not use, or from a folder
#     outside the layers other than tests/ and bench/;
#   - or when a target of ours reaches itself through its links.
# An upward include thus fails twice: here, and in the compiler, which does not see the
# headers of the layers above.

include_guard(GLOBAL)

set(KVT_LAYERS platform gui processing controller editor host tools)

set(KVT_LAYER_platform_FOLDERS platform)
set(KVT_LAYER_platform_USES platform)

set(KVT_LAYER_gui_FOLDERS platform/vstgui platform/vstgui_editor platform/textentry
    platform/sdk_timer)
set(KVT_LAYER_gui_USES gui platform)

set(KVT_LAYER_processing_FOLDERS processing)
set(KVT_LAYER_processing_USES processing platform)

set(KVT_LAYER_controller_FOLDERS controller)
set(KVT_LAYER_controller_USES controller processing platform)

set(KVT_LAYER_editor_FOLDERS controls editor)
set(KVT_LAYER_editor_USES editor controller processing gui platform)

set(KVT_LAYER_host_FOLDERS host)
set(KVT_LAYER_host_USES host editor controller processing gui platform)

set(KVT_LAYER_tools_FOLDERS tools)
set(KVT_LAYER_tools_USES ${KVT_LAYERS})

# Link items that are not targets but name the drawing or window-system libraries.
set(KVT_GUI_LIBRARY_PATTERN "(^|[/ ]|-l)(lib)?(cairo|xcb|X11)([-.]|$)")

# out := the layer of an absolute path in the source tree, tests/ and bench/ read as the
# code they mirror; "" in tests/ and bench/ outside the layers, "-" elsewhere outside them;
# "" outside the source tree and in the build tree.
function(_kvt_layer_of_path path out)
  get_filename_component(path "${path}" ABSOLUTE)
  file(RELATIVE_PATH in_build "${CMAKE_BINARY_DIR}" "${path}")
  file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${path}")
  if(NOT in_build MATCHES "^\\.\\./" OR rel MATCHES "^\\.\\./" OR IS_ABSOLUTE "${rel}")
    set(${out} "" PARENT_SCOPE)
    return()
  endif()
  set(code "${rel}")
  if(rel MATCHES "^(tests|bench)/(.+)$")
    set(code "${CMAKE_MATCH_2}")
  endif()
  set(found "-")
  set(found_length -1)
  foreach(layer ${KVT_LAYERS})
    foreach(folder ${KVT_LAYER_${layer}_FOLDERS})
      string(LENGTH "${folder}" length)
      if((code STREQUAL folder OR code MATCHES "^${folder}/") AND length GREATER found_length)
        set(found ${layer})
        set(found_length ${length})
      endif()
    endforeach()
  endforeach()
  if(found STREQUAL "-" AND rel MATCHES "^(tests|bench)(/|$)")
    set(found "")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# out := the layer of a target, "" for none.
function(_kvt_layer_of_target target out)
  get_target_property(layer ${target} KVT_LAYER)
  if(NOT layer)
    get_target_property(imported ${target} IMPORTED)
    set(layer "")
    if(NOT imported)
      get_target_property(dir ${target} SOURCE_DIR)
      _kvt_layer_of_path("${dir}" layer)
      if(layer STREQUAL "-")
        set(layer "")
      endif()
    endif()
  endif()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

# out := the targets and library names a target links directly, with the targets whose
# objects it compiles in; aliases resolved.
function(_kvt_direct_links target own out)
  get_target_property(type ${target} TYPE)
  set(items "")
  if(own AND NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(sources ${target} SOURCES)
    foreach(source ${sources})
      if(source MATCHES "^\\$<TARGET_OBJECTS:([^>]+)>$")
        list(APPEND items ${CMAKE_MATCH_1})
      endif()
    endforeach()
  else()
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  endif()
  foreach(item ${links})
    if(item MATCHES "^\\$<LINK_ONLY:([^>]+)>$")
      set(item ${CMAKE_MATCH_1})
    endif()
    # Markers of links made from another folder, and conditions of no concern here.
    if(item MATCHES "^::@" OR item MATCHES "^\\$<" OR item STREQUAL "links-NOTFOUND")
      continue()
    endif()
    if(TARGET ${item})
      get_target_property(aliased ${item} ALIASED_TARGET)
      if(aliased)
        set(item ${aliased})
      endif()
    endif()
    list(APPEND items ${item})
  endforeach()
  set(${out} ${items} PARENT_SCOPE)
endfunction()

# Appends to the list named out_list what a target breaks, in the words of the check.
function(_kvt_check_target target out_list)
  set(found "")
  _kvt_layer_of_target(${target} layer)
  if(layer)
    set(uses ${KVT_LAYER_${layer}_USES})
  endif()

  # Links: a walk over every library the target links, directly or through others. What a
  # library of a layer brings along is that library's own check; a link that crosses the
  # layers is reported once, where it is made, and not walked further.
  _kvt_direct_links(${target} TRUE queue)
  set(seen "")
  foreach(item ${queue})
    set(via_${item} ${target})
    set(checked_${item} FALSE)
  endforeach()
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    set(chain "${item}")
    set(step ${item})
    while(NOT "${via_${step}}" STREQUAL "${target}")
      set(step ${via_${step}})
      set(chain "${step} -> ${chain}")
    endwhile()
    if("${item}" STREQUAL "${target}")
      list(APPEND found "${target} reaches itself through its links: ${target} -> ${chain}")
      continue()
    endif()
    set(item_layer "")
    set(item_own FALSE)
    if(TARGET ${item})
      _kvt_layer_of_target(${item} item_layer)
      get_target_property(imported ${item} IMPORTED)
      if(item_layer AND NOT imported)
        set(item_own TRUE)
      endif()
    elseif(item MATCHES "${KVT_GUI_LIBRARY_PATTERN}")
      set(item_layer gui)
    endif()
    if(layer AND item_layer AND NOT item_layer IN_LIST uses)
      if(NOT checked_${item})
        list(APPEND found
             "${target} (${layer}) links ${item} (${item_layer}): ${target} -> ${chain}")
      endif()
      continue()
    endif()
    if(TARGET ${item})
      _kvt_direct_links(${item} FALSE next)
      foreach(n ${next})
        if(NOT DEFINED via_${n})
          set(via_${n} ${item})
          if(checked_${item} OR item_own)
            set(checked_${n} TRUE)
          else()
            set(checked_${n} FALSE)
          endif()
        endif()
      endforeach()
      list(APPEND queue ${next})
    endif()
  endwhile()

  if(NOT layer)
    set(${out_list} ${${out_list}} ${found} PARENT_SCOPE)
    return()
  endif()

  # Include directories and sources.
  get_target_property(type ${target} TYPE)
  get_target_property(dir ${target} SOURCE_DIR)
  set(paths "")
  get_target_property(public ${target} INTERFACE_INCLUDE_DIRECTORIES)
  list(APPEND paths ${public})
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(private ${target} INCLUDE_DIRECTORIES)
    get_target_property(sources ${target} SOURCES)
    list(APPEND paths ${private} ${sources})
  endif()
  foreach(path ${paths})
    if(path MATCHES "^\\$<BUILD_INTERFACE:([^>]+)>$")
      set(path ${CMAKE_MATCH_1})
    endif()
    if(path MATCHES "NOTFOUND$" OR path MATCHES "^\\$<")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${dir}/${path}")
    endif()
    _kvt_layer_of_path("${path}" path_layer)
    if(path_layer STREQUAL "-")
      list(APPEND found "${target} (${layer}) takes ${path}, which lies outside the layers")
    elseif(path_layer AND NOT path_layer IN_LIST uses)
      list(APPEND found "${target} (${layer}) takes ${path} from the layer ${path_layer}")
    endif()
  endforeach()
  set(${out_list} ${${out_list}} ${found} PARENT_SCOPE)
endfunction()

function(_kvt_targets_below dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(children DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(child ${children})
    _kvt_targets_below(${child} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(kvt_check_layers)
  _kvt_targets_below(${CMAKE_SOURCE_DIR} targets)
  set(problems "")
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "UTILITY")
      _kvt_check_target(${target} problems)
    endif()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "A layer reaches past the layers it sits on "
                        "(cmake/KvtLayers.cmake):\n  ${text}")
  endif()
endfunction()
