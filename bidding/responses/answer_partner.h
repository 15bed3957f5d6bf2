// The answer to partner's preemptive bid (a suit bid at the three level or
// higher that opened or overcalled for the side): the values its rules read,
// the hand tests of the unit, and the call makers its rules share.
#pragma once

#include "core/state.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/responses/entries.h"

namespace kestrix {

// Decides and makes the call of the seat to act whose partner pre-empted:
// raises, ace asks, notrump, an own suit, a penalty double or a pass. It
// always makes exactly one call.
void AnswerPartnerBid();

// Suits of exactly `len` cards other than the strain of the side's last call.
i32 CountSuitsOfLengthOutsideLastCall(i32 len);
bool HasSecondRoundControl();
bool HasFirstRoundControls();
// Side values for a slam in partner's first-bid suit: shortness with a
// second card there, A-Q-x suits, suits of six headed by the ace without the
// queen second.
bool HasSlamSideValues();

// What the answer's rules read, computed once on entry.
struct PreemptAnswer {
    TCallRec P;                 // the side's last call (partner's, or a pass)
    TCallRec F;                 // the side's first bid (partner's pre-empt)
    i32 Fs = -1;                // its suit number
    TCallRec O;                 // the opponents' first bid; By ' ' when silent
    WideChar OL = ' ';          // the opponents' last suit, ' ' none
    i32 PartnerSuit = -1;       // the suit the rules read as partner's
    WideChar RaiseStrain = 'b'; // partner's suit as a strain: P's, or F's after a pass
    i32 L = 0;                  // the seat's length in partner's suit
    i32 TL = 0;                 // the tricks partner's pre-empt promises, plus L
    i32 HQ = 0;                 // king and queen in partner's first-bid suit
    i32 SC = 0;                 // support count
    i32 ST = 0;                 // suits stopped
    i32 LS = 0;                 // the strictly longest suit, 0 when shared
    WideChar LL = 't';          // its strain letter
    i32 LLen = 0;               // its length, 0 when shared
    i32 Q = 0;                  // long-suit quality plus length
    bool Vul = false;
    i32 A = 0;                  // aces
    bool Raise = false;         // a raise level is set in Auction.NewLevel
    bool CallMade = false;      // the seat's call is made

    bool PartnerPassed() const { return P.Strain == 'b'; }
    bool OppsSilent() const { return O.By == ' '; }
};

// The closing rules, tried when no earlier rule made the call or set a raise
// level; each ends with a call.
void AnswerPartnerClosingRules(PreemptAnswer& a);

// Call makers shared by the answer's rules. Every bid stores the contract as
// the side's second bid and as the last bid.
void PreemptAnswerBid(PreemptAnswer& a, WideChar strain);
// Partner's suit at the cheapest level, agreed, with its level fixed.
void RaisePartnerSuit(PreemptAnswer& a);
// Partner's suit agreed, the 4NT ask, the side's call flag and side flag.
void AskAcesForPartnerSuit(PreemptAnswer& a);
// Partner's suit agreed, the slam rules' ace ask, the strain it chose bid.
void StartAceAskForPartnerSuit(PreemptAnswer& a);
void PreemptAnswerPass(PreemptAnswer& a);
void PreemptAnswerPenaltyDouble(PreemptAnswer& a);

// The contract as the rules read it.
// The n-th card of a suit (0 when the suit holds fewer cards or is no suit).
inline i32 TopOfPartnerSuit(const PreemptAnswer& a) { return RankAt(a.PartnerSuit, 1); }
inline i32 SecondOfPartnerSuit(const PreemptAnswer& a) { return RankAt(a.PartnerSuit, 2); }

// The answer to partner's pre-empt (answer_partner.h): always makes a call.
void AnswerPartnerBid();

} // namespace kestrix
