// The progress dialog of long work shows in the editor's tests only where a
// test asks for it (WorkProgressTest): elsewhere its showing would depend on
// the speed of the machine, and an ordinary card takes longer than its moment
// to open in a sanitizer build under load. Once shown, the dialog holds the
// window's activation, which the offscreen platform does not hand back when it
// closes (a desktop's window manager does), so the window's shortcuts, the
// arrow keys' nudge among them, would stop working for the rest of a test.
#include "widgets/work_progress_dialog.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

class ProgressOnlyWhenAsked : public ::testing::Environment {
public:
    void SetUp() override { WorkProgressDialog::showAfterMs = std::numeric_limits<int>::max(); }
};

[[maybe_unused]] ::testing::Environment* const progressOnlyWhenAsked =
    ::testing::AddGlobalTestEnvironment(new ProgressOnlyWhenAsked);

} // namespace
