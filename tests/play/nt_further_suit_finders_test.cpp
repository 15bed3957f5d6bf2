// More suit finders and tests of the declaring side's notrump leads: South
// declares three notrump and is on lead, North the dummy; each row sets the
// hands and the cards gone and checks the answer, the suit left in
// ChosenSuit and the cursors put back.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/play_state.h"
#include "core/state.h"
#include "play/notrump/nt_further_suit_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

void MarkSideLong(i32 bits)
{
    LongSuitMarksNS = TLongSuitMarkRec{};
    for (i32 s = 1; s <= 4; ++s) LongSuitMarksNS.Suits[s].Marked = (bits >> s & 1) != 0;
}

struct Row {
    const char* Name;
    const char* South;
    const char* North;
    const char* Played;
    std::function<bool()> Test;
    bool Want;
    i32 WantChosen;  // ChosenSuit afterwards
    i32 Chosen = kDiamonds;
    i32 Marks = 0;
};

void RunRows(const Row* rows, std::size_t n, const std::function<void()>& prepare = {})
{
    for (std::size_t i = 0; i < n; ++i) {
        const Row& c = rows[i];
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, c.Played, 2);
        MarkSideLong(c.Marks);
        if (prepare) prepare();
        ChosenSuit = c.Chosen;
        CurSuit = kClubs;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(ChosenSuit, c.WantChosen);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, 3);
    }
}

} // namespace

