// The working values of the fourth call's late sub-decider: the caller's
// flags and strain, the auction and hand facts read once at entry, and the
// small steps its rules share. Its rules come in three groups, tried in
// this order: the fit and range rules, the competitive rules, and the
// rebids after partner's notrump and the natural continuations.
#pragma once

#include <span>

#include "bidding/common/rule_module.h"

namespace kestrix::fourth_call {

struct LateSubFrame {
    bool& Decided;     // a call is chosen (also a pass, through PassChosenF)
    bool& StopNow;     // a rule has made the call itself
    WideChar& Strain;  // the chosen strain, as passed in when none is chosen

    WideChar Agreed = 'b';
    TCallRec First{};
    TCallRec Second{};
    TCallRec Third{};
    TCallRec OppFirst{};
    i32 LongLen = 0;
    i32 FirstSuit = -1;      // 1..4, 0 notrump, -1 none
    TCallRec Last{};
    i32 LastLen = -1;        // -1 when the last call names no strain
    i32 FirstLen = 0;
    WideChar LongLetter = 't';
    WideChar OppLast = ' ';
    i32 LongSuit = 0;

    // A call at a written level (1 = the cheapest legal level).
    void Bid(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Strain = strain;
        Decided = true;
    }
    // A call in the strain at the level the last built call left.
    void BidKept(WideChar strain)
    {
        Strain = strain;
        Decided = true;
    }
    void Agree() const { SetSideAgreedSuit(Strain); }
    // The seat's call is a pass; the caller's exit makes it.
    void ChoosePass()
    {
        PassChosenF = true;
        Decided = true;
    }
    bool Done() const { return Decided || StopNow; }

    // The first-bid suit holds at least n cards (not met when the side's
    // first call named no suit).
    bool FirstSuitHolds(i32 n) const { return IsSuit(FirstSuit) && LengthOf(FirstSuit) >= n; }
    // Fewer than n cards in the first-bid suit (not met for no suit).
    bool FirstSuitShorterThan(i32 n) const { return IsSuit(FirstSuit) && LengthOf(FirstSuit) < n; }
    // The first-bid suit's k-th card is at least `rank` (not met for no suit).
    bool FirstSuitCardAtLeast(i32 k, i32 rank) const { return IsSuit(FirstSuit) && RankAt(FirstSuit, k) >= rank; }
    bool LongSuitCardAtLeast(i32 k, i32 rank) const { return IsSuit(LongSuit) && RankAt(LongSuit, k) >= rank; }
};

using LateSubRule = RuleOf<LateSubFrame>;

// The three groups, each in the order its rules are tried.
std::span<const LateSubRule> LateSubFitRules();
std::span<const LateSubRule> LateSubCompetitiveRules();
std::span<const LateSubRule> LateSubNotrumpRebidRules();

// Fourth suit forcing: the marks and the alert of the fourth-suit call.
void MarkFourthSuitForcing();

} // namespace kestrix::fourth_call
