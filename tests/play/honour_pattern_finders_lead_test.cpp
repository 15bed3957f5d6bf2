// The honour-pattern suit finders and honour counts. South declares four
// spades and is on lead, North is the dummy.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/honour_pattern_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// Where a finder reports its suit.
enum class Into { Chosen, Cur, Both, Nothing };

struct Case {
    const char* Name;
    bool (*Finder)();
    const char* South;
    const char* North;
    const char* Played;
    void (*Adjust)();
    bool Want;
    i32 Suit;
    Into Where;
};

void RunCases(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->Name);
        LastResortPosition(c->South, c->North, c->Played, 2);
        AvoidSuit = 0;
        AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
        DevSuit = 0;
        LongSuitMarkedN = LongSuitMarkedE = LongSuitMarkedS = LongSuitMarkedW = false;
        SkipLongFitF = false;
        if (c->Adjust) c->Adjust();
        ChosenSuit = 0;
        CurSuit = kHearts;
        EXPECT_EQ(c->Finder(), c->Want);
        const bool chosen = c->Where == Into::Chosen || c->Where == Into::Both;
        const bool cur = c->Where == Into::Cur || c->Where == Into::Both;
        if (c->Want && chosen) {
            EXPECT_EQ(ChosenSuit, c->Suit);
        }
        if (!c->Want || !chosen) {
            EXPECT_EQ(ChosenSuit, 0);
        }
        // A finder that reports through the cursor leaves it where the row
        // says (also when it finds nothing); the others put it back.
        EXPECT_EQ(CurSuit, cur ? c->Suit : kHearts);
    }
    AvoidSuit = DevSuit = 0;
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
}

} // namespace