TEST(NTFurtherSuitFinders, TopCardFinders)
{
    const Row rows[] = {
        {"K-x over partner's 10-x, A and Q played apart", "K2.2.2.2", "T3.3.3.3", "AQ5...", FindKingTenAfterAcePlayed,
         true, kSpades},
        {"the played queen touches the jack", "K2.2.2.2", "T3.3.3.3", "AQJ...", FindKingTenAfterAcePlayed, false,
         kDiamonds},
        {"the king played second", "Q2.2.2.2", "T3.3.3.3", "AK5...", FindKingTenAfterAcePlayed, false, kDiamonds},
        {"partner's ten alone", "K2.2.2.2", "T.3.3.3", "AJ5...", FindKingTenAfterAcePlayed, false, kDiamonds},
        {"K-Q-x-x opposite J-x-x: the ace to knock out", "KQ32.2.2.2", "J54.3.3.3", "", FindHonourSuitToKnockOutAce, true,
         kSpades},
        {"the ace played though neither hand held it", "KQ32.2.2.2", "J54.3.3.3", "A...", FindHonourSuitToKnockOutAce,
         false, kDiamonds},
        {"ChosenSuit is skipped", "KQ32.2.2.2", "J54.3.3.3", "", FindHonourSuitToKnockOutAce, false, kSpades, kSpades},
        {"six together", "KQ32.2.2.2", "J5.3.3.3", "", FindHonourSuitToKnockOutAce, false, kDiamonds},
        {"our ace", "AQ32.2.2.2", "J54.3.3.3", "", FindHonourSuitToKnockOutAce, false, kDiamonds},
        {"no ten or higher second", "K932.2.2.2", "Q54.3.3.3", "", FindHonourSuitToKnockOutAce, false, kDiamonds},
        {"A-Q-x-x opposite 9-x-x, the king out", "AQ32.2.2.2", "954.3.3.3", "", [] { return FindLongSuitQueenSecond(7); },
         true, kSpades},
        {"too short for the minimum", "AQ32.2.2.2", "954.3.3.3", "", [] { return FindLongSuitQueenSecond(8); }, false,
         kDiamonds},
        {"our third card the ten", "AQT2.2.2.2", "954.3.3.3", "", [] { return FindLongSuitQueenSecond(7); }, false,
         kDiamonds},
        {"partner's ten on top", "AQ32.2.2.2", "T54.3.3.3", "", [] { return FindLongSuitQueenSecond(7); }, false,
         kDiamonds},
        {"the king ours", "KQ32.2.2.2", "954.3.3.3", "", [] { return FindLongSuitQueenSecond(7); }, false, kDiamonds},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTFurtherSuitFinders, HonourBothHandsWithAceOverPartnerTen)
{
    const Row rows[] = {
        {"A-10-x opposite K-x-x, and A-x-x-x over partner's J-10-x", "AT3.A432.2.2", "K54.JT5.3.3", "",
         FindHonourBothHandsSuit, true, kSpades},
        {"partner's ten without a third card", "AT3.A432.2.2", "K54.JT.3.3", "", FindHonourBothHandsSuit, false,
         kDiamonds},
        {"partner holds a club master we can reach", "AT3.A432.2.2", "K54.JT5.A.3", "", FindHonourBothHandsSuit, false,
         kDiamonds},
        {"the spades the side's long suit", "AT3.A432.2.2", "K54.JT5.3.3", "", FindHonourBothHandsSuit, false, kDiamonds,
         kDiamonds, 0b0010},
        {"the queen accounted for", "AQ3.A432.2.2", "K54.JT5.3.3", "", FindHonourBothHandsSuit, false, kDiamonds},
    };
    RunRows(rows, std::size(rows));
    SouthLeadsAsDeclarer("3t", "AT3.A432.2.2", "K54.JT5.3.3");
    ChosenCardIdx = 0;
    ASSERT_TRUE(FindHonourBothHandsSuit());
    EXPECT_EQ(ChosenCardIdx, 2);
}

TEST(NTFurtherSuitFinders, TwoSuitsHeld)
{
    const Row rows[] = {
        {"the other suit long, partner's single heart", "K32.Q2..", "5.5.5432.5432", "", PickOtherHeldLongSuit, true,
         kHearts, kSpades, 0b0100},
        {"partner's ace over our queen", "K32.Q2..", "5.A5.5432.5432", "", PickOtherHeldLongSuit, true, kHearts, kSpades,
         0b0100},
        {"partner's J-x under our queen", "K32.Q2..", "5.J5.5432.5432", "", PickOtherHeldLongSuit, false, kSpades, kSpades,
         0b0100},
        {"partner's second card the jack", "K32.Q2..", "5.AJ5.5432.5432", "", PickOtherHeldLongSuit, false, kSpades,
         kSpades, 0b0100},
        {"hearts not long", "K32.Q2..", "5.5.5432.5432", "", PickOtherHeldLongSuit, false, kSpades, kSpades},
        {"three suits held", "K32.Q2.2.", "5.5.5432.5432", "", PickOtherHeldLongSuit, false, kSpades, kSpades, 0b0100},
        {"from a spade loser to the heart masters", "2.AK..", ".543.5432.5432", "", SwitchToOtherHeldMasterSuit, true,
         kHearts, kHearts},
        {"the heart low card small", "2.A3..", ".543.5432.5432", "", SwitchToOtherHeldMasterSuit, false, kHearts, kHearts},
        {"the heart low card small, but the long suit", "2.A3..", ".543.5432.5432", "", SwitchToOtherHeldMasterSuit, true,
         kHearts, kHearts, 0b0100},
        {"partner holds a spade", "2.AK..", "5.543.5432.5432", "", SwitchToOtherHeldMasterSuit, false, kHearts, kHearts},
        {"the spade our master", "A.AK..", ".543.5432.5432", "", SwitchToOtherHeldMasterSuit, false, kHearts, kHearts},
    };
    RunRows(rows, std::size(rows), [] { PlanSuits[0] = 0; });
    SouthLeadsAsDeclarer("3t", "2.AK..", ".543.5432.5432");
    PlanSuits[0] = 0;
    ChosenSuit = kHearts;
    ASSERT_TRUE(SwitchToOtherHeldMasterSuit());
    EXPECT_EQ(PlanSuits[0], kHearts);
}

TEST(NTFurtherSuitFinders, ChosenSuitTests)
{
    auto late = [] {
        CombinedLens[kSpades] = 7;  // as dealt, before the eight cards went
        return ChosenSuitLateMaster();
    };
    auto shortDeal = [] {
        CombinedLens[kSpades] = 6;
        return ChosenSuitLateMaster();
    };
    const Row rows[] = {
        {"eight gone, our A-K the masters of seven dealt", "AK.2.2.2", "43.3.3.3", "QJT98765...", late, true, kSpades,
         kSpades},
        {"six dealt together", "AK.2.2.2", "43.3.3.3", "QJT98765...", shortDeal, false, kSpades, kSpades},
        {"seven gone", "AK.2.2.2", "43.3.3.3", "QJT9876...", late, false, kSpades, kSpades},
        {"our single master", "A.2.2.2", "43.3.3.3", "QJT98765...", late, false, kSpades, kSpades},
        {"the queen under the played A-K: promoted", "Q32.2.2.2", "54.3.3.3", "AK...", ChosenSuitTopPromoted, true,
         kSpades, kSpades},
        {"a gap under the run", "J32.2.2.2", "54.3.3.3", "AK...", ChosenSuitTopPromoted, false, kSpades, kSpades},
        {"partner longer in the long suit", "32.2.2.2", "5432.3.3.3", "", ChosenSuitLongEvenFit, true, kSpades, kSpades,
         0b0010},
        {"not the long suit", "32.2.2.2", "5432.3.3.3", "", ChosenSuitLongEvenFit, false, kSpades, kSpades},
        {"partner not longer", "5432.2.2.2", "32.3.3.3", "", ChosenSuitLongEvenFit, false, kSpades, kSpades, 0b0010},
    };
    RunRows(rows, std::size(rows));
}

TEST(NTFurtherSuitFinders, CurSuitAndDevSuitTests)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        const char* Played;
        bool (*Test)();
        bool Want;
    } cases[] = {
        {"partner's single ace wins", "32.2.2.2", "A.3.3.3", "", PartnerSingleWinnerInCurSuit, true},
        {"partner holds two", "32.2.2.2", "A2.3.3.3", "", PartnerSingleWinnerInCurSuit, false},
        {"our second card the ten", "KT.2.2.2", "A.3.3.3", "", PartnerSingleWinnerInCurSuit, false},
        {"partner's king with the ace out", "32.2.2.2", "K.3.3.3", "", PartnerSingleWinnerInCurSuit, false},
        {"K-J", "KJ2.2.2.2", "543.3.3.3", "", DevSuitHonourCombination, true},
        {"Q-10", "QT2.2.2.2", "543.3.3.3", "", DevSuitHonourCombination, true},
        {"K-10-x under partner's jack", "KT2.2.2.2", "J43.3.3.3", "", DevSuitHonourCombination, true},
        {"K-10 without a third card", "KT.2.2.2", "J4.3.3.3", "", DevSuitHonourCombination, false},
        {"partner's K-10 over our small cards, the jack played, the ace out", "32.2.2.2", "KT4.3.3.3", "J...",
         DevSuitHonourCombination, true},
        {"the ace played too", "32.2.2.2", "KT4.3.3.3", "AJ...", DevSuitHonourCombination, false},
        {"K-x and nothing else", "K2.2.2.2", "543.3.3.3", "", DevSuitHonourCombination, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North, c.Played, 2);
        CurSuit = kSpades;
        DevSuit = kSpades;
        EXPECT_EQ(c.Test(), c.Want);
        EXPECT_EQ(CurSuit, kSpades);
    }
    DevSuit = 0;
}

