// The continuation after the opponents' 2NT overcall, the replies to
// partner's Blackwood and Gerber, the opponents' Michaels cue bid, the
// Michaels bidder and partner, the long suit of a bidder who made both of
// the side's bids, and the rebid after the bidder's penalty double of 1NT.
#include "bidding/competitive/entries.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/side_call_tests.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/common/response_calls.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/slam/entries.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool Undoubled() { return ContractByLetter() != 'D' && ContractByLetter() != 'Z'; }

void AnswerPartnersAceAsk(ContinuationState& c)
{
    LevelFixedF = true;
    AnswerAceAsk();
    StoreSideThirdBid();
    c.Made();
}

void TwoNotrumpOvercallAndAceAsks(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && Prefs.Advanced && OppOvercaller() != ' ' && v.OwnLast.Level == '1' &&
        v.OwnLast.By == PartnerLetter() && v.OppSecond.Level == ' ' && CallIs(v.OppFirst, '2', 't') &&
        !SideMadeTakeoutDbl()) {
        CallAfterOppOvercall();
        c.Made();
        return;
    }
    if (IsConvOn("BlackWoodF") && v.OwnFirst.Strain != 't' && CallIs(v.OwnLast, '4', 't') &&
        !(MichaelsBidder == BidLetter && (v.OppSecond.By != ' ' || PartnerHoldsContract())) &&
        !(CallIs(v.OppFirst, '4', 's') &&
          ((SideOpenedWeakTwo() && SideFirstBidStrongTwo()) || SideOpenedStrongTwo() || OppOvercaller() != ' '))) {
        AnswerPartnersAceAsk(c);
        return;
    }
    if (IsConvOn("GerberF") && CallIs(v.OwnLast, '4', 'c') && GerberAsker == PartnerLetter()) AnswerPartnersAceAsk(c);
}

