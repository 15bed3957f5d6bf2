// The running-trick counts of the leader and its partner, partner's one
// running suit and the unblocking jack under partner's bare A-K. South
// declares and leads, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void Position(const char* call, const char* south, const char* north, const char* played, void (*adjust)())
{
    LastResortPosition(south, north, played, 2, call);
    ShowedOut = {};
    if (adjust) adjust();
    CurSuit = kDiamonds;
}

} // namespace

TEST(RunningTricks, OwnAndPartnerCounts)
{
    const struct {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        i32 Own, Partner;
    } rows[] = {
        {"A-K-Q-J opposite a card: one and three touching", "3n", "AKQJ.32.432.5432", "5432.T54.T98.T98", "", 4, 0},
        {"trumps still out: nothing counts", "4h", "AKQJ.32.432.5432", "5432.T54.T98.T98", "", 0, 0},
        {"trumps all gone: the side suits count", "4h", "AKQJ.32.432.5432", "5432.T54.T98.T98", ".AKQJ9876", 4, 0},
        {"the queen over partner's A-K: once, and the queen's own run", "3n", "QJT2.32.432.5432",
         "AK54.T54.T98.T98", "", 3, 2},
        {"the king after the ace has gone", "3n", "KQ2.32.5432.5432", "543.T54.T987.T98", "A", 2, 0},
        {"the king with the ace out", "3n", "KQ2.32.5432.5432", "543.T54.T987.T98", "", 0, 0},
        {"the king under partner's ace", "3n", "KQ2.32.5432.5432", "A43.T54.T987.T98", "", 2, 1},
        {"the ten with the four above gone", "3n", "T92.32.5432.5432", "543.T54.T987.T98", "AKQJ", 2, 0},
        {"the opponents hold none: the declarer's own run", "3n", "765432.2.432.432", "T98.T543.T98.T98", "AKQJ",
         6, 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r.Call, r.South, r.North, r.Played, nullptr);
        EXPECT_EQ(CountOwnRunningTricks(), r.Own);
        EXPECT_EQ(CurSuit, kDiamonds);
        EXPECT_EQ(CountPartnerRunningTricks(), r.Partner);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}

TEST(RunningTricks, PartnerHasOneRunningSuit)
{
    const struct {
        const char* Name;
        const char* Call;
        const char* South;
        const char* North;
        const char* Played;
        void (*Adjust)();
        bool Want;
    } rows[] = {
        {"partner's singleton ace", "3n", "KQ2.32.5432.5432", "543.A.JT987.T987", "", nullptr, true},
        {"partner's king with the ace out", "3n", "Q32.32.5432.5432", "K54.T.JT987.T987", "", nullptr, false},
        {"partner's K-x after the ace", "3n", "Q32.32.5432.5432", "K54.T.JT987.T987", "A", nullptr, true},
        {"two suits: no", "3n", "K32.32.5432.5432", "A54.A.JT987.T987", "", nullptr, false},
        {"both opponents out, trumps still out: not counted", "4c", "K32.32.5432.5432", "654.A.JT987.T987", "",
         [] {
             ShowedOutOf(kEast, kHearts) = true;
             ShowedOutOf(kWest, kHearts) = true;
         },
         false},
        {"one opponent out: counted", "4c", "K32.32.5432.5432", "654.A.JT987.T987", "",
         [] { ShowedOutOf(kEast, kHearts) = true; }, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Position(r.Call, r.South, r.North, r.Played, r.Adjust);
        EXPECT_EQ(PartnerHasOneRunningSuit(), r.Want);
        // The cursor is left on the suit led to the trick, none here.
        EXPECT_EQ(CurSuit, 0);
    }
    ShowedOut = {};
}

TEST(RunningTricks, JackUnderPartnersBareAceKing)
{
    const struct {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } rows[] = {
        {"Q-J-x-x under A-K, no other running suit", "QJ32.32.5432.432", "AK.T54.JT987.T98", true},
        {"partner's ace of clubs as well", "QJ32.32.5432.432", "AK.T54.AT987.T98", false},
        {"the jack is not second", "J432.32.5432.432", "AK.T54.JT987.T98", false},
        {"partner's A-K-x: not bare", "QJ32.32.5432.432", "AK5.T54.JT987.T9", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Position("3n", r.South, r.North, "", nullptr);
        ChosenSuit = 0;
        PlanSuits = {};
        EXPECT_EQ(FindJackUnderPartnerAKSuit(), r.Want);
        EXPECT_EQ(ChosenSuit, r.Want ? kSpades : 0);
        EXPECT_EQ(PlanSuits[0], r.Want ? kSpades : 0);
        EXPECT_EQ(CurSuit, kDiamonds);
    }
}