TEST(NTFurtherSuitFinders, PartnerRunDownToOurTop)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* North;
        bool Want;
    } cases[] = {
        {"partner's A-K over our ten", "T2.2.2.2", "AK.3.3.3", true},
        {"partner's A-K-x", "T2.2.2.2", "AK3.3.3.3", false},
        {"partner's A-K-Q over small cards", "2.2.2.2", "AKQ.3.3.3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, c.North);
        LongHonourSuit = kSpades;
        CurSuit = kClubs;
        EXPECT_EQ(PartnerSeqWithTopInLongHonourSuit(), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, 3);
    }
    LongHonourSuit = 0;
}

TEST(NTFurtherSuitFinders, DummyShortSuitBesideTheOpeningLead)
{
    struct Case {
        const char* Name;
        const char* North;
        i32 Lead;
        i32 Want;  // ChosenSuit, 0 for false
    } cases[] = {
        {"spades and diamonds short, spades led", "54.65432.5432.54", kSpades, kDiamonds},
        {"spades and diamonds short, diamonds led", "54.65432.5432.54", kDiamonds, kSpades},
        {"hearts led", "54.65432.5432.54", kHearts, 0},
        {"three short suits: first and last", "54.32.765432.54", kSpades, kDiamonds},
        {"three short suits: the middle one led", "54.32.765432.54", kHearts, 0},
        {"one short suit", "54.6543.5432.654", kSpades, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", "A.2.2.2", c.North);
        OpeningLd.Suit = c.Lead;
        ChosenSuit = kClubs;
        EXPECT_EQ(DummyOtherShortSuitOfLead(), c.Want != 0);
        EXPECT_EQ(ChosenSuit, c.Want != 0 ? c.Want : kClubs);
    }
    OpeningLd = TOpeningLdRec{};
}

TEST(NTFurtherSuitFinders, OtherHeldSuitPartnerEntry)
{
    // Two suits held: hearts (CurSuit) and A-K-x of spades that runs to
    // partner's queen; partner's club ace is the way back.
    SouthLeadsAsDeclarer("3t", "AK2.32..", "Q3.54.A3.5432");
    CurSuit = kHearts;
    ChosenSuit = kDiamonds;
    EXPECT_TRUE(OtherHeldSuitPartnerEntry(1));
    EXPECT_EQ(ChosenSuit, kSpades);
    EXPECT_EQ(CurSuit, kHearts);
    EXPECT_EQ(CurSeat, 3);

    // Partner without a master elsewhere.
    SouthLeadsAsDeclarer("3t", "AK2.32..", "Q3.54.K3.5432");
    CurSuit = kHearts;
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(OtherHeldSuitPartnerEntry(1));
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kHearts);

    // Our low spade cannot reach partner (void): the search stops on spades.
    SouthLeadsAsDeclarer("3t", "AK2.32..", ".54.A3.5432");
    CurSuit = kHearts;
    ChosenSuit = kDiamonds;
    EXPECT_FALSE(OtherHeldSuitPartnerEntry(1));
    EXPECT_EQ(ChosenSuit, kDiamonds);
    EXPECT_EQ(CurSuit, kSpades);
}