TEST(HonourPatternFinders, SuitsOfBothHands)
{
    const Case cases[] = {
        {"A-x opposite Q-J-x", FindAxOppositeQJx, "AKQ32.A5.5432.54", "JT54.QJ6.A76.876", "", nullptr, true, kHearts,
         Into::Chosen},
        {"A-x opposite Q-J-x, a heart gone", FindAxOppositeQJx, "AKQ32.A5.5432.54", "JT54.QJ6.A76.876", ".4",
         nullptr, false, 0, Into::Chosen},
        {"K-x dealt opposite J-x-x", FindKxOppositeJxx, "AKQ32.K5.5432.54", "JT54.J76.A76.876", "", nullptr, true,
         kHearts, Into::Chosen},
        {"K-x opposite J-9-x: the second card too high", FindKxOppositeJxx, "AKQ32.K5.5432.54", "JT54.J96.A76.876",
         "", nullptr, false, 0, Into::Chosen},
        {"the king over dummy's queen, not the master", FindSuitTopOverDummyNotMaster, "AKQ32.K5.5432.54",
         "JT54.Q76.A76.876", "", nullptr, true, kHearts, Into::Chosen},
        {"the ace over dummy's queen is the master", FindSuitTopOverDummyNotMaster, "AKQ32.A5.5432.54",
         "JT54.Q76.A76.876", "", nullptr, false, 0, Into::Chosen},
        {"singleton king, the ace out", FindSingletonHonourNoMaster, "AKQ432.K.5432.54", "JT5.Q76.A76.876", "",
         nullptr, true, kHearts, Into::Chosen},
        {"singleton king, partner's ace", FindSingletonHonourNoMaster, "AKQ432.K.5432.54", "JT5.A76.Q76.8762", "",
         nullptr, false, 0, Into::Chosen},
        {"marked hearts, A-10 and K-J, queen out", FindTwoHonoursEachSuit, "AKQ32.AT5.432.54", "JT54.KJ7.A76.876",
         "", [] { LongSuitMarksNS.Suits[kHearts].Marked = true; }, true, kHearts, Into::Chosen},
        {"marked hearts, A-9 under: second card too low", FindTwoHonoursEachSuit, "AKQ32.A95.432.54",
         "JT54.KJ7.A76.876", "", [] { LongSuitMarksNS.Suits[kHearts].Marked = true; }, false, 0, Into::Chosen},
        {"the king, dummy's queen, the ace out", FindKingSuitAceOut, "AKQ32.K5.5432.54", "JT54.Q76.A76.876", "",
         nullptr, true, kHearts, Into::Chosen},
        {"the king, the ace gone", FindKingSuitAceOut, "AKQ32.K5.5432.54", "JT54.Q76.A76.876", ".A", nullptr, false,
         0, Into::Chosen},
        {"the king in the suit to avoid", FindKingSuitAceOut, "AKQ32.K5.5432.54", "JT54.Q76.A76.876", "",
         [] { AvoidSuit = kHearts; }, false, 0, Into::Chosen},
        {"jack on top after the ace, partner ruffs", FindJackTopAfterAce, "AKQ32.J5.5432.A2", "JT54..A7.KQJT987",
         ".A", nullptr, true, kHearts, Into::Both},
        {"the king gone as well: the cursor put back", FindJackTopAfterAce, "AKQ32.J5.5432.A2", "JT54..A7.KQJT987",
         ".AK", nullptr, false, kHearts, Into::Both},
        {"the longer hand has fewer trumps, A-Q in it", FindOneLongerHonourSuit, "AK2.AQ543.5432.4",
         "QJT98.T762.A76.8", "", nullptr, true, kHearts, Into::Chosen},
        {"two cards longer: no", FindOneLongerHonourSuit, "AK2.AQ543.5432.4", "QJT98.T76.A76.87", "", nullptr, false,
         0, Into::Chosen},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(HonourPatternFinders, DummyAndLeftHandOpponent)
{
    const Case cases[] = {
        {"dummy's A-Q-x-x-x over South's ten, the king out", FindDummyLongSuitBrokenTops, "AKQ32.T5.5432.54",
         "JT54.AQ876.A7.8", "", nullptr, true, kHearts, Into::Chosen},
        {"the king gone", FindDummyLongSuitBrokenTops, "AKQ32.T5.5432.54", "JT54.AQ876.A7.8", ".K", nullptr, false, 0,
         Into::Chosen},
        {"West out of hearts, the ace out", FindLhoVoidSuitNoMaster, "AKQ32.K5.5432.54", "JT54.Q76.A76.876", "",
         [] { ShowedOutOf(kWest, kHearts) = true; }, true, kHearts, Into::Chosen},
        {"East out of hearts: not the left-hand opponent", FindLhoVoidSuitNoMaster, "AKQ32.K5.5432.54",
         "JT54.Q76.A76.876", "", [] { ShowedOutOf(kEast, kHearts) = true; }, false, 0, Into::Chosen},
        {"one opponents' suit named: hearts", [] { return FindUnbidLeadSuitExcept(kClubs); }, "AKQ32.K5.5432.54",
         "JT54.Q76.A76.876", "", [] { AuctionSuit1 = kClubs; }, true, kHearts, Into::Chosen},
        {"hearts and diamonds named, clubs excepted", [] { return FindUnbidLeadSuitExcept(kClubs); },
         "AKQ32.K5.5432.54", "JT54.Q76.A76.876", "",
         [] {
             AuctionSuit1 = kHearts;
             AuctionSuit2 = kDiamonds;
         },
         false, 0, Into::Chosen},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(HonourPatternFinders, TouchingTopsReportThroughTheCursor)
{
    const Case cases[] = {
        {"K-J after the ace, partner's ten", FindTouchingTopsSuit, "AKQ32.KJ5.432.54", "JT54.T76.A76.876", ".A",
         nullptr, true, kHearts, Into::Cur},
        {"K-J after the ace, partner's nine: none, cursor on the last suit", FindTouchingTopsSuit, "AKQ32.KJ5.432.54",
         "JT54.976.A76.876", ".A", nullptr, false, kDiamonds, Into::Cur},
        {"A-Q trumps over J-x-x-x, two trumps out", FindTouchingTopsSuit, "AQ432.K5.5432.54", "J765.Q76.A7.876", "98",
         nullptr, true, kSpades, Into::Cur},
        {"A-Q trumps, all trumps accounted: passed over", FindTouchingTopsSuit, "AQ432.K5.5432.54", "J765.Q76.A7.876",
         "KT98", nullptr, false, kDiamonds, Into::Cur},
        {"K-J-x beside partner's A-x-x", FindTouchingTopsSuit, "AK432.KJ5.5432.4", "J765.A76.A7.876", "", nullptr,
         true, kHearts, Into::Cur},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(HonourPatternFinders, ChoosersAndHonourCounts)
{
    const Case cases[] = {
        {"A-K hearts, dummy void with trumps: K-Q-J clubs", [] { return PickHonourSuitToLead() == kClubs; },
         "Q432.AK5.KQJ2.54", "KJT98..A76.87632", "", nullptr, true, kClubs, Into::Chosen},
        {"A-K hearts, dummy follows", [] { return PickHonourSuitToLead() == kHearts; }, "Q432.AK5.KQJ2.54",
         "KJT98.6.A76.8763", "", nullptr, true, kHearts, Into::Chosen},
        {"K-Q six-card suit under dummy's ace", [] { return LeadSecondFromLongSuit() && ChosenCardIdx == 2; },
         "A32.KQ5432.54.32", "KQJT.A76.A76.876", "", nullptr, true, kHearts, Into::Chosen},
        {"two five-card suits: no longest", LeadSecondFromLongSuit, "A32.KQ543.65432.", "KQJT.A76.A98.876", "",
         nullptr, false, 0, Into::Chosen},
        {"development suit, only the ace out", DevSuitOnlyAceOut, "AKQ32.KQ5.5432.5", "JT54.J87.A76.876", ".T",
         [] { DevSuit = kHearts; }, true, kHearts, Into::Chosen},
        {"development suit, the ten out too", DevSuitOnlyAceOut, "AKQ32.KQ5.5432.5", "JT54.J87.A76.876", "",
         [] { DevSuit = kHearts; }, false, 0, Into::Chosen},
        {"queen after the ace, the king out", [] { return TopIsNextBelowMaster(kHearts); }, "AKQ32.Q5.5432.54",
         "JT54.876.A76.876", ".A", nullptr, true, 0, Into::Nothing},
        {"queen after the ace, partner's king", [] { return TopIsNextBelowMaster(kHearts); }, "AKQ32.Q5.5432.54",
         "JT54.K76.A76.876", ".A", nullptr, false, 0, Into::Nothing},
        {"A-K and J, the queen gone", AllHonoursOursOrPlayed, "AKQ32.AK5.432.54", "JT54.J76.A76.876", ".Q", nullptr,
         true, 0, Into::Nothing},
        {"A-K and J, the queen out", AllHonoursOursOrPlayed, "AKQ32.AK5.432.54", "JT54.J76.A76.876", "", nullptr,
         false, 0, Into::Nothing},
        {"K-Q and J-10", SideHasFourTenToKing, "AKQ32.KQ5.432.54", "JT54.JT7.A76.876", "", nullptr, true, 0,
         Into::Nothing},
        {"K-Q and J-8", SideHasFourTenToKing, "AKQ32.KQ5.432.54", "JT54.J87.A76.876", "", nullptr, false, 0,
         Into::Nothing},
        {"partner's ace over Q-J, the king out", AceOppositeJackKingOut, "AKQ32.QJ5.432.54", "JT54.A76.A76.876", "",
         nullptr, true, 0, Into::Nothing},
        {"the king gone", AceOppositeJackKingOut, "AKQ32.QJ5.432.54", "JT54.A76.A76.876", ".K", nullptr, false, 0,
         Into::Nothing},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(HonourPatternFinders, DummyQueenSuit)
{
    struct Row {
        const char* North;
        i32 Want;
    } rows[] = {{"JT54.Q76.A76.876", kHearts}, {"JT54.Q.A976.8763", 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.North);
        LastResortPosition("AKQ32.K5.5432.54", r.North, "", 2);
        CurSuit = kClubs;
        EXPECT_EQ(FindDummyQxSuit(), r.Want);
        EXPECT_EQ(CurSuit, kClubs);
    }
}
