// Finders of one suit pattern each for the suit-contract lead rules, and
// the tests of the opponents' high opening and of the dummy's long suit
// with trumps.
#include "play/suit_leads/auxiliary_lead_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

// A suit other than the trump suit and other than `skip`.
bool OtherSideSuit(i32 s, i32 skip) { return s != skip && NotTheTrumpSuit(s); }

} // namespace

bool FindSuitToGiveUp()
{
    if (!IsSeat(CurSeat)) return false;
    if (!FindLongSuitSideAKNoQ() || TrumpSuitIs(ChosenSuit)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            const i32 n = BidSeatCurSuitLen();
            if (SideSuitLen() >= 6 || RankAccountedFor(kAce) || !PartnerSameLenInSuit() || PlayedAtLeast(s, 3) ||
                OppsDefeatWith(n, false))
                return false;
            const bool bothLow = CurPartnerRank(s, 1) < kQueen && OwnRank(s, 1) < kQueen;
            return bothLow || (CurPartnerRank(s, 1) == kKing && CurSuitIsRhoNotedSuit());
        },
        ScanSuits::SideOnly);
}

bool FindTouchingMasterSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entrySuit = CurSuit;
    return ChooseFirstSuit([entrySuit](i32 s) {
        const i32 second = OwnRank(s, 2);
        return OtherSideSuit(s, entrySuit) && CombinedSuitLen() < 6 && HasMasterCard() && second != 0 &&
               second == OwnRank(s, 1) - 1 && !PartnerHoldsAtLeast(s, 2);
    });
}

bool FindSingletonTowardPartnerLength()
{
    if (!IsSeat(CurSeat)) return false;
    if (SideTrumpLen < 8 || BidSeatTrumpLen() <= PartnerTrumpCount()) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return HoldsExactly(CurSeat, s, 1) && !RankAccountedFor(kAce) && CurPartnerRank(s, 4) >= kNine &&
                   PartnerHoldsAtLeast(s, 5);
        },
        ScanSuits::SideOnly);
}

bool FindUnblockHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return IsCurSuitSideLong() && PartnerMatchesLength() && HoldsExactly(CurSeat, s, 1) &&
                   OwnRank(s, 1) >= kQueen && !PlayedAtLeast(s, 6) && !OppOutOfCurSuit();
        },
        ScanSuits::SideOnly);
}

bool FindKingDoubletonPlanSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 trumps = TrumpSuitNow();
    const bool found = ChooseFirstSuit(
        [trumps](i32 s) {
            return HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) >= kKing && CurPartnerRank(s, 1) >= kKing &&
                   CurPartnerRank(s, 3) == kTen && PartnerHoldsAtLeast(s, 4) && OwnHoldsAtLeast(trumps, 2) &&
                   IsTrumpSideLongSuit() && !RankAccountedFor(kQueen) && CurPartnerRank(trumps, 3) == kQueen;
        },
        ScanSuits::SideOnly);
    if (found) SetDeclarerLeadPlan(CurSeat, ChosenSuit, false);
    return found;
}

bool FindSuitToForceOutAK()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 entrySuit = CurSuit;
    const bool found = ChooseFirstSuit([entrySuit](i32 s) {
        return OtherSideSuit(s, entrySuit) && !RankAccountedFor(kKing) && !RankAccountedFor(kAce) &&
               CombinedSuitLen() == 5 && OwnRank(s, 1) >= kTen && !OwnHoldsAtLeast(s, 3) && CurPartnerRank(s, 2) >= kTen &&
               CurPartnerRank(s, 1) >= kTen;
    });
    if (!found) return false;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    return true;
}

bool LongMarkedSuitKingsOppsHoldRank(i32 Rank)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 s = LongestSideLongSuit(true);
    if (!IsSuit(s)) return false;
    CurSuit = s;
    if (RankAccountedFor(Rank) || CurPartnerRank(s, 1) < kKing || OwnRank(s, 1) < kKing || !PartnerMatchesLength())
        return false;
    ChosenSuit = s;
    return true;
}

bool OppHighBidSixCardLeadSuit()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec ours, theirs;
    SideFirstBid(ours);
    OppFirstBid(theirs);
    CursorScope keep(CurSuit);
    CurSuit = OpeningLd.Suit;
    if (!IsSuit(CurSuit) || theirs.Level < '3' || theirs.Level > '7') return false;
    const bool outranks =
        ours.Level > theirs.Level || (ours.Level == theirs.Level && ours.Strain == theirs.Strain);
    return outranks && CombinedSuitLen() == 6 && !PairedOppOutOfTrumps();
}

bool LongSuitPlusTrumpsMakeContract()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DummyShape.LongSuit;
    if (!IsSuit(CurSuit)) return false;
    const i32 partnerLen = PartnerSuitLen(false);
    const i32 trumps = BidSeatTrumpLen();
    return partnerLen <= trumps && MakesContractWith(partnerLen + trumps);
}

bool FindPartnerKingSuitOppsAQJ()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return CurPartnerRank(s, 1) == kKing && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) &&
               !RankAccountedFor(kJack) && OwnRank(s, 2) < kNine && CurPartnerRank(s, 2) >= kNine &&
               CombinedSuitLen() == 6;
    });
}

void TopTrumpTowardLongHand(bool& Done)
{
    CurSuit = TrumpSuitNow();
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    if (LongSeatOfCurSuit() == PartnerSeat()) {
        // The top trump only when the leader still holds one: no card is
        // named from an empty slot.
        ChosenSuit = CurSuit;
        DecideHeldTop(Done);
        return;
    }
    ChooseCardInLeadSuit(Done);
}

} // namespace kestrix
