// The notes a card of the user's bottom hand leaves for the computer's
// later play, through the real card path (TakeUserCard): the signal of the
// first stage, the discards and plans of the second, the closing notes, and
// the gates (a declarer's card, the Basic level, reverse signals).
#include <gtest/gtest.h>

#include <string>

#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/state.h"
#include "flow/user_card_turn.h"
#include "platform/headless/headless_platform.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_hands.h"
#include "flow/start_play.h"

using namespace kestrix;

namespace {

TCardRec Card(i32 rank, i32 suit, i32 seat)
{
    TCardRec c;
    c.Rank = rank;
    c.Suit = suit;
    c.Seat = seat;
    return c;
}

// South holds `south` for the card at trick position `trick.size() + 1`,
// after the cards already in the trick; `declarer` is the declaring seat
// and `contract` its level and strain.
struct NotesTable {
    NotesTable(const std::string& south, const std::string& dummy, i32 declarer, TCallRec contract)
    {
        UseHeadlessPlatform(1, 1024, 768);
        Prefs.Basic = 0;
        Prefs.Advanced = 1;
        Auction.Contract = contract;
        Auction.DeclarerSeat = declarer;
        const i32 trump = LetterToSuit(contract.Strain);
        DealState.TrumpSuit = IsSuit(trump) ? trump : 0;
        SuitContract = IsSuit(trump);
        DummyLetter = SeatToLetter(PartnerOf(declarer));
        test::SetHeldHand(3, south);
        test::SetHeldHand(PartnerOf(declarer) == 3 ? 1 : PartnerOf(declarer), dummy);
        BidHand = Hands[3];
        SetBidSeatS();
        CurSeat = 3;
        CreatePlayRegions();
        DrawHandCards(Plat().BackBuffer());
        CurrentTrick = {};
        TrickPos = 1;
        TurnMode = 2;
    }
    // A card already in the trick; the first becomes the lead.
    void Add(TCardRec c)
    {
        CurrentTrick[TrickPos] = c;
        if (TrickPos == 1) LeadCard = WinningCard = c;
        else if (c.Suit == WinningCard.Suit ? c.Rank > WinningCard.Rank : c.Suit == DealState.TrumpSuit)
            WinningCard = c;
        ++TrickPos;
    }
};

const TCallRec kFourSpadesByEast{'4', 's', 'E'};
const TCallRec kThreeNotrumpByEast{'3', 't', 'E'};

} // namespace

// ---- First stage: a following card as a signal ----

struct SignalCase {
    const char* name;
    i32 level;          // 0 Basic, 1 Intermediate, 2 Advanced
    i32 slot;           // South's heart played
    i32 expectedKind;   // 0 none, 1 low, 2 high
};

class UnderPartnersAce : public ::testing::TestWithParam<SignalCase> {};

