# kvt_add_bitmap_resources(<target> <name> <id> <png> [<id> <png> ...])
# Compiles the PNG files into <target> and gives it the header "<name>.h" declaring
#   extern const VSTGUI::CBitmapResource <name>[];  extern const size_t <name>Count;
# for VSTGUI::setBitmapResources(<name>, <name>Count).
function(kvt_add_bitmap_resources target name)
  set(pairs ${ARGN})
  list(LENGTH pairs count)
  math(EXPR odd "${count} % 2")
  if(count EQUAL 0 OR odd)
    message(FATAL_ERROR "kvt_add_bitmap_resources: give pairs of resource number and file")
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(asm "")
  set(decls "")
  set(rows "")
  set(files "")
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} id)
    list(GET pairs ${j} file)
    get_filename_component(file "${file}" ABSOLUTE)
    list(APPEND files "${file}")
    set(sym "${name}_${id}")
    # The assembler includes the file's bytes as they are: no conversion step.
    # Hidden: the plug-in's images are not exported from its shared object.
    string(APPEND asm ".globl ${sym}\\n.hidden ${sym}\\n.globl ${sym}_end\\n.hidden ${sym}_end\\n")
    string(APPEND asm ".balign 16\\n${sym}:\\n.incbin \\\"${file}\\\"\\n${sym}_end:\\n")
    set(hidden "extern \"C\" __attribute__((visibility(\"hidden\"))) const unsigned char")
    string(APPEND decls "${hidden} ${sym}[];\n${hidden} ${sym}_end[];\n")
    string(APPEND rows "    {${id}, ${sym}, static_cast<size_t>(${sym}_end - ${sym})},\n")
  endforeach()
  file(WRITE ${dir}/${name}.h
    "#pragma once\n#include <cstddef>\n#include \"vstgui/cbitmap.h\"\n"
    "extern const VSTGUI::CBitmapResource ${name}[];\nextern const size_t ${name}Count;\n")
  file(WRITE ${dir}/${name}.cpp
    "#include \"${name}.h\"\n"
    "__asm__(\".section .rodata\\n${asm}.previous\\n\");\n${decls}"
    "const VSTGUI::CBitmapResource ${name}[] = {\n${rows}};\n"
    "const size_t ${name}Count = sizeof ${name} / sizeof ${name}[0];\n")
  target_sources(${target} PRIVATE ${dir}/${name}.cpp)
  set_source_files_properties(${dir}/${name}.cpp PROPERTIES OBJECT_DEPENDS "${files}")
  target_include_directories(${target} PRIVATE ${dir})
endfunction()
