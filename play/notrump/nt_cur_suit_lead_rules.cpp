#include "play/notrump/nt_cur_suit_lead_rules.h"

#include "core/conventions.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/lead_card_suit_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

// What the rules read, fixed when the routine starts.
struct LeadCardFacts {
    i32 S = 0;      // CurSuit, the suit to lead
    bool Def = false;  // the hand on lead defends
    i32 D = 0;      // the dummy
    i32 N = 0;      // tricks CurSeat has played
};

void TopInCurSuit(bool& Done)
{
    ChosenSuit = CurSuit;
    ChooseTopCd(Done);
}

// The low or the top card, then the lowest card (slot = BidSeat's length)
// instead; decided either way.
void LowOrTopThenSlot(bool& Done, i32 slot)
{
    ChooseLowOrTopCd();
    ChosenSuit = CurSuit;
    // Guards against naming an empty slot when BidSeat's length is not the
    // length of the hand on lead: its own lowest card then.
    ChosenCardIdx = OwnRank(CurSuit, slot) != 0 ? slot : OwnHeld(CurSuit);
    Done = true;
}

// Declaring side: the suit is the one to lose a trick in without the ace,
// and CurSeat's top beats every card gone.
bool LoserSuitOverPlayed(bool& Done, LeadCardFacts& f)
{
    if (f.Def || FindLoserSuitNoAce() != f.S || OwnRank(f.S, 1) <= PlayedRankOf(f.S, 1)) return false;
    return LowOrTopInCurSuit(Done);
}

// Declaring side: the two tops touch and the hand on lead is the longer.
bool TouchingTopsLongerHand(bool& Done, LeadCardFacts& f)
{
    if (f.Def || !RanksTouch(PartnerTop(f.S, 1), OwnRank(f.S, 1))) return false;
    const bool longer = DummyIsToPlay() ? CountedSuitLen(true) > BidSeatCurSuitLen()
                                        : PartnerIsTheDummy() && BidSeatCurSuitLen() > CountedSuitLen(true);
    return longer && LowOrTopInCurSuit(Done);
}

// Declaring side: partner void or the hand on lead short, partner unable to
// beat the card: the top card, except at the seven level with partner void,
// no master here and tricks to take elsewhere first.
bool ShortHandLeadsTop(bool& Done, LeadCardFacts& f)
{
    if (f.Def) return false;
    const bool partnerVoid = PartnerVoidIn(f.S);
    const i32 len = DummyIsToPlay() ? CountedSuitLen(true) : BidSeatCurSuitLen();
    if (!(partnerVoid || len <= 2) || PartnerCanBeatLedCd(true)) return false;
    if (ContractLevelIs('7') && partnerVoid && !HasMasterCard() &&
        (FindSuitToCash(f.S) > 0 || !PartnerLacksMasterOutside(f.S, false)))
        return false;
    TopInCurSuit(Done);
    return true;
}

// Defenders in notrump: dealt A-J five or longer, the dummy's queen short
// and nothing to cash: lead low, keeping the tenace.
bool AceJackFiveUnderDummyQueen(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (!f.Def || !NotrumpPlay() || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) != kJack || DealtCountOf(s) < 5) return false;
    if (!NothingPlayedInSuit(s) || HeldCount(f.D, s) > 3 || RankOf(f.D, s, 1) != kQueen || FindSuitToCash(s) != 0) return false;
    LowOrTopThenSlot(Done, BidSeatCurSuitLen());
    return true;
}

// The leader's points are enough that declarer's range leaves partner
// little: 15, or 12 against a 15-17 notrump, or 11 against 16-18.
bool StrongForEnemyRange()
{
    return HCP >= 15 || (IsEnemyConvOn("T15_17") && HCP >= 12) || (IsEnemyConvOn("T16_18") && HCP >= 11);
}

