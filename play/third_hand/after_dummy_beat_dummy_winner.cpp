// The defender's third card after the dummy's card when the dummy's card
// wins in the suit led and CurSeat can beat it: the second card of a
// holding as good as the dummy's honour, the cheapest winner or the top
// card, the following rules where they judge better, and a few plays keyed
// to the auction.
#include "core/play_state.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/third_hand/after_dummy_reads.h"

namespace kestrix {

namespace {

using namespace after_dummy;

// Two equal cards at the top, the master among them: the second.
bool SecondOfEqualMasters(bool& Done, Facts& f)
{
    if (PartnerWinning(f) || !HasMasterCard() || Mine(f, 2) <= WinningCard.Rank || WinningCard.Suit != f.LedSuit ||
        !Equiv(Mine(f, 1), Mine(f, 2)))
        return false;
    SecondCard(Done, f);
    return true;
}

// Trick 1 of a suit contract, partner's two under the dummy's ten and
// CurSeat's Q-J-x-x, the dummy master of no trump honour: the cheapest.
bool CheapestFromQueenJackOverDummysTen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!BelowSixLevel() || f.CardsPlayed != 0 || !SuitContract || s == f.Trumps || PartnerWinning(f) ||
        LedCardRank() != kTwo || Mine(f, 1) != kQueen || Mine(f, 2) != kJack || !OwnHoldsAtLeast(s, 4) ||
        WinningCard.Suit != s || !HoldsAtLeast(f.Dummy, s, 3) || Dum(f, 1) != kTen ||
        FindDummyMasterSuit(f.Trumps) != 0 || RankOf(f.Dummy, f.Trumps, 2) >= kJack)
        return false;
    return Cheapest(Done, f);
}

// Notrump, the dummy's honour winning beside a bare dummy card and
// CurSeat's top over it with three or more (no ace): the cheapest winner,
// and the suit becomes CurSeat's to lead again.
bool CheapestOverDummysBareHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, win = WinningCard.Rank;
    if (PartnerWinning(f) || SuitContract || win < kJack || win > kKing || !RanksTouch(Dum(f, 1), win) ||
        Dum(f, 1) >= Mine(f, 1) || !OwnHoldsAtLeast(s, 3) || Mine(f, 1) == kAce || HoldsAtLeast(f.Dummy, s, 2) ||
        PlayedAtLeast(s, 3))
        return false;
    Cheapest(Done, f);
    LeadPlan.DefSuit = s;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = false;
    return true;
}

// Notrump trick 1: partner's jack lead covered by the dummy's king and
// CurSeat's ace: the cheapest winner.
bool CheapestAceOverKingOnJack(bool& Done, Facts& f)
{
    if (f.CardsPlayed != 0 || SuitContract || PartnerWinning(f) || Mine(f, 1) != kAce || WinningCard.Rank != kKing ||
        LedCardRank() != kJack)
        return false;
    return Cheapest(Done, f);
}

// Trick 1 of a suit contract, partner's high card covered by the dummy's
// queen or better and CurSeat's A-J over it: the jack.
bool JackFromAceJackOverDummy(bool& Done, Facts& f)
{
    if (!BelowSixLevel() || f.CardsPlayed != 0 || !DummyWinsInLedSuit(f) || Mine(f, 1) != kAce || Mine(f, 2) != kJack ||
        kJack <= WinningCard.Rank || !SuitContract || Dum(f, 1) < kQueen || LedCardRank() < kEight)
        return false;
    SecondCard(Done, f);
    return true;
}

// Trick 1, the master over the dummy's card with the second card the ten
// or better below the dummy's top: the second card, and the suit is left
// alone later (not when partner's two leaves eleven or more cards out).
bool SecondUnderDummysTopWithMaster(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank || Mine(f, 2) >= Dum(f, 1) || f.CardsPlayed != 0 ||
        !HasMasterCard() || Mine(f, 2) < kTen || WinningCard.Rank >= kKing ||
        (LedCardRank() == kTwo && CardsOutOfLedSuit() >= 11))
        return false;
    SecondCard(Done, f);
    AvoidSuit = f.LedSuit;
    return true;
}

