// The responder's rules after partner's notrump (NTResponderRules).
//
// One long cascade: the frame loads the hand and the working values below,
// the rule groups run in their order and, where a rule says so, jump ahead
// to a later group; once a rule has settled the call every later rule is
// passed over, and the common closing step turns the decision into exactly
// one call (a pass when nothing was decided). A rule that made the call
// itself ends the cascade at once, without the closing step.
#pragma once

#include "core/state.h"
#include "bidding/common/reads.h"

namespace kestrix {

// Partner's notrump (1NT, or a 2NT sequence the round-1 decider sends
// here): makes exactly one call for BidSeat.
void NTResponderRules();

namespace ntr {

// The working values of one call of NTResponderRules.
struct TResponder {
    bool Decided = false;    // a rule has settled the call
    bool PassFlag = false;   // the settled call is a pass
    bool CallMade = false;   // a called rule set made the call itself
    bool PassAsked = false;  // a called rule set asks for a pass
    WideChar Strain = 'b';   // the strain the closing step bids
    i32 LongSuit = 0;        // the strictly longest suit, 0 when shared
    WideChar LongLetter = 't';
    i32 LongLen = 0;
    WideChar OppLast = ' ';   // the opponents' last suit, ' ' none
    WideChar TopEqLong = '0';
    WideChar AgreedSuit = 'b';
    bool BackToTransfers = false;  // the closing rules sent the flow back once
    TCallRec SideLast, SideFirst, OppFirst;
};
extern TResponder R;

// Where the cascade goes next. The groups run in this order; a rule may
// send the flow ahead to a later entry, never back.
enum class At {
    Lebensohl,        // the Lebensohl group and the Cappelletti double
    FirstJunction,    // penalty doubles, transfer follow-ups, weak hands over a double
    OvercallAnswers,  // Cappelletti, Becker and penalty doubles of an overcall
    FlatFiveCard,     // the 5-3-3-2 group and its second junction
    LongOverConv,     // long suits over conventional overcalls
    CueBidsAndSlams,  // Stayman cue bids, penalty doubles, new suits, notrump slams
    ThirdJunction,    // wanted doubles, long minors, slam tries
    StaymanTransfers, // Stayman with Jacoby transfers at the Advanced level
    TransferBlock,    // the Jacoby-transfer block
    MajorTransfer,    // the transfer into a major and the rules after it
    MinorOvercall,    // Stayman over a minor overcall and the four-card majors
    FiveCardGroup,    // notrump slams, quantitative raises, the five-card group
    ClosingRules,     // the cascade's last rules
    Closing,          // the common closing step
    Done,             // the call has been made: nothing more
};

// ---- Working-value tests shared by the rule groups ----
bool PartnerOpened();        // partner made the side's first bid
bool OppsBidStrain();        // the opponents' last suit is one of c d h p s t
bool OppSilent();            // the opponents' first bid has no bidder
bool SideHasOvercaller();
i32 Len(i32 suit);
bool Holds(i32 suit, i32 slot);
bool LongSuitIsMajor();
bool LongSuitIsMinor();
// Two aces or more, or one ace with the king first or second in the long suit.
bool AcesCondition();
// The long suit headed by the king or ace with the jack or better second.
bool LongSuitTopTwo();

// ---- Called steps ----
void SetStrain(WideChar level, WideChar strain);  // NewLevel, Strain and Decided
void Pass();                                      // Decided and PassFlag
// The ace ask of the cascade that makes its own call: switch to Gerber,
// start the ask, leave the notrump branch, store the side's fourth bid, bid.
void AceAskAndEnd();
// The penalty double that ends the cascade: mark, double, book the call.
void DoubleAndEnd();
// Stayman: the Stayman mark, 2C, decided.
void BidStayman();
// The Gerber ask built for the closing step.
void GerberAsk();
void ForcingRebidAfterTransfer();

// ---- Rule groups, in order ----
At FrameRules();           // the first rules: free bid, conventional doubles, DONT
At LebensohlGroup();
At FirstJunctionRules();
At OvercallAnswerRules();
At FlatFiveCardGroup();
At LongSuitOverConvRules();
At CueBidAndSlamRules();
At ThirdJunctionRules();
At StaymanWithTransfers();
At TransferBlock();
At MajorTransferRules();
At MinorOvercallRules();
At FiveCardGroupRules();
At ClosingRules();
void ClosingStep();

} // namespace ntr
} // namespace kestrix
