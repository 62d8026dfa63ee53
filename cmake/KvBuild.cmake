# Build-time helpers: precompiled headers, unity builds, debug information and the linker.

# The standard headers most of our sources include.
set(KV_PCH_STD
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <limits>
    <map> <memory> <numbers> <optional> <set> <sstream> <stdexcept> <string> <string_view>
    <utility> <vector>)
# The model and the helpers nearly every engine file reads.
set(KV_PCH_MODEL
    ${CMAKE_SOURCE_DIR}/core/model.h ${CMAKE_SOURCE_DIR}/core/modeltabellen.h
    ${CMAKE_SOURCE_DIR}/core/localizer.h ${CMAKE_SOURCE_DIR}/core/shell.h
    ${CMAKE_SOURCE_DIR}/core/format.h)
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

# The LLVM linker links our programs several times faster than the default one.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld KV_HAVE_LLD)
if(KV_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
