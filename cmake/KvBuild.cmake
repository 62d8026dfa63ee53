# Build-time helpers: precompiled headers, unity builds, debug information and the linker.

# The standard headers most of our sources include.
set(KV_PCH_STD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <limits>
    <map> <memory> <numbers> <optional> <set> <sstream> <stdexcept> <string> <string_view>
    <utility> <vector>)
# The model and the helpers nearly every engine file reads.
set(KV_PCH_MODEL
    ${CMAKE_SOURCE_DIR}/model/model.h ${CMAKE_SOURCE_DIR}/model/modeltabellen.h
    ${CMAKE_SOURCE_DIR}/texts/localizer.h ${CMAKE_SOURCE_DIR}/core/shell.h
    ${CMAKE_SOURCE_DIR}/numbers/format.h)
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
