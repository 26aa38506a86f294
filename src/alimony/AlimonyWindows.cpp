/*
 * Hands callers the installed windows, or one static headless object when none is set.
 */
#include "alimony/AlimonyWindows.h"

namespace {
HeadlessAlimonyWindows headless;
AlimonyWindows* installed = nullptr;
} // namespace

AlimonyWindows& alimonyWindows() { return installed ? *installed : headless; }

void SetAlimonyWindows(AlimonyWindows* windows) { installed = windows; }
