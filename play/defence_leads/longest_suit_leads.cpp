// The defender's lead from its longest suit, weighed against the dummy's
// holding there: the top card, the second from a tenace over the dummy's
// honour, or the usual card when the dummy's top is higher; a master just
// over the dummy's top is kept back.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/defence_leads/defender_lead_tests.h"
#include "play/defence_leads/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool LongestSuitUnbidByOpps()
{
    const i32 l = LongestSuitOfHand();
    return l != DealState.TrumpSuit && l != AvoidSuit && l != OppFirstBidSuit() &&
           l != SuitOfStrainLetter(OppCallStrain(OppSecondBid)) && l != SuitOfStrainLetter(OppCallStrain(OppThirdBid));
}

namespace {

// The longest suit L (CurSuit) read against the dummy.
struct LongSuitView {
    i32 L = 0, Trump = 0, Dummy = 0;
    i32 Own(i32 k) const { return OwnRank(L, k); }
    i32 Dum(i32 k) const { return RankOf(Dummy, L, k); }
    bool DummysLong() const { return L == DummyLongSuit(); }
    // L is the dummy's long suit and its top two honours have a gap of one card.
    bool DummySplit() const { return DummysLong() && Dum(2) != 0 && Dum(1) == Dum(2) + 2; }
    // The leader's master of L a king or ace just over the dummy's top.
    bool MasterJustOverDummy() const { return HasMasterCard() && Own(1) >= kKing && Dum(1) != 0 && Dum(1) == Own(1) - 1; }
};

// The first suit but `except` where the dummy holds the master, the lead
// chosen so far kept as it is.
bool DummyMasterElsewhere(i32 except)
{
    CursorScope keep(ChosenSuit);
    return FindDummyMasterSuit(except) != 0;
}

// True when the group ends (decided or not).
bool TopUnderDummysHonours(const LongSuitView& v, bool& Done)
{
    if (v.Own(1) < kTen || DummyHoldsSuit(v.Trump) || !HoldsAtLeast(v.Dummy, v.L, 2) || v.Dum(2) >= v.Own(1) ||
        v.Dum(1) <= v.Own(1) || v.DummySplit() || !DummyMasterElsewhere(v.L))
        return false;
    return DecideTopOf(v.L, Done);
}

bool TopWithTenSecond(const LongSuitView& v, bool& Done)
{
    if (v.Dum(2) <= v.Own(1) || v.Own(2) != kTen || PlayedRankOf(v.L, 1) >= kTen || v.DummysLong()) return false;
    return DecideTopOf(v.L, Done);
}

bool TopFromQueenSecondUnderAce(const LongSuitView& v, bool& Done)
{
    if (!v.DummysLong() || v.Dum(1) != kAce || v.Own(2) != kQueen || CountedSuitLen(true) > BidSeatCurSuitLen())
        return false;
    return DecideOwnTopOfCurSuit(Done);
}

// The usual card under the dummy's higher top. With the dummy's honours
// split, or its bare ace high over an unbroken suit the leader was dealt
// without an honour, the card is only proposed and the rules go on.
bool UsualCardUnderDummysTop(const LongSuitView& v, bool& Done)
{
    if (v.Dum(1) <= v.Own(1) || ChooseLowOrTopCd() == 0) return false;
    const bool aceAboveSpots = NothingPlayedInSuit(v.L) && v.Dum(1) == kAce && v.Dum(2) < kJack && DealtRankOf(v.L, 1) < kJack;
    if (v.DummySplit() || aceAboveSpots) return false;
    Done = true;
    return true;
}

bool MasterFromFiveAgainstThreeSuitedDummy(const LongSuitView& v, bool& Done)
{
    if (!NothingPlayedInSuit(v.L) || !HasMasterCard() || v.Own(2) >= kJack || !HoldsExactly(v.Dummy, v.L, 3) ||
        v.Dum(1) >= kJack || !OwnHoldsExactly(v.L, 5) || !PartnerHoldsAtLeast(v.Trump, 1))
        return false;
    {
        // The count of the dummy's suits writes ChosenSuit; a proposed card stays.
        CursorScope keep(ChosenSuit);
        if (!DummyHoldsNSuits(3)) return false;
    }
    if (!DummyMasterElsewhere(v.Trump)) return false;
    return LowOrTopInCurSuit(Done);
}

// A-Q-10 and more against the dummy's J-x-x or better just under the queen: the queen.
bool QueenFromAceQueenTen(const LongSuitView& v, bool& Done)
{
    if (!NothingPlayedInSuit(v.L) || v.L == v.Trump || v.Own(1) != kAce || v.Own(2) <= v.Dum(1) || v.Dum(1) < kTen ||
        v.Dum(1) != v.Own(2) - 1 || v.Own(3) != v.Own(2) - 2 || !OwnHoldsAtLeast(v.L, 4) ||
        !HoldsAtLeast(v.Dummy, v.L, 3))
        return false;
    DecideTopOf(v.L, Done);
    ChosenCardIdx = 2;
    return true;
}

bool CashMaster(const LongSuitView& v, bool& Done)
{
    if (!HasMasterCard() || (v.L == v.Trump && !DefeatsContractWith(1))) return false;
    return DecideTopOf(v.L, Done);
}

} // namespace

void LongestSuitLeadRules(bool& Done)
{
    if (!LongestSuitUnbidByOpps() && OppCallStrain(OppFirstBid) != 't') return;
    LongSuitView v;
    v.L = LongestSuitOfHand();
    if (v.L == 0) return;
    CurSuit = v.L;
    v.Trump = DealState.TrumpSuit;
    v.Dummy = DummySeat();
    if (!DummyHoldsSuit(v.L) && DummyHoldsSuit(v.Trump)) return;
    if (v.Dum(2) == kKing) return;
    if (!TrumpsAllAccounted() && BothOppsOutOfSuit()) {
        // The opponents are out of L: cash it unless the master sits just
        // over the dummy's top.
        if (!v.MasterJustOverDummy()) DecideTopOf(v.L, Done);
        return;
    }
    if (TopUnderDummysHonours(v, Done) || TopWithTenSecond(v, Done) || TopFromQueenSecondUnderAce(v, Done) ||
        UsualCardUnderDummysTop(v, Done) || v.MasterJustOverDummy() || MasterFromFiveAgainstThreeSuitedDummy(v, Done) ||
        QueenFromAceQueenTen(v, Done) || CashMaster(v, Done))
        return;
    CurSuit = LeadCard.Suit;
}

} // namespace kestrix
