// The core tests' shared precompiled header is built with this library;
// the tests themselves hold all their code.
#include <gtest/gtest.h>
