# Build-time helpers: precompiled headers, unity builds, debug information and the linker.

# The standard headers most of our sources include.
set(KV_PCH_STD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <limits>
    <map> <memory> <numbers> <optional> <set> <sstream> <stdexcept> <string> <string_view>
    <utility> <vector>)
# The model and the helpers nearly every engine file reads. Named as the sources include
# them, found through the include folders: the generated precompiled header then names no
# folder of the tree, and the compiler cache serves a clone in another folder too.
set(KV_PCH_MODEL
    "\"model/model.h\"" "\"model/modeltabellen.h\""
    "\"texts/localizer.h\"" "\"core/shell.h\""
    "\"numbers/format.h\"")
# The Qt Widgets headers of most windows.
set(KV_PCH_QT
    <QAction> <QApplication> <QButtonGroup> <QCheckBox> <QCloseEvent> <QComboBox>
    <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout> <QLabel> <QLineEdit> <QMdiArea>
    <QMdiSubWindow> <QPushButton> <QRadioButton> <QScrollBar> <QTabBar> <QTabWidget>
    <QTimer> <QVBoxLayout> <QWidget>)
set(KV_PCH_TEST <gtest/gtest.h>)

# Precompiles the given headers for `target` (nothing when KV_PCH is off).
function(kv_precompile target)
  if(KV_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()

# Uses the precompiled header of `from` in `target`; both must have the same flags.
function(kv_precompile_reuse target from)
  if(KV_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()

# Compiles the sources of `target` in groups of `batch` (nothing when KV_UNITY is off).
function(kv_unity target batch)
  if(KV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
  endif()
endfunction()

# Debug information of RelWithDebInfo: -g1 (functions and line numbers, enough for stack
# traces and profiles) in place of the full -g, which cost a fifth more compile time and
# five times the object size. -DKV_FULL_DEBUG_INFO=ON keeps -g; other flags are left as given.
option(KV_FULL_DEBUG_INFO "Full debug information (-g) in RelWithDebInfo" OFF)
if(NOT KV_FULL_DEBUG_INFO)
  string(REGEX REPLACE "(^| )-g( |$)" "\\1-g1\\2" CMAKE_CXX_FLAGS_RELWITHDEBINFO
         "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
endif()

# Whether the build type's flags are the standard optimised ones (-O2): only then do the window
# library and the test code take flags of their own (a build given its own flags keeps them).
if(CMAKE_CXX_FLAGS_RELWITHDEBINFO MATCHES "(^| )-O2( |$)")
  set(KV_STANDAARD_O2 ON)
else()
  set(KV_STANDAARD_O2 OFF)
endif()

# The LLVM linker links our programs several times faster than the default one. One thread a
# link: the build links many programs side by side, and lld's own threads doubled a link's
# CPU time without making it sooner (a test program of the sanitized build: 3.3 CPU seconds
# on all threads, 2.1 on one, 2.1 s wall either way).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KV_HAVE_LLD)
if(KV_HAVE_LLD)
  add_link_options(-fuse-ld=lld LINKER:--threads=1)
endif()

# Runs moc on every header among `sources` and compiles its output into `target`, in groups
# of `group` headers a file. moc reads the header alone, without include paths: Q_OBJECT,
# signals and slots are its own keywords, and following the includes (Qt, the model, the
# standard library) cost about half a second a header, with CMake's automatic moc about 300
# CPU seconds a build. A header without such classes gives an empty file, so adding Q_OBJECT
# to a header needs no new configure run. Each output depends on its header only.
function(kv_moc target group)
  set(_uit ${CMAKE_CURRENT_BINARY_DIR}/moc)
  set(_outs)
  foreach(h ${ARGN})
    if(NOT h MATCHES "\\.h$")
      continue()
    endif()
    file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR} ${h})
    string(REGEX REPLACE "\\.h$" "" _rel ${_rel})
    string(REPLACE "/" "_" _naam ${_rel})
    set(_out ${_uit}/moc_${_naam}.cpp)
    add_custom_command(OUTPUT ${_out}
                       COMMAND Qt6::moc --no-notes -o ${_out} ${h}
                       DEPENDS ${h} Qt6::moc
                       COMMENT "moc ${_rel}.h" VERBATIM)
    list(APPEND _outs ${_out})
  endforeach()
  set_source_files_properties(${_outs} PROPERTIES HEADER_FILE_ONLY ON)
  # The outputs are #included in groups; the files of the groups are rewritten only when
  # their list changes.
  list(LENGTH _outs _aantal)
  set(_i 0)
  set(_groepen)
  while(_i LESS _aantal)
    math(EXPR _nr "${_i} / ${group}")
    list(SUBLIST _outs ${_i} ${group} _deel)
    set(_tekst "// Generated: the moc output of the window headers.\n")
    foreach(o ${_deel})
      string(APPEND _tekst "#include \"${o}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${_uit}/mocs_${_nr}.cpp CONTENT "${_tekst}")
    list(APPEND _groepen ${_uit}/mocs_${_nr}.cpp)
    math(EXPR _i "${_i} + ${group}")
  endwhile()
  set_source_files_properties(${_groepen} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  target_sources(${target} PRIVATE ${_outs} ${_groepen})
endfunction()

# The check that every source compiles on its own: the build above lets a file use a header
# that only the precompiled header or an earlier file of its batch includes. With
# KV_CHECK_ALONE (on by default) the build compiles the sources given here once more, each
# alone and with -fsyntax-only (scripts/compile-alone), with the flags of `from`; a file that
# does not compile alone fails the build. The build checks a file again only when it or one
# of its headers changes. Each entry of CANDIDATES, headers separated by commas, becomes a
# precompiled header of the check: a file that includes all of its headers anyway is checked
# with the first that fits, in place of parsing them again (about half the time). Those
# precompiled headers go through the compiler cache, and the check keeps the sources that
# passed in a cache of its own (scripts/compile-alone).
option(KV_CHECK_ALONE "Check that every source of the engine and the window library compiles on its own" ON)
function(kv_check_alone from)
  cmake_parse_arguments(PARSE_ARGV 1 A "" "" "SOURCES;CANDIDATES")
  if(NOT KV_CHECK_ALONE)
    return()
  endif()
  set(_naam ${from}_alone)
  set(_leeg ${CMAKE_CURRENT_BINARY_DIR}/alone/leeg.cpp)
  file(CONFIGURE OUTPUT ${_leeg} CONTENT "// Generated: the source beside the precompiled headers of the check that sources compile alone.\n")
  set(_launcher ${CMAKE_SOURCE_DIR}/scripts/compile-alone)
  set(_pchs)
  set(_gchs)
  set(_nr 0)
  foreach(kandidaat ${A_CANDIDATES})
    string(REPLACE "," ";" _koppen "${kandidaat}")
    set(_t ${_naam}_pch${_nr})
    add_library(${_t} OBJECT ${_leeg})
    _kv_flags_of(${_t} ${from})
    target_precompile_headers(${_t} PRIVATE ${_koppen})
    set_target_properties(${_t} PROPERTIES CXX_COMPILER_LAUNCHER "${_launcher};pch;--;${CMAKE_CXX_COMPILER_LAUNCHER}")
    set(_kop ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${_t}.dir/cmake_pch.hxx)
    list(APPEND _pchs --pch ${_kop})
    list(APPEND _gchs ${_kop}.gch)
    math(EXPR _nr "${_nr} + 1")
  endforeach()
  # The sources are checked once the precompiled headers are there: a stamp made after them
  # is one of the target's sources, whose files the compiles wait for.
  set(_klaar ${CMAKE_CURRENT_BINARY_DIR}/alone/${_naam}.pch)
  add_custom_command(OUTPUT ${_klaar} COMMAND ${CMAKE_COMMAND} -E touch ${_klaar}
                     DEPENDS ${_gchs} VERBATIM)
  add_library(${_naam} OBJECT ${A_SOURCES} ${_klaar})
  _kv_flags_of(${_naam} ${from})
  set_target_properties(${_naam} PROPERTIES CXX_COMPILER_LAUNCHER "${_launcher};check;${_pchs};--")
endfunction()

# The compile flags of `from` (its include folders, definitions, options and those of what it
# links) given to `target`; what `from` takes for its link only gives no flags.
function(_kv_flags_of target from)
  target_link_libraries(${target} PRIVATE $<FILTER:$<TARGET_PROPERTY:${from},LINK_LIBRARIES>,EXCLUDE,LINK_ONLY>)
  target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:${from},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:${from},COMPILE_DEFINITIONS>)
  target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:${from},COMPILE_OPTIONS>)
endfunction()
