// The defender's third card after the dummy's card: a discard from a queen
// doubleton under the dummy's ace-king in place of a ruff, a discard when
// the left-hand opponent pre-empted, first-trick plays from the honours
// CurSeat was dealt, the discard of a two-suited hand at the end of a
// notrump suit, and a card sandwiched between the dummy's top two cards.
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;

i32 TrumpRank(const Facts& f, i32 seat, i32 k) { return RankOf(seat, f.Trumps, k); }

// Trick 3: partner's opening suit, won by the dummy's king at trick 2
// without the queen, and CurSeat void with K-x-x-x of untouched trumps over
// the dummy's low ones: keep the trumps and shed the low card of a queen
// doubleton under the dummy's ace-king.
bool DiscardFromQueenDoubleton(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trumps;
    if (f.CardsPlayed != 2 || s != OpeningLd.Suit || LeadCard.Suit != OpeningLd.Suit || PlayedRankOf(s, 2) != kKing ||
        !SuitContract || s == t || OwnHoldsAtLeast(s, 1) || LowWinnerFoundF || !OwnHoldsAtLeast(t, 4) ||
        TrumpRank(f, CurSeat, 1) != kKing || !NothingPlayedInSuit(t) || TrumpRank(f, f.Dummy, 1) >= kTen ||
        PlayedRankOf(s, 3) == kQueen || !FindDoubletonQueenUnderDummyAK())
        return false;
    // CurSuit now names the queen doubleton: its low card is the discard.
    PlaySecondCardDone(Done);
    return true;
}

// Void, Q-x-x of trumps over the dummy's low trumps and the left-hand
// opponent pre-empted: discard rather than ruff.
bool DiscardAfterLeftHandPreempt(bool& Done, Facts& f)
{
    const i32 t = f.Trumps;
    if (!SuitContract || OwnHoldsAtLeast(f.LedSuit, 1) || !OwnHoldsExactly(t, 3) || TrumpRank(f, CurSeat, 1) != kQueen ||
        PlayedRankOf(t, 1) >= kQueen || TrumpRank(f, f.Dummy, 1) >= kQueen || LhoLetter() != PreemptBidder ||
        !ChooseDiscard())
        return false;
    PlayChosenCard(Done);
    return true;
}

// Trick 1, partner's nine winning over the dummy's ten and CurSeat's two
// honours over four or more: the second card goes in as the winner, and the
// card played is a low one (the lowest with reverse signals, else the third).
bool LowUnderPartnersNine(bool& Done, Facts& f)
{
    const i32 top = Mine(f, 1);
    if (f.CardsPlayed != 0 || f.LedSuit == f.Trumps || !PartnerWinning(f) || WinningCard.Rank != kNine ||
        top < kJack || top > kKing || Mine(f, 2) < kJack || Dum(f, 1) != kTen || !OwnHoldsAtLeast(f.LedSuit, 4) ||
        Mine(f, 3) >= kNine)
        return false;
    SecondCard(Done, f);
    MoveDownTo(f, ReverseSignalsOn() ? LowestSlot() : 3);
    return true;
}

// Notrump, trick 1, partner's middle card winning in CurSeat's six-card
// suit headed K-Q without the jack: the fourth card.
bool FourthCardOfKingQueenSix(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !PartnerWinning(f) || WinningCard.Rank < kSix || WinningCard.Rank > kTen ||
        SuitContract || s != f.LongSuit || DealtCountOf(s) != 6 || DealtRankOf(s, 1) != kKing ||
        DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 3) == kJack || DealtRankOf(s, 4) <= WinningCard.Rank)
        return false;
    SecondCard(Done, f);
    MoveDownTo(f, 4);
    return true;
}

// Trick 1, partner's ten winning under the dummy's jack or queen and
// CurSeat dealt four or more headed by the king: the cheapest winner.
bool CheapestWithKingFourUnderPartnersTen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !PartnerWinning(f) || WinningCard.Rank != kTen || (SuitContract && s == f.Trumps) ||
        (Dum(f, 1) != kJack && Dum(f, 1) != kQueen) || DealtCountOf(s) < 4 || DealtRankOf(s, 1) != kKing)
        return false;
    return Cheapest(Done, f);
}

