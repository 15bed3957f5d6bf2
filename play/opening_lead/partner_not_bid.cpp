// The opening lead against a suit contract when the leader's partner has
// not bid: conventional and trump leads first, then the honour sequences,
// the adjustments, the long suits and the last fallbacks. The rules only
// choose: the card is left in CurSuit and CurCardIdx with Done set, and the
// opening-lead turn plays it.
#include "play/opening_lead/opening_lead.h"

#include "core/cursor_scope.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/opening_lead/partner_not_bid_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

void DecideLowestTrump(const TNotBidValues& v, bool& Done) { ChooseCardAt(Done, v.Trump, OwnHeldCount(v.Trump)); }

// After the opponents' splinter on the right and partner's lead-directing
// double, the suit ranking above the opponents' second bid.
void LeadAboveSplinteredSuit(const TNotBidValues& v, bool& Done)
{
    if (!Prefs.Advanced || ContractLevelLetter() >= '6' || IsBlankCallLetter(SplinterBid.Strain)) return;
    if (SplinterBid.Bidder != RhoLetter() || !IsBlankCallLetter(v.F.By) || LeadDirDblBid.Suit == 0) return;
    if (!IsSideVul() && IsOppVul()) return;
    i32 suit = 0;
    switch (v.B.Strain) {
    case 'c': suit = kDiamonds; break;
    case 'd': suit = kHearts; break;
    case 'h': suit = kSpades; break;
    case 's': suit = kClubs; break;
    default: return;
    }
    // A suit the leader does not hold gives no card to lead: the rule
    // leaves the lead to the others.
    if (OwnHeldCount(suit) == 0) return;
    CurSuit = suit;
    // The suit is also the chosen one, so that the card is played from it.
    ChooseCardAt(Done, suit, OwnRank(suit, 1) >= kQueen ? 1 : OwnHeldCount(suit));
    LeadPlan.DefSuit = suit;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = true;
}

// A low trump when the dummy's suit is topped by the leader's honours.
void LeadTrumpAgainstDummySuit(const TNotBidValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || !IsBlankCallLetter(v.A.By) || !AgreedOnSecondBiddersSuit()) return;
    if (OwnHeldCount(v.Trump) == 0 || !TopHonoursInDummySuit() || SideAgreedSuit() != 'b') return;
    DecideLowestTrump(v, Done);
}

// Three trumps to the ace: a suit-preference card in the opponents'
// repeated suit, else the lowest trump.
void LeadFromThreeTrumpsToAce(const TNotBidValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced) return;
    if (OppOpenedWeakTwo() && v.A.Strain == 'c') return;
    if (v.A.Strain == v.F.Strain && (v.A.By == LhoLetter() || v.A.By == RhoLetter())) return;
    if (!AgreedOnSecondBiddersSuit()) return;
    if (OwnHeldCount(v.Trump) != 3 || OwnRank(v.Trump, 1) != kAce || OwnRank(v.Trump, 2) >= kJack) return;
    if (SideAgreedSuit() != 'b' || v.A.Strain <= 'c') return;
    // A notrump first bid names no suit to hold cards in: only its being
    // the trump suit could count, and it is not.
    const i32 a = SuitOfStrainLetter(v.A.Strain);
    if (a == 0 || (a != v.Trump && OwnHeldCount(a) > 3 && OwnRank(a, 1) < kTen)) return;
    if (ContractLevelLetter() < '6') {
        CurSuit = SuitOfStrainLetter(v.B0);
        if (OppsRepeatedSuitLongHeld()) {
            Done = true;
            return;
        }
    }
    ChooseCardAt(Done, v.Trump, 3);
}

// The preempter with a void leads low from its long suit for a ruff in the
// suit partner should return.
void PreempterLeadsForARuff(const TNotBidValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced) return;
    if (PreemptBidder != BidLetter && WeakJumpOvercaller != BidLetter) return;
    if (!FindVoidSideSuit() || OwnHeldCount(v.Trump) == 0) return;
    ChosenSuit = v.Longest;
    if (!IsSuit(v.Longest)) return;
    const i32 low = LowestSlotOf(CurSeat, v.Longest);
    if (OwnRank(v.Longest, low) > kThree) return;
    const i32 ruff = PreferredVoidSuit();
    if (ruff == 0) return;
    Done = true;
    CurCardIdx = low;
    SuitToNote = ruff;
    NoteOwnSuitSlot();
}

// The opponents play in their first-bid suit high: the lowest trump from
// A-x or longer at the five level, or from three small after a raise to
// four.
void LeadTrumpAgainstOpeningSuit(const TNotBidValues& v, bool& Done)
{
    if (Done || Auction.Contract.Strain != v.A.Strain || IsBlankCallLetter(v.F.By) || !Prefs.Advanced) return;
    const WideChar level = ContractLevelLetter();
    const bool aceHigh = level >= '5' && OwnHeldCount(v.Trump) >= 2 && OwnRank(v.Trump, 1) == kAce &&
                         (v.A.Level >= '3' || OppOpenedWeakTwo()) && v.A.Strain > 'd';
    const bool threeSmall = (level == '4' || level == '5') && OwnHeldCount(v.Trump) >= 3 && OwnRank(v.Trump, 1) <= kNine &&
                            v.B0 == v.Agreed && v.B.Level >= '4';
    if (!aceHigh && !threeSmall) return;
    DecideLowestTrump(v, Done);
    PlanSuits[1] = v.Trump;
    LeadPlan.DefSuit = v.Trump;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefMark = !threeSmall;
}

