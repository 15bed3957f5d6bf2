#include <gtest/gtest.h>

#include "core/evaluation.h"
#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/third_hand/nine_trumps_top_three_out.h"
#include "play/third_hand/longest_suit_top_second_best.h"
#include "play/predicates/predicates.h"
#include "play/predicates/unblocking_singleton.h"
#include "play/predicates/untouched_partner_ace_suit.h"
#include "play/third_hand/side_suit_for_partner_ruffs.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares `call` and is the seat looked at; the hands are N, E, S,
// W, with the cards in `played` gone before; no trick is in progress.
void Seat(const char* call, const char* n, const char* e, const char* s, const char* w, const char* played = "")
{
    SetTable({call, kSouth, {n, e, s, w}, played, {}, kSouth});
    SetCombinedLengths(kSouth);
    DummyShape = TDummyShapeRec{};
    CountSuitLengths();
    CurSuit = kSpades;
}

} // namespace

TEST(NineTrumpsTopThreeOut, NineTrumpsWithTheJackAndTenButNotTheTop)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* East;
        bool Want;
    } cases[] = {
        {"ace, king and queen out", "JT32", "AKQ", true},
        {"the queen is the side's", "QT32", "AKJ", false},
        {"only eight trumps", "JT3", "AKQ2", false},
    };
    for (const Case& c : cases) {
        Seat("4s", c.North, c.East, "98765", "4");
        CurSuit = kHearts;
        EXPECT_EQ(NineTrumpsTopThreeOut(), c.Want) << c.Name;
        EXPECT_EQ(CurSuit, kHearts) << c.Name;  // put back
    }
}

TEST(FindUntouchedPartnerAceSuit, PartnersAceInASuitNobodyTouched)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"ace second opposite a short holding", "432.A5.432.432", "AK9.Q4.AK9.AK98", "", true},
        {"a heart already played", "432.A5.432.432", "AK9.Q4.AK9.AK98", ".2", false},
        {"three hearts dealt", "432.A5.432.432", "AK.Q43.AK9.AK98", "", false},
        {"the dummy's ace-king", "432.AK.432.432", "AK9.Q4.AK9.AK98", "", false},
    };
    for (const Case& c : cases) {
        Seat("3n", c.North, "QJT.JT9.QJT.QJT", c.South, "8765.8762.8765.", c.Played);
        ChosenSuit = 0;
        EXPECT_EQ(FindUntouchedPartnerAceSuit(), c.Want) << c.Name;
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kHearts) << c.Name;
        }
    }
}

TEST(LongestSuitTopSecondBest, TheLongSuitHeadedBySecondBest)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* Played;
        bool Want;
    } cases[] = {
        {"king on top, the ace out", "A2.32.KQ7654.32", "", true},
        {"the ace gone, the king is master", "A2.32.KQ7654.32", "..A", false},
        {"nine on top", "A2.32.987654.32", "", false},
    };
    for (const Case& c : cases) {
        Seat("3n", "KQJ.AKQ.2.AKQJ", "T9.JT9.JT.T98", c.South, "8765.8765.3.765", c.Played);
        ChosenSuit = 0;
        EXPECT_EQ(LongestSuitTopSecondBest(), c.Want) << c.Name;
        if (c.Want) {
            EXPECT_EQ(ChosenSuit, kClubs) << c.Name;
        }
        EXPECT_EQ(CurSuit, kSpades) << c.Name;  // put back
    }
}

TEST(SideSuitForPartnerRuffs, ASideSuitTheDummyCanRuff)
{
    struct Case {
        const char* Name;
        const char* North;
        const char* South;
        bool Want;
    } cases[] = {
        // Three clubs opposite a void and two trumps, the ace out.
        {"short trumps opposite", "32.AK32..AK5432", "AKQJT.54.876.QJ", true},
        // The dummy's four trumps are more than South's three clubs.
        {"too many trumps opposite", "5432.AK32..K432", "AKQJT.54.876.QJ", false},
        // The side holds the ace of clubs.
        {"the side holds the master", "32.AK32..AK5432", "AKQJT.54.A76.QJ", false},
    };
    for (const Case& c : cases) {
        Seat("4s", c.North, "976.QJT9.KQJT9.", c.South, "84.876.5432.T976");
        ChosenSuit = kDiamonds;
        EXPECT_EQ(SideSuitForPartnerRuffs(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, kDiamonds) << c.Name;  // left alone
    }
}

TEST(FindUnblockingSingleton, ASingletonWorthThrowing)
{
    struct Case {
        const char* Name;
        const char* South;
        bool Want;
    } cases[] = {
        // The singleton ace over the dummy's king; a long strong heart suit
        // and the queen third in diamonds make two reasons.
        {"two reasons", "A.AKQJ98.32.AKQ", true},
        // Only the hearts: one reason is not enough.
        {"one reason", "A.AKQJ98.32.AK7", false},
    };
    for (const Case& c : cases) {
        Seat("3n", "K.432.AKQJ5.J982", "QJT98.T.T987.T6", c.South, "765432.765.64.54");
        ChosenSuit = 0;
        EXPECT_EQ(FindUnblockingSingleton(), c.Want) << c.Name;
        EXPECT_EQ(ChosenSuit, kSpades) << c.Name;
    }
}
