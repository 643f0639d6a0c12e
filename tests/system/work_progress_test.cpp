/*
 * Checks that workGoesOn, continueWork and workCancelled follow the innermost scope of the calling
 * thread, with recorders that note each step and refuse from a chosen one on.
 */
#include "system/work_progress.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Goes on until step stopAt, recording what it was told.
class Recorder : public WorkProgress {
public:
    explicit Recorder(qint64 stopAt)
        : m_stopAt(stopAt)
    {
    }
    bool advance(qint64 done, qint64) override
    {
        told.push_back(done);
        // With m_stopAt 2, step 1 goes on; step 2 is recorded first and then refused.
        return done < m_stopAt;
    }
    std::vector<qint64> told;

private:
    qint64 m_stopAt;
};

}

TEST(WorkProgress, TheProgressInScopeIsToldAndItsStopHoldsUntilTheScopeEnds)
{
    EXPECT_TRUE(workGoesOn(1, 10)) << "without a scope work goes on";
    EXPECT_FALSE(workCancelled());

    Recorder outer(100);
    WorkProgressScope outerScope(&outer);
    {
        Recorder inner(2);
        WorkProgressScope innerScope(&inner);
        EXPECT_TRUE(workGoesOn(1, 10));
        EXPECT_FALSE(workGoesOn(2, 10));
        // Once stopped, it is not asked again.
        EXPECT_FALSE(workGoesOn(3, 10));
        EXPECT_TRUE(workCancelled());
        EXPECT_THROW(continueWork(4, 10), WorkCancelled);
        EXPECT_EQ(inner.told, (std::vector<qint64>{1, 2}));
        // Other threads have no progress in scope.
        bool otherThread = false;
        // The join comes before the check, so otherThread is written by the time it is read.
        std::thread([&] { otherThread = workGoesOn(5, 10); }).join();
        EXPECT_TRUE(otherThread);
    }
    EXPECT_FALSE(workCancelled()) << "the outer work was not stopped";
    EXPECT_TRUE(workGoesOn(7, 10));
    EXPECT_NO_THROW(continueWork(8, 10));
    // Steps 1 to 4 went to the inner scope and 5 to a thread without one, so none of them reaches
    // outer.
    EXPECT_EQ(outer.told, (std::vector<qint64>{7, 8}));
}