// Defenders against 3NT at trick 2 (no transfer, no Stayman): dealt exactly
// A-Q-x-x under the dummy's short king: the fourth card.
bool AceQueenFourUnderDummyKing(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (!f.Def || f.N != 1 || TransferDoneF || OppUsedStayman() || !ContractLevelIs('3') || !NotrumpPlay()) return false;
    if (DealtCountOf(s) != 4 || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 4) > kNine) return false;
    if (!NothingPlayedInSuit(s) || HeldCount(f.D, s) > 3 || RankOf(f.D, s, 1) != kKing || RankOf(f.D, s, 2) >= kTen) return false;
    if (FindSuitToCash(s) != 0 || !StrongForEnemyRange() || RuleOfElevenPlacesCards()) return false;
    LowOrTopThenSlot(Done, 4);
    return true;
}

// Declaring side in notrump: CurSeat's master with a second honour, partner
// shorter with an honour on top, the side dealt three top honours: lead low
// toward partner's honour.
bool MasterOverShorterPartnerHonour(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (f.Def || !NotrumpPlay() || !HasMasterCard() || !SideDealtTopHonours(s, false) || OwnRank(s, 2) < kQueen) return false;
    if (!PartnerHoldsAtLeast(s, 2) || PartnerTop(s, 1) < kQueen || !PartnerShorterInSuit() || FindSuitToCash(s) != 0) return false;
    LowOrTopThenSlot(Done, BidSeatCurSuitLen());
    return true;
}

// Defenders in notrump with 23 points between the leader and the dummy:
// dealt A-x-J four or longer in a suit bid, the dummy's king third: low.
bool AceJackThirdUnderDummyKing(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (!f.Def || !NotrumpPlay() || HCP + DummyShape.HCP < 23) return false;
    if (DealtCountOf(s) < 4 || DealtRankOf(s, 1) != kAce || DealtRankOf(s, 3) != kJack || !NothingPlayedInSuit(s)) return false;
    if (!HoldsExactly(f.D, s, 3) || RankOf(f.D, s, 1) != kKing || FindSuitToCash(s) != 0 || !IsAuctionSuit(s)) return false;
    LowOrTopThenSlot(Done, BidSeatCurSuitLen());
    return true;
}

bool MasterLeadsTop(bool& Done, LeadCardFacts&)
{
    if (!HasMasterCard()) return false;
    TopInCurSuit(Done);
    return true;
}

// Defenders: partner has shown out of the suit (not the one just won):
// the suit is avoided, and a short dummy suit under CurSeat's top is led
// instead when there is one. Ends the rules either way.
bool PartnerOutSwitchUnderDummy(bool& Done, LeadCardFacts& f)
{
    if (!f.Def || !NotrumpOrTrumpsAccounted() || DefLdDoneF || !PartnerOutOfCurSuit() || f.S == LeadCard.Suit) return false;
    AvoidSuit = f.S;
    ChosenSuit = f.S;
    if (FindDummyShortSuitOverUs() && ChooseLowestCd()) Done = true;
    return true;
}

// Defenders in notrump, early: dealt the jack third and still holding the
// jack or higher, the ace not yet gone: the top card.
bool JackThirdEarlyTop(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (!f.Def || !NotrumpPlay() || f.N >= 5 || DealtRankOf(s, 3) != kJack || PlayedRankOf(s, 1) == kAce) return false;
    if (OwnRank(s, 1) < kJack || OppsDefeatWith(1, false)) return false;
    TopInCurSuit(Done);
    return true;
}

// Declaring side, early, with the lengths level: a middle-honour suit both
// hands hold is led low instead, and remembered for the side.
bool SwitchToMidHonourSuit(bool& Done, LeadCardFacts& f)
{
    if (f.N >= 5 || OwnHeld(f.S) > 4 || OppsDefeatWith(1, false) || f.Def || !PartnerSameLenInSuit()) return false;
    if (!FindMidHonourSuitBothHands(false) || !ChooseLowestCd()) return false;
    Done = true;
    CurSuit = ChosenSuit;
    // The suit is noted for CurSeat's own side.
    RememberSuitForSide();
    return true;
}

