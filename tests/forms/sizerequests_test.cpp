#include "sizerequests.h"

#include <gtest/gtest.h>

namespace {

using Answer = forms::SizeRequests::Answer;

// Each answer of the window system is matched with the requests still waiting for one.
TEST(SizeRequests, MatchesAnswersWithRequests) {
    forms::SizeRequests requests;
    EXPECT_EQ(requests.answered({300, 200}), Answer::Unrequested);

    requests.requested({400, 300}, {300, 200});
    EXPECT_EQ(requests.answered({400, 300}), Answer::Granted);
    EXPECT_EQ(requests.answered({410, 300}), Answer::Unrequested);

    requests.requested({400, 200}, {410, 300});
    requests.requested({500, 200}, {400, 200});
    EXPECT_EQ(requests.answered({400, 200}), Answer::Superseded);
    EXPECT_EQ(requests.answered({500, 200}), Answer::Granted);
}

// A size put in place of the one asked for is refused while the window keeps that size.
TEST(SizeRequests, RemembersARefusalUntilTheSizeChangesOtherwise) {
    forms::SizeRequests requests;
    requests.requested({525, 300}, {600, 300});
    EXPECT_EQ(requests.answered({610, 300}), Answer::Replaced);
    EXPECT_TRUE(requests.isRefused({525, 300}, {610, 300}));

    // Granted, then put back at once.
    requests.requested({525, 300}, {600, 300});
    EXPECT_EQ(requests.answered({525, 300}), Answer::Granted);
    EXPECT_EQ(requests.answered({600, 300}), Answer::Replaced);
    EXPECT_TRUE(requests.isRefused({525, 300}, {600, 300}));
    EXPECT_FALSE(requests.isRefused({530, 300}, {600, 300}));
    EXPECT_FALSE(requests.isRefused({525, 300}, {610, 300}));

    // The player resizes: the refusal no longer holds, even back at the refused size.
    EXPECT_EQ(requests.answered({640, 300}), Answer::Unrequested);
    EXPECT_EQ(requests.answered({600, 300}), Answer::Unrequested);
    EXPECT_FALSE(requests.isRefused({525, 300}, {600, 300}));
}

} // namespace