// West's king of hearts led, North (partner) wins with the ace, South
// follows third: the card is recorded as a signal in hearts.
TEST_P(UnderPartnersAce, FollowingCardIsASignal)
{
    const SignalCase& c = GetParam();
    NotesTable t("Q32.874.Q432.952", "K54.QJ5.AK5.8743", 2, kFourSpadesByEast);
    Prefs.Basic = c.level == 0;
    Prefs.Advanced = c.level == 2;
    t.Add(Card(kKing, kHearts, 4));
    t.Add(Card(kAce, kHearts, 1));
    ASSERT_TRUE(TakeUserCard(kHearts, c.slot));
    const TSignalBlock& b = SignalMemo.First;
    if (c.expectedKind == 0) {
        EXPECT_EQ(b.Seat, 0) << c.name;
    } else {
        EXPECT_EQ(b.Seat, 3) << c.name;
        EXPECT_EQ(b.Kind[kHearts - 1], c.expectedKind) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notes, UnderPartnersAce,
    ::testing::Values(SignalCase{"the eight is a high card", 2, 1, 2}, SignalCase{"the four is a low card", 2, 3, 1},
                      SignalCase{"an intermediate player signals too", 1, 1, 2},
                      SignalCase{"a Basic player's card is no signal", 0, 1, 0}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(UserCardNotes, TheDeclarersCardIsNoSignal)
{
    // South declares: West leads the king, North (dummy) wins with the ace,
    // East follows, South's eight is no signal.
    NotesTable t("Q32.874.Q432.952", "K54.AJ5.AK5.8743", 3, TCallRec{'4', 's', 'S'});
    t.Add(Card(kKing, kHearts, 4));
    t.Add(Card(kAce, kHearts, 1));
    t.Add(Card(kTwo, kHearts, 2));
    ASSERT_TRUE(TakeUserCard(kHearts, 1));
    EXPECT_EQ(SignalMemo.First.Seat, 0);
    EXPECT_EQ(DefSuitSlotOf(3), 0);
}

// ---- Second stage: discards under partner's winner ----

struct DiscardCase {
    const char* name;
    bool reverse;   // reverse signals on
    i32 level;      // 0 Basic, 2 Advanced
    i32 suit, slot; // South's discard
    i32 noted;      // South's own suit slot afterwards
};

class DiscardUnderPartner : public ::testing::TestWithParam<DiscardCase> {};

// In 3NT by East, West leads a heart and North (partner) wins with the
// ace; South, out of hearts, discards: the suit is noted as the one South
// wants, by the size of the card and the signalling method.
TEST_P(DiscardUnderPartner, DiscardNotesItsSuit)
{
    const DiscardCase& c = GetParam();
    NotesTable t("KQ87.-.QJ743.9532", "A54.Q65.AK5.8743", 2, kThreeNotrumpByEast);
    Prefs.Basic = c.level == 0;
    Prefs.Advanced = c.level == 2;
    ConvCards.RevSignF = c.reverse ? 1 : 0;
    t.Add(Card(kThree, kHearts, 4));
    t.Add(Card(kAce, kHearts, 1));
    ASSERT_TRUE(TakeUserCard(c.suit, c.slot));
    EXPECT_EQ(DefSuitSlotOf(3), c.noted) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, DiscardUnderPartner,
    ::testing::Values(
        DiscardCase{"a seven without reverse signals asks for spades", false, 2, kSpades, 4, kSpades},
        DiscardCase{"a seven with reverse signals does not", true, 2, kSpades, 4, 0},
        DiscardCase{"a three with reverse signals asks for clubs", true, 2, kClubs, 5, kClubs},
        DiscardCase{"a three without reverse signals does not", false, 2, kClubs, 5, 0},
        DiscardCase{"at the Basic level no discard is read", false, 0, kSpades, 4, 0}),
    [](const auto& info) { return std::to_string(info.index); });

// ---- Closing notes ----

TEST(UserCardNotes, DeclarerAvoidsTheSuitOfTheJackLeadAfterTheAceWins)
{
    // 3NT by South: West leads the jack of hearts, the dummy plays low,
    // East wins with the ace, South follows: the suit is not to come back.
    NotesTable t("A32.K74.Q432.952", "K54.853.AK5.8743", 3, TCallRec{'3', 't', 'S'});
    OpeningLd.Rank = kJack;
    OpeningLd.Suit = kHearts;
    OpeningLd.Leader = 'W';
    t.Add(Card(kJack, kHearts, 4));
    t.Add(Card(kThree, kHearts, 1));
    t.Add(Card(kAce, kHearts, 2));
    AvoidSuit = 0;
    ASSERT_TRUE(TakeUserCard(kHearts, 3));
    EXPECT_EQ(AvoidSuit, kHearts);
}

TEST(UserCardNotes, NotesNeverChangeTheCardPlayed)
{
    NotesTable t("KQ87.-.QJ743.9532", "A54.Q65.AK5.8743", 2, kThreeNotrumpByEast);
    t.Add(Card(kThree, kHearts, 4));
    t.Add(Card(kAce, kHearts, 1));
    ASSERT_TRUE(TakeUserCard(kSpades, 4));
    EXPECT_EQ(CurrentTrick[3].Rank, kSeven);
    EXPECT_EQ(CurrentTrick[3].Suit, kSpades);
    EXPECT_EQ(CurrentTrick[3].Seat, 3);
}

TEST(UserCardNotes, OpenersSingletonLeadIsNotedWithItsRank)
{
    // South opened 1H; against 4S by East South leads its singleton club.
    NotesTable t("Q32.KQ874.5.J952", "K54.A5.AK84.8743", 2, kFourSpadesByEast);
    Auction.FirstBidNS = TCallRec{'1', 'h', 'S'};
    ASSERT_TRUE(TakeUserCard(kClubs, 1));
    EXPECT_EQ(DefSuitSlotOf(3), kClubs);
    EXPECT_EQ(LeadRanksOf(3, kClubs)[0], kFive);
}

TEST(UserCardNotes, TrumpUnderPartnersDoubledPartScorePlansTheSuit)
{
    // North opened; East's 2S is doubled; West leads a trump, North wins,
    // South follows with a trump: the defenders plan to go on with trumps.
    NotesTable t("Q32.K874.Q5.J952", "K54.A5.AK84.8743", 2, TCallRec{'2', 's', 'D'});
    Auction.FirstBidNS = TCallRec{'1', 'h', 'N'};
    t.Add(Card(kFour, kSpades, 4));
    t.Add(Card(kJack, kSpades, 1));
    ASSERT_TRUE(TakeUserCard(kSpades, 3));
    EXPECT_EQ(LeadPlan.DefSuit, kSpades);
    EXPECT_EQ(LeadPlan.DefSeat, 3);
    EXPECT_EQ(PlanSuits[1], kSpades);
}

// South pre-empted 3H; against 4S by East South leads a low heart and notes
// the other suit it wants partner to think of: the first of hearts, clubs
// and diamonds that is not its long suit, that it holds, and that the
// opponents did not bid.
struct PreemptCase {
    const char* name;
    const char* south;
    WideChar oppSecondStrain;  // 'b' when they made no second bid
    i32 expected;              // 0: nothing noted
};

class PreempterLead : public ::testing::TestWithParam<PreemptCase> {};

TEST_P(PreempterLead, NotesTheOtherSuit)
{
    const PreemptCase& c = GetParam();
    NotesTable t(c.south, "K54.A5.AK84.8743", 2, kFourSpadesByEast);
    Auction.FirstBidNS = TCallRec{'3', 'h', 'S'};
    PreemptBidder = 'S';
    DealState.SecondBidEW = TCallRec{c.oppSecondStrain == 'b' ? ' ' : '4', c.oppSecondStrain, 'W'};
    DefSuitSlotOf(3) = 0;
    i32 lowest = 0;
    while (lowest < 13 && Hands[3][kHearts][lowest + 1].Rank != 0) ++lowest;
    ASSERT_TRUE(TakeUserCard(kHearts, lowest));
    EXPECT_EQ(DefSuitSlotOf(3), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Notes, PreempterLead,
    ::testing::Values(PreemptCase{"clubs come first", "Q2.KJ98532.Q52.4", 'b', kClubs},
                      PreemptCase{"a suit they bid is passed over", "Q2.KJ98532.Q52.4", 'c', kDiamonds},
                      PreemptCase{"a void is no suit to show", "Q2.KJ985432.Q52.", 'c', 0}),
    [](const auto& info) { return std::to_string(info.index); });