// Notrump trick 1, the dummy's honour over a weak doubleton in a suit away
// from its long running suit: take it cheaply, unless partner bid the suit.
bool CheapestOverDummyAwayFromLongSuit(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, ls = DummyLongSuit();
    if (f.CardsPlayed != 0 || SuitContract || !DummyWinsInLedSuit(f) || Mine(f, 1) <= WinningCard.Rank ||
        Mine(f, 1) <= Dum(f, 1) || !IsSuit(ls) || ls == s || !HoldsAtLeast(f.Dummy, ls, 5) ||
        RankOf(f.Dummy, ls, 3) < kJack || Dum(f, 1) < kJack || Dum(f, 2) >= kTen || OwnHoldsAtLeast(s, 3) ||
        IsAuctionSuit(s) || FindDummyMasterSuit(ls) != 0)
        return false;
    if (f.OwnFirstBid.By == PartnerLetter() && PartnerBidSuit() == s) return false;
    return Cheapest(Done, f);
}

// Early, the dummy's top two as good as CurSeat's top two: the second card
// (the third when that is as good), and the suit is left alone later.
bool SecondMatchingDummysTopTwo(bool& Done, Facts& f)
{
    if (!DummyWinsInLedSuit(f) || Mine(f, 2) <= WinningCard.Rank || PlayedAtLeast(f.LedSuit, 3) ||
        f.CardsPlayed > 4 || LhoOutOfSuit() || !Equiv(Dum(f, 2), Mine(f, 2)) || !Equiv(Dum(f, 1), Mine(f, 1)))
        return false;
    SecondCard(Done, f);
    // Only a third card CurSeat holds is compared.
    if (Mine(f, 3) != 0 && Equiv(Dum(f, 2), Mine(f, 3))) CurCardIdx = 3;
    AvoidSuit = f.LedSuit;
    return true;
}

// Notrump trick 1, K-10 dealt over the dummy's jack after partner's low
// lead: the ten.
bool TenFromKingTenOverDummysJack(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (f.CardsPlayed != 0 || !DummyWinsInLedSuit(f) || LedCardRank() > kFive || Mine(f, 1) <= WinningCard.Rank ||
        Mine(f, 2) <= WinningCard.Rank || SuitContract || DealtRankOf(s, 1) != kKing || DealtRankOf(s, 2) != kTen ||
        Dum(f, 1) != kJack || PlayedAtLeast(s, 3) || PlayedRankOf(s, 1) >= kTen)
        return false;
    SecondCard(Done, f);
    return true;
}

// Notrump, the ace over the dummy's queen or better: the cheapest winner,
// unless at trick 1 below the four level CurSeat has a long K-Q-J suit.
bool CheapestAceOverDummysHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || PartnerWinning(f) || Mine(f, 1) != kAce || Mine(f, 2) >= kQueen || f.CardsPlayed > 4 ||
        PlayedAtLeast(s, 3) || !HoldsAtLeast(f.Dummy, s, 2) || Dum(f, 1) < kQueen)
        return false;
    if (f.CardsPlayed == 0 && ContractLevelBelow('4') && FindKQJSuit(false) && DealtCountOf(ChosenSuit) >= 4)
        return false;
    return Cheapest(Done, f);
}

// The king as good as the dummy's winning ten or better, early: the second.
bool SecondUnderKingEqualToDummy(bool& Done, Facts& f)
{
    if (PlayedAtLeast(f.LedSuit, 3) || Mine(f, 1) != kKing || !DummyWinsInLedSuit(f) || WinningCard.Rank < kTen ||
        Mine(f, 2) <= WinningCard.Rank || f.CardsPlayed > 4 || !Equiv(Mine(f, 1), Dum(f, 1)))
        return false;
    SecondCard(Done, f);
    return true;
}

// CurSeat's top card over the dummy's winning card, second best of the
// suit, and its next cards as good as the dummy's top.
bool TopSecondBestOverDummy(const Facts& f, i32 lowestTop)
{
    const i32 top = Mine(f, 1);
    return DummyWinsInLedSuit(f) && top >= lowestTop && top > WinningCard.Rank && top > Dum(f, 1) &&
           TopIsSecondBest() && Equiv(Mine(f, 2), Dum(f, 1));
}