// The first rule that applies acts; some hand over to the Michaels rule sets.
void OverTheirMichaels(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    const bool partnerFirst = v.OwnFirst.By == PartnerLetter();
    if (v.AgreedStrain == 'b' && second.Strain == v.OppFirst.Strain && second.By == PartnerLetter() &&
        v.OppFirst.Strain >= 'h' && LhoIsPassedHand() && ContractLevelChar() < '4' &&
        (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(CurSuit, 1) >= kJack))) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.CallStrain);
        return;
    }
    if (IsGameReached() && v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && PartnerHoldsContract() && ContractLevelChar() <= '3' &&
        v.OwnLast.Strain == 't') {
        c.Bid(v.LongLetter, '1');
        return;
    }
    if (v.FirstSuitLen >= 3 && ContractByLetter() != 'Z' && AdjPts >= 13 && v.SecondBidder == 'D' && v.OwnFirst.Strain >= 'h' &&
        partnerFirst) {
        c.Bid(v.OwnFirst.Strain, '4');
        SetSideAgreedSuit(c.CallStrain);
        return;
    }
    const bool competing = Undoubled() && !PartnerHoldsContract() && ContractStrain() < v.AgreedStrain && v.FirstSuitLen >= 6 &&
                           v.OwnLast.Strain == 'b' && partnerFirst;
    if (competing && ContractLevelChar() < '5' && AdjPts >= 12) {
        c.Bid(v.AgreedStrain, '1');
        return;
    }
    if (competing && ContractLevelChar() == '5' && AdjPts >= 14 && v.OppFirst.Level == '2' && v.OppFirst.Strain >= 'h' &&
        v.OwnFirst.Strain >= 'h' && MichaelsBidder != ' ') {
        c.BidNoLevel(v.AgreedStrain);
        return;
    }
    if (v.OwnLast.Strain == 'b' && partnerFirst && Undoubled() && !PartnerHoldsContract() && ContractByLetter() != BidLetter &&
        ContractLevelChar() <= '3' && SplinterBid.Bidder != PartnerLetter() && HCP >= 13 && v.OppFirst.Level == '2' &&
        v.OppFirst.Strain < 'h' && v.AgreedStrain == 'b' && MichaelsBidder != ' ' && HasPenaltyDoubled() &&
        HasStopper(CurSuit) && !HasVoid() && !HasSingleton()) {
        c.BidNoLevel('t');
        return;
    }
    const WideChar unbid = UnbidSuitOverMichaels();
    if (v.OwnLast.By == ' ' && partnerFirst && HasPenaltyDoubled() && AdjPts >= 13 && ContractLevelChar() <= '2' &&
        v.OwnFirst.Strain >= 'h' && unbid != 'b') {
        c.Bid(unbid, '1');
        return;
    }
    if (v.OwnLast.Strain == 'b' || (IsGameReached() && PartnerHoldsContract() && SplinterBid.Bidder != PartnerLetter())) {
        c.PassNow();
        return;
    }
    if (v.OppFirst.Strain >= 'h') {
        RebidOverMichaelsMajor(c.Decided, c.PassNowF, c.CallStrain);
        if (c.PassNowF) c.Ended = true;
        return;
    }
    if (v.FirstSuitLen >= 4 && (v.OwnFirst.Strain > 'c' || IsConvOn("ACOLF")) && v.SecondBidder == ' ' && ContractByLetter() != 'Z' &&
        v.OwnLast.By == 'D' && AdjPts >= 9 && v.OwnFirst.By != BidLetter &&
        (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnFirst.Strain))) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.CallStrain);
        return;
    }
    if (CallIs(v.OwnLast, '2', 'h') && v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.By != v.OwnFirst.By &&
        v.LastSuitLen >= 4 && v.FirstSuitLen < 5 && PartnerHoldsContract() && ContractLevelChar() == '2' && AdjPts >= 12 &&
        IsEnemyConvOn("Michaels2HigherF")) {
        c.BidNoLevel('h');
        SetSideAgreedSuit('h');
        return;
    }
    RebidOverMichaelsMinor(c.Decided, c.PassNowF, c.CallStrain);
}

void MichaelsBidders(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (c.Open() && Prefs.Advanced && IsConvOn("MichaelsCueBF") && MichaelsBidder == BidLetter) {
        const WideChar splinter = SplinterBid.Bidder;
        if (v.OwnLast.By == 'D' && v.LastSuitLen >= 5 && splinter != ' ' && splinter != 0 && splinter != BidLetter &&
            splinter != PartnerLetter() && !PartnerHoldsContract() && ContractByLetter() != 'D' && ContractLevelChar() <= '5' && v.OwnFirst.By != 'D')
            c.Bid(SplinterBid.Strain, '1');
        else
            RebidAfterOwnMichaels(c.Decided, c.PassNowF, c.CallStrain);
        if (c.PassNowF) {
            c.Ended = true;
            return;
        }
        // The Michaels bidder's penalty double or redouble is made inside:
        // it is booked here and ends the turn, so no bid follows it.
        if (CallFlags[0]) {
            FinishCall();
            c.Made();
            return;
        }
    }
    if (c.Open() && Prefs.Advanced && IsConvOn("MichaelsCueBF") && MichaelsBidder == PartnerLetter()) {
        if (v.SecondBidder == v.OwnFirst.By && v.OppFirst.Strain >= 'h' && v.LastSuitLen >= 5 && v.OwnLast.Strain < 'h') {
            c.BidNoLevel(v.OwnLast.Strain);
            SetSideAgreedSuit(c.CallStrain);
        } else {
            ContinueAdvancingMichaels(c.Decided, c.PassNowF, c.CallStrain);
        }
        if (c.PassNowF) c.Ended = true;
    }
}

bool BothBidsMine(const RebidValues& v)
{
    return v.OwnFirst.Strain != ' ' && v.OwnFirst.By == BidLetter && v.SecondBidder == BidLetter;
}