// Trick 1, a low card winning, the dummy short and low, and CurSeat's
// A-K-x in an unbid suit: the king goes in as the winner, the ace is
// played, and the suit becomes the defenders' plan.
bool AceFromAceKingSmall(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || WinningCard.Rank > kFive || (SuitContract && s == f.Trumps) ||
        HoldsAtLeast(f.Dummy, s, 3) || Dum(f, 1) >= kTen || DealtCountOf(s) != 3 || DealtRankOf(s, 2) != kKing ||
        DealtRankOf(s, 3) > kSeven || IsAuctionSuit(s))
        return false;
    SecondCard(Done, f);
    MoveDownTo(f, 1);
    RecordDefenderPlan(s, true);
    return true;
}

// Partner's high lead into the dummy's K-x-x and CurSeat's A-x-x-x in a
// suit below the opponents' agreed suit, after the left-hand opponent
// opened and they went on to notrump: the second card, or with reverse
// signals the cheapest card and the suit noted as partner's.
bool UnderDummysKingAfterOppsNotrump(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || LedCardRank() < kNine || WinningCard.Rank > kJack || !SuitContract || s == f.Trumps ||
        !OwnHoldsAtLeast(s, 4) || Mine(f, 1) != kAce || Mine(f, 2) >= kNine || !HoldsAtLeast(f.Dummy, s, 3) ||
        Dum(f, 1) != kKing || !OppFirstBidByLHO())
        return false;
    TCallRec first = kEmptyCall, third = kEmptyCall;
    OppFirstBid(first);
    OppThirdBid(third);
    if (first.Strain != OppAgreedSuit() || !(SuitToLetter(s) < first.Strain) || third.Strain != 't') return false;
    if (!ReverseSignalsOn()) {
        SecondCard(Done, f);
        return true;
    }
    Cheapest(Done, f);
    SuitToNote = s;
    NotePartnerSuitSlot();
    return true;
}

// The weak suit of the two CurSeat holds: headed below the ten with fewer
// than four of it played, while the other is headed by the ten or better.
bool IsWeakBesideStrong(i32 weak, i32 strong)
{
    return OwnRank(weak, 1) < kTen && !PlayedAtLeast(weak, 4) && OwnRank(strong, 1) >= kTen;
}

// Notrump, the suit led run out while partner wins, CurSeat left with two
// suits: shed from the weak one, the strong one marked for CurSeat.
bool DiscardFromWeakOfTwoSuits(bool& Done, Facts& f)
{
    if (!PartnerWinning(f) || SuitContract || !PlayedAtLeast(f.LedSuit, 13)) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    const bool aWeak = IsWeakBesideStrong(a, b);
    if ((!aWeak && !IsWeakBesideStrong(b, a)) || !PlayedAtLeast(f.LedSuit, 12) || !DefeatsContractWith(2))
        return false;
    CurSuit = aWeak ? a : b;
    ChosenSuit = aWeak ? b : a;
    MarkChosenSuitForSeat();
    CurCardIdx = LowestSlotOf(CurSeat, CurSuit);
    Done = true;
    return true;
}

// CurSeat's top card lies just between the dummy's top two and its second
// just below the dummy's second, partner's low card winning.
bool SandwichedBetweenDummysTops(const Facts& f)
{
    if (!PartnerWinning(f) || WinningCard.Rank >= kJack || HoldsTrumpAceOnTrumpLead(f)) return false;
    const i32 top = Mine(f, 1), second = Mine(f, 2), d1 = Dum(f, 1), d2 = Dum(f, 2);
    return top != 0 && d2 != 0 && second != 0 && top == d1 - 1 && top == d2 + 1 && second == d2 - 1;
}

// The sandwiched top card as good as partner's: the cheapest card.
bool CheapestWhenSandwichedTopEqualsPartner(bool& Done, Facts& f)
{
    if (!SandwichedBetweenDummysTops(f) || !Equiv(Mine(f, 1), WinningCard.Rank)) return false;
    return Cheapest(Done, f);
}

bool SecondWhenSandwiched(bool& Done, Facts& f)
{
    if (!SandwichedBetweenDummysTops(f)) return false;
    SecondCard(Done, f);
    return true;
}

constexpr RuleFn<Facts> kDiscardAndSequenceRules[] = {
    DiscardFromQueenDoubleton,        DiscardAfterLeftHandPreempt,    LowUnderPartnersNine,
    FourthCardOfKingQueenSix,         CheapestWithKingFourUnderPartnersTen, AceFromAceKingSmall,
    UnderDummysKingAfterOppsNotrump,  DiscardFromWeakOfTwoSuits,      CheapestWhenSandwichedTopEqualsPartner,
    SecondWhenSandwiched,
};

} // namespace

bool AfterDummyDiscardAndSequenceRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kDiscardAndSequenceRules, Done, f);
}

} // namespace kestrix
