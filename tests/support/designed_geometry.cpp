/*
 * Compares two rectangles edge by edge and, at the first edge too far off, returns a failure that
 * prints both as position and size.
 */
#include "designed_geometry.h"

#include <cstdlib>

::testing::AssertionResult nearDesign(const QRect& actual, const QRect& designed, int pixels)
{
    const int edges[][2] = {{actual.left(), designed.left()},
                            {actual.top(), designed.top()},
                            {actual.right(), designed.right()},
                            {actual.bottom(), designed.bottom()}};
    for (const auto& edge : edges) {
        // Shifts add up at the far edges: with pixels 2, a control moved by 2 and widened by 1 has
        // its right edge 3 off and fails.
        if (std::abs(edge[0] - edge[1]) > pixels)
            return ::testing::AssertionFailure()
                << "at " << actual.x() << "," << actual.y() << " " << actual.width() << "x" << actual.height()
                << ", designed " << designed.x() << "," << designed.y() << " " << designed.width() << "x"
                << designed.height();
    }
    return ::testing::AssertionSuccess();
}