// Defenders in notrump at trick 2: the top of a three-card sequence.
bool TopOfSequenceAtTrickTwo(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (f.N != 1 || !f.Def || !NotrumpPlay() || OppsDefeatWith(1, false)) return false;
    if (OwnRank(s, 3) == 0 || OwnRank(s, 3) != OwnRank(s, 1) - 2) return false;
    TopInCurSuit(Done);
    return true;
}

// Defenders in notrump after a low opening lead of the leader's: the dummy
// masters this suit and its long suit; no card is decided here.
bool DummyMastersBothSuits(bool&, LeadCardFacts& f)
{
    const i32 l = DummyShape.LongSuit;
    if (!f.Def || f.S == l || !DummyTopIsMasterInSuit(f.S) || !IsSuit(l) || !DummyTopIsMasterInSuit(l)) return false;
    return NotrumpPlay() && OpeningLd.Leader == BidLetter && OpeningLd.Rank < kTen && f.N < 5;
}

// Declaring side at the three level, both hands void in a side suit,
// partner's second honour here: cash the other suit's low card first when it
// is the only other suit to cash.
bool CashOtherSuitLowFromBothVoid(bool& Done, LeadCardFacts& f)
{
    const i32 s = f.S;
    if (!ContractLevelIs('3') || OppsDefeatWith(1, false) || DefLdDoneF || f.Def) return false;
    if (!FindVoidSideSuit() || !PartnerVoidIn(ChosenSuit)) return false;
    if (PartnerTop(s, 2) < kQueen || OwnRank(s, 2) < kNine || PlayedAtLeast(s, 5) || !PartnerLacksMasterOutside(s, false)) return false;
    const i32 x = FindSuitToCash(s);
    if (x <= 0 || !OwnHoldsAtLeast(x, 2) || PartnerTop(x, 1) < kJack || PlayedRankOf(x, 2) < kQueen || FindSuitToCash(x) != 0)
        return false;
    ChosenSuit = x;
    ChosenCardIdx = BidSeatChosenSuitLen();
    // Guards against naming an empty slot when BidSeat is not the hand on lead.
    if (OwnRank(x, ChosenCardIdx) == 0) ChosenCardIdx = OwnHeld(x);
    Done = true;
    return true;
}

bool ClosingLowOrTop(bool& Done, LeadCardFacts& f)
{
    if (OppsDefeatWith(1, false) || (f.Def && DefLdDoneF)) return false;
    return LowOrTopInCurSuit(Done);
}

} // namespace

void NTCurSuitLeadRules(bool& Done)
{
    // Guards against leading from a suit CurSeat no longer holds.
    if (Done || !IsSeat(CurSeat) || !IsSuit(CurSuit) || !OwnHoldsAtLeast(CurSuit, 1)) return;
    LeadCardFacts f;
    f.S = CurSuit;
    f.Def = BidSeatIsDefender();
    f.D = DummySeat();
    f.N = CardsPlayedByCurSeat();
    // The master rule splits the table: the rules after it see a top card
    // that is not the master.
    static const RuleFn<LeadCardFacts> rules[] = {
        LoserSuitOverPlayed,        TouchingTopsLongerHand,   ShortHandLeadsTop,       AceJackFiveUnderDummyQueen,
        AceQueenFourUnderDummyKing, MasterOverShorterPartnerHonour, AceJackThirdUnderDummyKing, MasterLeadsTop,
        PartnerOutSwitchUnderDummy, JackThirdEarlyTop,        SwitchToMidHonourSuit,   TopOfSequenceAtTrickTwo,
        DummyMastersBothSuits,      CashOtherSuitLowFromBothVoid, ClosingLowOrTop,
    };
    FirstThatFires(rules, Done, f);
}

} // namespace kestrix