// Trick 1 of a suit contract in a suit the opponents bid, nine cards out:
// the following rules.
bool FollowInOppsSuitWithNineOut(bool& Done, Facts& f)
{
    const i32 top = Mine(f, 1);
    if (f.CardsPlayed != 0 || (top != kKing && top != kAce) || !TopSecondBestOverDummy(f, kKing) ||
        !Equiv(Dum(f, 1), Mine(f, 3)) || !SuitContract || f.LedSuit == f.Trumps || CardsOutOfLedSuit() != 9 ||
        !IsAuctionSuit(f.LedSuit))
        return false;
    return Follow(Done, f);
}

// The suit is safe to win in: notrump, every trump placed or nobody out.
bool SafeFromRuff(const Facts& f) { return !SuitContract || f.TrumpsCounted || !OppOutOfCurSuit(); }

// Trick 1 of a trump lead below a slam with CurSeat's second trump over the
// dummy's second: the second-card plays below leave it alone.
bool TrumpLeadException(const Facts& f)
{
    return f.CardsPlayed == 0 && BelowSixLevel() && SuitContract && f.LedSuit == f.Trumps && Mine(f, 2) > Dum(f, 2);
}

// CurSeat's run goes past the dummy's top two: the second card goes in as
// the winner and the card played is the third (or the fourth when that is
// as good as the dummy's second).
bool LowestOfRunPastDummy(bool& Done, Facts& f)
{
    if (!TopSecondBestOverDummy(f, kJack) || Dum(f, 1) < kTen || !Equiv(Dum(f, 1), Mine(f, 3)) || !SafeFromRuff(f) ||
        TrumpLeadException(f))
        return false;
    SecondCard(Done, f);
    MoveDownTo(f, 3);
    // Only a fourth card CurSeat holds is compared.
    if (Mine(f, 4) != 0 && Equiv(Dum(f, 2), Mine(f, 4))) CurCardIdx = 4;
    UpdateTrickWinner();
    return true;
}

// 3NT after the opponents agreed a suit late, named by the right-hand
// opponent, in which CurSeat holds the ace over the dummy's short holding:
// the following rules, and that suit is noted and left alone.
bool FollowAndNoteOppsLateSuit(bool& Done, Facts& f)
{
    if (Mine(f, 1) != kKing || !TopSecondBestOverDummy(f, kKing) || SuitContract || f.CardsPlayed > 1 ||
        !ContractLevelIs('3'))
        return false;
    const WideChar agreed = OppAgreedSuit();
    const i32 as = SuitOfStrainLetter(agreed);
    if (agreed == 'b' || !IsSuit(as) || HoldsAtLeast(f.Dummy, as, 4) || !OwnHoldsAtLeast(as, 3) ||
        OwnRank(as, 1) != kAce)
        return false;
    TCallRec first = kEmptyCall, third = kEmptyCall;
    OppFirstBid(first);
    OppThirdBid(third);
    if (first.Strain == agreed || third.Strain != agreed || third.By != RhoLetter()) return false;
    Follow(Done, f);
    SuitSeatNote.Seat = CurSeat;
    SuitSeatNote.Suit = as;
    AvoidSuit = as;
    return true;
}

// CurSeat's second card as good as the dummy's top: the second.
bool SecondEqualToDummysTop(bool& Done, Facts& f)
{
    if (!TopSecondBestOverDummy(f, kJack) || Dum(f, 1) < kTen || !SafeFromRuff(f) || TrumpLeadException(f))
        return false;
    SecondCard(Done, f);
    return true;
}

constexpr RuleFn<Facts> kBeatDummyWinnerRules[] = {
    SecondOfEqualMasters,           CheapestFromQueenJackOverDummysTen, CheapestOverDummysBareHonour,
    CheapestAceOverKingOnJack,      JackFromAceJackOverDummy,           SecondUnderDummysTopWithMaster,
    CheapestOverDummyAwayFromLongSuit, SecondMatchingDummysTopTwo,      TenFromKingTenOverDummysJack,
    CheapestAceOverDummysHonour,    SecondUnderKingEqualToDummy,        FollowInOppsSuitWithNineOut,
    LowestOfRunPastDummy,           FollowAndNoteOppsLateSuit,          SecondEqualToDummysTop,
};

} // namespace

bool AfterDummyBeatDummyWinnerRules(bool& Done, DefAfterDummyFacts& f)
{
    CurSuit = f.LedSuit;
    return FirstThatFires(kBeatDummyWinnerRules, Done, f);
}

} // namespace kestrix
