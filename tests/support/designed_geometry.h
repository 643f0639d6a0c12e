#pragma once
#include <QRect>
#include <gtest/gtest.h>

// Whether each edge of a control lies within a few pixels of where the
// design placed it: the laid-out dialogs keep their designed look.
::testing::AssertionResult nearDesign(const QRect& actual, const QRect& designed, int pixels = 2);