TEST(NTFurtherSuitFinders, MasterAfterTopCovered)
{
    struct Case {
        const char* Name;
        const char* South;
        const char* East;
        const char* West;
        bool Want;
    } cases[] = {
        {"K-Q: East's ace covers, the queen is master", "KQ.2.2.2", "A2...", "", true},
        {"K-Q: West's ace covers", "KQ.2.2.2", "", "A2...", true},
        {"K-J: the queen still out", "KJ.2.2.2", "A2...", "", false},
        {"A-K: nothing to cover", "AK.2.2.2", "Q2...", "", false},
        {"Q-J: East's king covers, West's ace stays out", "QJ.2.2.2", "K...", "A...", false},
        {"our single king", "K.2.2.2", "A2...", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SouthLeadsAsDeclarer("3t", c.South, "543.3.3.3");
        PutHandInPlay(2, c.East);
        PutHandInPlay(4, c.West);
        const auto hands = Hands;
        const auto played = PlayedCards;
        ChosenSuit = kSpades;
        CurSuit = kClubs;
        EXPECT_EQ(MasterAfterTopCovered(true), c.Want);
        EXPECT_EQ(CurSuit, kClubs);
        EXPECT_EQ(CurSeat, 3);
        for (i32 s = 1; s <= 4; ++s)
            for (i32 k = 1; k <= 13; ++k) EXPECT_EQ(PlayedCards[s][k].Rank, played[s][k].Rank);
        for (i32 seat = 1; seat <= 4; ++seat)
            for (i32 s = 1; s <= 4; ++s)
                for (i32 k = 1; k <= 13; ++k) {
                    EXPECT_EQ(Hands[seat][s][k].Rank, hands[seat][s][k].Rank);
                    EXPECT_EQ(Hands[seat][s][k].Suit, hands[seat][s][k].Suit);
                }
    }
    // The covering card carries its own seat.
    SouthLeadsAsDeclarer("3t", "KQ.2.2.2", "543.3.3.3");
    PutHandInPlay(2, "A2...");
    Hands[2][kSpades][1].Seat = 0;
    CurSuit = kSpades;
    EXPECT_TRUE(MasterAfterTopCovered(false));
    EXPECT_EQ(Hands[2][kSpades][1].Seat, 2);
}
