// The partnership's third call (round 2) in a suit auction: the decider,
// the state its rule sets share, and the small routines of its unit.
#pragma once

#include "bidding/opener_rebid/rebid_values.h"

namespace kestrix {

// What the decider's rule sets share for one call. A rule set that wants a
// pass sets PassNowF; one that made the call itself sets CallMadeF; one
// that chose a call sets Decided with the level in Auction.NewLevel and the
// strain in CallStrain.
struct ThirdCallState {
    bool Decided = false;
    WideChar CallStrain = 'b';
    bool CallMadeF = false;
    bool PassNowF = false;
    bool DoubleMadeF = false;
    i32 SuitsToStop = 3;    // suits a notrump call must stop: 2 or 3
    i32 StoppersHeld = 0;   // how many of them the hand stops
    bool Ended = false;     // the call is made or the seat passed: return now
    bool LateRulesNext = false;  // skip the two-equal-suits rules to the later ones
    RebidValues V{};
};

// ---- The decider's sections, in its order.
void OvercallerAfterPartnersPass(ThirdCallState& s);  // the overcaller whose partner passed
void AfterOppNotrumpOvercall(ThirdCallState& s);      // their notrump overcall
void AfterDoublesAndOvercalls(ThirdCallState& s);     // doubles, overcalls and strong rebids
void MinimumHandSections(ThirdCallState& s);          // the minimum hand, then the double sections
void PartnersTakeoutDouble(ThirdCallState& s);        // the side doubled for take-out
void TwoLevelOpeningsAndLimitRaises(ThirdCallState& s);  // two-bids, 3NT on a minor, limit raises
void TwoEqualLongSuits(ThirdCallState& s);            // two long suits of equal length
void AfterOppTakeoutDouble(ThirdCallState& s);        // their take-out double, partner's answer
void LoneOvercallerRebid(ThirdCallState& s);          // every other seat a passed hand
void FinishThirdCall(ThirdCallState& s);              // the hand-over and the making of the call

// How a rule ends: the seat passes; a chosen call with its level, or with
// the level already set; a double (or, over their double, a redouble)
// when legal, and otherwise a pass rather than no call at all.
void PassNow(ThirdCallState& s);
void BidAt(ThirdCallState& s, WideChar strain, WideChar level);
void BidNoLevel(ThirdCallState& s, WideChar strain);
void DoubleCall(ThirdCallState& s);
// A penalty double: marked, then made as DoubleCall makes it.
void PenaltyDoubleCall(ThirdCallState& s);
// Clubs when the side opened diamonds, else diamonds.
i32 OtherMinorSuitNum();
// A rebid strain after partner doubled the opponents' contract; 'b' when
// none. May set Auction.NewLevel to '4' and record the agreed suit.
WideChar PickRebidStrain();

// The first rule set of every third call: the competitive and conventional
// continuations, ending in the last rule set of the continuation.
void ThirdCallContinuation(i32 suitsToStop, i32 stoppersHeld, bool& decided, bool& callMadeF, bool& passNowF,
                           WideChar& strain);

} // namespace kestrix