void OwnLongSuitRebids(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !BothBidsMine(v)) return;
    if (v.LongLen >= 9 && ContractByLetter() != BidLetter &&
        (ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && (!IsSideVul() || ContractStrain() < v.OwnFirst.Strain)))) {
        c.Bid(v.LongLetter, '1');
        return;
    }
    const bool theirsUndoubled = ContractByLetter() != BidLetter && ContractByLetter() != 'D';
    const TCallRec second = SideSecondBidNow();
    if (Prefs.Advanced && ContractLevelChar() <= '4' && ContractStrain() == 'h' && theirsUndoubled && v.LongLen >= 7 &&
        v.LongSuit == kSpades && HasVoid() && (TwoOrMoreVoids() || (HasSingleton() && !HasSingletonKQJ())) &&
        !IsSideVul()) {
        c.BidNoLevel('s');
    } else if (AdjPts >= 22 && Prefs.Advanced && ContractLevelChar() <= '4' && theirsUndoubled && ContractStrain() < v.LongLetter &&
               v.LongLen >= 6 && IsMajorSuit(v.LongSuit) && SuitOfLength(0) == v.OppLastStrain && HasVoid() &&
               second.Strain != v.OwnFirst.Strain) {
        c.BidNoLevel(v.OwnFirst.Strain);
    } else if (ContractLevelChar() <= '3' && v.LongLen >= 7 && LongScore(v) >= 11 &&
               !(v.OwnLast.Strain == 'b' && ContractLevelChar() == '3' && HCP < 19)) {
        c.BidNoLevel(v.LongLetter);
    } else if (ContractLevelChar() <= '2' && theirsUndoubled && v.LongLen >= 6 && LongScore(v) >= 10) {
        c.BidNoLevel(v.LongLetter);
    } else if (ContractLevelChar() == '3' && theirsUndoubled && v.OwnLast.Strain == 'b' && v.LongLen >= 8 && LongScore(v) >= 10) {
        c.BidNoLevel(v.LongLetter);
        if ((v.LongSuit == kClubs || v.LongSuit == kDiamonds) && LongScore(v) >= 11) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
    } else if (ContractLevelChar() == '3' && theirsUndoubled && ContractStrain() < v.OwnFirst.Strain && second.Strain != v.OwnFirst.Strain &&
               v.OwnLast.Strain == 'b' && v.LongLen >= 6 && LongScore(v) >= 9 && HCP >= 16 && PartnerIsPassedHand() &&
               OppOvercaller() != ' ' && v.OppFirst.Strain != v.OwnFirst.Strain && !HoldsCard(OppFirstBidSuit(), 2)) {
        c.BidNoLevel(v.LongLetter);
    } else {
        c.PassNow();
    }
}

void AfterPenaltyDoubleOfNotrump(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !Prefs.Advanced || !HasPenaltyDoubled() || OppOvercaller() != ' ' || v.OppFirst.Strain != 't' ||
        v.OwnLast.Level < '3' || v.OwnLast.Strain < 'h')
        return;
    if (ContractLevelChar() == '3' && AdjPts >= 16 && v.OwnLast.Level == '3' && v.LastSuitLen >= 2) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.CallStrain);
        return;
    }
    c.PassNow();
}

} // namespace

void ContinuationAceAsksAndMichaels(ContinuationState& c)
{
    TwoNotrumpOvercallAndAceAsks(c);
    if (c.Ended) return;
    if (Prefs.Advanced && IsEnemyConvOn("MichaelsCueBF") && OppMadeMichaels() && SplinterBid.Bidder != PartnerLetter()) {
        OverTheirMichaels(c);
        if (c.Ended) return;
    }
    MichaelsBidders(c);
    if (c.Ended) return;
    OwnLongSuitRebids(c);
    if (c.Ended) return;
    AfterPenaltyDoubleOfNotrump(c);
}

} // namespace kestrix
