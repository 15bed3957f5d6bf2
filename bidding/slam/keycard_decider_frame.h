// The working values of the key-card slam decider, read once at entry and
// shared by its rule groups, and the outcomes its rules write.
#pragma once

#include "bidding/common/reads.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_hand_tests.h"
#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "core/state.h"

namespace kestrix::keycard {

struct KeycardFrame {
    bool& Done;
    bool& PassNow;
    WideChar& Strain;
    WideChar T = 'b';   // the side's agreed strain, 'b' for none
    i32 TNum = -1;      // its suit number, -1 for none
    TCallRec L{};       // the side's last call: partner's answer or last call
    i32 KC = 0;         // key cards held: the aces, plus the trump king first or second
    i32 M = 0;          // the strictly longest suit, 0 when the greatest length is shared
    WideChar m = 't';   // its letter, 't' when shared
    i32 N = 0;          // its length, 0 when shared
    TCallRec F{};       // the side's first bid
    TCallRec S2{};      // the side's second bid (blank by when an opponent's)
    bool TOO = false;   // the side's two-over-one flag

    // n X: the level cell and the strain, nothing else.
    void Call(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Strain = strain;
    }
    // cheapest X: the call maker bids X at the cheapest legal level.
    void Cheapest(WideChar strain) { Call('1', strain); }
    // close: the sequence ends here.
    void Close() { CloseSlamConv(Done); }
    // continue: the side's next turn answers the ask.
    void Continue()
    {
        Done = true;
        SetSideLevel1();
    }
    void ContinueUsed()
    {
        Continue();
        SlamConvUsedF = true;
    }
    // pass: the caller passes for the seat and ends the sequence.
    void Pass() { PassNow = true; }
    // consult: the consult-the-manual alert, when the user asked for it.
    static void Consult()
    {
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    // queen ask: without the trump queen the next step skipping the trump
    // suit (the side answers next turn); with it six of the agreed strain.
    void QueenAsk() { AskQueenOrBidSix(Done, Strain, T); }
};

// Reads the rule groups share.
inline bool Agreed(const KeycardFrame& f) { return f.T != 'b'; }
// The first singleton (or void) is in the suit `strain` names; never for a
// strain that names no suit.
inline bool SingletonIn(WideChar strain) { return IsSuitStrain(strain) && SuitOfLength(1) == strain; }
inline bool VoidIn(WideChar strain) { return IsSuitStrain(strain) && SuitOfLength(0) == strain; }
// The top cards of the first and second singletons (0 with none).
inline i32 SingletonTop() { return TopRankOfStrain(SuitOfLength(1)); }
inline i32 SecondSingletonTop() { return RankAt(SecondSingletonNum(), 1); }

// The rule groups. Each returns true when it ended the decider (a call
// chosen, a pass, or the end with nothing decided where its rules say so).
// The Gerber rules: the last of them always decides.
bool KeycardGerberRules(KeycardFrame& f);
// After a five-level answer in hearts or spades: the first half ends with
// nothing decided when no strain is agreed; the second half ends in a pass.
bool KeycardMajorAnswerFirstRules(KeycardFrame& f);
bool KeycardMajorAnswerSecondRules(KeycardFrame& f);
// After an answer in clubs or diamonds: one key card missing, and by the
// key cards partner showed; both end in a rule that always decides.
bool KeycardOneMissingRules(KeycardFrame& f);
bool KeycardByPartnerKeyCardsRules(KeycardFrame& f);

} // namespace kestrix::keycard

namespace kestrix {

// The asker's call after partner answered the side's ace or key-card ask
// with Roman Key Card on. passNow := false at entry; on return done is set
// with the level cell and strain, or passNow is set, or neither.
void KeycardSlamDecider(bool& done, bool& passNow, WideChar& strain);

} // namespace kestrix
