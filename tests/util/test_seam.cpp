/*
 * Checks that nested scoped seams for one service type each restore the pointer they found, down
 * to the initial null.
 */
#include "util/seam.h"

#include <gtest/gtest.h>

namespace {

struct Service
{
    virtual ~Service() = default;
};

TEST(Seam, ScopedSeamsNestAndEachPutsBackWhatItFound)
{
    ASSERT_EQ(Seam<Service>::Installed(), nullptr);
    Service outer, inner;
    {
        const Seam<Service>::Scoped first(&outer);
        EXPECT_EQ(Seam<Service>::Installed(), &outer);
        {
            const Seam<Service>::Scoped second(&inner);
            EXPECT_EQ(Seam<Service>::Installed(), &inner);
            // Null can be installed too, and hides the outer services. At the brace this scope
            // ends before second does.
            const Seam<Service>::Scoped real(nullptr);
            EXPECT_EQ(Seam<Service>::Installed(), nullptr);
        }
        EXPECT_EQ(Seam<Service>::Installed(), &outer);
    }
    EXPECT_EQ(Seam<Service>::Installed(), nullptr);
}

} // namespace