// Against four of a major reached in four rounds, with A-x-10-x in the
// opponents' first (minor) suit: a low trump.
void LeadTrumpWithOpenersMinor(const TNotBidValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || !IsBlankCallLetter(v.F.By) || ContractLevelLetter() != '4') return;
    if (OwnHeldCount(v.Trump) < 3 || OwnRank(v.Trump, 1) > kNine) return;
    if (v.Agreed != 'h' && v.Agreed != 's' && v.Agreed != 't') return;
    if (v.A.Strain == v.Agreed || v.A.Strain >= 'h' || v.B0 == v.Agreed) return;
    const i32 a = SuitOfStrainLetter(v.A.Strain);
    if (OwnHeldCount(a) < 4 || OwnRank(a, 1) != kAce || OwnRank(a, 3) < kTen) return;
    if (OppRound() != 4 || OppJumpShifted()) return;
    DecideLowestTrump(v, Done);
    PlanSuits[1] = v.Trump;
}

// The opponents found their fit in the third suit after a 1NT answer: a
// low trump.
void LeadTrumpAfterNotrumpAnswer(const TNotBidValues& v, bool& Done)
{
    if (Done || !IsBlankCallLetter(v.F.By) || OwnHeldCount(v.Trump) < 3 || v.Agreed != 'b') return;
    if (v.B.Strain != 't' || v.B.Level != '1' || v.C.Strain == v.A.Strain) return;
    if (Auction.Contract.Strain != v.C.Strain || OppJumpShifted() || IsGameReached()) return;
    TCallRec fourth;
    SideFourthBid(fourth);
    if (fourth.Strain == 't') return;
    DecideLowestTrump(v, Done);
}

// The opponents stopped low in their third suit: a trump, the top of
// touching trumps.
void LeadTrumpAgainstThirdSuit(const TNotBidValues& v, bool& Done)
{
    if (Done || !IsBlankCallLetter(v.F.By) || OwnHeldCount(v.Trump) < 2 || v.Agreed != 'b') return;
    if (Auction.Contract.Strain == v.B0 || v.B.Level != '1' || v.C.Strain == v.A.Strain) return;
    if (Auction.Contract.Strain != v.C.Strain || OppJumpShifted() || IsGameReached()) return;
    ChooseCardAt(Done, v.Trump, TopThreeTouch(CurSeat, v.Trump) ? 1 : OwnHeldCount(v.Trump));
}

// The leader overcalled in the suit the opponents bid next, and has no
// marked honour suit or K-Q-J suit to lead.
bool OvercallerWithoutHonourLead(const TNotBidValues& v)
{
    if (SideOvercaller() != BidLetter || v.B0 != v.F.Strain || FindMarkedHonourSuit() != 0) return false;
    // Only a test here: the K-Q-J finder must not move the chosen singleton.
    CursorScope keep(ChosenSuit);
    return !FindKQJSuit(false);
}

// A singleton in an unbid side suit with low trumps.
void LeadSideSingleton(const TNotBidValues& v, bool& Done)
{
    if (Done || !FindSideSingleton()) return;
    const i32 s = ChosenSuit;
    if (IsAuctionSuit(s) || OwnRank(v.Trump, 1) > kNine) return;
    const bool overcall = OvercallerWithoutHonourLead(v);
    if (v.A.Level < '2' && !OppMadeTakeoutDbl() && !overcall) return;
    if (OppOpenedWeakTwo() && SideFirstBidStrongTwo()) return;
    if (v.A.Level == '2' && v.A.Strain == 't' && v.F.Level == '1' && v.F.By == BidLetter &&
        !IsBlankCallLetter(OppOvercaller()))
        return;
    if (v.A.Level >= '4') return;
    ChooseCardAt(Done, s, 1);
    if (OwnRank(s, 1) == kAce && overcall) {
        SuitToNote = s;
        NoteOwnSuitSlot();
    }
}

void PartnerNotBidLaterLeads(TNotBidValues& v, bool& Done)
{
    PartnerNotBidAdjustments(v, Done);
    if (v.Stopped) return;
    PartnerNotBidLongSuitLeads(v, Done);
    if (v.Stopped) return;
    PartnerNotBidUnbidSuitLeads(v, Done);
    if (v.Stopped) return;
    PartnerNotBidFallbackLeads(v, Done);
}

} // namespace

void OpeningLdPartnerNotBid(bool& Done)
{
    Done = false;
    TNotBidValues v;
    FixNotBidValues(v);
    ChosenSuit = 0;
    LoadBidderHCP();

    LeadAboveSplinteredSuit(v, Done);
    LeadTrumpAgainstDummySuit(v, Done);
    LeadFromThreeTrumpsToAce(v, Done);
    PreempterLeadsForARuff(v, Done);
    LeadTrumpAgainstOpeningSuit(v, Done);
    LeadTrumpWithOpenersMinor(v, Done);
    LeadTrumpAfterNotrumpAnswer(v, Done);
    LeadTrumpAgainstThirdSuit(v, Done);
    LeadSideSingleton(v, Done);

    if (!Done) PartnerNotBidSequenceLeads(v, Done);
    // A rule that played at once left its card in the cursors.
    if (v.Stopped) return;
    PartnerNotBidLaterLeads(v, Done);
    if (v.Stopped) return;

    if (Done) CurSuit = ChosenSuit;
}

} // namespace kestrix
