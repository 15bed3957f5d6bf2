// The working values of the late-response cascade (the last rule set of the
// sixth call): its two flags and strain, the side's calls and the hand facts
// read once at entry, the forms its rules take and its rule groups in order.
// The hand, its lengths and its points are those the late-auction decider
// loaded; the cascade does not reload them.
#pragma once

#include <cstddef>

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "core/calls.h"
#include "core/state.h"

namespace kestrix::late_rounds {

struct LateResponseCascadeFrame {
    LateResponseCascadeFrame(bool& decided, bool& passWanted) : Decided(decided), PassWanted(passWanted) {}

    bool& Decided;     // a call was made
    bool& PassWanted;  // a pass is asked for; the caller makes it
    bool Ended = false;  // the cascade stops here, with or without a call
    WideChar BidStrain = 'b';

    i32 Round = 0;
    bool JumpBidF = false;
    bool PartnerJumpShiftF = false;
    WideChar AgreedSuit = 'b';
    TCallRec OwnFirstBid{};
    TCallRec OwnLastCall{};  // passes and doubles included
    TCallRec OwnFourthBid{};
    i32 LastCallSuitLen = -1;  // 0 for notrump, -1 when the last call names no strain
    TCallRec OwnThirdBid{};
    i32 LongSuit = 0;  // 0 when the greatest length is shared
    TCallRec OwnSecondBid{};
    i32 LongSuitLen = 0;
    i32 FirstSuitLen = 0;
    bool TwoOverOneF = false;
    bool SideFlag = false;
    WideChar LongSuitLetter = 't';
    TCallRec EnemyFirstBid{};
    TCallRec OwnFifthBid{};  // read only by the rules that test it

    // The cascade has ended: a call made, a pass asked for, or a rule that
    // closes it whatever its answer did.
    bool Done() const { return Decided || PassWanted || Ended; }

    // A bid at the cheapest legal level of the strain.
    void Bid(WideChar strain)
    {
        BidStrain = strain;
        MakeBid(BidStrain);
        Decided = true;
    }
    // A bid at a written level; the call maker raises it when it cannot stand.
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Bid(strain);
    }
    // The seat's own ace ask: four clubs (Gerber) or four notrump.
    void AskForAces()
    {
        StartAceAsk(Decided, BidStrain);
        MakeBid(BidStrain);
    }
    // The caller passes for the seat; no call is made here.
    void WantPass() { PassWanted = true; }
    // The cheapest ace outside the agreed strain, cue-bid and marked. With
    // no ace left to cue the agreed suit is bid at the four level instead,
    // as the first cue rule of the cascade does (the call maker raises it).
    void CueAnAce()
    {
        const WideChar cue = AceControlCueBid();
        if (cue == '0') {
            BidAt('4', AgreedSuit);
            return;
        }
        MarkSideCueBid();
        Bid(cue);
    }
};

using CascadeRule = bool (*)(LateResponseCascadeFrame&);

// Tries the rules in order while the cascade is open; true when one ended it.
template <std::size_t N>
bool RunCascadeRules(LateResponseCascadeFrame& f, CascadeRule const (&rules)[N])
{
    for (CascadeRule rule : rules) {
        if (f.Done()) return true;
        if (rule(f)) return true;
    }
    return f.Done();
}

// The shared words of the cascade's conditions.
inline bool NoAgreedSuit(const LateResponseCascadeFrame& f) { return f.AgreedSuit == 'b'; }
inline bool SixthCall(const LateResponseCascadeFrame& f) { return f.Round == 5; }
inline bool SeventhCall(const LateResponseCascadeFrame& f) { return f.Round == 6; }
inline bool OpponentsSilent(const LateResponseCascadeFrame& f) { return CallIsBlank(f.EnemyFirstBid); }
inline bool PartnerMadeFirstBid(const LateResponseCascadeFrame& f) { return MadeByPartner(f.OwnFirstBid); }
// First, third and last calls in one strain.
inline bool FirstThirdLastAlike(const LateResponseCascadeFrame& f)
{
    return f.OwnFirstBid.Strain == f.OwnThirdBid.Strain && f.OwnThirdBid.Strain == f.OwnLastCall.Strain;
}
inline bool LongSuitIsMajor(const LateResponseCascadeFrame& f) { return IsMajorSuit(f.LongSuit); }
inline bool LongSuitIsMinor(const LateResponseCascadeFrame& f) { return IsMinorSuit(f.LongSuit); }
// The long suit's length plus its quality.
inline i32 LongSuitQualityScore(const LateResponseCascadeFrame& f) { return LongSuitScore(f.LongSuitLen); }
// The n-th card of the last call's suit: the suit under the cursor (none
// after a notrump call).
inline i32 LastSuitCard(i32 slot) { return RankAt(CurSuit, slot); }
// The n-th card of a strain's suit; 0 when the strain is notrump or none.
inline i32 StrainCard(WideChar strain, i32 slot) { return IsSuitStrain(strain) ? RankAt(LetterToSuit(strain), slot) : 0; }
// The n-th card of the long suit; 0 when no suit is strictly longest.
inline i32 LongSuitCard(const LateResponseCascadeFrame& f, i32 slot) { return RankAt(f.LongSuit, slot); }
// The n-th card of partner's last-bid suit; 0 when that call named none.
inline i32 PartnerSuitCard(i32 slot) { return RankAt(PartnerLastCallSuit(), slot); }
// Two long suits: equal longest, a second long suit beside a five-card one,
// or a second five-card suit beside a six-card one.
bool HandIsTwoSuiter(const LateResponseCascadeFrame& f);

// The agreed strain is that of the side's last call.
inline bool AgreedIsLast(const LateResponseCascadeFrame& f) { return f.AgreedSuit == f.OwnLastCall.Strain; }

// The rule groups, in the order the cascade runs them; each returns true
// when it has ended the cascade.
// Slam moves of the agreed minor and the long suit, first notrump and
// six-level bids.
bool LateResponseOpeningRules(LateResponseCascadeFrame& f);
// The two-suiters: once its guard holds the group always ends the cascade.
bool LateResponseTwoSuiterGroup(LateResponseCascadeFrame& f);
// Agreeing a suit or notrump at the sixth call, with nothing agreed yet.
bool LateResponseFitRules(LateResponseCascadeFrame& f);
// The rules after jumps and jump shifts, and the notrump slam moves.
bool LateResponseJumpRules(LateResponseCascadeFrame& f);
// Minor raises, slam tries over partner's notrump, the support group and
// the weak hands that pass.
bool LateResponseSlamTryRules(LateResponseCascadeFrame& f);
// Stoppers in the opponents' suit, agreed-suit slam moves and the seventh
// call's rules.
bool LateResponseStopperRules(LateResponseCascadeFrame& f);
// Preferences, stopper bids, long suits and the eighth call's rule.
bool LateResponsePreferenceRules(LateResponseCascadeFrame& f);
// The middle of the cascade: the three groups above, in order.
void LateResponseCascadeRest(LateResponseCascadeFrame& f);
// Its last rules, the two groups below in order: long suits, key honours,
// slam controls, void cue bids, notrump slams and the closing rules.
void LateResponseCascadeClosingRules(LateResponseCascadeFrame& f);
// Long suits, key honours and slam controls.
bool LateResponseSlamControlRules(LateResponseCascadeFrame& f);
// Void cue bids, notrump slams and the closing raises and passes.
bool LateResponseLastRules(LateResponseCascadeFrame& f);

} // namespace kestrix::late_rounds
