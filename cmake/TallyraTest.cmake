# tallyra_test(<name> CORE|UI <sources...>)
# CORE tests link the core library alone; UI tests get a QApplication on the
# offscreen platform through tests/support/UiTestMain.cpp.

# The window tests' main and scripted dialogs, compiled once for all of them.
add_library(tallyra_test_ui STATIC
  ${CMAKE_SOURCE_DIR}/tests/support/UiTestMain.cpp
  ${CMAKE_SOURCE_DIR}/tests/support/ScriptedUi.cpp)
target_include_directories(tallyra_test_ui PUBLIC ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(tallyra_test_ui PUBLIC tallyra_ui GTest::gtest)
# The window tests spend most of their compile time reading the same toolkit
# and test headers: read once here, reused by each of them.
target_precompile_headers(tallyra_test_ui PRIVATE
  <gtest/gtest.h> <QString> <QStringList> <QTemporaryDir> <QApplication>
  <QCoreApplication> <QFile> <QDir> <QRegularExpression> <QLineEdit> <QKeyEvent>
  <QPointer> <QTimer> <QImage> <QFontMetricsF> <QScrollBar> <QPrinter>
  <QClipboard> <QWidget> <QPainter> <QFont> <QLabel> <QPlainTextEdit>)
# The code under test keeps the build's optimisation; the tests' own code is
# optimised lightly, which halves its compile time and costs no run time that
# matters. The same level here keeps the shared header reusable.
set(TALLYRA_TEST_OPT -Og)
target_compile_options(tallyra_test_ui PRIVATE ${TALLYRA_TEST_OPT})

# The core tests spend most of their compile time in the test framework's
# header and the toolkit's strings: a second shared header, of those alone
# (the whole toolkit core costs more to load than the tests save).
add_library(tallyra_test_core STATIC ${CMAKE_SOURCE_DIR}/tests/support/CoreTestHeaders.cpp)
set_target_properties(tallyra_test_core PROPERTIES AUTOMOC OFF)
target_link_libraries(tallyra_test_core PUBLIC tallyra_core GTest::gtest GTest::gtest_main)
target_precompile_headers(tallyra_test_core PRIVATE <gtest/gtest.h> <QString> <QStringList> <QByteArray> <cmath> <vector>)
target_compile_options(tallyra_test_core PRIVATE ${TALLYRA_TEST_OPT})

function(tallyra_test name kind)
  add_executable(${name} ${ARGN})
  # No test declares a QObject class: moc would only compile an empty file.
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_compile_options(${name} PRIVATE ${TALLYRA_TEST_OPT})
  if(kind STREQUAL "CORE")
    target_link_libraries(${name} PRIVATE tallyra_test_core)
    target_precompile_headers(${name} REUSE_FROM tallyra_test_core)
  else()
    target_link_libraries(${name} PRIVATE tallyra_test_ui)
    target_precompile_headers(${name} REUSE_FROM tallyra_test_ui)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8" TIMEOUT 300)
endfunction()
