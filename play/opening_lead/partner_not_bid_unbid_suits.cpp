// The opening lead when partner has not bid, third stage, third block: a
// minor two-suiter's short major, the card in each unbid suit, the suit
// not shown after a forcing two clubs, trump leads, equal long suits, the
// sequence lead and the move away from cue-bid suits.
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/opening_lead/lead_suit_choices.h"
#include "play/opening_lead/partner_not_bid_terms.h"
#include "play/opening_lead/shared_leads.h"

namespace kestrix {

namespace {

using namespace notbid;

void ShortMajorOfMinorTwoSuiter(bool& Done)
{
    if (Done || Held(kClubs) < 5 || Held(kDiamonds) < 5) return;
    const WideChar k = Auction.Contract.Strain;
    const bool spade = Held(kSpades) >= 1 && Held(kSpades) <= 2 && k != 's';
    const bool heart = Held(kHearts) >= 1 && Held(kHearts) <= 2 && k != 'h';
    if (spade || heart) Decide(Done, spade ? kSpades : kHearts, 1);
}

void CardInUnbidSuits(const TNotBidValues& v, bool& Done)
{
    if (Done) return;
    TCallRec last;
    SideLastCall(last);
    for (i32 s = 1; s <= 4 && !Done; ++s) {
        CurSuit = s;
        if (!Unbid(s)) continue;
        ChooseLeadCardInSuit(Done);
        if (!Done) continue;
        // An ace-high lead elsewhere already: not from a short suit the
        // side did not name last.
        if (v.TopRank == kAce && LevelChar() < '6' && !OppUsedStayman() && s != SuitOfStrain(last.Strain) &&
            Held(s) < 4) {
            Done = false;
            continue;
        }
        ChosenSuit = s;
    }
}

// The opponents' bidding after a forcing two clubs: the notrump-rebid
// pattern in which a suit was left out.
bool QuietSideSuitAuction(const TNotBidValues& v)
{
    return LevelChar() < '6' && !TransferDoneF && v.Agreed != 'b' && DummyShowedSideSuit() && !ReverseMade &&
           !OppCueBid();
}

void SuitNotShownAfterTwoClubs(const TNotBidValues& v, bool& Done)
{
    if (Prefs.Basic || LevelChar() >= '6' || !IsSuit(AuctionSuit2) || Held(AuctionSuit2) == 0) return;
    if (TransferDoneF || Done || !QuietSideSuitAuction(v) || !OppOpenedWeakTwo() || v.A.Strain != 'c') return;
    TCallRec fifth;
    OppFifthBid(fifth);
    if (fifth.Strain == v.Agreed || IsBlankCallLetter(fifth.By)) return;
    Done = true;
    auto shown = [](i32 s) { return SideShownSuit(s); };
    if (shown(kDiamonds) && shown(kSpades) && shown(kHearts)) ChosenSuit = kClubs;
    else if (shown(kClubs) && shown(kSpades) && shown(kHearts)) ChosenSuit = kDiamonds;
    else if (shown(kClubs) && shown(kDiamonds) && shown(kHearts)) ChosenSuit = kSpades;
    else if (shown(kClubs) && shown(kDiamonds) && shown(kSpades)) ChosenSuit = kHearts;
    const i32 cs = ChosenSuit;
    if (Touch3(cs) || (X(cs, 1) == kAce && X(cs, 2) < kKing)) CurCardIdx = 1;
    else if (Held(cs) >= 2) CurCardIdx = Held(cs);
    // A single card is led as it is; a suit not held gives no lead.
    else if (Held(cs) == 1) CurCardIdx = 1;
    if (Held(cs) == 0) Done = false;
}

void SoleUnbidFourCardSuitLead(const TNotBidValues& v, bool& Done)
{
    if (Done || X(v.Trump, 1) > kTen || Held(v.Trump) == 0 || !QuietSideSuitAuction(v)) return;
    const i32 s = SoleUnbidFourCardSuit();
    if (s == 0) return;
    CurSuit = s;
    const i32 top = X(s, 1);
    const bool topCard = top == kAce || (top >= kTen && top <= kQueen && Touch2(s) && X(s, 3) != X(s, 2) - 1);
    Decide(Done, s, topCard ? 1 : 4);
}

void TrumpWithoutUnbidFourCardSuit(const TNotBidValues& v, bool& Done)
{
    if (!Prefs.Advanced || Done || X(v.Trump, 1) > kTen || Held(v.Trump) == 0 || !QuietSideSuitAuction(v)) return;
    if (SoleUnbidFourCardSuit() != 0) return;
    CurSuit = v.Trump;
    if (Touch3(v.Trump)) Decide(Done, v.Trump, 1);
    else if (Held(v.Trump) >= 2) Decide(Done, v.Trump, Held(v.Trump));
    else ChosenSuit = v.Trump;
}

// Tried whether or not a lead is chosen.
void TenHighTrumpsAfterNotrumpOpening(const TNotBidValues& v, bool& Done)
{
    if (v.Longest == 0 && v.A.Strain == 't' && Held(v.Trump) >= 4 && X(v.Trump, 1) == kTen)
        LeadTrumpSecondOrFourth(v, Done);
}

void ThreeSmallForShortDoubleton(const TNotBidValues& v, bool& Done)
{
    if (Done || HCP < 10 || v.A.Strain == 't' || !FindUnbidShortSuit(v, false, 2, Done)) return;
    if (!FindUnbidThreeToTen(v, Done)) {
        Done = false;
        return;
    }
    CurSuit = ChosenSuit;
    CurCardIdx = Touch2(CurSuit) ? 1 : X(CurSuit, 1) == kTen ? 3 : 2;
    ClearLeadCardTable();
}

void EqualLongSuits(bool& Done)
{
    if (Done) return;
    const i32 s = SuitOfStrain(TopOfEqualLongSuits());
    if (s == 0) return;
    CurSuit = s;
    if (X(s, 2) < kTen || !Unbid(s)) return;
    Decide(Done, s, X(s, 1) == kAce || Touch2(s) ? 1 : 4);
}

void AwayFromCueBidSuits(const TNotBidValues& v, bool& Done)
{
    const bool cued = OppCueBid() || (LevelChar() >= '6' && CueBidMade && BlackwoodAsker != 'b');
    if (!cued) return;
    if (Done && Held(ChosenSuit) <= 1 && Held(v.Trump) <= 2 && HCP < 5) return;
    LeadUncuedOrDummySuit(Done);
}

} // namespace

void PartnerNotBidUnbidSuitLeads(TNotBidValues& v, bool& Done)
{
    ShortMajorOfMinorTwoSuiter(Done);
    CardInUnbidSuits(v, Done);
    SuitNotShownAfterTwoClubs(v, Done);
    SoleUnbidFourCardSuitLead(v, Done);
    TrumpWithoutUnbidFourCardSuit(v, Done);
    TenHighTrumpsAfterNotrumpOpening(v, Done);
    ThreeSmallForShortDoubleton(v, Done);
    EqualLongSuits(Done);
    if (!Done) LeadUnbidTopSequence(Done);
    AwayFromCueBidSuits(v, Done);
}

} // namespace kestrix
